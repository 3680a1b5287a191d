#!/usr/bin/env bash
# Builds the portable Linux binary (scripts/build-portable.sh) and runs it
# in the Debian 11 root on a private X server. As root.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
  echo "scripts/test-portable.sh: skipped: the Debian 11 root needs root (debootstrap, chroot); CI runs it as root"
  exit 0
fi
bash scripts/build-portable.sh
CURVEPARK_BUILD=$PWD/build-portable/host python3 tests/builds/portable_smoke.py
echo "the portable binary in the Debian 11 root: $SECONDS s in all"
