#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# when they are missing. Usage: scripts/setup.sh [run|test|web|web-test]
set -euo pipefail

run_packages=(build-essential cmake ninja-build python3 libsdl2-dev libpng-dev
  unifont console-setup-linux)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-apps x11-utils
  faketime python3-xlib time dpkg-dev clang)
web_packages=(emscripten binaryen)
web_test_packages=(chromium nodejs libgtest-dev)

packages=("${run_packages[@]}")
case "${1:-run}" in
  test) packages+=("${test_packages[@]}") ;;
  web) packages+=("${web_packages[@]}") ;;
  web-test) packages+=("${web_packages[@]}" "${web_test_packages[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
