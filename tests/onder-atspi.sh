#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a screen reader check (a python script of tests/schermlezer) on a
# virtual X server in a D-Bus session of its own; the script starts the
# accessibility bus and, where it needs it, Orca.
# Exits 77 (skipped) where a needed program is not installed.
set -u
python=/usr/bin/python3
for t in Xvfb dbus-run-session xdotool $python; do
  command -v "$t" >/dev/null || { echo "SKIP: $t is needed (scripts/vereisten.sh installs it)"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is needed for the accessibility bus"; exit 77; }
$python -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is needed"; exit 77; }
# -B: no __pycache__ in the checkout.
exec "$(dirname "$0")/virtueel-scherm.sh" 1024x768x24 dbus-run-session -- env QT_QPA_PLATFORM=xcb $python -B "$@"
