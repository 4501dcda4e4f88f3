#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory kept by opening the print dialog and the About panel again and
# again (bench_geheugen), offscreen and on a virtual X server: the real
# platform plugin may keep what offscreen does not. Arguments go to
# bench_geheugen (openings, kinds). The build folder is build/release unless
# MAALVINK_BOUW names another.
set -euo pipefail
cd "$(dirname "$0")/.."
programma=${MAALVINK_BOUW:-build/release}/bench/bench_geheugen
# No print service is asked: the confirmed dialog prints to a file.
export CUPS_SERVER=/nonexistent
QT_QPA_PLATFORM=offscreen "$programma" "$@"
QT_QPA_PLATFORM=xcb tests/virtueel-scherm.sh 1280x1024x24 "$programma" "$@"
