#!/usr/bin/env bash
# Configures (first time only) and builds one build folder.
# Usage: [DOEL=target] scripts/bouw.sh BUILD_DIR [cmake options...]
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
map=$1; shift
if [ ! -f "$map/CMakeCache.txt" ]; then
  cmake -S "$bron" -B "$map" -G Ninja "$@"
fi
cmake --build "$map" --parallel "$(nproc)" ${DOEL:+--target "$DOEL"}
