#!/bin/sh
# The benchmarks (not tests): each compares the plug-in, loaded in the
# stand-in host, with a Linux tool doing the same work on the same data, side
# by side in one run, and prints "ratio xt/TOOL X.XX" (the plug-in's time over
# the tool's). Runs straight after "sh tools/build.sh".
#   sh bench/run.sh [--only NAME] [LINE-SEARCH OPTIONS...]
# NAME is one of bench/parts/*.sh without ".sh" (lines, base64, wipe...);
# the remaining options go to the line search (see bench/parts/lines.sh).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${XT_BUILD:-$root/build}
[ -x "$build/wine-run" ] ||
  { echo "build first: sh tools/build.sh" >&2; exit 2; }
export XT_BUILD="$build" XT_WINE_RUN="$build/wine-run"
only=
if [ "${1:-}" = "--only" ]; then only=${2:-}; shift 2; fi
status=0
for part in "$root"/bench/parts/*.sh; do
  name=$(basename "$part" .sh)
  [ -z "$only" ] || [ "$only" = "$name" ] || continue
  echo "== $name"
  if [ "$name" = lines ]; then
    sh "$part" "$build" "$@" || status=1
  else
    sh "$part" "$build" || status=1
  fi
done
exit $status
