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

now() { date +%s.%N; }
# The best of three runs, like the benchmark. The output goes to a file: GNU
# grep stops at the first match when it writes to /dev/null.
best_grep() {
  times=
  for run in 1 2 3; do
    start=$(now)
    grep -F -n "$@" -e "$needle" "$file" >"$hits" || true
    times="$times $start $(now)"
  done
  found=$(wc -l <"$hits")
  [ "$found" -eq "$lines" ] || echo "grep found $found lines, expected $lines" >&2
  echo "$times" | awk '{ b = -1; for (i = 1; i < NF; i += 2) { t = $(i + 1) - $i
                          if (b < 0 || t < b) b = t }; printf "%.6f", b }'
}

report() {  # label, xtLineNumberEx seconds, grep seconds
  awk -v l="$1" -v x="$2" -v g="$3" 'BEGIN {
    printf "%s: xtLineNumberEx %.3f s, grep %.3f s, ratio xt/grep %.2f\n", l, x, g, x / g }'
}

g=$(best_grep)
report "case counting (grep -F -n)" "$(value seconds-case-counting)" "$g"
g=$(best_grep -i)
report "case ignored (grep -F -n -i)" "$(value seconds-case-ignored)" "$g"
