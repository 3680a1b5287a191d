#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# when they are missing. As root it runs apt-get itself; as any other user it
# goes through sudo, which must then be installed and set up for that user.
#   scripts/setup.sh [run|package|test|web|web-test|fresh-check|windows|windows-test|portable]
# run: building and starting the program; package: its Debian package too;
# test: all that scripts/test.sh needs (the web page's tests included; the
# Windows and portable builds' steps install theirs themselves); windows:
# building the Windows program; windows-test: running it under wine too;
# portable: making the Debian 11 root for the portable binary.
set -euo pipefail

run_packages=(build-essential cmake ninja-build python3 libsdl2-dev libpng-dev
  unifont console-setup-linux)
# file: CPack reads the program's library dependencies with it.
package_packages=(dpkg-dev file)
# libclang-rt-14-dev: clang's fuzzer and sanitizer runtimes (clang only suggests it).
test_packages=("${package_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool
  x11-apps x11-utils faketime python3-xlib evilwm time clang libclang-rt-14-dev)
web_packages=(emscripten binaryen node-terser)
# firefox-esr: the page opened from disk is tried in it too (WebDriver BiDi).
web_test_packages=(chromium firefox-esr nodejs libgtest-dev)
fresh_check_packages=(debootstrap git python3 xvfb xdotool x11-apps)
# The Windows program: mingw-w64 builds it, SDL2 comes from Debian's source
# package (dpkg-dev unpacks it), NSIS makes the installer, wine runs it.
windows_packages=(build-essential cmake ninja-build python3 unifont console-setup-linux libpng-dev
  g++-mingw-w64-x86-64 dpkg-dev debian-archive-keyring nsis)
windows_test_packages=("${windows_packages[@]}" wine wine64 xvfb xdotool x11-apps python3-xlib)
# The portable Linux binary: built in a Debian 11 root that debootstrap makes.
portable_packages=(debootstrap debian-archive-keyring xvfb xdotool x11-apps python3-xlib)

packages=("${run_packages[@]}")
case "${1:-run}" in
  run) ;;
  package) packages+=("${package_packages[@]}") ;;
  test) packages+=("${test_packages[@]}" "${web_packages[@]}" "${web_test_packages[@]}") ;;
  web) packages+=("${web_packages[@]}") ;;
  web-test) packages+=("${web_packages[@]}" "${web_test_packages[@]}") ;;
  fresh-check) packages=("${fresh_check_packages[@]}") ;;
  windows) packages=("${windows_packages[@]}") ;;
  windows-test) packages=("${windows_test_packages[@]}") ;;
  portable) packages=("${portable_packages[@]}") ;;
  *)
    echo "usage: scripts/setup.sh [run|package|test|web|web-test|fresh-check|windows|windows-test|portable]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  [[ " ${missing[*]} " == *" $p "* ]] && continue
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# Some Node.js builds bring npm themselves (and conflict with Debian's npm);
# Debian's nodejs does not.
if [[ "${1:-}" =~ ^(test|web-test)$ ]] && ! command -v npm >/dev/null; then
  missing+=(npm)
fi
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    cat >&2 <<EOF
These Debian packages are missing: ${missing[*]}
Installing them needs root, and sudo is not installed. Either run this
command as root, or install the packages as root and run it again:
  apt-get update && apt-get install --no-install-recommends ${missing[*]}
or, as root, install sudo and let yourself use it (then log in again):
  apt-get update && apt-get install sudo && usermod -aG sudo $(id -un)
EOF
    exit 1
  fi
  sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"
