"""End-to-end harness: the real curvepark binary on a private X server.

A test starts the program, waits for its first frame, types keys, reads the
screen as EGA colour numbers and checks how the program ends:

    from harness import Program

    with Program() as p:                # own Xvfb (640x480x24), then build/curvepark
        p.wait_for_frame()              # keys sent before the first frame are lost
        p.key('Down')                   # X key names: Return Escape Up Down Left Right
                                        # BackSpace Tab space Delete x plus parenleft ...
        p.wait_for_pixel(100, 50, 4)    # until screen pixel (100, 50) has colour 4
        p.key('Escape')
        assert p.wait_exit() == 0       # exit status (negative: killed by that signal)

More of it:

    Program(faketime=True)      the clock stands still at FAKE_TIME: time() gives
                                FAKE_EPOCH all the run (libfaketime, TZ=UTC); or
                                faketime='2027-01-01 08:00:00', '@2027-...' to run on
    Program(display=False)      no X server and DISPLAY unset
    Program(env={...})          extra environment for the program
    Program(args=['--pupil', 'x']) the program's arguments
    Program(command=['wine', exe], cwd=folder)
                                another program's command line (the
                                arguments follow it), started in that folder
    Program(screen=(1024, 768)) an X screen of that size (default 640x480)
    Program(window_manager=True) a small window manager (evilwm) runs first
    Program(stdout=CLOSED)      started with standard output (stderr=:
                                error) closed; or a descriptor to write to
                                (a pipe's end), which the test then owns
    p.key('a', 'b', ...)        several keys in order; p.type('2x+3') types text
    p.click(x, y)               the left mouse button at screen pixel (x, y)
    p.resize_screen(w, h)       the X screen resized, as xrandr does
    p.screen()                  a Screen: .pixel(x, y), .count(colour, rect),
                                .only(colour, rect), .colours(rect); rect is
                                (left, top, right, bottom), inclusive
    p.pixel(x, y)               colour number of one pixel now (None: not EGA)
    p.wait_for(pred)            until pred(screen) is true; returns that screen
    p.wait_for_change(before)   until the screen differs from an earlier one
    p.window_geometry()         (x, y, width, height) of the program's window
    p.wait_for_screen(expected) until the screen is the expected one (the error
                                says how many pixels differ)
    headless_after(['Down', 'text:2x'])
                                the headless screen at the key wait after those keys
    headless_record(['Enter', '1', 'text:9', 'Enter'], pupil='王')
                                the session record file the headless run
                                writes for those keys, as text
    headless_screen(['Down', 'Enter'], at=3)
                                the Screen the program's own logic draws headless
                                (the screenshot tool, clock FAKE_EPOCH) at its
                                wait number 3 after those keys (headless key
                                names: Esc Enter Down ... 'text:2x+3', and
                                'tap:X,Y' for a click or tap): what the
                                window must show then, pixel for pixel
    p.close_window()            WM_DELETE_WINDOW, as a window manager closes it
    p.terminate()               SIGTERM
    p.kill_display()            the X server dies (SIGKILL)
    p.on_window('windowkill')   an xdotool window command on the program's window
    p.stdout, p.stderr          what the program wrote (read after it ended)
    p.data_home                 the program's XDG_DATA_HOME: a scratch folder of
                                its own (removed at cleanup), so that no test
                                writes records into the real home
    p.record_files()            the session record files there, oldest name first

Keys are taken while the program runs on: after a key, wait for what it
should show (wait_for_pixel, wait_for(lambda s: s == expected), ...) rather
than grabbing the screen at once. Waits take timeout= (seconds) and raise
HarnessError when it passes or the program ends first. Leaving the with
block (or p.cleanup()) kills the program if it still runs and stops the X
server, whatever happened.

Tests: a file tests/e2e/NAME_e2e.py with unittest.TestCase classes; each
test_ method becomes the ctest test e2e.NAME_e2e.Class.method (label e2e,
its own X server, so they run in parallel). See window_e2e.py.

Run as a script, the harness runs one command under a private X server:
    harness.py --xvfb [WxH] -- COMMAND ARGS...   (exit status of the command;
                                           the screen 640x480 unless given)

Needs Debian's xvfb, xdotool, x11-apps (xwd), faketime, python3-xlib and evilwm.
The program runs in the build folder (where cclib is): CURVEPARK_BUILD, or
build/ beside tests/.
"""

import calendar
import ctypes
import glob
import os
import re
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SCREEN_SIZE = (640, 480)
FAKE_TIME = '2026-12-22 12:00:00'
FAKE_TZ = 'UTC'
FAKE_EPOCH = calendar.timegm(time.strptime(FAKE_TIME, '%Y-%m-%d %H:%M:%S'))

EGA_PALETTE = [
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
]
_COLOUR_NUMBER = {rgb: i for i, rgb in enumerate(EGA_PALETTE)}

DEFAULT_TIMEOUT = 10.0
_POLL = 0.05
_WINDOW_TITLE = '曲线奇遇乐园'
CLOSED = 'closed'  # Program(stdout=CLOSED): the program starts with that descriptor closed


class HarnessError(Exception):
    pass


def build_dir():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.environ.get('CURVEPARK_BUILD') or os.path.join(here, '..', '..', 'build')


def _die_with_parent():
    """In a child before exec: killed when the harness dies, however it dies."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_pdeathsig, signal.SIGKILL)


def _libfaketime():
    found = glob.glob('/usr/lib/*/faketime/libfaketime.so.1')
    if not found:
        raise HarnessError('libfaketime not found (Debian package faketime)')
    return found[0]


def _xlib():
    """python3-xlib, also when the harness runs on a Python other than Debian's."""
    try:
        import Xlib.display  # noqa: F401
    except ImportError:
        sys.path.append('/usr/lib/python3/dist-packages')
        import Xlib.display  # noqa: F401
    import Xlib
    return Xlib


# ---- the X server --------------------------------------------------------------------

class Xvfb:
    """A private Xvfb on a free display number (the server picks it)."""

    def __init__(self, size=SCREEN_SIZE, depth=24):
        read_end, write_end = os.pipe()
        geometry = '%dx%dx%d' % (size[0], size[1], depth)
        self._log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write_end), '-screen', '0', geometry,
             '-br', '-nolisten', 'tcp', '-noreset'],
            pass_fds=(write_end,), stdout=self._log, stderr=subprocess.STDOUT,
            preexec_fn=_die_with_parent)
        os.close(write_end)
        number = b''
        with os.fdopen(read_end, 'rb') as r:
            while not number.endswith(b'\n'):
                chunk = r.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.stop()
            raise HarnessError('Xvfb did not start')
        self.display = ':' + number.decode().strip()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self._log.close()


# ---- screen grabs --------------------------------------------------------------------

class Screen:
    """A grab of the X screen as EGA colour numbers (None for other colours)."""

    def __init__(self, width, height, rgb):
        self.width, self.height = width, height
        self.rgb = rgb  # row by row, 0xRRGGBB

    def pixel(self, x, y):
        return _COLOUR_NUMBER.get(self.rgb[y * self.width + x])

    def _pixels(self, rect):
        left, top, right, bottom = rect or (0, 0, self.width - 1, self.height - 1)
        for y in range(top, bottom + 1):
            row = y * self.width
            for x in range(left, right + 1):
                yield _COLOUR_NUMBER.get(self.rgb[row + x])

    def count(self, colour, rect=None):
        return sum(1 for c in self._pixels(rect) if c == colour)

    def colours(self, rect=None):
        return set(self._pixels(rect))

    def only(self, colour, rect=None):
        return self.colours(rect) == {colour}

    def __eq__(self, other):
        return isinstance(other, Screen) and self.rgb == other.rgb


def parse_xwd(data):
    """Screen from an xwd dump of a TrueColor ZPixmap of 24 or 32 bits a
    pixel (Xvfb gives 24 once a window of another visual covers the root)."""
    fields = struct.unpack('>25I', data[:100])
    (header_size, _version, pixmap_format, _depth, width, height, _xoffset, byte_order,
     _unit, _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual, red_mask,
     green_mask, blue_mask, _bits_rgb, _entries, ncolors) = fields[:20]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise HarnessError('xwd: unsupported format %d, %d bits' % (pixmap_format, bits_per_pixel))
    start = header_size + ncolors * 12
    order = 'little' if byte_order == 0 else 'big'
    size = bits_per_pixel // 8
    shifts = [(m, (m & -m).bit_length() - 1) for m in (red_mask, green_mask, blue_mask)]
    plain = shifts == [(0xFF0000, 16), (0xFF00, 8), (0xFF, 0)]
    rgb = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * size]
        if size == 4:
            row = struct.unpack('%s%dI' % ('<' if order == 'little' else '>', width), line)
        else:
            row = [int.from_bytes(line[i:i + 3], order) for i in range(0, len(line), 3)]
        if plain:
            rgb.extend(v & 0xFFFFFF for v in row)
        else:
            rgb.extend(sum(((v & m) >> s) << (16 - 8 * i) for i, (m, s) in enumerate(shifts))
                       for v in row)
    return Screen(width, height, rgb)


def parse_png(data):
    """Screen from an 8-bit RGB PNG (as the screenshot tool writes them)."""
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise HarnessError('not a PNG')
    pos, chunks, idat = 8, {}, b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IDAT':
            idat += body
        else:
            chunks[kind] = body
        pos += 12 + length
    width, height, depth, colour_type, _c, _f, interlace = struct.unpack('>IIBBBBB', chunks[b'IHDR'])
    if (depth, colour_type, interlace) != (8, 2, 0):
        raise HarnessError('PNG: only 8-bit RGB without interlace')
    raw = zlib.decompress(idat)
    stride, bpp = width * 3, 3
    prev = bytearray(stride)
    rgb = []
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rgb.extend(line[i] << 16 | line[i + 1] << 8 | line[i + 2] for i in range(0, stride, 3))
        prev = line
    return Screen(width, height, rgb)


def headless_screen(keys=(), at=1, clock=FAKE_EPOCH, pupil=''):
    """The screen of the headless run at wait number `at` after the keys (the
    pupil named, whose name the main menu shows)."""
    with tempfile.TemporaryDirectory() as folder:
        prefix = os.path.join(folder, 'shot')
        tool = os.path.join(build_dir(), 'tools', 'curvepark_screenshot')
        named = ['--pupil', pupil] if pupil else []
        subprocess.run([tool, '--clock', str(clock), '--at', str(at), '--out', prefix] + named + list(keys),
                       cwd=build_dir(), check=True, stdout=subprocess.DEVNULL,
                       env=dict(os.environ, XDG_DATA_HOME=folder))
        picture = '%s-%d.png' % (prefix, at)
        if not os.path.exists(picture):
            raise HarnessError('the headless run has no wait %d' % at)
        with open(picture, 'rb') as f:
            return parse_png(f.read())


def headless_record(keys, pupil='', clock=FAKE_EPOCH):
    """The session record file the headless run writes for the keys (in
    UTC, the pupil named), as text: what the program's file must hold."""
    with tempfile.TemporaryDirectory() as folder:
        tool = os.path.join(build_dir(), 'tools', 'curvepark_screenshot')
        subprocess.run([tool, '--clock', str(clock), '--pupil', pupil, '--out', os.path.join(folder, 'shot')]
                       + list(keys), cwd=build_dir(), check=True, stdout=subprocess.DEVNULL,
                       env=dict(os.environ, XDG_DATA_HOME=folder, TZ=FAKE_TZ))
        files = glob.glob(os.path.join(folder, 'curvepark', 'records', '*.csv'))
        if len(files) != 1:
            raise HarnessError('the headless run wrote %d record files' % len(files))
        with open(files[0], encoding='utf-8', newline='') as f:
            return f.read()


def problems(*exercises, clock=FAKE_EPOCH):
    """The numbers of the problems a run started at the clock draws, one
    after another, in the exercises named ('slope-intercept': k, b;
    'quadratic': a, p, q; 'inverse': base, shift; a name repeated is the next
    problem of the same visit), from their draw functions."""
    tool = os.path.join(build_dir(), 'tests', 'curvepark_problem')
    out = subprocess.run([tool, ','.join(exercises), str(clock)], check=True, capture_output=True,
                         text=True).stdout
    return [[float(v) for v in line.split()] for line in out.splitlines()]


def problem(exercise, clock=FAKE_EPOCH):
    """The numbers of the first problem a run started at the clock draws."""
    return problems(exercise, clock=clock)[0]


def headless_after(keys, clock=FAKE_EPOCH):
    """The headless screen at the key wait that follows the keys (a 'text:..'
    key counts one wait a character)."""
    presses = sum(len(k) - 5 if k.startswith('text:') else 1 for k in keys)
    return headless_screen(keys, at=presses + 1, clock=clock)


# ---- the program ---------------------------------------------------------------------

class Program:
    def __init__(self, faketime=False, display=True, env=None, binary='curvepark', screen=SCREEN_SIZE,
                 window_manager=False, stdout=None, stderr=None, args=(), command=None, cwd=None):
        self.args = list(args)
        self._command = list(command) if command else None
        self._cwd = cwd
        self._data_home = tempfile.TemporaryDirectory(prefix='curvepark-data-')
        self.data_home = self._data_home.name
        self.xvfb = None
        self.window_manager = None
        self.process = None
        self._x = None
        # Captured in a file unless the test gives a descriptor or CLOSED.
        self._streams = {name: tempfile.TemporaryFile() if given is None else given
                         for name, given in (('stdout', stdout), ('stderr', stderr))}
        self.stdout = self.stderr = ''
        try:
            self._start(faketime, display, env or {}, binary, screen, window_manager)
        except BaseException:
            self.cleanup()
            raise

    def _start(self, faketime, display, extra_env, binary, screen, window_manager):
        run_env = dict(os.environ)
        run_env.pop('WAYLAND_DISPLAY', None)
        run_env.pop('CURVEPARK_RECORDS', None)  # the records go to data_home
        run_env['XDG_DATA_HOME'] = self.data_home
        if display:
            self.xvfb = Xvfb(screen)
            run_env['DISPLAY'] = self.xvfb.display
            if window_manager:
                self._start_window_manager()
        else:
            run_env.pop('DISPLAY', None)
        if faketime:
            # Preloaded rather than through the faketime command, which would
            # run the program as a child of its own.
            run_env.update(LD_PRELOAD=_libfaketime(), FAKETIME=FAKE_TIME if faketime is True else faketime,
                           TZ=FAKE_TZ, FAKETIME_DONT_FAKE_MONOTONIC='1')
            # A sanitizer build wants its runtime first (libfaketime is harmless
            # before it), and its leak check at exit aborts in glibc's futex
            # code under libfaketime: leaks are checked in the runs without it.
            run_env['ASAN_OPTIONS'] = ':'.join(
                filter(None, [run_env.get('ASAN_OPTIONS'), 'verify_asan_link_order=0', 'detect_leaks=0']))
        run_env.update(extra_env)
        out, err = (subprocess.DEVNULL if f is CLOSED else f for f in self._streams.values())
        closed = [fd for fd, f in enumerate(self._streams.values(), 1) if f is CLOSED]

        def child():
            _die_with_parent()
            for fd in closed:
                os.close(fd)
        command = self._command or [os.path.join('.', binary)]
        self.process = subprocess.Popen(command + self.args, cwd=self._cwd or build_dir(), env=run_env,
                                        stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                        preexec_fn=child)

    def _start_window_manager(self):
        """evilwm (Debian's package): small, and it honours the request for
        full screen. Xvfb has only its built-in font."""
        self.window_manager = subprocess.Popen(['evilwm', '-fn', 'fixed'], env=self._x_env(),
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                               preexec_fn=_die_with_parent)
        _xlib()
        from Xlib import X
        root = self._display().screen().root
        check = self._display().intern_atom('_NET_SUPPORTING_WM_CHECK')
        self._until('the window manager', lambda: root.get_full_property(check, X.AnyPropertyType),
                    DEFAULT_TIMEOUT)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.cleanup()

    # -- waiting --

    def _until(self, what, check, timeout):
        """Polls check() until it gives something true; fails at the timeout
        or, once the program is started, when it ends."""
        deadline = time.monotonic() + timeout
        while True:
            result = check()
            if result:
                return result
            if self.process is not None and self.process.poll() is not None:
                self._collect()
                raise HarnessError('%s: the program ended with status %d; stdout %r, stderr %r'
                                   % (what, self.process.returncode, self.stdout, self.stderr))
            if time.monotonic() > deadline:
                raise HarnessError('%s: timed out after %.1f s' % (what, timeout))
            time.sleep(_POLL)

    def wait_for_frame(self, timeout=DEFAULT_TIMEOUT):
        """Until the program's window is on screen with a frame drawn in it."""
        def shown():
            if not self._find_window():
                return None
            screen = self.screen()
            return screen if screen.colours() != {0} else None
        return self._until('first frame', shown, timeout)

    def wait_for(self, predicate, timeout=DEFAULT_TIMEOUT, what='screen'):
        def check():
            screen = self.screen()
            return screen if predicate(screen) else None
        return self._until(what, check, timeout)

    def wait_for_pixel(self, x, y, colour, timeout=DEFAULT_TIMEOUT):
        return self.wait_for(lambda s: s.pixel(x, y) == colour, timeout,
                             'pixel (%d, %d) colour %d' % (x, y, colour))

    def wait_for_screen(self, expected, what='screen', timeout=DEFAULT_TIMEOUT):
        """Until the screen equals the expected one; on time-out the error
        says how many pixels still differ."""
        try:
            return self.wait_for(lambda s: s == expected, timeout, what)
        except HarnessError:
            differing = sum(1 for a, b in zip(self.screen().rgb, expected.rgb) if a != b)
            raise HarnessError('%s: %d pixels differ from the expected screen' % (what, differing)) from None

    def wait_for_change(self, before, timeout=DEFAULT_TIMEOUT):
        return self.wait_for(lambda s: s != before, timeout, 'screen change')

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """The exit status once the program has ended."""
        try:
            status = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise HarnessError('the program did not end within %.1f s' % timeout) from None
        self._collect()
        return status

    # -- input --

    def key(self, *names, delay_ms=30):
        self._xdotool('key', '--delay', str(delay_ms), *names)

    def type(self, text, delay_ms=30):
        self._xdotool('type', '--delay', str(delay_ms), '--', text)

    def click(self, x, y):
        self._xdotool('mousemove', str(x), str(y), 'click', '1')

    def _xdotool(self, *args):
        self._need_display()
        subprocess.run(['xdotool'] + list(args), env=self._x_env(), check=True,
                       stdout=subprocess.DEVNULL)

    def close_window(self):
        """Asks the window to close as a window manager does (WM_DELETE_WINDOW)."""
        _xlib()
        from Xlib import X
        from Xlib.protocol import event
        window = self._find_window()
        if not window:
            raise HarnessError('no window to close')
        d = self._display()
        protocols = d.intern_atom('WM_PROTOCOLS')
        delete = d.intern_atom('WM_DELETE_WINDOW')
        if delete not in (window.get_wm_protocols() or []):
            raise HarnessError('the window does not take WM_DELETE_WINDOW')
        message = event.ClientMessage(window=window, client_type=protocols,
                                      data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=0)
        d.flush()

    def terminate(self):
        self.process.send_signal(signal.SIGTERM)

    def on_window(self, command):
        """xdotool's window command (windowclose destroys the window,
        windowkill cuts the program's X connection) on the program's window."""
        window = self._find_window()
        if not window:
            raise HarnessError('no window')
        self._xdotool(command, str(window.id))

    def resize_screen(self, width, height):
        """Changes the X screen's size as xrandr does: the output's one CRTC
        off, the screen resized, a mode of the new size made and set."""
        from Xlib.ext import randr
        d = self._display()
        root = d.screen().root
        res = root.xrandr_get_screen_resources()._data
        crtc, output = res['crtcs'][0], res['outputs'][0]
        d.xrandr_set_crtc_config(crtc, res['config_timestamp'], 0, 0, 0, randr.Rotate_0, [])
        root.xrandr_set_screen_size(width, height, width * 254 // 960, height * 254 // 960)
        known = [m['id'] for m in res['modes'] if (m['width'], m['height']) == (width, height)]
        if known:
            mode = known[0]
        else:
            name = 'test-%dx%d' % (width, height)
            mode = root.xrandr_create_mode(dict(
                id=0, width=width, height=height, dot_clock=0, h_sync_start=width, h_sync_end=width, h_total=width,
                h_skew=0, v_sync_start=height, v_sync_end=height, v_total=height, name_length=len(name), flags=0),
                name).mode
            d.xrandr_add_output_mode(output, mode)
        res = root.xrandr_get_screen_resources()._data
        d.xrandr_set_crtc_config(crtc, res['config_timestamp'], 0, 0, mode, randr.Rotate_0, [output])
        d.sync()

    def kill_display(self):
        self.xvfb.process.kill()
        self.xvfb.process.wait()

    # -- the screen --

    def screen(self):
        self._need_display()
        dump = subprocess.run(['xwd', '-root', '-silent'], env=self._x_env(), check=True,
                              stdout=subprocess.PIPE).stdout
        return parse_xwd(dump)

    def pixel(self, x, y):
        return self.screen().pixel(x, y)

    def window_geometry(self):
        window = self._find_window()
        if not window:
            raise HarnessError('no window')
        g = window.get_geometry()
        origin = window.translate_coords(self._display().screen().root, 0, 0)
        return (-origin.x, -origin.y, g.width, g.height)

    # -- X plumbing --

    def _need_display(self):
        if not self.xvfb:
            raise HarnessError('the program runs without a display')

    def _x_env(self):
        return dict(os.environ, DISPLAY=self.xvfb.display)

    def _display(self):
        if self._x is None:
            self._x = _xlib().display.Display(self.xvfb.display)
        return self._x

    def _find_window(self):
        """The program's viewable top-level window (the one SDL keeps), also
        inside a window manager's frame."""
        _xlib()
        from Xlib import X, error
        d = self._display()
        pid_atom = d.intern_atom('_NET_WM_PID')
        try:
            tops = d.screen().root.query_tree().children
            if self.window_manager:
                tops = [w for top in tops for w in [top] + list(top.query_tree().children)]
            for w in tops:
                pid = w.get_full_property(pid_atom, X.AnyPropertyType)
                if not pid or self.process.pid not in pid.value:
                    continue
                if w.get_attributes().map_state == X.IsViewable:
                    return w
        except error.XError:
            pass  # a window went away while we looked
        return None

    # -- the end --

    def _collect(self):
        for name, f in self._streams.items():
            if not hasattr(f, 'read') or f.closed:
                continue
            f.seek(0)
            setattr(self, name, f.read().decode('utf-8', 'replace'))

    def cleanup(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.process:
            self._collect()
        for f in self._streams.values():
            if hasattr(f, 'close'):
                f.close()
        if self._x is not None:
            try:
                self._x.close()
            except Exception:
                pass
            self._x = None
        if self.window_manager:
            self.window_manager.kill()
            self.window_manager.wait()
            self.window_manager = None
        if self.xvfb:
            self.xvfb.stop()
            self.xvfb = None
        self._data_home.cleanup()

    def record_files(self):
        """The paths of the session record files in the program's data home."""
        return sorted(glob.glob(os.path.join(self.data_home, 'curvepark', 'records', '*.csv')))


# Screens larger and smaller than the picture.
SCREENS = [(1024, 768), (800, 600), (640, 400)]
PICTURE_WIDTH, PICTURE_HEIGHT = SCREEN_SIZE
# Scaled down, a cell of an 8x8 grid over the picture must still agree this
# much with the headless screen (blending and dropped rows cost the rest).
ROUGHLY = 0.75
GRID = 8
# Whole factors while they fill this much of the room.
FILL_SHARE = 0.9


def picture_place(width, height, fill=True):
    """Where the whole picture belongs in a window of that size: centred, by
    the largest whole factor that fits where that leaves at least 90 % of
    the room (or always, without fill), else scaled to fill the room."""
    room = min(width / PICTURE_WIDTH, height / PICTURE_HEIGHT)
    factor = int(room)
    if factor >= 1 and (not fill or factor >= FILL_SHARE * room):
        w, h = PICTURE_WIDTH * factor, PICTURE_HEIGHT * factor
    elif width * PICTURE_HEIGHT < height * PICTURE_WIDTH:
        w, h = width, width * PICTURE_HEIGHT // PICTURE_WIDTH
    else:
        w, h = height * PICTURE_WIDTH // PICTURE_HEIGHT, height
    return (width - w) // 2, (height - h) // 2, w, h


def drawn_box(screen, left, top, width, height):
    """(x, y, width, height) of what is not black in that part of the screen."""
    rows = [y for y in range(top, top + height)
            if any(screen.rgb[y * screen.width + left:y * screen.width + left + width])]
    if not rows:
        return None
    xs = [x for x in range(left, left + width)
          if any(screen.rgb[y * screen.width + x] for y in rows)]
    return xs[0], rows[0], xs[-1] - xs[0] + 1, rows[-1] - rows[0] + 1


def picture_fault(screen, window, expected, fill=True):
    """None when the window shows the whole expected picture in its place;
    else what is wrong. The scale is undone: a whole factor exactly, a
    picture scaled by a fraction cell by cell, roughly."""
    left, top, width, height = window
    x, y, w, h = picture_place(width, height, fill)
    x, y = left + x, top + y
    box = drawn_box(screen, left, top, width, height)
    slack = 0 if w % PICTURE_WIDTH == 0 else 1
    if box is None or any(abs(a - b) > slack for a, b in zip(box, (x, y, w, h))):
        return 'the picture is at %s in the window %s, not at %s' % (box, window, (x, y, w, h))
    agree = [[0] * GRID for _ in range(GRID)]
    for row in range(h):
        source = row * PICTURE_HEIGHT // h
        line = screen.rgb[(y + row) * screen.width + x:(y + row) * screen.width + x + w]
        for col, rgb in enumerate(line):
            if rgb == expected.rgb[source * PICTURE_WIDTH + col * PICTURE_WIDTH // w]:
                agree[row * GRID // h][col * GRID // w] += 1
    cell = w * h / GRID / GRID
    worst = min(min(r) for r in agree) / cell
    if worst < (1 if slack == 0 else ROUGHLY) - 1e-9:
        return 'a %dx%d picture agrees with the headless screen only %.0f%% in one part' % (w, h, 100 * worst)
    return None


def wait_for_picture(p, expected, window_size, what, fill=True, timeout=5):
    """Until the program's window has that size and shows the picture."""
    fault = ['not yet looked']

    def shown(screen):
        window = p.window_geometry()
        if window[2:] != window_size:
            fault[0] = 'the window is %s, not of size %s' % (window, window_size)
            return False
        fault[0] = picture_fault(screen, window, expected, fill)
        return fault[0] is None
    try:
        p.wait_for(shown, what=what, timeout=timeout)
    except HarnessError as e:
        raise HarnessError('%s: %s' % (e, fault[0])) from None


def check_screens(test, start, timeout=DEFAULT_TIMEOUT, after=None):
    """On each of SCREENS the program started by start(size) (a Program),
    with the main menu: full screen filled, by whole factors (F8), filled
    again (F8), the window (Alt+Enter), full screen again (Alt+Enter), then
    Esc ends it with status 0; after(p) once each has ended and its X
    server gone."""
    expected = headless_after([])
    for size in SCREENS:
        window = picture_place(min(size[0], PICTURE_WIDTH), min(size[1], PICTURE_HEIGHT))[2:]
        with test.subTest(size=size):
            with start(size) as p:
                p.wait_for_frame(timeout=timeout)
                wait_for_picture(p, expected, size, 'full screen')
                p.key('F8')
                wait_for_picture(p, expected, size, 'full screen by whole factors', fill=False)
                p.key('F8')
                wait_for_picture(p, expected, size, 'full screen filled again')
                p.key('alt+Return')
                wait_for_picture(p, expected, window, 'the window')
                p.key('alt+Return')
                wait_for_picture(p, expected, size, 'full screen again')
                p.key('Escape')
                test.assertEqual(p.wait_exit(timeout=20), 0)
            if after:
                after(p)


def _run_under_xvfb(command, size=SCREEN_SIZE):
    server = Xvfb(size)
    try:
        return subprocess.call(command, env=dict(os.environ, DISPLAY=server.display))
    finally:
        server.stop()


if __name__ == '__main__':
    if len(sys.argv) > 3 and sys.argv[1] == '--xvfb' and sys.argv[2] == '--':
        sys.exit(_run_under_xvfb(sys.argv[3:]))
    if len(sys.argv) > 4 and sys.argv[1] == '--xvfb' and re.fullmatch(r'\d+x\d+', sys.argv[2]) and sys.argv[3] == '--':
        sys.exit(_run_under_xvfb(sys.argv[4:], tuple(int(n) for n in sys.argv[2].split('x'))))
    sys.exit(__doc__)
