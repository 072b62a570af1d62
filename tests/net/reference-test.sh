#!/bin/sh
# The test-side reference encoder agrees with Linux base64 -w0 on random
# files of the lengths 0 to 300 and one of 1 MiB plus 2 bytes.
set -u
wrun=$1 tool=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
n=0
while [ $n -le 300 ]; do
  head -c $n /dev/urandom >"$dir/f$n"
  n=$((n + 1))
done
head -c 1048578 /dev/urandom >"$dir/big"
# One wine start for every file; Z: is the Linux root under wine.
winpath() { echo "Z:$1" | tr / '\\'; }
cd "$dir" || exit 1
names="big $(seq -f 'f%g' 0 300)"
"$wrun" "$tool" $(for f in $names; do winpath "$dir/$f"; done) || { echo "FAIL tool"; exit 1; }
fail=0
for f in $names; do
  base64 -w0 "$f" >"$f.want"
  cmp -s "$f.want" "$f.ref" || { echo "FAIL $f: reference differs from base64 -w0"; fail=1; }
done
[ $fail -eq 0 ] && echo "ok   reference encoder agrees with base64 -w0 on 302 files"
exit $fail
