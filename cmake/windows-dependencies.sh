#!/usr/bin/env bash
# Builds for Windows what the Windows build links and that Debian packages only for Linux: pugixml and expat from
# Debian's source packages of the versions installed here, and GoogleTest from Debian's sources. Each is installed in FOLDER/prefix, once
# for each version.
# Usage: windows-dependencies.sh FOLDER [JOBS]
set -euo pipefail
shopt -s inherit_errexit

work=$(realpath -m "$1")
jobs=${2:-$(nproc)}
toolchain=$(realpath "$(dirname "$0")/mingw-w64.cmake")
prefix=$work/prefix
mkdir -p "$work"

# Configures, builds and installs one CMake project for Windows, statically.
build() {
  local name=$1 source=$2
  shift 2
  [[ -e $work/$name.installed ]] && return
  cmake -S "$source" -B "$work/$name-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$work/$name-build" -j "$jobs" >/dev/null
  cmake --install "$work/$name-build" >/dev/null
  touch "$work/$name.installed"
}

# The deb-src entries of the configured sources that the installed package came from, in a private apt configuration,
# so that the system's own is left alone.
fetch_source() {
  local package=$1 target=$2
  local version source origin apt
  version=$(dpkg-query -W -f='${Version}' "$package")
  source=$(dpkg-query -W -f='${source:Package}' "$package")
  origin=$(apt-cache madison "$package" | awk -F'|' -v version="$version" '
    { gsub(/^ +| +$/, "", $2); gsub(/^ +/, "", $3) }
    $2 == version { split($3, where, " "); sub(/\/$/, "", where[1]); print where[1]; exit }')
  [[ -n $origin ]] || { echo "No configured source offers $package $version." >&2 && exit 1; }

  apt=$work/apt
  rm -rf "$apt" && mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
  touch "$apt/sources.list"
  eval "$(apt-config shell lists Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
  for list in "$lists" "$parts"*.list; do
    [[ -f $list ]] || continue
    # "deb [options] URI suite components", where the options may take several fields.
    awk -v origin="$origin" '$1 == "deb" {
        uri = 2
        if ($2 ~ /^\[/) { while (uri < NF && $uri !~ /\]$/) ++uri; ++uri }
        address = $uri; sub(/\/$/, "", address)
        if (address == origin) { sub(/^deb/, "deb-src"); print }
      }' "$list" >>"$apt/sources.list"
  done
  for sources in "$parts"*.sources; do
    [[ -f $sources ]] || continue
    awk -v origin="$origin" 'BEGIN { RS = ""; ORS = "\n\n" }
      {
        deb = 0; from = 0; stanza = ""
        for (i = 1; i <= split($0, lines, "\n"); ++i) {
          line = lines[i]
          if (line ~ /^Types:/) { if ((" " substr(line, 7) " ") ~ /[ \t]deb[ \t]/) deb = 1; line = "Types: deb-src" }
          if (line ~ /^URIs:/) {
            for (j = 2; j <= split(line, uris, /[ \t]+/); ++j) { sub(/\/$/, "", uris[j]); if (uris[j] == origin) from = 1 }
          }
          stanza = stanza line "\n"
        }
        if (deb && from) print stanza
      }' "$sources" >>"$apt/sources.list.d/derived.sources"
  done

  local options=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d"
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root)
  apt-get "${options[@]}" update >/dev/null
  rm -rf "$target" && mkdir -p "$target"
  (cd "$target" && apt-get "${options[@]}" source "$source=$version" >/dev/null)
  find "$target" -mindepth 1 -maxdepth 1 -type d
}

pugixml=pugixml-$(dpkg-query -W -f='${Version}' libpugixml-dev)
if [[ ! -e $work/$pugixml.installed ]]; then
  build "$pugixml" "$(fetch_source libpugixml-dev "$work/pugixml-source")" -DPUGIXML_BUILD_TESTS=OFF
fi
expat=expat-$(dpkg-query -W -f='${Version}' libexpat1-dev)
if [[ ! -e $work/$expat.installed ]]; then
  source=$(fetch_source libexpat1-dev "$work/expat-source")
  # The upstream project lies in a folder of its own in some versions of the source package.
  [[ -e $source/CMakeLists.txt ]] || source=$source/expat
  build "$expat" "$source" -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF \
    -DEXPAT_BUILD_DOCS=OFF -DEXPAT_SHARED_LIBS=OFF
fi
build "googletest-$(dpkg-query -W -f='${Version}' googletest)" /usr/src/googletest
