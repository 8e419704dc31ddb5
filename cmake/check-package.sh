#!/usr/bin/env bash
# Installs a build in a temporary folder and uses it from there, as a project outside this tree would. A build for
# Windows is used with its own toolchain, and its programs run under Wine as the build's tests run, with the libraries
# of the package. A build for this system is also made as the README makes it, by its own commands.
# Usage: check-package.sh BUILD [JOBS]
set -euo pipefail

build=$(realpath "$1")
jobs=${2:-$(nproc)}
root=$(realpath "$(dirname "$0")/..")
example=$root/examples/flat_pattern
readme=$root/README.md
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
compiler=$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' "$build"/CMakeFiles/*/CMakeCXXCompiler.cmake)
toolchain=$(cached CMAKE_TOOLCHAIN_FILE)
work=$(mktemp -d)
# Folders that no one else has, in the source tree and the build tree, for the installations that are refused.
unique=$(basename "$work")
trap 'rm -rf "$work" "$root/$unique" "$build/$unique"' EXIT
cd "$work"

# The fenced blocks of one language in one section of the README, as they stand there.
blocks() {
  awk -v section="## $1" -v fence="\`\`\`$2" '
    !inside && /^## / { here = $0 == section }
    here && $0 == fence { inside = 1; next }
    inside && $0 == "```" { inside = 0; next }
    inside' "$readme"
}

# The tracked files of the clone as they are now, copied into a folder.
tracked() { git -C "$root" ls-files -z | tar -C "$root" --null -T - --ignore-failed-read -cf - | tar -C "$1" -xf -; }

# Runs an installation that must be refused before it copies anything: it fails, its message holds the one expected,
# and the paths of "untouched" are as they were, none made and nothing copied into them. CMake wraps the message at its
# own width, wherever its paths put a space: its lines are joined before it is read.
listing() { { find "${untouched[@]}" 2>/dev/null || true; } | sort; }
refused() {
  local expected=$1 before
  shift
  before=$(listing)
  if "$@" >refused.log 2>&1 || [[ $(listing) != "$before" ]] ||
    [[ $(tr -s ' \n' ' ' <refused.log) != *"$(tr -s ' \n' ' ' <<<"$expected")"* ]]; then
    cat refused.log >&2 && echo "This installation was not refused with \"$expected\": $*" >&2 && exit 1
  fi
}

# An installation into the source tree or the build tree, or into a folder in either, is refused before it copies
# anything, and the refusal names the tree. The prefix is taken as the system takes it: links resolved one name after
# another, and ".." after each. The build tree is tried with prefixes of every length within a line's width.
ln -s "$root" linked
ln -s "$root/include" linked-include
refusals=("$root/$unique:source" "$work/linked/$unique/below:source" "$work/linked-include/../$unique:source"
  "$work/missing/../linked/$unique:source" "$root/include/./..//$unique:source")
for length in $(seq 0 80); do refusals+=("$build/$unique/x$(printf "%${length}s" | tr ' ' x):build"); done
for refusal in "${refusals[@]}"; do
  prefix=${refusal%:*} kind=${refusal##*:}
  tree=$([[ $kind == build ]] && echo "$build" || echo "$root")
  untouched=("$prefix" "$work/missing")
  refused "Cannot install into $prefix, in the $kind tree $tree: choose a prefix outside it." \
    cmake --install "$build" --prefix "$prefix"
done
echo "An installation into the source tree or the build tree is refused, and copies nothing."

# So is that of one folder, by its own install script: through cmake --install, or Ninja's install target of the folder
# with DESTDIR, which goes before the prefix of the build.
destdir_prefix=$(cached CMAKE_INSTALL_PREFIX)
for tree in "$root:source" "$build:build"; do
  kind=${tree##*:} tree=${tree%:*}
  untouched=("$tree/$unique")
  for folder in platform application; do
    refused "Cannot install into $tree/$unique, in the $kind tree $tree: choose a prefix outside it." \
      cmake --install "$build/$folder" --prefix "$tree/$unique"
  done
  refused "Cannot install into $tree/$unique$destdir_prefix, in the $kind tree $tree: choose a prefix outside it." \
    env DESTDIR="$tree/$unique" ninja -C "$build" -j "$jobs" platform/install
done
echo "So is that of one folder, by cmake --install or by its install target with DESTDIR."

# So is one whose prefix lies outside the trees, but one of whose destinations lands in one or holds one: that of a
# clone at P/include/VYXTavrel, whose headers would be copied into itself with the prefix P, and whose data would be
# copied into P with the prefix above it, when P is share/VYXTavrel, as here. The clone is configured only, since the
# refusal comes before whatever its build would make.
nested=$work/share/VYXTavrel/include/VYXTavrel
mkdir -p "$nested"
tracked "$nested"
cross=()
[[ -z $toolchain ]] ||
  cross=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVYX_WINDOWS_DEPENDENCIES="$(cached VYX_WINDOWS_DEPENDENCIES)")
cmake -S "$nested" -B "$nested/build" -G Ninja -DVYX_BUILD_EXTRAS=OFF "${cross[@]}" >nested.log 2>&1 ||
  { cat nested.log >&2 && exit 1; }
tree=$(realpath "$nested")
untouched=("$work/share" "$work/include" "$work/lib" "$work/bin")
refused "Cannot install into $nested, in the source tree $tree: choose a prefix that puts it outside the tree." \
  cmake --install "$nested/build" --prefix "$work/share/VYXTavrel"
holds="which holds the source tree $tree: choose a prefix under which it holds neither tree."
refused "Cannot install into $work/share/VYXTavrel, $holds" cmake --install "$nested/build" --prefix "$work"
echo "So is that of a clone at P/include/VYXTavrel with the prefix P, and one with a folder that holds the clone."

# So is one through each folder that the install rules copy into, where a link below the prefix leads it into a tree,
# here to a folder in the source tree. The folders are those of the build's install scripts, which the top one includes.
scripts=("$build/cmake_install.cmake")
for ((i = 0; i < ${#scripts[@]}; i++)); do
  mapfile -t -O ${#scripts[@]} scripts < <(sed -n 's/^ *include("\(.*\/cmake_install\.cmake\)")$/\1/p' "${scripts[i]}")
done
mapfile -t destinations < <(sed -n 's/^ *file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}\/\([^"]*\)".*/\1/p' \
  "${scripts[@]}" | sort -u)
mkdir "$root/$unique"
untouched=("$root/$unique")
for ((i = 0; i < ${#destinations[@]}; i++)); do
  destination=$work/through$i/${destinations[i]}
  mkdir -p "$(dirname "$destination")" && ln -s "$root/$unique" "$destination"
  refused "Cannot install into $destination, in the source tree $root: choose a prefix that puts it outside the tree." \
    cmake --install "$build" --prefix "$work/through$i"
done
rmdir "$root/$unique"
echo "So is one through each of the ${#destinations[@]} folders that the install rules copy into, ${destinations[*]}."

# A project pointed at the clone does not take it for an installation.
mkdir probe
printf '%s\n' 'cmake_minimum_required(VERSION 3.25)' 'project(Probe LANGUAGES NONE)' 'find_package(VYXTavrel QUIET)' \
  'if(VYXTavrel_CONSIDERED_CONFIGS)' '  message(FATAL_ERROR "Found ${VYXTavrel_CONSIDERED_CONFIGS}")' 'endif()' \
  >probe/CMakeLists.txt
cmake -S probe -B probe/build -DCMAKE_PREFIX_PATH="$root" >probe.log 2>&1 || { cat probe.log >&2 && exit 1; }
echo "A project pointed at the clone finds no package configuration there."

cmake --install "$build" --prefix installed >/dev/null
mv installed moved # The package does not depend on where it was installed.

configure=(-DCMAKE_PREFIX_PATH="$work/moved")
run=()
suffix=""
if [[ -n $toolchain ]]; then
  # Cross-compiled: the package is a root of the search, and its programs find their libraries in it alone.
  configure=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVYX_WINDOWS_DEPENDENCIES="$work/moved")
  suffix=.exe
  run=("$build/wine" --libraries "$work/moved/bin")
fi

cp -r "$example" source
cmake -S source -B example -G Ninja "${configure[@]}" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror"
cmake --build example -j "$jobs"
(cd / && "${run[@]}" "$work/example/flat_pattern$suffix")

# The README's project, its CMakeLists.txt and its program as they stand there, in a folder mine.
project() {
  mkdir -p "$1"
  blocks "Try it" cpp >"$1/main.cpp"
  blocks "Use it" cmake >"$1/CMakeLists.txt"
}
expected="Front view at 1:2"
if [[ -n $toolchain ]]; then
  project readme
  cmake -S readme -B readme-build -G Ninja "${configure[@]}" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror"
  cmake --build readme-build -j "$jobs"
  printed=$(cd / && "${run[@]}" "$work/readme-build/mine$suffix" | tr -d '\r')
  [[ $printed == "$expected" ]] || { echo "The README's program printed: $printed" >&2 && exit 1; }
  echo "The README's project builds against the package, and its program prints what the README says."
else
  # The commands of "Use it", run as written by a user whose home folder holds the clone, as "Try it" makes it, and
  # mine beside it. The clone is the tracked files as they are now. The home folder is removed once the commands have
  # passed; after a failure it stays, to be looked at, and the next run keeps only the clone's build folder of it.
  home=$build/readme-home
  clone=$home/VYXTavrel
  [[ ! -d $clone/build ]] || mv "$clone/build" kept-build
  rm -rf "$home" && mkdir -p "$clone"
  [[ ! -d kept-build ]] || mv kept-build "$clone/build"
  tracked "$clone"
  project "$home/mine"
  # Of the caller's environment only the path; the jobs and the warnings are the check's own.
  user=(env -i HOME="$home" PATH="$PATH" CMAKE_BUILD_PARALLEL_LEVEL="$jobs" CXXFLAGS="-Wall -Wextra -Werror")
  commands=$(blocks "Use it" sh)
  if ! (cd "$clone" && "${user[@]}" bash -euxo pipefail -c "$commands") </dev/null >readme.log 2>&1 ||
    [[ $(tail -n 1 readme.log) != "$expected" ]]; then
    tail -n 40 readme.log >&2 && echo "The README's commands did not end with its program printing \"$expected\"." >&2
    exit 1
  fi
  rm -rf "$home"
  echo "The README's commands, run as written by a new user, end with its program printing what the README says."
fi

headers=(moved/include/VYXTavrel/*.h)
printf '#include <%s>\0' "${headers[@]##*/}" |
  xargs -0 -P "$jobs" -I{} sh -c 'echo "$0" | "$2" -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I "$1" -x c++ -' \
    {} moved/include/VYXTavrel "$compiler"
echo "Each of the ${#headers[@]} public headers compiles on its own."
