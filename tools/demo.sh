#!/bin/sh
# Installs what is missing, builds, and runs the plug-in in the stand-in
# host: lists its action table and runs a few actions.
#   sh tools/demo.sh [PLUGIN]    PLUGIN defaults to build/xtUtilR.tlp
# Exits 0 when every step gave the answer it should (an action that answers
# false on purpose included), non-zero with a message when a step did not:
# the plug-in did not load, a program did not start, or an answer was wrong.
set -eu
cd "$(dirname "$0")/.."
sh tools/install-deps.sh
sh tools/build.sh >build.log 2>&1 || { cat build.log; echo "demo: the build failed" >&2; exit 1; }
rm -f build.log
plugin=${1:-build/xtUtilR.tlp}

out=$(mktemp)
trap 'rm -f "$out"' EXIT
failed=0
# step WANTED-STATUS ARG...: xthost ARG..., which must exit WANTED-STATUS
# (0 for an action answering true, 1 for false).
step() {
  want=$1
  shift
  echo "\$ xthost $*"
  status=0
  ./build/wine-run build/xthost.exe "$@" >"$out" 2>&1 || status=$?
  tr -d '\r' <"$out"
  if [ "$status" != "$want" ]; then
    case $status in
      2) why="xthost could not load the plug-in or did not understand the command" ;;
      126|127) why="the program did not start" ;;
      *) why="exit status $status, wanted $want" ;;
    esac
    echo "demo: FAILED: xthost $*: $why" >&2
    failed=1
  fi
  echo
}
step 0 list "$plugin"
if [ "$failed" = 0 ] && ! tr -d '\r' <"$out" | grep -qx '16 categories, 137 actions'; then
  echo "demo: FAILED: the table does not hold 16 categories and 137 actions" >&2
  failed=1
fi
[ "$failed" = 0 ] || exit 1

step 0 run --plugin "$plugin" xtTrimStr "   Tomelight   " Result
step 0 run --plugin "$plugin" --subroutines "Main,Init" xtSubroutineExists " init " Found
step 0 run --plugin "$plugin" xtDecimalToRoman 2026 Roman
step 0 run --plugin "$plugin" xtTomeColorToRgb "255,128,0" Hex
step 0 run --plugin "$plugin" xtWeeksInAYear 2026 Weeks
step 0 run --plugin "$plugin" xtUrlEncode "a b&c=d" Url
step 0 run --plugin "$plugin" xtBase64EncodeStr "Tomelight" Encoded
step 0 run --plugin "$plugin" xtDriveType "C:" Kind
step 1 run --plugin "$plugin" xtDayOfTheWeek "not a date" Day
step 1 run --plugin "$plugin" 138
if [ "$failed" != 0 ]; then
  echo "demo: one or more steps failed" >&2
  exit 1
fi
echo "demo: every step gave the answer it should"
