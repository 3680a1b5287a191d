#!/usr/bin/env bash
# Builds the Windows program (scripts/build-windows.sh) and runs its smoke
# test under wine on a private X server. Wine's prefix is kept in
# build-windows/wine between runs; the test clears its records first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh windows-test
bash scripts/build-windows.sh
export WINEPREFIX=$PWD/build-windows/wine WINEDEBUG=-all
# No .NET or browser engine: the installer for them would be downloaded.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Making wine's prefix in $WINEPREFIX (once)"
  wineboot --init >/dev/null 2>&1
  wineserver --wait
fi
status=0
CURVEPARK_BUILD=$PWD/build-windows/host python3 tests/builds/windows_smoke.py || status=$?
wineserver --kill 2>/dev/null || true
echo "the Windows program under wine: $SECONDS s in all"
exit "$status"
