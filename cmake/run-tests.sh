#!/usr/bin/env bash
# Runs the tests of a preset, in parallel, with a temporary folder of their own, and fails when they leave anything in
# it: what a test makes there, it removes, and so does the parent of a process that it starts.
# Usage: run-tests.sh PRESET JOBS [PATTERN], where only the tests whose names match the pattern run.
set -euo pipefail

preset=$1
jobs=$2
pattern=${3:-}
own=$(mktemp -d)
trap 'rm -rf "$own"' EXIT

status=0
TMPDIR=$own ctest --preset "$preset" -j "$jobs" ${pattern:+-R "$pattern"} || status=$?
left=$(cd "$own" && ls -A)
if [[ -n $left ]]; then
  echo "The tests left these in the temporary folder:" >&2 && echo "$left" >&2
  [[ $status -ne 0 ]] || status=1
fi
exit $status
