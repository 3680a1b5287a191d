#!/usr/bin/env bash
# Builds the portable Linux binary (scripts/build-portable.sh) and runs it
# in the Debian 11 root on a private X server. As root.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-portable.sh
CURVEPARK_BUILD=$PWD/build-portable/host python3 tests/builds/portable_smoke.py
