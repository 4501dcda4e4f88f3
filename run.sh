#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds in release mode and starts Maalvink.
set -euo pipefail
cd "$(dirname "$0")"
scripts/vereisten.sh
DOEL=maalvink scripts/bouw.sh build/release -DCMAKE_BUILD_TYPE=Release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'TXT'
Maalvink is built (build/release/src/maalvink), but this machine has no display.
Run it on a desktop, or under a virtual display:
    apt-get install -y xvfb && xvfb-run -a build/release/src/maalvink
TXT
  exit 1
fi
exec build/release/src/maalvink
