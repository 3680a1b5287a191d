"""Faults the real program must come through in its window: the font file
"cclib" missing, empty, cut in the middle of a glyph, a directory,
unreadable, a FIFO, a device or all zeros, at start or swapped while the
program runs; the window closed at each kind of wait; a display that is not
there, or lost while the program runs; the window destroyed by another
client; SIGTERM, SIGINT and SIGHUP at each kind of wait; standard output or
error closed, a pipe whose reader has gone or that nobody reads; screens
larger and smaller than the picture, with and without a window manager,
and Alt+Enter there; a thousand keys at once. Nothing crashes or hangs, the
program stays usable where it can, shows what its own logic draws headless
with the same font file (pixel for pixel, or after undoing the scale), and
ends promptly with the right status."""

import fcntl
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import CLOSED, FAKE_EPOCH, Program, headless_after, parse_png, picture_fault, wait_for_picture  # noqa: E402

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


def _make_fifo(path):
    os.mkfifo(path)


def _make_device(path):
    os.symlink('/dev/zero', path)


def _make_zeros(path):
    with open(path, 'wb') as f:
        f.write(bytes(os.path.getsize(GOOD_FONT)))


# (name, how the file is made, the reason the warning gives)
FONT_FAULTS = [
    ('missing', _make_missing, 'No such file or directory'),
    ('empty', _make_empty, 'too short for the characters drawn'),
    ('cut mid-glyph', _make_cut, 'too short for the characters drawn'),
    ('directory', _make_directory, 'Is a directory'),
    ('unreadable', _make_unreadable, 'Permission denied'),
    ('a FIFO', _make_fifo, 'not a regular file'),
    ('a device', _make_device, 'not a regular file'),
    ('all zeros', _make_zeros, 'blank where characters should be'),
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
                       cwd=harness.build_dir(), check=True, stdout=subprocess.DEVNULL,
                       env=dict(os.environ, XDG_DATA_HOME=folder))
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
                p.key('Escape')
                p.wait_for_screen(headless_after([]), 'the main menu without its Chinese texts')
                folder.remove_font()
                _make_fifo(folder.font)  # opened without waiting for a writer
                p.key('Return')
                p.wait_for_screen(plain, 'the unit menu with a FIFO for a font')
                p.key('Escape', 'Escape')
                self.assertEqual(p.wait_exit(), 0)
                self.assertEqual(p.stdout, '')
                one_warning(self, p.stderr, 'No such file or directory')  # once a run


# Keys to each kind of wait (X key names, the same headless), and the wait.
TO_LESSON = (['Down', 'Right', 'Right', 'Return', '1'], ['Down', 'Right', 'Right', 'Enter', '1'])
MAIN_MENU, ENTRY_FIELD, SLEEP = 'key read on the main menu', 'key read in an entry field', 'a one-second sleep'
WAITS = [
    (MAIN_MENU, [], []),
    (ENTRY_FIELD, ['Return', '1', '2'], ['Enter', '1', '2']),
    ('y/n prompt', ['Return', '1', '1', 'Return'], ['Enter', '1', '1', 'Enter']),
    ('any-key wait', TO_LESSON[0], TO_LESSON[1]),
]
# A fault must end the program within this (the waits below allow more, so
# that a slow end fails here with its time).
ENDS_WITHIN = 1.0
LOST_DISPLAY = 'curvepark: the connection to the display was lost\n'


def reach(p, what):
    """Drives the program (started with faketime) from its first frame to
    the wait named: one of WAITS, or SLEEP (the first example of a lesson
    moves its curve one frame a second)."""
    p.wait_for_frame()
    if what == SLEEP:
        p.key(*TO_LESSON[0], 'space')
        before = p.wait_for_screen(headless_after(TO_LESSON[1] + ['Space']), 'the example page')
        p.key('space')
        p.wait_for_change(before)
        return
    window_keys, keys = next((w, k) for name, w, k in WAITS if name == what)
    expected = headless_after(keys)
    if window_keys:
        p.key(*window_keys)
    p.wait_for_screen(expected, what)


def ends_after(test, p, fault, status):
    """Causes the fault; the program must be gone with that status soon."""
    fault()
    started = time.monotonic()
    test.assertEqual(p.wait_exit(timeout=3 * ENDS_WITHIN), status)
    test.assertLess(time.monotonic() - started, ENDS_WITHIN)


class CloseWindowTest(unittest.TestCase):
    def test_closing_the_window_at_each_kind_of_wait_ends_with_status_0(self):
        for what, _, _ in WAITS + [(SLEEP, None, None)]:
            with self.subTest(what), Program(faketime=True) as p:
                reach(p, what)
                ends_after(self, p, p.close_window, 0)
                self.assertEqual(p.stdout, '')

    def test_the_window_destroyed_by_another_client_ends_with_status_0_and_no_x_errors(self):
        with Program() as p:
            p.wait_for_frame()
            ends_after(self, p, lambda: p.on_window('windowclose'), 0)
            self.assertEqual((p.stdout, p.stderr), ('', ''))


class LostDisplayTest(unittest.TestCase):
    def test_the_x_server_killed_at_a_key_wait_during_a_sleep_and_in_an_entry_field(self):
        for what in (MAIN_MENU, SLEEP, ENTRY_FIELD):
            with self.subTest(what), Program(faketime=True) as p:
                reach(p, what)
                ends_after(self, p, p.kill_display, 1)
                self.assertEqual((p.stdout, p.stderr), ('', LOST_DISPLAY))

    def test_the_connection_killed_by_another_client_ends_with_status_1(self):
        with Program() as p:
            p.wait_for_frame()
            ends_after(self, p, lambda: p.on_window('windowkill'), 1)
            self.assertEqual((p.stdout, p.stderr), ('', LOST_DISPLAY))


class SignalTest(unittest.TestCase):
    def ends_each_wait(self, number):
        for what, _, _ in WAITS + [(SLEEP, None, None)]:
            with self.subTest(what), Program(faketime=True) as p:
                reach(p, what)
                ends_after(self, p, lambda: p.process.send_signal(number), 0)
                self.assertEqual((p.stdout, p.stderr), ('', ''))

    def test_sigterm_ends_each_kind_of_wait_with_status_0(self):
        self.ends_each_wait(signal.SIGTERM)

    def test_sigint_ends_each_kind_of_wait_with_status_0(self):
        self.ends_each_wait(signal.SIGINT)

    def test_sighup_ends_each_kind_of_wait_with_status_0(self):
        self.ends_each_wait(signal.SIGHUP)

    def test_sigterm_with_a_fifo_for_a_font_that_no_one_writes(self):
        # Opening a FIFO for reading waits for a writer, unless asked not to.
        with Folder(_make_fifo), Program() as p:
            p.wait_for_frame()
            ends_after(self, p, p.terminate, 0)
            one_warning(self, p.stderr, 'not a regular file')


class StreamsTest(unittest.TestCase):
    BELLS = 3
    # The beep plays on SDL's silent device: no sound library writes to stderr.
    SILENT = {'SDL_AUDIODRIVER': 'dummy'}

    def rings_and_goes_on(self, p):
        """Bells on the main menu ('a' means nothing there), then the unit
        menu and back: the window still takes keys and shows the screens."""
        p.wait_for_frame()
        p.key(*['a'] * self.BELLS)
        p.key('Return')
        p.wait_for_screen(headless_after(['Enter']), 'the unit menu after the bells')
        p.key('Escape', 'Escape')
        self.assertEqual(p.wait_exit(), 0)

    def test_a_bell_on_a_computer_without_sound_writes_nothing_on_standard_error(self):
        # No sound server (an empty runtime folder) and, on the test machine,
        # no sound card: the bell is quiet, and no sound library says why.
        with tempfile.TemporaryDirectory() as runtime:
            env = {'XDG_RUNTIME_DIR': runtime, 'SDL_AUDIODRIVER': '', 'PULSE_SERVER': ''}
            with Program(env=env) as p:
                self.rings_and_goes_on(p)
            self.assertEqual((p.stdout, p.stderr), ('\a\n' * self.BELLS, ''))

    def test_standard_output_or_error_closed_at_start(self):
        # Closed, the descriptor would be taken by the X connection: the
        # bell line (stdout) or the font warning (stderr) would go into it.
        for name in ('stdout', 'stderr'):
            with self.subTest(name), Folder(_make_missing), Program(env=self.SILENT, **{name: CLOSED}) as p:
                self.rings_and_goes_on(p)
                if name == 'stdout':
                    one_warning(self, p.stderr, 'No such file or directory')
                else:
                    self.assertEqual(p.stdout, '\a\n' * self.BELLS)

    def test_standard_output_a_pipe_whose_reader_has_gone(self):
        read_end, write_end = os.pipe()
        os.close(read_end)
        try:
            with Program(stdout=write_end, env=self.SILENT) as p:
                self.rings_and_goes_on(p)
        finally:
            os.close(write_end)

    def test_standard_output_a_small_pipe_nobody_reads_takes_whole_lines_and_drops_the_rest(self):
        bells, pipe_size = 3000, 4096  # 6,000 bytes of bell lines for 4,096
        read_end, write_end = os.pipe()
        fcntl.fcntl(write_end, fcntl.F_SETPIPE_SZ, pipe_size)
        try:
            with Program(stdout=write_end, env=self.SILENT) as p:
                p.wait_for_frame()
                p.key(*['a'] * bells, delay_ms=0)
                p.key('Return')
                p.wait_for_screen(headless_after(['Enter']), 'the unit menu after the bells')
                p.key('Escape', 'Escape')
                self.assertEqual(p.wait_exit(), 0)
            os.set_blocking(read_end, False)
            written = os.read(read_end, 2 * pipe_size)
            self.assertGreater(len(written), 0)
            self.assertLessEqual(len(written), pipe_size)
            self.assertEqual(written, b'\a\n' * (len(written) // 2), 'whole bell lines')
        finally:
            os.close(read_end)
            os.close(write_end)


class ScreenTest(unittest.TestCase):
    """Full screen covers the screen and shows the whole picture, filling it
    where whole factors would not (F8: whole factors); Alt+Enter gives a
    window of 640x480 (smaller on a smaller screen) and back."""

    def each_screen(self, window_manager):
        harness.check_screens(self, lambda size: Program(screen=size, window_manager=window_manager),
                              after=lambda p: self.assertEqual(p.stdout, ''))

    def test_each_screen_without_a_window_manager(self):
        self.each_screen(window_manager=False)

    def test_each_screen_with_a_window_manager(self):
        self.each_screen(window_manager=True)

    BURST = 200

    def test_a_burst_of_alt_enter_holds_up_no_later_key_nor_sigterm(self):
        # Full screen or a window after it (SDL takes some of a burst's
        # presses for the key's auto-repeat), but a key soon after.
        size = (1024, 768)
        with Program(faketime=True, screen=size) as p:
            p.wait_for_frame()
            wait_for_picture(p, headless_after([]), size, 'full screen')
            started = time.monotonic()
            p.key(*(['alt+Return'] * self.BURST), delay_ms=1)
            p.key('Right')
            moved = headless_after(['Right'])
            p.wait_for(lambda screen: picture_fault(screen, p.window_geometry(), moved) is None,
                       what='box 1 highlighted', timeout=10)
            self.assertLess(time.monotonic() - started, 3.0, 'the key waited behind the toggles')
            started = time.monotonic()
            p.terminate()
            self.assertEqual(p.wait_exit(), 0)
            self.assertLess(time.monotonic() - started, 2.0, 'SIGTERM waited behind the toggles')

    def each_resize(self, window_manager):
        expected = headless_after([])
        with Program(screen=(1024, 768), window_manager=window_manager) as p:
            p.wait_for_frame()
            wait_for_picture(p, expected, (1024, 768), 'full screen')
            for size in [(800, 600), (640, 400), (1024, 768)]:
                p.resize_screen(*size)
                wait_for_picture(p, expected, size, 'full screen on the screen resized to %dx%d' % size)
            p.key('Escape')
            self.assertEqual(p.wait_exit(), 0)

    def test_a_resized_screen_is_covered_again_without_a_window_manager(self):
        self.each_resize(window_manager=False)

    def test_a_resized_screen_is_covered_again_with_a_window_manager(self):
        self.each_resize(window_manager=True)

    def test_another_renderer_shows_the_same_picture(self):
        # The window's own pixels by default; a renderer asked for in the
        # environment (OpenGL, in software under Xvfb) places the same
        # picture, pixel for pixel, by a whole factor and by a fraction.
        for size in [(640, 480), (1024, 768), (1280, 960)]:
            grabs = []
            for env in [{}, {'SDL_RENDER_DRIVER': 'opengl'}]:
                with self.subTest(size=size, env=env), Program(screen=size, env=env) as p:
                    p.wait_for_frame()
                    wait_for_picture(p, headless_after([]), size, 'full screen')
                    p.key('Right')
                    moved = headless_after(['Right'])
                    p.wait_for(lambda screen: picture_fault(screen, p.window_geometry(), moved) is None,
                               what='box 1 highlighted')
                    grabs.append(p.screen())
                    p.key('Escape')
                    self.assertEqual(p.wait_exit(), 0)
            differing = sum(1 for a, b in zip(grabs[0].rgb, grabs[1].rgb) if a != b)
            self.assertEqual(differing, 0, 'pixels differing at %dx%d' % size)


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
