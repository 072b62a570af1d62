#!/bin/sh
# Installs what is missing, builds, and runs the plug-in in the stand-in
# host: lists its action table and runs a few actions.
set -eu
cd "$(dirname "$0")/.."
sh tools/install-deps.sh
sh tools/build.sh >/dev/null
run() { echo "\$ xthost $*"; ./build/wine-run build/xthost.exe "$@" || true; echo; }
run list
run run xtTrimStr "   Tomelight   " Result
run run --subroutines "Main,Init" xtSubroutineExists " init " Found
run run 138
