#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test program on a virtual X server with no window manager.
# Exits 77 (skipped) where Xvfb is not installed.
set -u
if ! command -v xvfb-run >/dev/null || ! command -v xauth >/dev/null; then
  echo "SKIP: xvfb-run and xauth are needed (apt-get install xvfb xauth)"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb "$@"
