#!/bin/sh
# The line search: runs build/xtbench.exe under wine (the build's own
# prefix), then times grep -F -n on the same generated file from the Linux
# side and prints the ratio of the two times.
#   sh bench/parts/lines.sh BUILD_DIR [XTBENCH OPTIONS...]
# The options go to xtbench (for example --mib 200). The file is removed at
# the end.
set -eu
build=$1
shift
[ -x "$build/wine-run" ] && [ -f "$build/xtbench.exe" ] ||
  { echo "build first: sh tools/build.sh" >&2; exit 2; }

out=$(mktemp) hits=$(mktemp) file=
trap 'rm -f "$out" "$hits"; [ -n "$file" ] && rm -f "$file"' EXIT

"$build/wine-run" "$build/xtbench.exe" --keep "$@" | tr -d '\r' >"$out" || {
  cat "$out"; exit 1; }
grep -v -E '^(linux-path|needle|needle-lines|seconds-[a-z-]+|calls-per-second-[a-z]+): ' "$out"

value() { sed -n "s/^$1: //p" "$out"; }
file=$(value linux-path)
needle=$(value needle)
lines=$(value needle-lines)
[ -f "$file" ] || { echo "no file to grep (not running under wine?)" >&2; exit 1; }

. "$(dirname "$0")/../timing.sh"
# The best of three runs, like the benchmark. The output goes to a file: GNU
# grep stops at the first match when it writes to /dev/null.
best_grep() {
  best=$(best_time "$hits" grep -F -n "$@" -e "$needle" "$file")
  found=$(wc -l <"$hits")
  [ "$found" -eq "$lines" ] || echo "grep found $found lines, expected $lines" >&2
  echo "$best"
}

report() {  # label, xtLineNumberEx seconds, grep seconds
  awk -v l="$1" -v x="$2" -v g="$3" 'BEGIN {
    printf "%s: xtLineNumberEx %.3f s, grep %.3f s, ratio xt/grep %.2f\n", l, x, g, x / g }'
}

g=$(best_grep)
report "case counting (grep -F -n)" "$(value seconds-case-counting)" "$g"
g=$(best_grep -i)
report "case ignored (grep -F -n -i)" "$(value seconds-case-ignored)" "$g"
