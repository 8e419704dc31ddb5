#!/usr/bin/env bash
# Runs the tests of a preset, in parallel, and fails when they leave anything in their temporary folder: what a test
# makes there, it removes, and so does the parent of a process that it starts. The tests are given a temporary folder
# of their own or, for Windows, the one that Wine gives its programs. That one lies in the build and only the tests use
# it: it is emptied before they start, and must be empty again when they end. Two runs of one Windows build would share
# it, so a run waits until the other has ended.
# Usage: run-tests.sh PRESET JOBS [WINDOWS_TEMPORARY_FOLDER]. Only the tests whose names match the pattern in
# VYX_TEST_PATTERN run, or all when it is empty; it comes through the environment, so that make hands it on as given.
set -euo pipefail

preset=$1
jobs=$2
folder=${3:-}
pattern=${VYX_TEST_PATTERN:-}
build=$(realpath "$(dirname "$0")/../build/$preset")
if [[ -z $folder ]]; then
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
  export TMPDIR=$folder
else
  mkdir -p "$folder"
  folder=$(realpath "$folder")
  if [[ $folder != "$build"/* ]]; then
    echo "The temporary folder $folder is not in the build $build, and is not emptied." >&2 && exit 1
  fi
  exec {lock}>"$build/run-tests.lock"
  if ! flock -n "$lock"; then
    echo "Another run of the tests of $build is going on; this one waits until it ends." >&2
    flock "$lock"
  fi
  find "$folder" -mindepth 1 -delete
fi

status=0
ctest --preset "$preset" -j "$jobs" ${pattern:+-R "$pattern"} || status=$?
left=$(cd "$folder" && find . -mindepth 1 | sed 's|^\./||' | sort)
if [[ -n $left ]]; then
  echo "The tests left these in the temporary folder $folder:" >&2 && echo "$left" >&2
  [[ $status -ne 0 ]] || status=1
fi
exit $status
