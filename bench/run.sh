#!/usr/bin/env bash
# Builds the release build and runs the number texts benchmark; extra
# arguments go to Google Benchmark (e.g. --benchmark_repetitions=5).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/vereisten.sh
scripts/bouw.sh build/release -DCMAKE_BUILD_TYPE=Release
exec build/release/bench/bench_getallen "$@"
