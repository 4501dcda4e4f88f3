#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the whole test suite on Debian 13 (trixie), as a school installs it now:
# a minbase chroot, ./test.sh as root with an empty environment. The chroot lives outside
# the clone and is kept for later runs on this machine; it is made afresh when it is
# missing or broken. The chroot's build folder is its own (build/ of the checkout is
# covered by it inside), so the host's builds are left alone.
# Usage: scripts/debian13.sh          (as root, or through sudo)
# Environment: MAALVINK_TRIXIE=DIR (default /var/cache/maalvink/trixie),
#              MAALVINK_SPIEGEL=URL (default: the Debian mirror apt uses here)
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run as root or install sudo" >&2; exit 1; }
  exec sudo "$0" "$@"
fi
wortel=${MAALVINK_TRIXIE:-/var/cache/maalvink/trixie}
bouwmap=$wortel.build
klaar=$wortel/.maalvink-klaar

# The mirror apt already uses for Debian (one-line or deb822 sources), else Debian's own.
spiegel() {
  [ -n "${MAALVINK_SPIEGEL:-}" ] && { echo "$MAALVINK_SPIEGEL"; return; }
  local url
  url=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^https?:/) { print $i; exit } }' |
        grep -v -- '-security' | head -1)
  [ -n "$url" ] || url=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk '/^URIs:/ { for (i = 2; i <= NF; i++) print $i }' | grep -v -- '-security' | head -1)
  echo "${url:-http://deb.debian.org/debian}"
}

# Mount points below the chroot, deepest first.
aankoppelingen() {
  awk -v w="$wortel" '{ gsub(/\\040/, " ", $2) } $2 == w || index($2, w "/") == 1 { print $2 }' /proc/mounts | sort -r
}
afkoppelen() {
  local m
  for m in $(aankoppelingen); do
    umount "$m" 2>/dev/null || umount -l "$m" || echo "could not unmount $m" >&2
  done
}

mkdir -p "$(dirname "$wortel")"
exec 9>"$wortel.lock"
flock -n 9 || { echo "another run uses $wortel; waiting" >&2; flock 9; }
afkoppelen   # left over from a run that was killed

# Whole: finished once, runs, and dpkg knows of no half-installed package.
heel() {
  local audit
  [ -f "$klaar" ] && chroot "$wortel" /bin/true 2>/dev/null &&
    audit=$(chroot "$wortel" dpkg --audit 2>&1) && [ -z "$audit" ]
}

if ! heel; then
  "$bron/scripts/vereisten.sh" debootstrap
  [ -z "$(aankoppelingen)" ] || { echo "still mounted below $wortel; not removing it" >&2; exit 1; }
  echo "Making the Debian 13 chroot in $wortel (mirror $(spiegel))"
  rm -rf --one-file-system "$wortel" "$bouwmap"
  t0=$SECONDS
  debootstrap --variant=minbase trixie "$wortel" "$(spiegel)" >"$wortel.log" 2>&1 ||
    { tail -20 "$wortel.log" >&2; echo "debootstrap failed; see $wortel.log" >&2; exit 1; }
  # No services start inside the chroot when packages are installed.
  printf '#!/bin/sh\nexit 101\n' > "$wortel/usr/sbin/policy-rc.d"
  chmod 755 "$wortel/usr/sbin/policy-rc.d"
  echo "debootstrap took $((SECONDS - t0)) s"
  touch "$klaar"
fi
cp -L /etc/resolv.conf "$wortel/etc/resolv.conf"

# /maalvink has parents of mode 755 (root's home is 700, which the print system's
# spool and the test user cannot pass).
mkdir -p "$wortel"/{proc,sys,dev,maalvink} "$bouwmap" "$bron/build"
trap afkoppelen EXIT
trap 'exit 130' INT TERM
# The chroot's root is a mount point of its own, and every mount below it private:
# what the tests mount in namespaces of their own (Orca's /proc) stays there.
mount --bind "$wortel" "$wortel"
mount --bind /proc "$wortel/proc"
mount --bind /sys "$wortel/sys"
mount --bind /dev "$wortel/dev"
mount --bind /dev/pts "$wortel/dev/pts"
mount --bind "$bron" "$wortel/maalvink"
mount --bind "$bouwmap" "$wortel/maalvink/build"
mount --make-rprivate "$wortel"

t0=$SECONDS
status=0
# A login shell, as root gets on a console: /etc/profile gives it PATH and nothing else.
env -i /usr/sbin/chroot "$wortel" /bin/bash -lc 'cd /maalvink && ./test.sh' || status=$?
echo "Debian 13: ./test.sh ended with status $status after $((SECONDS - t0)) s"
exit $status
