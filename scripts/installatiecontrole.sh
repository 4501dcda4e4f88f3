#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a staging folder and checks what a desktop
# needs: the program, its desktop entry, the icons and the AppStream metainfo,
# each validated; then the Debian package made from the same install, which
# lintian must pass without errors or warnings.
# Usage: scripts/installatiecontrole.sh [BUILD_DIR]   (default build/test)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/vereisten.sh desktop-file-utils appstream dpkg-dev file lintian
map=${1:-build/test}
scripts/bouw.sh "$map" -DCMAKE_BUILD_TYPE=RelWithDebInfo

id=example.maalvink.Maalvink
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$map" --prefix /usr >/dev/null
r=$stage/usr

fout=0
faal() { echo "FAIL: $*" >&2; fout=1; }
bestaat() { [ -s "$1" ] || faal "missing ${1#"$stage"}"; }

[ -x "$r/bin/maalvink" ] || faal "missing /usr/bin/maalvink"
bestaat "$r/share/applications/$id.desktop"
bestaat "$r/share/metainfo/$id.metainfo.xml"
bestaat "$r/share/icons/hicolor/scalable/apps/$id.svg"
for maat in 16 22 24 32 48 64 128 256; do
  png=$r/share/icons/hicolor/${maat}x${maat}/apps/$id.png
  bestaat "$png"
  [ -s "$png" ] || continue
  # The PNG header's width and height, big-endian at bytes 16 and 20.
  read -r b h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$b x $h" = "$maat x $maat" ] || faal "$png is $b x $h, not $maat x $maat"
done

desktop=$r/share/applications/$id.desktop
desktop-file-validate "$desktop" || faal "desktop-file-validate $id.desktop"
appstreamcli validate --no-net "$r/share/metainfo/$id.metainfo.xml" || faal "appstreamcli validate $id.metainfo.xml"

# The entry must start the installed program and name the installed icon.
programma=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$r/bin/$(basename "$programma")" ] || faal "Exec=$programma is not the installed program"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || faal "Icon= does not name $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$r/share/metainfo/$id.metainfo.xml" ||
  faal "the metainfo does not launch $id.desktop"

# The staged program starts and keeps running until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$r/bin/maalvink" || status=$?
[ "$status" -eq 124 ] || faal "the installed program ended by itself (status $status)"

# The package holds the same files and names the dependencies that the
# shared libraries do not show. (grep reads each listing whole: with pipefail,
# grep -q would end it early and fail the pipe.)
(cd "$map" && cpack -G DEB >/dev/null)
deb=$(ls -t "$map"/maalvink_*.deb | head -1)
dpkg-deb -f "$deb" Depends | grep 'fonts-liberation' >/dev/null || faal "the package does not depend on fonts-liberation"
dpkg-deb -f "$deb" Depends | grep 'libqt6widgets6' >/dev/null || faal "the package lacks the shared library dependencies"
dpkg-deb -f "$deb" Depends | grep 'libcups2' >/dev/null || faal "the package does not depend on libcups2, which the program loads to print"
dpkg-deb -f "$deb" Depends | grep 'libqt6svg6' >/dev/null || faal "the package does not depend on libqt6svg6, whose image plugin draws the pictures"
dpkg-deb -f "$deb" Depends | grep 'qt6-svg-plugins' >/dev/null || faal "the package does not depend on qt6-svg-plugins, which holds the image plugin on Debian 13"
dpkg-deb -f "$deb" Recommends | grep 'qt6-translations-l10n' >/dev/null || faal "the package does not recommend qt6-translations-l10n"
dpkg-deb -f "$deb" Recommends | grep 'qt6-wayland' >/dev/null || faal "the package does not recommend qt6-wayland"
diff <(cd "$stage" && find . -type f | sort) <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort) ||
  faal "the package's files differ from the staged install"

dpkg-deb -c "$deb" | grep '/usr/share/doc/maalvink/copyright$' >/dev/null || faal "the package has no copyright file"
lintian --fail-on error,warning "$deb" ||
  faal "lintian finds errors or warnings in $(basename "$deb")"

[ $fout -eq 0 ] || exit 1
echo "Installation check passed: $(basename "$deb")"
