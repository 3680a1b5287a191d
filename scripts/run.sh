#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCURVEPARK_TESTS=OFF >/dev/null
cmake --build build --target curvepark
cd build
exec ./curvepark
