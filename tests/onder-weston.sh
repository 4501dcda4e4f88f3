#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test program as a native Wayland client of a real weston.
# Usage: onder-weston.sh headless|x11 PROGRAM [ARGS...]
#   headless  weston's headless back-end: it has no seat, so it never
#             activates a window
#   x11       weston filling a virtual X server: a seat with a real
#             pointer and keyboard, driven through xdotool
# Exits 77 (skipped) where weston, Qt's Wayland plugin or (x11) Xvfb is not
# installed; fails when weston is installed but does not answer.
set -u
soort=$1; shift
plugin="${MAALVINK_QT_PLUGINS:-}/platforms/libqwayland-generic.so"
command -v weston >/dev/null || { echo "SKIP: weston is not installed (apt-get install weston)"; exit 77; }
[ -f "$plugin" ] || { echo "SKIP: Qt's Wayland plugin is not installed (apt-get install qt6-wayland; looked for $plugin)"; exit 77; }
if [ "$soort" = x11 ] && [ -z "${MAALVINK_IN_XVFB:-}" ]; then
  for t in Xvfb xdotool import; do
    command -v $t >/dev/null || { echo "SKIP: $t is needed for weston on X (apt-get install xvfb xdotool imagemagick)"; exit 77; }
  done
  exec "$(dirname "$0")/virtueel-scherm.sh" 1280x1024x24 env MAALVINK_IN_XVFB=1 "$0" "$soort" "$@"
fi

map=$(mktemp -d /tmp/maalvink-weston.XXXXXX)
chmod 700 "$map"
weston_pid=
opruimen() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$map"
}
trap opruimen EXIT
export XDG_RUNTIME_DIR=$map
socket=wayland-maalvink
case "$soort" in
  headless) achterkant=(--backend=headless-backend.so --use-pixman --width=1280 --height=1024);;
  x11) achterkant=(--backend=x11-backend.so --use-pixman --width=1280 --height=1024);;
  *) echo "usage: $0 headless|x11 PROGRAM [ARGS...]" >&2; exit 2;;
esac
weston "${achterkant[@]}" --socket=$socket --idle-time=0 >"$map/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$map/$socket" ] && break
  kill -0 $weston_pid 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$map/$socket" ]; then
  echo "FAIL: weston is installed but did not open its socket within 10 s:"
  cat "$map/weston.log"
  exit 1
fi
# The shell's panel and background come up after the socket.
sleep 1
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@"
status=$?
[ $status -ne 0 ] && { echo "--- weston's log:"; tail -20 "$map/weston.log"; }
exit $status
