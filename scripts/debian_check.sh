#!/usr/bin/env bash
# Proves packages.txt complete: makes a minimal Debian 12 with debootstrap in DIR, clones this
# repository into it and runs ./test.sh there, which installs what the list names and runs every test.
# Needs root (debootstrap, chroot and bind mounts) and Debian's package archive.
# Usage: sudo scripts/debian_check.sh [DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
root=${1:-build-debian}
root=$(realpath -m "$root")
command -v debootstrap >/dev/null || apt-get install -y debootstrap
[ -x "$root/bin/bash" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
rm -rf "$root/root/brasswick"
git clone -q "$(pwd)" "$root/root/brasswick"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mounts=(proc sys dev dev/pts)
for m in "${mounts[@]}"; do mount --bind "/$m" "$root/$m"; done
trap 'for m in dev/pts dev sys proc; do umount "$root/$m" 2>/dev/null || true; done' EXIT
chroot "$root" /bin/bash -c 'cd /root/brasswick && export DEBIAN_FRONTEND=noninteractive && apt-get update -qq && ./test.sh'
