#!/usr/bin/env bash
# Installs a build in a temporary folder and uses it from there, as a project outside this tree would.
# Usage: check-package.sh BUILD [JOBS]
set -euo pipefail

build=$(realpath "$1")
jobs=${2:-$(nproc)}
example=$(realpath "$(dirname "$0")/../examples/flat_pattern")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cmake --install "$build" --prefix installed >/dev/null
mv installed moved # The package does not depend on where it was installed.

cp -r "$example" source
cmake -S source -B example -G Ninja -DCMAKE_PREFIX_PATH="$work/moved" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror"
cmake --build example -j "$jobs"
(cd / && "$work/example/flat_pattern")

headers=(moved/include/VYXTavrel/*.h)
printf '#include <%s>\0' "${headers[@]##*/}" |
  xargs -0 -P "$jobs" -I{} sh -c 'echo "$0" | c++ -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I "$1" -x c++ -' \
    {} moved/include/VYXTavrel
echo "Each of the ${#headers[@]} public headers compiles on its own."
