#!/bin/sh
# The test rig: an Xvfb display and a Wine prefix of the build's own.
#   rig.sh setup DIR WINE_RUN [PREFIX...]
#                                starts Xvfb (display number in DIR/display),
#                                makes the prefix DIR/wineprefix and each
#                                DIR/PREFIX once, keeps their wineservers up
#   rig.sh cleanup DIR WINE_RUN  stops the wineservers and Xvfb
set -u
cmd=$1 dir=$2 wrun=$3
shift 3

prefixes() { for p in "$dir"/wineprefix*; do [ -d "$p" ] && echo "$p"; done; }

case "$cmd" in
setup)
  mkdir -p "$dir"
  if ! { [ -f "$dir/xvfb.pid" ] && kill -0 "$(cat "$dir/xvfb.pid")" 2>/dev/null; }; then
    rm -f "$dir/display" "$dir/display.new"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display.new" \
      >"$dir/xvfb.log" 2>&1 </dev/null &
    echo $! >"$dir/xvfb.pid"
    i=0
    while [ ! -s "$dir/display.new" ]; do
      i=$((i + 1))
      if [ $i -gt 200 ]; then echo "Xvfb did not start:"; cat "$dir/xvfb.log"; exit 1; fi
      sleep 0.1
    done
    tr -d '\n' <"$dir/display.new" >"$dir/display"
    rm -f "$dir/display.new"
  fi
  echo "display :$(cat "$dir/display")"
  # The first start of a prefix makes it (a few seconds); later ones reuse it.
  for name in wineprefix "$@"; do
    XT_WINEPREFIX="$dir/$name" "$wrun" wineboot -i >"$dir/wineboot.log" 2>&1 ||
      { cat "$dir/wineboot.log"; exit 1; }
    # The display has no window manager: Wine must not wait for one (up to
    # two seconds for every window it hides), so no window is handed to one.
    XT_WINEPREFIX="$dir/$name" "$wrun" reg add 'HKCU\Software\Wine\X11 Driver' \
      /v Managed /d N /f >/dev/null 2>&1
    WINEPREFIX="$dir/$name" wineserver -p
    echo "prefix $dir/$name"
  done
  ;;
cleanup)
  for p in $(prefixes); do WINEPREFIX="$p" wineserver -k 2>/dev/null; done
  if [ -f "$dir/xvfb.pid" ]; then
    kill "$(cat "$dir/xvfb.pid")" 2>/dev/null
    rm -f "$dir/xvfb.pid" "$dir/display"
  fi
  exit 0
  ;;
*)
  echo "usage: rig.sh setup|cleanup DIR WINE_RUN" >&2
  exit 2
  ;;
esac
