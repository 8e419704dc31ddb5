#!/usr/bin/env bash
# Installs those of the Debian packages needed by the build that are missing.
# Usage: install-packages.sh [clang] [windows], for the build and the further packages of those builds;
#        install-packages.sh package, for the libraries alone, without the tests, the examples and the benchmarks;
#        install-packages.sh format, for formatting alone.
set -euo pipefail

libraries=(g++ cmake ninja-build libpugixml-dev)
# expat is the conforming XML parser by which the tests check the files that a save writes.
extras=(libgtest-dev libgmock-dev libbenchmark-dev libexpat1-dev)
packages=("${libraries[@]}" "${extras[@]}")
for build in "$@"; do
  case $build in
    package) packages=("${libraries[@]}") && break ;;
    clang) packages+=(clang-16) ;;
    # Without its preloader, Wine's loader cannot keep free the addresses that Windows reserves, and about one start
    # in two thousand then ends at once, having run nothing.
    windows) packages+=(g++-mingw-w64-x86-64-posix wine64 wine64-preloader googletest dpkg-dev) ;;
    format) packages=(clang-format) && break ;;
    *) echo "Unknown build: $build" >&2 && exit 2 ;;
  esac
done

command -v dpkg-query >/dev/null || exit 0 # Not Debian: the tools are the user's to provide.

missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
