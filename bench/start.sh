#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release build and compares Maalvink's start-up with a bare Qt
# Widgets window of as many controls: time to the first sheet and peak
# memory, medians of RUNS alternate starts of each (default 15).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/vereisten.sh
scripts/bouw.sh build/release -DCMAKE_BUILD_TYPE=Release
exec build/release/bench/bench_start "$@"
