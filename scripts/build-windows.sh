#!/usr/bin/env bash
# Builds the Windows program on Debian 12 with mingw-w64:
#   build-windows/curvepark-setup.exe    an installer (NSIS) for the current user
#   build-windows/curvepark-windows.zip  the program to run from a USB stick
# SDL2 for Windows is cross-built from Debian's own SDL2 source package, the
# version Debian 12 ships, fetched once through an apt configuration of the
# build folder's own (nothing under /etc/apt changes) and kept in
# build-windows/sdl2 between runs.
#   scripts/build-windows.sh [--sdl-only]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-windows
sdl_version=2.26.5+dfsg-1
sdl_prefix=$out/sdl2
jobs=$(nproc)

bash scripts/setup.sh windows
mkdir -p "$out"

# Debian's archive as the machine reaches it: the first URI of its own
# sources, or Debian's usual address.
debian_mirror() {
  local uri
  uri=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | grep -v security | head -n 1)
  [ -n "$uri" ] || uri=$(sed -n 's/^deb \(\[[^]]*\] \)\?\(http[^ ]*\) .*/\2/p' /etc/apt/sources.list 2>/dev/null | grep -v security | head -n 1)
  echo "${uri:-http://deb.debian.org/debian}"
}

# The SDL2 source package, checked by apt against the archive's signed index.
fetch_sdl_source() {
  local apt=$out/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts" "$apt/prefs"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(debian_mirror) bookworm main" \
    >"$apt/sources.list"
  local config=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
    -o "Dir::Etc::PreferencesParts=$apt/prefs" -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
    -o "APT::Sandbox::User=root")
  apt-get "${config[@]}" update -q >/dev/null
  rm -rf "$out/sdl2-source"
  mkdir -p "$out/sdl2-source"
  (cd "$out/sdl2-source" && apt-get "${config[@]}" source -q "libsdl2=$sdl_version" >/dev/null)
}

build_sdl() {
  [ "$(cat "$sdl_prefix/.version" 2>/dev/null)" = "$sdl_version" ] && return 0
  echo "Cross-building SDL2 $sdl_version for Windows"
  fetch_sdl_source
  local source
  source=$(find "$out/sdl2-source" -mindepth 1 -maxdepth 1 -type d -name 'libsdl2-*' | head -n 1)
  rm -rf "$out/sdl2-build" "$sdl_prefix"
  cmake -S "$source" -B "$out/sdl2-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$sdl_prefix" \
    -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF >/dev/null
  cmake --build "$out/sdl2-build" -j "$jobs" >/dev/null
  cmake --install "$out/sdl2-build" >/dev/null
  echo "$sdl_version" >"$sdl_prefix/.version"
  rm -rf "$out/sdl2-build" "$out/sdl2-source"
}

build_sdl
[ "${1:-}" = "--sdl-only" ] && exit 0
