"""Faults the real program must come through in its window: the font file
"cclib" missing, empty, cut in the middle of a glyph, a directory or
unreadable, at start or taken away while the program runs; the window
closed at each kind of wait; a display that is not there; a thousand keys
at once. Nothing crashes, the program stays usable where it can, shows what
its own logic draws headless with the same font file, pixel for pixel, and
ends with the right status."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import FAKE_EPOCH, Program, headless_after, parse_png  # noqa: E402

GOOD_FONT = os.path.join(harness.build_dir(), 'cclib')
# "曲" (glyph 3661, the first of the program's title) is cut after 13 bytes:
# the glyphs before it are whole, it and all after it are missing.
CUT_GLYPH, CUT_BYTES = 3661, 13
NOBODY = 65534
WARNING = 'curvepark: font file "cclib": %s; Chinese text is not shown\n'


def _make_missing(path):
    pass


def _make_empty(path):
    open(path, 'wb').close()


def _make_cut(path):
    with open(GOOD_FONT, 'rb') as f:
        data = f.read(32 * CUT_GLYPH + CUT_BYTES)
    with open(path, 'wb') as f:
        f.write(data)


def _make_directory(path):
    os.mkdir(path)


def _make_unreadable(path):
    shutil.copyfile(GOOD_FONT, path)
    os.chmod(path, 0)


# (name, how the file is made, the reason the warning gives)
FONT_FAULTS = [
    ('missing', _make_missing, 'No such file or directory'),
    ('empty', _make_empty, 'too short for the characters drawn'),
    ('cut mid-glyph', _make_cut, 'too short for the characters drawn'),
    ('directory', _make_directory, 'Is a directory'),
    ('unreadable', _make_unreadable, 'Permission denied'),
]


class Folder:
    """A folder the program runs in, with its own cclib: the program and the
    screenshot tool are linked in, and the harness is pointed at it, so that
    the headless screens are drawn with the same font file. With as_nobody
    the program runs as an unprivileged user (root reads any file)."""

    def __init__(self, make_font=None, as_nobody=False):
        self.path = tempfile.mkdtemp(prefix='curvepark-faults-')
        os.chmod(self.path, 0o755)
        build = os.path.abspath(harness.build_dir())
        os.symlink(os.path.join(build, 'tools'), os.path.join(self.path, 'tools'))
        program = os.path.join(self.path, 'curvepark')
        if as_nobody:
            with open(program, 'w') as f:
                f.write('#!/bin/sh\nexec setpriv --reuid=%d --regid=%d --clear-groups %s\n'
                        % (NOBODY, NOBODY, os.path.join(build, 'curvepark')))
            os.chmod(program, 0o755)
        else:
            os.symlink(os.path.join(build, 'curvepark'), program)
        self.font = os.path.join(self.path, 'cclib')
        if make_font is None:
            shutil.copyfile(GOOD_FONT, self.font)
        else:
            make_font(self.font)
        self._saved = os.environ.get('CURVEPARK_BUILD')

    def __enter__(self):
        os.environ['CURVEPARK_BUILD'] = self.path
        return self

    def __exit__(self, *exc):
        if self._saved is None:
            os.environ.pop('CURVEPARK_BUILD', None)
        else:
            os.environ['CURVEPARK_BUILD'] = self._saved
        shutil.rmtree(self.path, ignore_errors=True)

    def remove_font(self):
        if os.path.isdir(self.font):
            os.rmdir(self.font)
        elif os.path.lexists(self.font):
            os.remove(self.font)


def headless_final(keys):
    """The headless screen once the keys have run out (the key wait after the
    last key, wherever sleeps fall between), drawn with the harness's folder."""
    with tempfile.TemporaryDirectory() as folder:
        prefix = os.path.join(folder, 'shot')
        tool = os.path.join(harness.build_dir(), 'tools', 'curvepark_screenshot')
        subprocess.run([tool, '--clock', str(FAKE_EPOCH), '--final', '--out', prefix] + list(keys),
                       cwd=harness.build_dir(), check=True, stdout=subprocess.DEVNULL)
        with open(prefix + '-final.png', 'rb') as f:
            return parse_png(f.read())


def one_warning(test, stderr, reason):
    test.assertEqual(stderr, WARNING % reason)


class FontFaultTest(unittest.TestCase):
    def test_each_broken_font_at_start_leaves_the_program_usable(self):
        with Folder(_make_missing) as plain:
            no_chinese = [headless_after([]), headless_after(['Enter'])]
        with Folder():
            full = headless_after([])
        for name, make, reason in FONT_FAULTS:
            with self.subTest(name):
                as_nobody = name == 'unreadable' and os.geteuid() == 0
                with Folder(make, as_nobody=as_nobody):
                    if name == 'unreadable':
                        expected = no_chinese  # the screenshot tool runs as root and could read it
                    else:
                        expected = [headless_after([]), headless_after(['Enter'])]
                    if name == 'cut mid-glyph':
                        self.assertNotEqual(expected[0], no_chinese[0], 'the cut font shows some glyphs')
                        self.assertNotEqual(expected[0], full, 'the cut font lacks some glyphs')
                    else:
                        self.assertEqual(expected, no_chinese)
                    # The menus do not depend on the clock (and libfaketime's
                    # shared memory is root's): no fake time here.
                    with Program() as p:
                        p.wait_for_frame()
                        p.wait_for_screen(expected[0], 'the main menu')
                        p.key('Return')
                        p.wait_for_screen(expected[1], 'the linear unit menu')
                        p.key('Escape')
                        p.wait_for_screen(expected[0], 'the main menu again')
                        p.key('Escape')
                        self.assertEqual(p.wait_exit(), 0)
                        self.assertEqual(p.stdout, '')
                        one_warning(self, p.stderr, reason)

    def test_font_taken_away_and_back_while_running(self):
        with Folder() as folder:
            full = [headless_after([]), headless_after(['Enter'])]
            with Program(faketime=True) as p:
                p.wait_for_frame()
                p.wait_for_screen(full[0], 'the main menu')
                folder.remove_font()
                plain = headless_after(['Enter'])
                p.key('Return')
                p.wait_for_screen(plain, 'the unit menu without its Chinese texts')
                shutil.copyfile(GOOD_FONT, folder.font)  # the font back: read again at every text
                p.key('Escape')
                p.wait_for_screen(full[0], 'the whole main menu again')
                folder.remove_font()
                _make_directory(folder.font)
                p.key('Return')
                p.wait_for_screen(plain, 'the unit menu with a directory for a font')
                p.key('Escape', 'Escape')
                self.assertEqual(p.wait_exit(), 0)
                self.assertEqual(p.stdout, '')
                one_warning(self, p.stderr, 'No such file or directory')  # once a run


# Keys to each kind of wait (X key names, the same headless), and the wait.
TO_LESSON = (['Down', 'Right', 'Right', 'Return', '1'], ['Down', 'Right', 'Right', 'Enter', '1'])
WAITS = [
    ('key read on the main menu', [], []),
    ('key read in an entry field', ['Return', '1', '2'], ['Enter', '1', '2']),
    ('y/n prompt', ['Return', '1', '1', 'Return'], ['Enter', '1', '1', 'Enter']),
    ('any-key wait', TO_LESSON[0], TO_LESSON[1]),
]


class CloseWindowTest(unittest.TestCase):
    def test_closing_the_window_at_each_kind_of_wait_ends_with_status_0(self):
        for what, window_keys, keys in WAITS:
            with self.subTest(what), Program(faketime=True) as p:
                p.wait_for_frame()
                expected = headless_after(keys)
                if window_keys:
                    p.key(*window_keys)
                p.wait_for_screen(expected, what)
                p.close_window()
                self.assertEqual(p.wait_exit(), 0)
                self.assertEqual(p.stdout, '')

    def test_closing_the_window_during_a_one_second_sleep_ends_with_status_0(self):
        # The first example of a lesson moves its curve one frame a second.
        with Program(faketime=True) as p:
            p.wait_for_frame()
            p.key(*TO_LESSON[0], 'space')
            before = p.wait_for_screen(headless_after(TO_LESSON[1] + ['Space']), 'the example page')
            p.key('space')
            p.wait_for_change(before)
            closed = time.monotonic()
            p.close_window()
            self.assertEqual(p.wait_exit(), 0)
            self.assertLess(time.monotonic() - closed, 2.5, 'the sleep ends at the close')
            self.assertEqual(p.stdout, '')


class DisplayTest(unittest.TestCase):
    def test_a_display_without_a_server_is_a_graphics_start_failure(self):
        number = next(n for n in range(90, 200) if not os.path.exists('/tmp/.X11-unix/X%d' % n))
        with Program(display=False, env={'DISPLAY': ':%d' % number}) as p:
            self.assertEqual(p.wait_exit(), 1)
            self.assertTrue(p.stdout.startswith(' Graphics System Error: '), p.stdout)
            self.assertEqual(p.stdout.count('\n'), 1)
            self.assertTrue(p.stdout.endswith('\n'))


class KeyFloodTest(unittest.TestCase):
    FLOOD = 1000
    QUEUE = 15

    def test_a_thousand_keys_at_once_fill_the_queue_and_the_program_goes_on(self):
        # The lesson's first example, then the second; its curve moves for
        # four seconds, while the keys come. The queue keeps 15 of them, the
        # rest are dropped with the bell. The example's end prompt takes one,
        # the unit menu the other 14, moving its highlight.
        window_keys = TO_LESSON[0] + ['space', 'space', 'space']
        keys = TO_LESSON[1] + ['Space', 'Space', 'Space']
        with Program(faketime=True) as p:
            p.wait_for_frame()
            p.key(*window_keys)
            before = p.wait_for_screen(headless_final(keys), 'the second example')
            p.key('space')
            p.wait_for_change(before)
            started = time.monotonic()
            p.key(*(['Down'] * self.FLOOD), delay_ms=0)
            self.assertLess(time.monotonic() - started, 3.0, 'the keys came within the sleeps')
            p.wait_for_screen(headless_final(keys + ['Space'] + ['Down'] * self.QUEUE), 'the unit menu',
                              timeout=15)
            p.key('Escape')
            p.wait_for_screen(headless_after([]), 'the main menu')
            p.key('Escape')
            self.assertEqual(p.wait_exit(), 0)
            self.assertEqual(p.stdout, '\a\n' * (self.FLOOD - self.QUEUE))


if __name__ == '__main__':
    unittest.main()
