#!/bin/sh
# Starts or stops the build's own Xvfb display (the one the tests use), for
# trying actions that show windows or dialogs with build/wine-run:
#   sh tools/display.sh start   starts it (and the build's Wine prefix)
#   sh tools/display.sh stop    stops both
set -eu
cd "$(dirname "$0")/.."
[ -x build/wine-run ] || { echo "build first: sh tools/build.sh" >&2; exit 2; }
case "${1:-}" in
start) sh tests/rig.sh setup "$PWD/build/rig" "$PWD/build/wine-run" ;;
stop) sh tests/rig.sh cleanup "$PWD/build/rig" "$PWD/build/wine-run" ;;
*) echo "usage: sh tools/display.sh start|stop" >&2; exit 2 ;;
esac
