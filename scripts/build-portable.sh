#!/usr/bin/env bash
# Builds one Linux binary for older school computers, in a Debian 11 root
# (debootstrap, kept in build-portable/root between runs): SDL2 built from
# Debian 12's source package and linked in statically, and the C++ runtime
# linked in, so that it needs glibc 2.31 at most and no shared library but
# the C library's own and those SDL2 opens at run time (X, sound).
#   build-portable/curvepark-linux.tar.gz   the binary, cclib, the icon and a .desktop file
# As root (debootstrap and chroot need it).
#   scripts/build-portable.sh            builds it
#   scripts/build-portable.sh --run ARGS  runs the built binary in the root
#                                         (on this machine's X display)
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
# shellcheck source=scripts/build-lib.sh
. scripts/build-lib.sh

if [ "$(id -u)" -ne 0 ]; then
  echo "scripts/build-portable.sh: debootstrap and chroot need root" >&2
  exit 1
fi
[ "${1:-}" = "--run" ] || bash scripts/setup.sh portable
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

# in_root COMMAND...: runs the command in the root, with /proc, the sources
# (read-only, at /src) and the X server's sockets mounted in a mount
# namespace of its own, so that nothing stays mounted after it. The
# environment is the root's own but for DISPLAY.
in_root() {
  mkdir -p "$rootfs/src" "$rootfs/proc" "$rootfs/tmp/.X11-unix"
  exec unshare --mount --propagation private -- sh -c '
    rootfs=$1 src=$2; shift 2
    mount -t proc proc "$rootfs/proc"
    mount --bind "$src" "$rootfs/src" && mount -o remount,bind,ro "$rootfs/src"
    if [ -d /tmp/.X11-unix ]; then mount --bind /tmp/.X11-unix "$rootfs/tmp/.X11-unix"; fi
    exec chroot "$rootfs" env -i PATH=/usr/bin:/bin:/usr/sbin:/sbin HOME=/root LANG=C.UTF-8 \
      ${DISPLAY:+DISPLAY=$DISPLAY} "$@"
  ' in_root "$rootfs" "$src" "$@"
}

# SDL2, static, in the root's /opt/sdl2 (once).
build_sdl() {
  [ "$(cat "$rootfs/opt/sdl2/.version" 2>/dev/null)" = "$sdl_version" ] && return 0
  echo "Building SDL2 $sdl_version in the Debian 11 root (once)"
  local source
  source=$(fetch_sdl_source "$out/sdl2-source")
  rm -rf "$rootfs/opt/sdl2" "$rootfs/build/sdl2"
  (in_root sh -c "cmake -S /src/${source#"$src"/} -B /build/sdl2 -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/opt/sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_STATIC_PIC=ON -DSDL_TEST=OFF \
    -DSDL_WAYLAND=OFF >/dev/null && cmake --build /build/sdl2 >/dev/null && cmake --install /build/sdl2 >/dev/null")
  cp "$source/LICENSE.txt" "$rootfs/opt/sdl2/LICENSE.txt"
  echo "$sdl_version" >"$rootfs/opt/sdl2/.version"
  rm -rf "$rootfs/build/sdl2"
}

# The binary asks for no glibc symbol version above max_glibc, and for no
# shared library beyond the C library's own; SDL2 opens X and the sound
# libraries itself at run time.
check_binary() {
  local binary=$1 newest needed
  newest=$(objdump -T "$binary" | grep -o 'GLIBC_[0-9.]*' | sed 's/GLIBC_//' | sort -uV | tail -n 1)
  if [ "$(printf '%s\n%s\n' "$newest" "$max_glibc" | sort -V | tail -n 1)" != "$max_glibc" ]; then
    echo "scripts/build-portable.sh: the binary needs glibc $newest, more than $max_glibc" >&2
    exit 1
  fi
  needed=$(objdump -p "$binary" | awk '$1 == "NEEDED" { print $2 }' |
    grep -vxE 'libc\.so\.6|libm\.so\.6|libdl\.so\.2|libpthread\.so\.0|librt\.so\.1|ld-linux-x86-64\.so\.2' || true)
  if [ -n "$needed" ]; then
    echo "scripts/build-portable.sh: the binary needs shared libraries beyond the C library's:" $needed >&2
    exit 1
  fi
  echo "The binary needs glibc $newest at most (allowed: $max_glibc) and only the C library's own libraries"
}

if [ "${1:-}" = "--run" ]; then
  shift
  in_root sh -c 'cd /opt/curvepark && exec ./curvepark "$@"' curvepark "$@"
fi

make_root
build_sdl
host_tools "$out/host"
(in_root sh -c "cmake -S /src -B /build/program -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCURVEPARK_PORTABLE=ON \
  -DCURVEPARK_TESTS=OFF -DCURVEPARK_TOOLS=OFF -DCURVEPARK_WERROR=ON -DSDL2_DIR=/opt/sdl2/lib/cmake/SDL2 >/dev/null &&
  cmake --build /build/program --target curvepark curvepark_cclib")
check_binary "$rootfs/build/program/curvepark"

# The folder the archive holds, installed in the root's /opt/curvepark too
# for the test run there.
package=$out/package/curvepark-linux
rm -rf "$out/package"
mkdir -p "$package"
strip -o "$package/curvepark" "$rootfs/build/program/curvepark"
cp "$rootfs/build/program/cclib" "$package/"
cp "$out/host/icons/curvepark-128.png" "$package/curvepark.png"
cp "$rootfs/opt/sdl2/LICENSE.txt" "$package/SDL2-LICENSE.txt"
cp packaging/portable/curvepark.desktop "$package/"
sed 's|@CURVEPARK_RELATIVE_DATA_DIR@|.|' packaging/curvepark.sh.in >"$package/curvepark.sh"
chmod 755 "$package/curvepark.sh"
cp README.md "$package/README.txt"
tar -C "$out/package" -czf "$out/curvepark-linux.tar.gz" curvepark-linux
rm -rf "$rootfs/opt/curvepark"
cp -r "$package" "$rootfs/opt/curvepark"
echo "Made $out/curvepark-linux.tar.gz"
