#!/bin/sh
# Fails when a source file of a layer includes a header of a layer it may not
# see: one above it, or a sibling (graphing and answering do not see each
# other, nor do units and record). The build refuses most of these already,
# because each layer's library has only the folders below it on its include
# path; this check also catches paths written out ("../shell/menus.h").
# Run from the top of the source tree.
rank() {
  case $1 in
    platform) echo 0 ;; screen) echo 1 ;; graphing | answering) echo 2 ;;
    units | record) echo 3 ;; report) echo 4 ;; shell) echo 5 ;; *) echo - ;;
  esac
}
layers="platform screen graphing answering units record report shell"
status=0
for layer in $layers; do
  for file in "$layer"/*.h "$layer"/*.cpp; do
    [ -f "$file" ] || continue
    for header in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file"); do
      name=${header##*/}
      for other in $layers; do
        [ "$other" != "$layer" ] && [ -f "$other/$name" ] || continue
        if [ "$(rank "$other")" -ge "$(rank "$layer")" ]; then
          echo "$file includes $header of $other/, which $layer/ may not see"
          status=1
        fi
      done
    done
  done
done
exit $status
