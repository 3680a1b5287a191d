#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a
# normal build with warnings as errors, then the web version's browser tests,
# the Windows program under wine and the portable Linux binary in a Debian 11
# root, and a short run of the fuzz targets, then once more with the address
# and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
jobs=$(nproc)

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCURVEPARK_WERROR=ON -DCURVEPARK_BENCH=ON >/dev/null
cmake --build build-test -j "$jobs"
ctest --test-dir build-test -j "$jobs" --output-on-failure --timeout 300

bash scripts/test-web.sh

# The Windows program and the portable binary; their SDL2, wine's prefix and
# the Debian 11 root are kept in build-windows/ and build-portable/.
bash scripts/test-windows.sh
bash scripts/test-portable.sh

# A short run of the fuzz targets (clang, libFuzzer) from their seed corpus.
bash fuzz/run.sh 30

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCURVEPARK_WERROR=ON -DCURVEPARK_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize -j "$jobs" --output-on-failure --timeout 600 -LE e2e
