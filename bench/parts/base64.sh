#!/bin/sh
# xtBase64EncodeFile and xtBase64DecodeFile (through the stand-in host's
# tlExecAction, the host's copy of the result included) against base64 -w0
# and base64 -d on the same 64 MiB file, best of three runs each.
#   sh bench/parts/base64.sh BUILD_DIR     (XT_WINE_RUN: the wine-run script)
set -eu
build=$1
run=${XT_WINE_RUN:-$build/wine-run}
exe=$build/xtbench-base64.exe
[ -x "$run" ] && [ -f "$exe" ] || { echo "build first: sh tools/build.sh" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mib=64
head -c $((mib << 20)) /dev/urandom >"$dir/data"
winpath() { echo "Z:$1" | tr / '\\'; }

"$run" "$exe" "$(winpath "$dir/data")" "$(winpath "$dir/xt.b64")" \
  "$(winpath "$dir/xt.bin")" | tr -d '\r' >"$dir/times" || {
  cat "$dir/times"; exit 1; }
value() { sed -n "s/^$1: //p" "$dir/times"; }

. "$(dirname "$0")/../timing.sh"
e=$(best_time "$dir/want.b64" base64 -w0 "$dir/data")
d=$(best_time "$dir/want.bin" base64 -d "$dir/want.b64")

cmp -s "$dir/xt.b64" "$dir/want.b64" || echo "xtBase64EncodeFile differs from base64 -w0" >&2
cmp -s "$dir/xt.bin" "$dir/data" || echo "xtBase64DecodeFile did not give the file back" >&2

report() {  # label, action, tool, plug-in seconds, tool seconds
  awk -v l="$1" -v a="$2" -v t="$3" -v x="$4" -v g="$5" -v m=$mib 'BEGIN {
    printf "base64 %s file (%d MiB): %s %.3f s, %s %.3f s, ratio xt/base64 %.2f\n",
           l, m, a, x, t, g, x / g }'
}
report encode xtBase64EncodeFile "base64 -w0" "$(value seconds-encode)" "$e"
report decode xtBase64DecodeFile "base64 -d" "$(value seconds-decode)" "$d"
