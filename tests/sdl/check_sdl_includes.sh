#!/bin/sh
# Fails when a source file outside the SDL back end, its tests and the bare
# SDL2 program it is measured against (bench/sdl_*) includes SDL.
# Run from the top of the source tree.
found=$(grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' \
  --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
  --exclude-dir='build*' --exclude-dir=.git . |
  sed 's|^\./||' | grep -vE '^(platform/sdl_[^/]*|tests/sdl/.*|bench/sdl_[^/]*)$')
if [ -n "$found" ]; then
  echo "SDL is included outside platform/sdl_* and tests/sdl:"
  echo "$found"
  exit 1
fi
