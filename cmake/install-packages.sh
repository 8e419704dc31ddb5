#!/usr/bin/env bash
# Installs those of the Debian packages needed by the build that are missing.
set -euo pipefail

packages=(g++ cmake ninja-build clang-format libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev)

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
