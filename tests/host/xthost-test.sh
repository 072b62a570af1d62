#!/bin/sh
# The xthost program as a user runs it: listing the table, running actions,
# and its exit statuses.
set -u
wrun=$1 exe=$2
fail=0
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
check() {  # check DESCRIPTION EXPECTED-STATUS EXPECTED-OUTPUT-FILE -- ARGS...
  what=$1 want=$2 expect=$3
  shift 4
  "$wrun" "$exe" "$@" >"$tmp" 2>&1
  got=$?
  out=$(tr -d '\r' <"$tmp")
  if [ "$got" != "$want" ]; then
    echo "FAIL $what: exit $got, wanted $want"; echo "$out"; fail=1; return
  fi
  if [ -n "$expect" ] && [ "$out" != "$expect" ]; then
    echo "FAIL $what: output"; echo "$out"; echo "--- wanted"; echo "$expect"; fail=1; return
  fi
  echo "ok   $what"
}
"$wrun" "$exe" list >"$tmp" 2>&1 || { echo "FAIL list: exit $?"; cat "$tmp"; exit 1; }
list=$(tr -d '\r' <"$tmp")
echo "$list" | grep -qx '16 categories, 137 actions' || { echo "FAIL list: count"; fail=1; }
echo "$list" | grep -qx 'Title:  xtUtil' || { echo "FAIL list: title"; fail=1; }
categories=$(echo "$list" | sed -n 's/^\[\(.*\)\]$/\1/p' | tr '\n' '|')
[ "$categories" = "Strings|Publication|Publication Help|Dialogs|System|Graphics|Monitor|Files|Directories|Internet|Windows|Date and time|Mouse|TLP Files|Conversions|Colors|" ] ||
  { echo "FAIL list: categories $categories"; fail=1; }
numbers=$(echo "$list" | sed -n 's/^ *\([0-9][0-9]*\)  xt.*/\1/p' | tr '\n' ' ')
[ "$numbers" = "$(seq -s ' ' 1 137) " ] || { echo "FAIL list: numbers $numbers"; fail=1; }
echo "$list" | grep -qx '   46  xtOpenFileDialog(text, text, text, number, text, text, text, result)' ||
  { echo "FAIL list: row 46"; fail=1; }
[ $fail -eq 0 ] && echo "ok   list"

check "run 0" 1 "answer: false" -- run 0
check "run 138" 1 "answer: false" -- run 138
check "run -1" 1 "answer: false" -- run -1
check "run by name" 0 'answer: true
set R = "a b"' -- run xtTrimStr "  a b  " R
check "run by short name" 0 'answer: true
set R = "x"' -- run trimstr x R
check "unknown name" 2 "" -- run xtNoSuchAction
check "wrong parameter count" 2 "" -- run xtTrimStr onlyone
check "no plug-in" 2 "" -- run --plugin Z:\\nonexistent\\x.tlp 10 a b
check "presets and subroutines" 0 'answer: true
set F = "True"' -- run --subroutines Main,Init xtSubroutineExists init F
check "help" 0 "" -- --help
check "no command" 2 "" --
exit $fail
