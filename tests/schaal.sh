#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at 200 % (QT_SCALE_FACTOR=2) on a 1920x1080 virtual X
# screen: the whole window, the help box at its foot included, lies on the
# screen. Exits 77 (skipped) where Xvfb or xdotool is not installed.
# Usage: schaal.sh MAALVINK
set -u
if [ -z "${MAALVINK_IN_XVFB:-}" ]; then
  for t in Xvfb xdotool xwininfo; do
    command -v $t >/dev/null || { echo "SKIP: $t is needed (apt-get install xvfb xdotool x11-utils)"; exit 77; }
  done
  exec "$(dirname "$0")/virtueel-scherm.sh" 1920x1080x24 env MAALVINK_IN_XVFB=1 "$0" "$@"
fi
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$1" & programma=$!
trap 'kill $programma 2>/dev/null; wait $programma 2>/dev/null' EXIT
venster=
for _ in $(seq 100); do
  venster=$(xdotool search --onlyvisible --pid $programma 2>/dev/null | tail -1)
  [ -n "$venster" ] && break
  sleep 0.1
done
[ -n "$venster" ] || { echo "FAIL: the program showed no window within 10 s"; exit 1; }
sleep 0.5
lees() { xwininfo -id "$venster" | sed -n "s/.*$1: *\([0-9-]*\).*/\1/p"; }
x=$(lees 'Absolute upper-left X'); y=$(lees 'Absolute upper-left Y')
b=$(lees 'Width'); h=$(lees 'Height')
echo "window ${b}x${h} at ${x},${y} on 1920x1080"
if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + b)) -gt 1920 ] || [ $((y + h)) -gt 1080 ]; then
  echo "FAIL: the window does not lie whole on the screen"
  exit 1
fi
# Still larger than at 100 %, so the texts are bigger, not smaller.
if [ "$b" -le 888 ] || [ "$h" -le 647 ]; then
  echo "FAIL: the window is no larger than at 100 %"
  exit 1
fi
