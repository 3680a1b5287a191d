#!/usr/bin/env python3
"""Start to the first frame with a class's year of records in the records
folder, against the same start with an empty folder and a bare SDL2 program
(bench/sdl_bare.cpp), each on a private Xvfb (640x480x24) as the e2e tests
run them, the four kinds taken in turn in every round so that the machine's
drift falls on all alike:

  - the bare SDL2 program (its blue fill);
  - the program, its records folder empty (the main menu);
  - the program, the folder holding a class's year: 40 pupils x 100
    sessions x 30 rows, 4,000 session files in the one folder, as a room's
    computers sharing one --records folder leave it (the main menu);
  - the same folder with a class list 名单.txt (the page 请选择你的名字,
    which needs the newest file's name before it is drawn).

The first frame: the screen mostly EGA blue (the menus' and the bare
program's background). The screen is read about every 10 ms.

    python3 bench/start_figures.py [RUNS]
after a build in build/ (or CURVEPARK_BUILD) with the target
curvepark_bare_sdl.
"""

import os
import shutil
import statistics
import sys
import tempfile
import time

top = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
sys.path.insert(0, os.path.join(top, 'tests', 'e2e'))
from harness import Program  # noqa: E402

RUNS = int(sys.argv[1]) if len(sys.argv) > 1 else 7
BUILD = os.path.abspath(os.environ.get('CURVEPARK_BUILD', os.path.join(top, 'build')))
BLUE = 1
HEADER = '时间,学生,单元,练习,题号,题目,回答,结果,错误类型,提示,用时,访问,看答案,错误说明'
PUPILS, SESSIONS, ROWS = 40, 100, 30


def make_year(folder):
    """The class's year, flat in one folder, named as the program names its files."""
    start = 1788249600  # 2026-09-01 08:00 UTC
    for session in range(SESSIONS):
        day = time.gmtime(start + session * 2 * 86400)
        for pupil in range(PUPILS):
            rows = [HEADER]
            for i in range(ROWS):
                wrong = (pupil + session + i) % 5 in (1, 3)
                rows.append(','.join([
                    time.strftime('%Y-%m-%d', day) + ' %02d:%02d:%02d' % (8 + i // 20, i * 2 % 60, i * 7 % 60),
                    '学生%d' % (pupil + 1), '一次函数', '１．已知斜率ｋ、截距ｂ，求直线', str(i % 10 // 2 + 1),
                    ' k=-1.500000b=-2.500000', '-2.5x-1.5' if wrong else '-1.5x-2.5', '错' if wrong else '对',
                    'k-b-swapped' if wrong else '', '0', str(4 + i % 9), '1', '',
                    '斜率和截距交换了' if wrong else '']))
            name = time.strftime('%Y-%m-%d_08-00-00', day) + '_PC%d.csv' % (pupil + 1)
            with open(os.path.join(folder, name), 'wb') as f:
                f.write(b'\xef\xbb\xbf' + '\r\n'.join(rows).encode() + b'\r\n')


def mostly_blue(screen):
    return screen.count(BLUE) > screen.width * screen.height // 2


def first_frame_ms(command, env):
    with Program(command=command, cwd=BUILD, env=env) as p:
        began = time.monotonic()
        deadline = began + 30
        while not mostly_blue(p.screen()):
            if time.monotonic() > deadline or p.process.poll() is not None:
                raise RuntimeError('no first frame from %s' % command[0])
            time.sleep(0.01)
        shown = (time.monotonic() - began) * 1000
        p.key('Escape', 'Escape')
        p.wait_exit(timeout=20)
    return shown


def main():
    empty = tempfile.mkdtemp(prefix='curvepark-empty-')
    year = tempfile.mkdtemp(prefix='curvepark-year-')
    listed = tempfile.mkdtemp(prefix='curvepark-listed-')
    try:
        make_year(year)
        make_year(listed)
        with open(os.path.join(listed, '名单.txt'), 'w', encoding='utf-8') as f:
            f.write(''.join('学生%d\n' % (n + 1) for n in range(PUPILS)))
        program = [os.path.join(BUILD, 'curvepark')]
        kinds = [('bare SDL2 program', [os.path.join(BUILD, 'curvepark_bare_sdl')], {}),
                 ('program, records folder empty', program, {'CURVEPARK_RECORDS': empty}),
                 ('program, a class\'s year in the folder (4,000 files)', program, {'CURVEPARK_RECORDS': year}),
                 ('the same with 名单.txt (the name page first)', program, {'CURVEPARK_RECORDS': listed})]
        for _, command, env in kinds:  # warm up
            first_frame_ms(command, env)
        times = {name: [] for name, _, _ in kinds}
        for _ in range(RUNS):
            for name, command, env in kinds:
                times[name].append(first_frame_ms(command, env))
    finally:
        for folder in (empty, year, listed):
            shutil.rmtree(folder)
    bare = statistics.median(times[kinds[0][0]])
    print('| start to first frame | median (min–max) | against the bare program |')
    print('| --- | --- | --- |')
    for name, _, _ in kinds:
        t = times[name]
        print('| %s | %.0f ms (%.0f–%.0f) | %.2f× |' % (name, statistics.median(t), min(t), max(t),
                                                     statistics.median(t) / bare))


if __name__ == '__main__':
    main()
