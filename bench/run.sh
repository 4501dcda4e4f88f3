#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release build and runs the benchmarks: number texts (extra
# arguments go to Google Benchmark, e.g. --benchmark_repetitions=5), then
# worksheet printing, then the memory kept by opening the print dialog and
# the About panel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/vereisten.sh
scripts/bouw.sh build/release -DCMAKE_BUILD_TYPE=Release
build/release/bench/bench_getallen "$@"
build/release/bench/bench_werkblad
exec bench/geheugen.sh
