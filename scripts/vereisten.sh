#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build needs, once; quiet and quick when everything is there.
# Usage: scripts/vereisten.sh [extra Debian packages...]
set -euo pipefail

pakketten=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation libbenchmark-dev
           locales xvfb xauth qt6-translations-l10n poppler-utils
           dbus at-spi2-core python3-pyatspi xdotool orca faketime
           cups cups-client cups-ipp-utils printer-driver-cups-pdf libcups2-dev
           weston qt6-wayland qt6-gtk-platformtheme imagemagick x11-utils "$@")
# Debian 13 moved Qt's SVG image plugin out of libqt6svg6 into a package of its own.
if [ -r /etc/os-release ] && . /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-13}" != 12 ]; then
  pakketten+=(qt6-svg-plugins)
fi

ontbreekt=()
for p in "${pakketten[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || ontbreekt+=("$p")
done
# The tests run the number texts under a Dutch (decimal comma) locale too.
heeft_nl() { locale -a 2>/dev/null | grep -qi '^nl_NL\.utf-\?8$'; }
[ ${#ontbreekt[@]} -eq 0 ] && heeft_nl && exit 0

[ ${#ontbreekt[@]} -gt 0 ] && echo "Installing: ${ontbreekt[*]}"
als_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run as root or install sudo to install: ${ontbreekt[*]}" >&2; exit 1; }
  als_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#ontbreekt[@]} -gt 0 ]; then
  "${als_root[@]}" apt-get update -qq
  "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${ontbreekt[@]}"
fi
if ! heeft_nl; then
  "${als_root[@]}" sed -i 's/^# *\(nl_NL.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^nl_NL.UTF-8 UTF-8' /etc/locale.gen || echo 'nl_NL.UTF-8 UTF-8' | "${als_root[@]}" tee -a /etc/locale.gen >/dev/null
  "${als_root[@]}" locale-gen >/dev/null
fi
