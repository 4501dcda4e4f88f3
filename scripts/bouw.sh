#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds one build folder. It configures again whenever the
# options differ from the last time, and starts afresh when the compiler
# does (CMake keeps the first compiler of a folder).
# Usage: [CC=... CXX=...] [DOEL=target] scripts/bouw.sh BUILD_DIR [cmake options...]
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
map=$1; shift
opties="$*"
compiler="${CC:-} ${CXX:-}"
if [ "$(cat "$map/.maalvink-compiler" 2>/dev/null)" != "$compiler" ]; then
  rm -rf "$map/CMakeCache.txt" "$map/CMakeFiles"
fi
if [ ! -f "$map/CMakeCache.txt" ] || [ "$(cat "$map/.maalvink-opties" 2>/dev/null)" != "$opties" ]; then
  cmake -S "$bron" -B "$map" -G Ninja "$@"
  printf '%s' "$opties" > "$map/.maalvink-opties"
  printf '%s' "$compiler" > "$map/.maalvink-compiler"
fi
cmake --build "$map" --parallel "$(nproc)" ${DOEL:+--target "$DOEL"}
