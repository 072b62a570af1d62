#!/bin/sh
# On Windows a structured-exception handler is only called when its module
# allows it: the plug-in must not be marked as using no SEH, and must carry
# no table of safe handlers (which would leave its own handler out).
set -u
objdump=$1 module=$2
headers=$("$objdump" -p "$module") || exit 1
flags=$(echo "$headers" | sed -n 's/^DllCharacteristics[[:space:]]*\([0-9a-fA-F]*\).*/\1/p')
[ -n "$flags" ] || { echo "FAIL no DllCharacteristics"; exit 1; }
if [ $((0x$flags & 0x400)) -ne 0 ]; then
  echo "FAIL the module is marked NO_SEH ($flags)"; exit 1
fi
if echo "$headers" | grep -q '^Entry a [0-9a-f]*[1-9a-f][0-9a-f]* '; then
  echo "FAIL the module has a load configuration (safe-handler table)"; exit 1
fi
echo "ok   the module's own SEH handler may run"
