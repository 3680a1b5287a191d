#!/usr/bin/env bash
# Builds one Linux binary for older school computers, in a Debian 11 root
# (debootstrap, kept in build-portable/root between runs): SDL2 built from
# Debian 12's source package and linked in statically, and the C++ runtime
# linked in, so that it needs glibc 2.31 at most and no shared library but
# the C library's own and those SDL2 opens at run time (X, sound).
#   build-portable/curvepark-linux.tar.gz   the binary, cclib, the icon and a .desktop file
# As root (debootstrap and chroot need it).
#   scripts/build-portable.sh [--root-only]
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
out=$src/build-portable
rootfs=$out/root
suite=bullseye
max_glibc=2.31
# What the root needs to build: the program's own build tools and fonts, and
# the headers of what SDL2 opens at run time.
root_packages=build-essential,cmake,ninja-build,python3,unifont,console-setup-linux,pkg-config,libx11-dev,libxext-dev,libxrandr-dev,libxcursor-dev,libxi-dev,libxss-dev,libxfixes-dev,libxxf86vm-dev,libasound2-dev,libpulse-dev,file
# shellcheck source=scripts/sdl-source.sh
. scripts/sdl-source.sh

if [ "$(id -u)" -ne 0 ]; then
  echo "scripts/build-portable.sh: debootstrap and chroot need root" >&2
  exit 1
fi
bash scripts/setup.sh portable
mkdir -p "$out"

make_root() {
  [ "$(cat "$rootfs/.made" 2>/dev/null)" = "$suite $root_packages" ] && return 0
  echo "Making the Debian 11 root in $rootfs (once)"
  rm -rf "$rootfs"
  debootstrap --variant=minbase --include="$root_packages" "$suite" "$rootfs" "$(debian_mirror)" \
    >"$out/debootstrap.log" 2>&1 || {
    tail -n 20 "$out/debootstrap.log" >&2
    exit 1
  }
  rm -rf "$rootfs/var/cache/apt/archives/"*.deb
  echo "$suite $root_packages" >"$rootfs/.made"
}

# in_root COMMAND...: runs the command in the root, with /proc and the
# sources (read-only, at /src) mounted in a mount namespace of its own, so
# that nothing stays mounted after it.
in_root() {
  mkdir -p "$rootfs/src" "$rootfs/proc" "$rootfs/tmp/.X11-unix"
  unshare --mount --propagation private -- sh -c '
    rootfs=$1 src=$2; shift 2
    mount -t proc proc "$rootfs/proc"
    mount --bind "$src" "$rootfs/src" && mount -o remount,bind,ro "$rootfs/src"
    [ -d /tmp/.X11-unix ] && mount --bind /tmp/.X11-unix "$rootfs/tmp/.X11-unix"
    exec chroot "$rootfs" env -i PATH=/usr/bin:/bin:/usr/sbin:/sbin HOME=/root LANG=C.UTF-8 "$@"
  ' in_root "$rootfs" "$src" "$@"
}

make_root
[ "${1:-}" = "--root-only" ] && exit 0
