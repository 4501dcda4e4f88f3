#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual X server of its own. Xvfb picks a free display
# number itself and says which (-displayfd), so tests started together
# never take the same one, as `xvfb-run -a` can. Stops only that server.
# Usage: virtueel-scherm.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGS...]
# Exits 77 (skipped) where Xvfb is not installed.
set -u
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is needed (apt-get install xvfb)"; exit 77; }
scherm=$1; shift
map=$(mktemp -d /tmp/maalvink-x.XXXXXX)
server=
opruimen() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$map"
}
trap opruimen EXIT
# Local connections only (no TCP); the number is not known before the
# server starts, so it gets no cookie file.
Xvfb -displayfd 3 -screen 0 "$scherm" -nolisten tcp 3>"$map/nummer" >"$map/log" 2>&1 &
server=$!
# The number is whole once its line ends; the server takes connections
# once its socket is there.
nummer=
for _ in $(seq 200); do
  [ "$(wc -l < "$map/nummer")" -ge 1 ] && nummer=$(tr -d ' \n' < "$map/nummer")
  [ -n "$nummer" ] && [ -S "/tmp/.X11-unix/X$nummer" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$nummer" ] || [ ! -S "/tmp/.X11-unix/X$nummer" ]; then
  echo "FAIL: Xvfb did not start within 10 s:"; cat "$map/log"; exit 1
fi
export DISPLAY=:$nummer
"$@"
