#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the real window under a virtual display into docs/maalvink.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/vereisten.sh xvfb xauth imagemagick
scripts/bouw.sh build/release -DCMAKE_BUILD_TYPE=Release
uit=${1:-docs/maalvink.png}
mkdir -p "$(dirname "$uit")"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  build/release/src/maalvink & programma=$!
  sleep 2
  import -window "Maalvink v.6 (RPK)" "$0"
  kill $programma' "$uit"
echo "Written: $uit"
