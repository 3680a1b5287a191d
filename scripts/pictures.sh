#!/usr/bin/env bash
# Makes the pictures of docs/images with the screenshot tool: the program's
# own logic headless, on a key script, with the clock fixed. Each picture is
# the screen where its keys run out. Run after a build (default build-test):
#
#   bash scripts/pictures.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-test}")
images=$(realpath docs/images)
clock=1800000000
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The runs' session records go to the scratch folder, not into the home.
export XDG_DATA_HOME=$scratch/data

# shot NAME [--clock S] [--at N] KEY...: the screen where the keys run out, or
# at wait N.
shot() {
  local name=$1 at=final c=$clock
  shift
  while [ "${1:-}" = --clock ] || [ "${1:-}" = --at ]; do
    if [ "$1" = --clock ]; then c=$2; else at=$2; fi
    shift 2
  done
  local args=(--final)
  [ "$at" = final ] || args=(--at "$at")
  (cd "$build" && ./tools/curvepark_screenshot --clock "$c" "${args[@]}" --out "$scratch/$name" "$@")
  cp "$scratch/$name-$at.png" "$images/$name.png"
}

# The first problem's numbers at the clock (tests/support/print_problem.cpp).
problem() { (cd "$build" && ./tests/curvepark_problem "$1" "${2:-$clock}"); }

box() { for _ in $(seq "$1"); do printf 'Right '; done; printf 'Enter'; }

# The main menu and the unit menus.
shot main_menu
shot unit_menu_linear $(box 0)
shot unit_menu_quadratic $(box 1)
shot unit_menu_power $(box 2)
shot unit_menu_exponential $(box 3)
shot unit_menu_logarithm $(box 4)
shot unit_menu_translation $(box 6)

# The linear exercises.
read -r k b < <(problem slope-intercept)
shot linear_slope_intercept_right $(box 0) 1 "text:${k}x$([ "${b#-}" = "$b" ] && echo +)$b" Enter
shot linear_read_off_revealed $(box 0) 2 text:9 Enter n
shot linear_two_lines_intersection --clock 1800000002 $(box 0) 3 text:1 Enter
shot linear_two_points_retry $(box 0) 5 text:0 Enter
shot linear_quadrants_question $(box 0) 6
shot linear_symmetric_parts $(box 0) 7 text:0 Enter n

# The quadratic exercises.
shot quadratic_basic_retry $(box 1) 1 text:9 Enter text:9 Enter
shot quadratic_basic_revealed $(box 1) 1 text:9 Enter text:9 Enter n
shot quadratic_advanced_hint $(box 1) 2 text:9 Enter text:9 Enter y h
read -r a p q < <(problem quadratic-general)
read -r vx vy < <(python3 -c "a,p,q=$a,$p,$q; print('%.3f %.3f' % (-p/(2*a), (4*a*q-p*p)/(4*a)))")
shot quadratic_advanced_right $(box 1) 2 "text:$vx" Enter "text:$vy" Enter

# The power, exponential and logarithm units.
shot power_demo $(box 2) 1 text:2 Enter d text:-1 Enter d text:3 Enter d text:1 Enter
shot power_properties $(box 2) 1 text:2 Enter z
shot power_exercise $(box 2) 2 text:3 Enter text:13 Enter
shot exponential_demo $(box 3) 1 text:2 Enter d text:0.5 Enter d text:3 Enter
shot exponential_summary_1 $(box 3) 1 text:2 Enter z
shot exponential_summary_2 $(box 3) 1 text:2 Enter z Space
# The comparisons answered (a wrong digit, no second try): the values marked on the graph.
shot exponential_compare_two $(box 3) 2 text:9 Enter n
shot exponential_compare_three $(box 3) 3
shot logarithm_demo $(box 4) 1 text:2 Enter d text:0.5 Enter d text:10 Enter
shot logarithm_summary_1 $(box 4) 1 text:2 Enter z
shot logarithm_summary_2 $(box 4) 1 text:2 Enter z Space
shot logarithm_compare_two $(box 4) 2 text:9 Enter n
shot logarithm_compare_three $(box 4) 3

# The inverse-function unit: the answer revealed, and typed right.
read -r base shift < <(problem inverse)
if [ "$shift" -gt 0 ]; then inverse="$base^(x-$shift)"; else inverse="$base^(x+${shift#-})"; fi
shot inverse_revealed $(box 5) text:1 Enter n
shot inverse_right $(box 5) "text:$inverse" Enter

# The free graphing page: six curves, the point at x = 2 marked.
shot free_graph Down Down Right Enter text:x^2-3 Enter text:2^x Enter "text:sqrt(x)" Enter "text:log(2,x)" Enter \
  text:1/x Enter "text:abs(x-1)" Enter Tab text:2 Enter
# (x-h)^2-4 with h moved up twice (F2 F4 F4), its special points marked
# (F5), and x^(1/3) beside it.
shot free_graph_points Down Down Right Enter "text:(x-h)^2-4" Enter F2 F4 F4 "text:x^(1/3)" Enter F5

# The translation lessons: a rule page, the end of an example, a frame of an
# animation (wait 13: the third of five), the end of the combined lesson.
shot translation_rules $(box 6) 1
shot translation_horizontal $(box 6) 1 Enter Enter
shot translation_vertical_frame --at 13 $(box 6) 2 Enter Enter
shot translation_combined $(box 6) 3 Enter Enter Enter

# Every exercise's worked solution, shown with the reveal after a wrong
# answer and n (exercise three's relation and six's quadrants, a wrong digit).
shot solution_linear_slope_intercept $(box 0) 1 text:0 Enter n
shot solution_linear_read_off $(box 0) 2 text:9 Enter n
shot solution_linear_two_lines $(box 0) 3 text:4 Enter n
shot solution_linear_intersection --clock 1800000002 $(box 0) 3 text:1 Enter text:9 Enter text:9 Enter n
shot solution_linear_point_slope $(box 0) 4 text:0 Enter n
shot solution_linear_two_points $(box 0) 5 text:0 Enter n
shot solution_linear_quadrants $(box 0) 6 text:9 Enter n
shot solution_linear_symmetric $(box 0) 7 text:0 Enter n
shot solution_quadratic_advanced $(box 1) 2 text:9 Enter text:9 Enter n
shot solution_power $(box 2) 2 text:3 Enter text:24 Enter n
shot solution_power_zero $(box 2) 2 text:0 Enter text:13 Enter n
shot solution_exponential_compare_three $(box 3) 3 text:9 Enter n
shot solution_logarithm_compare_three $(box 4) 3 text:9 Enter n

# The class view of the tests' class of three (tests/report/class_fixture.h):
# the practice page, the grid, a pupil's page.
"$build/tests/curvepark_class_report_fixture" "$scratch/class" >/dev/null 2>&1
class=(--class "$scratch/class/records")
shot class_view_practice "${class[@]}" 2>/dev/null
shot class_view_grid "${class[@]}" 2 2>/dev/null
shot class_view_pupil "${class[@]}" 3 Right Right 2>/dev/null

# The web page's icons, as browsers ask for them: the program's icon at 192
# pixels, and at 256 doubled by nearest pixels to 512 (the icon tool draws
# on the 640x480 screen).
"$build/tools/curvepark_icon" "$scratch" 192 256
cp "$scratch/curvepark-192.png" web/icons/curvepark-192.png
python3 - "$scratch/curvepark-256.png" web/icons/curvepark-512.png <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
at, idat, size = 8, b'', None
while at < len(data):
    length, kind = struct.unpack('>I4s', data[at:at + 8])
    body = data[at + 8:at + 8 + length]
    if kind == b'IHDR':
        size = struct.unpack('>II', body[:8])
    elif kind == b'IDAT':
        idat += body
    at += 12 + length
width, height = size
raw, stride, rows, previous = zlib.decompress(idat), width * 3, [], bytearray(width * 3)
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - 3] if i >= 3 else 0
        b, c = previous[i], previous[i - 3] if i >= 3 else 0
        p = a + b - c
        paeth = a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else b if abs(p - b) <= abs(p - c) else c
        line[i] = (line[i] + [0, a, b, (a + b) // 2, paeth][kind]) & 0xFF
    rows.append(line)
    previous = line
doubled = b''.join(b'\0' + bytes(px for x in range(width) for px in row[3 * x:3 * x + 3] * 2) for row in rows for _ in (0, 1))
chunk = lambda kind, body: struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
open(sys.argv[2], 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 2 * width, 2 * height, 8, 2, 0, 0, 0))
                              + chunk(b'IDAT', zlib.compress(doubled, 9)) + chunk(b'IEND', b''))
PY
