#!/usr/bin/env bash
# Writes the screen at every wait of long key scripts through every menu and
# activity, at two clocks, with the screenshot tool: a restructuring that
# must leave every screen as it was is checked by running this before and
# after and comparing the folders byte for byte (cmp, or diff -r).
#
#   bash scripts/screen-sweep.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
# The runs' session records go to a scratch folder, not into the home.
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

box() { for _ in $(seq "$1"); do printf 'Right '; done; printf 'Enter'; }

# Wrong answers, corrections, reveals and the next problems of an answer
# field; Esc leaves at the end.
wrong_then_more='text:9 Enter y text:1 Enter n Space text:0 Enter n Space text:2x+1 Enter y text:-1 Enter n'

sweep() {
  local name=$1
  shift
  for clock in 1800000000 1800003601; do
    (cd "$build" && ./tools/curvepark_screenshot --clock "$clock" --every --final \
      --out "$out/$name-$clock" "$@" >/dev/null 2>&1) || true
  done
}

sweep menus Right Right Down Left Left Up Down Right Right Right Right Right Right Right Esc \
  $(box 0) Down Down Up Esc $(box 1) Esc $(box 2) Esc $(box 3) Esc $(box 4) Esc $(box 6) Esc Esc
for n in 1 2 4 5 7; do
  sweep "linear$n" $(box 0) "$n" $wrong_then_more Space text:3 Enter y text:3 Enter Esc Esc Esc
done
sweep linear3 $(box 0) 3 text:1 Enter text:1 Enter text:1 Enter Space text:2 Enter Space text:3 Enter Space \
  text:1 Enter text:0 Enter text:0 Enter Space text:1 Enter text:2 Enter text:2 Enter Esc Esc Esc
sweep linear6 $(box 0) 6 text:1 Enter Space text:2 Enter Space text:3 Enter Space text:4 Enter Space text:5 Enter Esc Esc Esc
sweep linear8 $(box 0) 8 $wrong_then_more Space text:1 Enter text:1 Enter text:1 Enter Space text:1 Enter Space \
  text:2 Enter Space text:2x Enter n Space text:1 Enter text:1 Enter n Space text:3 Enter Space text:0 Enter Esc Esc Esc
for n in 1 2; do
  sweep "quadratic$n" $(box 1) "$n" text:9 Enter text:9 Enter y text:1 Enter text:2 Enter n Space \
    text:0 Enter text:0 Enter n Space text:-1 Enter text:1 Enter y text:1 Enter text:1 Enter Esc Esc Esc
done
sweep power1 $(box 2) 1 text:2 Enter d text:-1 Enter d text:3 Enter d text:0.5 Enter d text:9 Enter text:1 Enter z Space Space Esc Esc Esc
sweep power2 $(box 2) 2 text:3 Enter text:1 Enter d text:2 Enter text:1 Enter d text:9 Enter text:-2 Enter text:2 Enter \
  Space text:1 Enter text:1 Enter Esc Esc Esc
for u in 3 4; do
  sweep "demo$u" $(box "$u") 1 text:2 Enter d text:0.5 Enter d text:3 Enter d text:1 Enter text:-1 Enter text:10 Enter \
    z Space Space Space Space Esc Esc Esc
  for n in 2 3; do
    sweep "compare$u$n" $(box "$u") "$n" text:1 Enter Space text:2 Enter Space text:3 Enter Space text:4 Enter \
      Space text:5 Enter Space text:6 Enter Space text:9 Enter Esc Esc Esc
  done
done
sweep inverse $(box 5) text:1 Enter y text:2^x Enter n Space text:3^x Enter n Space text:x Enter y text:x Enter Esc Esc
for n in 1 2 3; do
  sweep "translation$n" $(box 6) "$n" Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Esc Esc
done
echo "$(ls "$out" | wc -l) screens in $out"
