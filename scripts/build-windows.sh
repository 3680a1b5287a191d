#!/usr/bin/env bash
# Builds the Windows program on Debian 12 with mingw-w64:
#   build-windows/curvepark-setup.exe    a 64-bit installer (NSIS) for the current user
#   build-windows/curvepark-windows.zip  the program to run from a USB stick
# SDL2 for Windows is cross-built from Debian's own SDL2 source package, the
# version Debian 12 ships (scripts/build-lib.sh), and kept in
# build-windows/sdl2 between runs.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
out=$src/build-windows
sdl_prefix=$out/sdl2
stage=$out/stage/curvepark
jobs=$(nproc)
# shellcheck source=scripts/build-lib.sh
. scripts/build-lib.sh

bash scripts/setup.sh windows
mkdir -p "$out"

build_sdl() {
  [ "$(cat "$sdl_prefix/.version" 2>/dev/null)" = "$sdl_version" ] && return 0
  echo "Cross-building SDL2 $sdl_version for Windows (once)"
  local source
  source=$(fetch_sdl_source "$out/sdl2-source")
  rm -rf "$out/sdl2-build" "$sdl_prefix"
  cmake -S "$source" -B "$out/sdl2-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$sdl_prefix" \
    -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF >/dev/null
  cmake --build "$out/sdl2-build" -j "$jobs" >/dev/null
  cmake --install "$out/sdl2-build" >/dev/null
  cp "$source/LICENSE.txt" "$sdl_prefix/LICENSE.txt"
  echo "$sdl_version" >"$sdl_prefix/.version"
  rm -rf "$out/sdl2-build" "$out/sdl2-source"
}

# The icon, drawn by the program's own icon tool on this machine, as a
# Windows .ico holding the PNG pictures.
make_icon() {
  host_tools "$out/host"
  python3 scripts/png-to-ico.py "$out/curvepark.ico" "$out"/host/icons/curvepark-{48,128}.png
}

build_sdl
make_icon
cmake -S . -B "$out/program" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSDL2_DIR="$sdl_prefix/lib/cmake/SDL2" -DCURVEPARK_ICON="$out/curvepark.ico" \
  -DCURVEPARK_TESTS=OFF -DCURVEPARK_TOOLS=OFF -DCURVEPARK_WERROR=ON >/dev/null
cmake --build "$out/program" -j "$jobs" --target curvepark curvepark_cclib

# The program's folder: what the zip holds and the installer installs.
rm -rf "$out/stage"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/curvepark.exe" "$out/program/curvepark.exe"
x86_64-w64-mingw32-strip -o "$stage/SDL2.dll" "$sdl_prefix/bin/SDL2.dll"
cp "$out/program/cclib" "$stage/"
cp "$sdl_prefix/LICENSE.txt" "$stage/SDL2-LICENSE.txt"
sed 's/$/\r/' README.md >"$stage/README.txt"
cp "$out/curvepark.ico" "$stage/curvepark.ico"

rm -f "$out/curvepark-windows.zip"
(cd "$out/stage" && python3 -m zipfile -c "$out/curvepark-windows.zip" curvepark)
makensis -V2 -DSTAGE="$stage" -DOUTFILE="$out/curvepark-setup.exe" \
  -DVERSION="$(sed -n 's/^project(curvepark VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" \
  packaging/windows/curvepark.nsi
echo "Made $out/curvepark-setup.exe and $out/curvepark-windows.zip"
