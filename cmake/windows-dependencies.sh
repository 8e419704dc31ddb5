#!/usr/bin/env bash
# Builds for Windows what the Windows build links and that Debian packages only for Linux: pugixml and expat from
# Debian's source packages of the versions installed here (see fetch_source), and GoogleTest from Debian's sources. Each
# is installed in FOLDER/prefix, once for each version.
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

# Where the configured sources offer that version of the package; empty when none does.
offered_by() {
  apt-cache madison "$1" | awk -F'|' -v version="$2" '
    { gsub(/^ +| +$/, "", $2); gsub(/^ +/, "", $3) }
    $2 == version { split($3, where, " "); sub(/\/$/, "", where[1]); print where[1]; exit }'
}

# The source of the version of the package that is installed here, in a folder below `target`; where no configured
# source serves it any longer, as when a security update has replaced it, that of the newest version that one serves,
# which differs from it in fixes alone.
fetch_source() {
  local package=$1 target=$2 version folder
  for version in "$(dpkg-query -W -f='${Version}' "$package")" \
    $(apt-cache madison "$package" | awk -F'|' '{ gsub(/ /, "", $2); print $2 }'); do
    folder=$(fetch_version "$package" "$version" "$target" 2>/dev/null) && echo "$folder" && return
  done
  echo "No configured source serves $package." >&2 && exit 1
}

# The source of one version, from the deb-src entries of the configured sources that offer it, in a private apt
# configuration, so that the system's own is left alone.
fetch_version() {
  local package=$1 version=$2 target=$3
  local source origin apt
  source=$(dpkg-query -W -f='${source:Package}' "$package")
  origin=$(offered_by "$package" "$version")
  [[ -n $origin ]] || return 1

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
  # Each step answers for itself: a caller that tries another version on failure turns errexit off.
  apt-get "${options[@]}" update >/dev/null || return 1
  rm -rf "$target" && mkdir -p "$target"
  (cd "$target" && apt-get "${options[@]}" source "$source=$version" >/dev/null) || return 1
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
  # Without document type definitions, which the tests do not need: a patch of Debian's tests XML_DTD as a number,
  # which the upstream build defines empty.
  build "$expat" "$source" -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF \
    -DEXPAT_BUILD_DOCS=OFF -DEXPAT_SHARED_LIBS=OFF -DEXPAT_DTD=OFF
fi
build "googletest-$(dpkg-query -W -f='${Version}' googletest)" /usr/src/googletest
