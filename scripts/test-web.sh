#!/usr/bin/env bash
# The web page's tests, from nothing: installs what is missing, builds the
# page with no network at all (in a network namespace of its own), builds
# the headless reference (the screenshot tool, which draws the same problems
# as the page), serves the page on a free port of 127.0.0.1 and runs the
# browser tests in Debian's chromium through playwright-core. Ends with
# "N passed, N failed" and a non-zero status when a test failed.
#   scripts/test-web.sh [--figures]   (--figures: the size, time and CPU figures too)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh web-test
(cd tests/web && { [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund; })

# The page, built offline from a clean folder.
rm -rf build-web
netns=(unshare -n)
[ "$(id -u)" -eq 0 ] || netns=(unshare -rn)
"${netns[@]}" bash scripts/build-web.sh

native="$PWD/build-web-native"
cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCURVEPARK_SDL=OFF >/dev/null
cmake --build "$native" --target curvepark_screenshot curvepark_problem curvepark_cclib curvepark_class_report_fixture

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory build-web/site "$port" >build-web/server.log 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
url="http://127.0.0.1:$port/"
python3 - "$url" <<'PY'
import sys, time, urllib.request
for _ in range(100):
    try:
        urllib.request.urlopen(sys.argv[1], timeout=1).close()
        sys.exit(0)
    except OSError:
        time.sleep(0.05)
sys.exit("the server did not start")
PY

# A browser started in the C locale cannot write a file name that is not
# ASCII and saves a download with a Chinese name as "download": the
# browsers run in a UTF-8 locale, as a desktop session has (Debian always
# has C.UTF-8).
case "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}" in
  *UTF-8* | *utf8*) ;;
  *) export LC_ALL=C.UTF-8 ;;
esac
chromium=$(command -v chromium)
if [ "${1:-}" = --figures ]; then
  node tests/web/figures.mjs --url "$url" --site build-web/site --single build-web/curvepark.html --chromium "$chromium"
fi
node tests/web/report_test.mjs --fixture "$native/tests/curvepark_class_report_fixture" --chromium "$chromium"
node tests/web/class_test.mjs --url "$url" --single build-web/curvepark.html \
  --fixture "$native/tests/curvepark_class_report_fixture" --chromium "$chromium"
node tests/web/record_test.mjs --url "$url" --single build-web/curvepark.html --tool "$native/tools/curvepark_screenshot" --tool-dir "$native" \
  --chromium "$chromium"
node tests/web/page_test.mjs --url "$url" --site build-web/site --single build-web/curvepark.html --tool "$native/tools/curvepark_screenshot" \
  --tool-dir "$native" --chromium "$chromium" --firefox "$(command -v firefox-esr)"
