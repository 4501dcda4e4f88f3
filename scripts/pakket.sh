#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release build and makes the Debian package from its install.
# Prints the package's path; install it with: sudo apt install ./<path>
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/vereisten.sh dpkg-dev file
DOEL=maalvink scripts/bouw.sh build/release -DCMAKE_BUILD_TYPE=Release
DOEL=maalvink_iconen_png scripts/bouw.sh build/release
DOEL=maalvink_doc scripts/bouw.sh build/release
(cd build/release && cpack -G DEB >/dev/null)
ls -t "$PWD"/build/release/maalvink_*.deb | head -1
