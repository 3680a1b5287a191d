#!/bin/sh
# Whole-process figures of the program's window under a private Xvfb, beside
# the bare SDL2 program's (bench/sdl_bare.cpp, target curvepark_bare_sdl,
# built when missing), runs of the two alternating:
#   - time from start (exec) to the first frame on the screen,
#   - CPU used over 5 s of waiting for a key on the main menu,
#   - peak resident memory (/usr/bin/time -v), a key having shown a new frame,
# over a few runs, then the frame-showing benchmark (bench/sdl_present_bench).
#
#   bench/window_figures.sh [BUILD_DIR] [RUNS] [WIDTHxHEIGHT]   (the screen; 640x480)
#
# Run with SDL_RENDER_DRIVER=opengl or SDL_FRAMEBUFFER_ACCELERATION=1 in the
# environment to measure the OpenGL paths the program does not take by
# default. Needs xvfb, python3-xlib, time; the build with -DCURVEPARK_BENCH=ON
# for the benchmark.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-5}
size=${3:-640x480}
[ -x "$build/curvepark_bare_sdl" ] || cmake --build "$build" --target curvepark_bare_sdl >/dev/null

CURVEPARK_BUILD=$build RUNS=$runs SIZE=$size HARNESS_DIR=$here/../tests/e2e python3 - <<'EOF'
import os, subprocess, sys, tempfile, time

sys.path.insert(0, os.environ['HARNESS_DIR'])
import harness

build = os.environ['CURVEPARK_BUILD']
runs = int(os.environ['RUNS'])
size = tuple(int(n) for n in os.environ['SIZE'].split('x'))
idle_seconds = 5
ticks = os.sysconf('SC_CLK_TCK')


def cpu_ticks(pid):
    with open('/proc/%d/stat' % pid) as f:
        fields = f.read().rsplit(')', 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def child_of(pid):
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        with open('/proc/%d/task/%d/children' % (pid, pid)) as f:
            children = f.read().split()
        if children:
            return int(children[0])
        time.sleep(0.001)
    raise harness.HarnessError('no program started')


def one_run(command):
    server = harness.Xvfb(size)
    harness._xlib()
    from Xlib import X, display
    d = display.Display(server.display)
    root = d.screen().root
    report = tempfile.NamedTemporaryFile(mode='r')
    data_home = tempfile.TemporaryDirectory()  # no records in the real home
    env = dict(os.environ, DISPLAY=server.display, XDG_DATA_HOME=data_home.name)
    try:
        begin = time.monotonic()
        timer = subprocess.Popen(['/usr/bin/time', '-v', '-o', report.name, command],
                                 cwd=build, env=env, stdout=subprocess.DEVNULL)
        # The first frame: the screen's centre is no longer the black root.
        while True:
            image = root.get_image(size[0] // 2, size[1] // 2, 1, 1,
                                   X.ZPixmap, 0xFFFFFFFF)
            if any(image.data[:3]):
                break
            if time.monotonic() - begin > 10:
                raise harness.HarnessError('no frame within 10 s')
            time.sleep(0.001)
        first_frame_ms = (time.monotonic() - begin) * 1000
        program = child_of(timer.pid)
        time.sleep(0.5)
        before = cpu_ticks(program)
        time.sleep(idle_seconds)
        idle_cpu = (cpu_ticks(program) - before) / ticks / idle_seconds * 100
        # A key shows a new frame (the next box on the main menu, the bare
        # program's other colour) before Esc ends it.
        subprocess.run(['xdotool', 'key', 'Right'], env=env, check=True)
        time.sleep(0.5)
        subprocess.run(['xdotool', 'key', 'Escape'], env=env, check=True)
        status = timer.wait(10)
        rss_kb = next(int(line.split(':')[1]) for line in report.read().splitlines()
                      if 'Maximum resident set size' in line)
        return first_frame_ms, idle_cpu, rss_kb / 1024, status
    finally:
        d.close()
        report.close()
        data_home.cleanup()
        server.stop()


programs = {'program': './curvepark', 'bare': './curvepark_bare_sdl'}
results = {name: [] for name in programs}
for _ in range(runs):
    for name, command in programs.items():
        results[name].append(one_run(command))


def median(values):
    values = sorted(values)
    return values[len(values) // 2]


print('screen %dx%d, runs: %d of each, alternating' % (size[0], size[1], runs))
for name, rs in results.items():
    firsts = sorted(r[0] for r in rs)
    print('%s: start to first frame: median %.0f ms (%s)' % (name, median(firsts),
          ', '.join('%.0f' % f for f in firsts)))
    print('%s: CPU waiting for a key over %d s: max %.2f %%' % (name, idle_seconds, max(r[1] for r in rs)))
    print('%s: peak resident memory: median %.1f MB (%s)' % (name, median(r[2] for r in rs),
          ', '.join('%.1f' % r[2] for r in rs)))
    print('%s: exit status on Esc: %s' % (name, sorted(set(r[3] for r in rs))))
ratio = median(r[2] for r in results['program']) / median(r[2] for r in results['bare'])
print('peak resident memory: %.2fx the bare program' % ratio)
EOF

bench_program=$build/bench/sdl_present_bench
if [ -x "$bench_program" ]; then
  cd "$build"
  # The frame shown against the bare program's, the medians' ratio.
  python3 "$here/../tests/e2e/harness.py" --xvfb "$size" -- "$bench_program" --benchmark_format=json 2>/dev/null |
    python3 -c '
import json, sys
runs = {b["run_name"]: b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") in (None, "median")}
bare = runs["BM_BareSdlPresent/repeats:9"]
for name, b in runs.items():
    ratio = "" if "repeats" not in name else "  %.2fx the bare program (wall), %.2fx (CPU)" % (
        b["real_time"] / bare["real_time"], b["cpu_time"] / bare["cpu_time"])
    print("%-44s %8.1f us wall %8.1f us CPU%s" % (name, b["real_time"], b["cpu_time"], ratio))
'
fi
