#!/bin/sh
# xthost with a callback that raises: the host reports what it caught.
set -u
wrun=$1 exe=$2
fail=0
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
check() {  # check DESCRIPTION EXPECTED-STATUS EXPECTED-OUTPUT -- ARGS...
  what=$1 want=$2 expect=$3
  shift 4
  "$wrun" "$exe" "$@" >"$tmp" 2>&1
  got=$?
  out=$(tr -d '\r' <"$tmp")
  if [ "$got" != "$want" ] || { [ -n "$expect" ] && [ "$out" != "$expect" ]; }; then
    echo "FAIL $what: exit $got, wanted $want"; echo "$out"; fail=1; return
  fi
  echo "ok   $what"
}
check "set-variable raises" 3 'caught: code E0001234 flags 1 parameters 1 FF 7FFFFFFF' -- \
  run --raise set-variable --raise-code E0001234 --raise-parameters 1,ff,7fffffff xtTrimStr " x " R
check "second set-variable raises" 3 'set C = "0"
caught: code E0484F53 flags 1 parameters' -- \
  run --raise set-variable --raise-on 2 --subroutines Main,Init xtSubroutineList L C
check "get-variable raises after filling" 3 'caught: code E0484F53 flags 1 parameters' -- \
  run --raise get-variable --raise-after-work --set PubTitle=T xtShowOnTaskbar
check "add-action raises" 3 'registration:
caught: code E0484F53 flags 1 parameters' -- run --raise add-action --raise-on 7 xtTrimStr x R
check "unknown callback" 2 "" -- run --raise no-such xtTrimStr x R
check "bad parameters" 2 "" -- run --raise set-variable --raise-parameters 1,zz xtTrimStr x R
"$wrun" "$exe" --help | grep -q -- '--raise CALLBACK' || { echo "FAIL help"; fail=1; }
exit $fail
