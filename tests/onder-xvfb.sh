#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test program on a virtual X server with no window manager.
# Exits 77 (skipped) where Xvfb is not installed.
set -u
exec "$(dirname "$0")/virtueel-scherm.sh" 1024x768x24 env QT_QPA_PLATFORM=xcb "$@"
