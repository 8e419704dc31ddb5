#!/usr/bin/env bash
# Installs a build in a temporary folder and uses it from there, as a project outside this tree would. A build for
# Windows is used with its own toolchain, and its programs run under Wine as the build's tests run, with the libraries
# of the package.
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

# An installation into the source tree or the build tree, or into a folder in either, is refused before it copies
# anything.
ln -s "$root" linked
for prefix in "$root/$unique" "$build/$unique" "$work/linked/$unique/below"; do
  if cmake --install "$build" --prefix "$prefix" >refused.log 2>&1 ||
    ! grep -q "choose a prefix outside it" refused.log || [[ -e $prefix ]]; then
    cat refused.log >&2 && echo "An installation into $prefix was not refused before it copied anything." >&2 && exit 1
  fi
done
echo "An installation into the source tree or the build tree is refused, and copies nothing."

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

# The README's project, its CMakeLists.txt and its program as they stand there.
mkdir readme
block() { awk -v fence="\`\`\`$1" '$0 == fence { inside = 1; next } inside && $0 == "```" { exit } inside' "$readme"; }
block cpp >readme/main.cpp
block cmake >readme/CMakeLists.txt
cmake -S readme -B readme-build -G Ninja "${configure[@]}" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror"
cmake --build readme-build -j "$jobs"
printed=$(cd / && "${run[@]}" "$work/readme-build/mine$suffix" | tr -d '\r')
[[ $printed == "Front view at 1:2" ]] || { echo "The README's program printed: $printed" >&2 && exit 1; }
echo "The README's project builds against the package, and its program prints what the README says."

headers=(moved/include/VYXTavrel/*.h)
printf '#include <%s>\0' "${headers[@]##*/}" |
  xargs -0 -P "$jobs" -I{} sh -c 'echo "$0" | "$2" -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I "$1" -x c++ -' \
    {} moved/include/VYXTavrel "$compiler"
echo "Each of the ${#headers[@]} public headers compiles on its own."
