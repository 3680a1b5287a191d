#!/usr/bin/env bash
# Builds the program as a web page with Debian's emscripten, installing what
# is missing first. Needs no network once the packages are there. Writes
#   build-web/site/         the page for a web server; serve the folder with
#                           any static file server, for example
#                           python3 -m http.server --bind 127.0.0.1 --directory build-web/site 8000
#   build-web/curvepark.html the same page in one file, to open from disk
#   build-web/site/class.html the teacher's class view, a page of its own there
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh web

# Debian's emscripten runs its JavaScript tools on the machine's Node.js,
# which does not look in Debian's module folder by itself. Its library cache
# is prebuilt and read-only: EM_CACHE stays unset.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
unset EM_CACHE

emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DCURVEPARK_WERROR=ON \
  -DCURVEPARK_SDL=OFF -DCURVEPARK_TESTS=OFF >/dev/null
cmake --build build-web --target curvepark_web_page curvepark_class_page
echo "The page: build-web/site/index.html; in one file: build-web/curvepark.html; the class view: build-web/site/class.html"
