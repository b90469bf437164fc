#!/usr/bin/env bash
# The live preview's module takes the window's code from the program that loads it: every symbol of
# ours it needs must be exported by each such program, and none of them may link the browser engine.
# Usage: check_preview_module.sh MODULE PROGRAM...
set -euo pipefail
module="$1"
shift
needed="$(nm -D --undefined-only "$module" | awk '{print $2}' | grep pagewick | sort -u)"
[ -n "$needed" ] || { echo "FAIL: $module needs nothing of the window: is it the module?" >&2; exit 1; }
failures=0
for program in "$@"; do
  [ -n "$program" ] || continue # a program not built here
  missing="$(comm -23 <(echo "$needed") <(nm -D --defined-only "$program" | awk '{print $3}' | sort -u))"
  if [ -n "$missing" ]; then
    echo "FAIL: $program does not export what the module needs:" >&2
    echo "$missing" | c++filt >&2
    failures=$((failures + 1))
  fi
  if ldd "$program" | grep -i webengine >&2; then
    echo "FAIL: $program links the browser engine" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "$(echo "$needed" | wc -l) symbols of the window, exported by: $*"
