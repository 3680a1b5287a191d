#!/usr/bin/env python3
"""Start-up and frame figures of the Windows program under wine and of the
portable Linux binary, each on a private Xvfb (640x480x24) as the e2e tests
run them:

  - start to first frame: from the start of the command until the screen
    is mostly EGA blue (the main menu's background, the bare program's fill);
  - key to frame: from the moment xdotool has sent a key (Down on the main
    menu, any key in the bare program) until the screen changes;

for the program and a bare SDL2 program (bench/sdl_bare.cpp) built the same
way and run the same way, and for the portable binary against the Debian 12
build. The screen is read about every 10 ms (xwd), which bounds the
resolution. Median and range of RUNS runs after one run to warm up.

    python3 bench/builds_figures.py [RUNS]
after scripts/build-windows.sh, scripts/build-portable.sh and a Debian 12
build in build/ (with the target curvepark_bare_sdl); as root (the Debian
11 root). Writes docs/images/wine-and-linux-menu.png, the main menu under
wine beside the Linux window's.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

top = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
sys.path.insert(0, os.path.join(top, 'tests', 'e2e'))
import harness  # noqa: E402
from harness import Program  # noqa: E402

RUNS = int(sys.argv[1]) if len(sys.argv) > 1 else 5
BLUE = 1
BUILD = os.environ.get('CURVEPARK_BUILD', os.path.join(top, 'build'))
STAGE = os.path.join(top, 'build-windows', 'stage', 'curvepark')
WINE_ENV = {'WINEPREFIX': os.path.join(top, 'build-windows', 'wine'), 'WINEDEBUG': '-all',
            'WINEDLLOVERRIDES': 'mscoree,mshtml='}


def mostly_blue(screen):
    return screen.count(BLUE) > screen.width * screen.height // 2


def until(p, predicate, timeout=60.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        screen = p.screen()
        if predicate(screen):
            return screen
        if p.process.poll() is not None:
            raise RuntimeError('the program ended with %d' % p.process.returncode)
        time.sleep(0.01)
    raise RuntimeError('timed out')


def one_run(command, cwd, env, key):
    """(seconds to the first frame, seconds from a key to the next frame, the first screen)."""
    with Program(command=command, cwd=cwd, env=env) as p:
        began = time.monotonic()  # the program has just been started (after its X server)
        first = until(p, mostly_blue)
        started = time.monotonic() - began
        time.sleep(0.5)  # whatever start-up drawing there is, done
        before = p.screen()
        p.key(key, delay_ms=0)
        pressed = time.monotonic()  # xdotool has sent the key and ended
        until(p, lambda s: s != before)
        answered = time.monotonic() - pressed
        p.key('Escape', 'Escape')
        p.wait_exit(timeout=20)
    return started, answered, first


def measure(name, command, cwd, env=None, key='Down'):
    one_run(command, cwd, env or {}, key)  # warm up
    runs = [one_run(command, cwd, env or {}, key) for _ in range(RUNS)]
    starts = [r[0] * 1000 for r in runs]
    keys = [r[1] * 1000 for r in runs]
    return {'name': name, 'start': statistics.median(starts), 'start_range': (min(starts), max(starts)),
            'key': statistics.median(keys), 'key_range': (min(keys), max(keys)), 'screen': runs[-1][2]}


def row(figure, against=None):
    ratio = lambda what: ' (%.2f×)' % (figure[what] / against[what]) if against else ''  # noqa: E731
    return '| %s | %.0f ms (%.0f–%.0f)%s | %.0f ms (%.0f–%.0f)%s |' % (
        figure['name'], figure['start'], *figure['start_range'], ratio('start'),
        figure['key'], *figure['key_range'], ratio('key'))


def save_side_by_side(wine_screen, linux_screen, out):
    folder = tempfile.mkdtemp()
    try:
        paths = []
        for name, screen in (('wine', wine_screen), ('linux', linux_screen)):
            path = os.path.join(folder, name + '.ppm')
            with open(path, 'wb') as f:
                f.write(b'P6 %d %d 255\n' % (screen.width, screen.height))
                f.write(b''.join(v.to_bytes(3, 'big') for v in screen.rgb))
            paths.append(path)
        subprocess.run(['convert', paths[0], paths[1], '-bordercolor', 'white', '-border', '4', '+append', out],
                       check=True)
    finally:
        shutil.rmtree(folder)


def main():
    bare_folder = tempfile.mkdtemp(prefix='curvepark-bare-')
    shutil.copy(os.path.join(top, 'build-windows', 'program', 'curvepark_bare_sdl.exe'), bare_folder)
    shutil.copy(os.path.join(STAGE, 'SDL2.dll'), bare_folder)
    elsewhere = tempfile.mkdtemp(prefix='curvepark-cwd-')
    try:
        wine = measure('curvepark.exe under wine', ['wine', os.path.join(STAGE, 'curvepark.exe')], elsewhere,
                       WINE_ENV)
        wine_bare = measure('bare SDL2 program under wine',
                            ['wine', os.path.join(bare_folder, 'curvepark_bare_sdl.exe')], elsewhere, WINE_ENV,
                            key='space')
        linux = measure('Debian 12 build (build/curvepark)', [os.path.join(BUILD, 'curvepark')], BUILD)
        linux_bare = measure('bare SDL2 program, Debian 12', [os.path.join(BUILD, 'curvepark_bare_sdl')], BUILD,
                             key='space')
        package = os.path.join(top, 'build-portable', 'package', 'curvepark-linux')
        portable = measure('portable binary on Debian 12', [os.path.join(package, 'curvepark')], package)
        in_root = measure('portable binary in the Debian 11 root',
                          ['bash', os.path.join(top, 'scripts', 'build-portable.sh'), '--run'], top)
    finally:
        shutil.rmtree(bare_folder)
        shutil.rmtree(elsewhere)
    print('| run | start to first frame | key to frame |')
    print('| --- | --- | --- |')
    print(row(wine_bare))
    print(row(wine, wine_bare))
    print(row(linux_bare))
    print(row(linux, linux_bare))
    print(row(portable, linux))
    print(row(in_root, linux))
    print('wine\'s first frame %s the Linux window\'s' % ('is pixel for pixel' if wine['screen'] == linux['screen']
                                                          else 'differs from'))
    save_side_by_side(wine['screen'], linux['screen'], os.path.join(top, 'docs', 'images', 'wine-and-linux-menu.png'))


if __name__ == '__main__':
    main()
