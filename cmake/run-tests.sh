#!/usr/bin/env bash
# Runs the tests of a preset, in parallel, and fails when they leave anything in their temporary folder: what a test
# makes there, it removes, and so does the parent of a process that it starts. The tests are given a temporary folder
# of their own, or, for Windows, the one that Wine gives its programs is checked: it must hold after the run only what
# it held before.
# Usage: run-tests.sh PRESET JOBS [PATTERN [WINDOWS_TEMPORARY_FOLDER]], where only the tests whose names match the
# pattern run, or all when it is empty.
set -euo pipefail

preset=$1
jobs=$2
pattern=${3:-}
folder=${4:-}
if [[ -z $folder ]]; then
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
  export TMPDIR=$folder
fi
mkdir -p "$folder"
before=$(cd "$folder" && ls -A)

status=0
ctest --preset "$preset" -j "$jobs" ${pattern:+-R "$pattern"} || status=$?
left=$(comm -13 <(echo "$before") <(cd "$folder" && ls -A))
if [[ -n $left ]]; then
  echo "The tests left these in the temporary folder $folder:" >&2 && echo "$left" >&2
  [[ $status -ne 0 ]] || status=1
fi
exit $status
