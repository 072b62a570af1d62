#!/bin/sh
# xtWipeFile with pass count 0 against shred -n 3 -u, each on a file of
# 64 MiB of its own in a folder this script makes, best of three runs each.
# Called as: sh bench/parts/wipe.sh BUILD_DIR, with XT_WINE_RUN naming the
# build's wine-run script. Prints the ratio of the two times and removes its
# files.
set -eu
build=$(cd "${1:?usage: wipe.sh BUILD_DIR}" && pwd)
run=${XT_WINE_RUN:-$build/wine-run}
[ -f "$build/xtbench-wipe.exe" ] || { echo "build first: sh tools/build.sh" >&2; exit 2; }

dir=$(mktemp -d "$build/wipe-bench.XXXXXX")
trap 'rm -rf "$dir"' EXIT
# The folder as Wine sees it, through drive Z: (the Linux root).
winpath="Z:$(printf '%s' "$dir" | tr / '\\')"

out=$("$run" "$build/xtbench-wipe.exe" "$winpath" | tr -d '\r')
xt=$(printf '%s\n' "$out" | sed -n 's/^seconds-xt-wipe: //p')
[ -n "$xt" ] || { printf '%s\n' "$out"; echo "no time from xtbench-wipe" >&2; exit 1; }

. "$(dirname "$0")/../timing.sh"
before_run() {
  head -c $((64 << 20)) /dev/zero | tr '\0' 'x' >"$dir/shred.bin"
  sync "$dir/shred.bin" 2>/dev/null || sync
}
sh=$(best_time /dev/null shred -n 3 -u "$dir/shred.bin")
awk -v x="$xt" -v s="$sh" 'BEGIN {
  printf "wipe file (64 MiB, 3 passes): xtWipeFile %.3f s, shred -n 3 -u %.3f s, ratio xt/shred %.2f\n", x, s, x / s }'
