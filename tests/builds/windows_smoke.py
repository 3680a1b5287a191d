"""The Windows program (scripts/build-windows.sh) under wine on a private
X server: the main menu as the program's own logic draws it (the Linux
window shows the same, tests/e2e), an answer judged and its row written to
%APPDATA%\\curvepark\\records with a Chinese pupil's name, or to the folder
--records names; full screen filled or by whole factors (F8) and the
window of Alt+Enter on three screen sizes; the installer and the
uninstaller (silent, /S); a broken font and a records folder that cannot
be made, said on standard error; and the
ways it ends: Esc, closing the window, Alt+F4, each with status 0, and the
end of the session (a log-off), each with the rows kept.

    python3 tests/builds/windows_smoke.py
with WINEPREFIX set to a prefix of the build folder's (scripts/test-windows.sh
makes it) and CURVEPARK_BUILD to a Linux build with the screenshot tool.
"""

import glob
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '..', 'e2e'))
from harness import Program, check_screens, headless_screen  # noqa: E402

BUILT = os.path.join(here, '..', '..', 'build-windows')
EXE = os.path.join(BUILT, 'stage', 'curvepark', 'curvepark.exe')
SETUP = os.path.join(BUILT, 'curvepark-setup.exe')
PUPIL = '王小明'
# Wine's first start of a program in a prefix takes a few seconds.
START_TIMEOUT = 60.0


def prefix():
    return os.environ['WINEPREFIX']


def user_folder():
    return os.path.join(prefix(), 'drive_c', 'users', os.environ.get('USER') or pwd.getpwuid(os.getuid()).pw_name)


def wine_quietly(*command):
    """A Windows program run to its end, and wine's registry written out."""
    subprocess.run(['wine'] + list(command), check=True, timeout=60, stderr=subprocess.DEVNULL)
    subprocess.run(['wineserver', '--wait'], check=True, timeout=60)


def records_folders():
    return glob.glob(os.path.join(prefix(), 'drive_c', 'users', '*', 'AppData', 'Roaming', 'curvepark', 'records'))


def record_files():
    return sorted(f for folder in records_folders() for f in glob.glob(os.path.join(folder, '*.csv')))


def read_text(path):
    with open(path, encoding='utf-8', newline='') as f:
        return f.read()


def settled(p, before, what):
    """The screen once it differs from before and has stayed the same for
    half a second (wine draws a frame in more than one piece)."""
    screen = p.wait_for_change(before)
    while True:
        time.sleep(0.5)
        now = p.screen()
        if now == screen:
            return now
        screen = now


def rows_in(files, count):
    """The one record file's text once it holds the header and count rows."""
    deadline = time.monotonic() + 10.0
    while True:
        found = files()
        if len(found) == 1:
            text = read_text(found[0])
            if text.count('\r\n') == count + 1:
                return text
        if time.monotonic() > deadline:
            raise AssertionError('no record file with %d rows: %r' % (count, found))
        time.sleep(0.1)


def end_wine_server():
    """Wine's server outlives the programs for a while and keeps the last X
    screen's size for the next one: each test starts with a server of its own."""
    subprocess.run(['wineserver', '--kill'], check=False, stderr=subprocess.DEVNULL)
    subprocess.run(['wineserver', '--wait'], check=False, stderr=subprocess.DEVNULL)


class WineTest(unittest.TestCase):
    def setUp(self):
        end_wine_server()
        for folder in records_folders():
            shutil.rmtree(folder)
        # Started elsewhere than its folder: the font comes from beside the program.
        self.elsewhere = tempfile.TemporaryDirectory(prefix='curvepark-wine-cwd-')

    def tearDown(self):
        self.elsewhere.cleanup()

    def start(self, *args, exe=EXE):
        return Program(command=['wine', os.path.abspath(exe)], args=args, cwd=self.elsewhere.name,
                       env={'WINEDEBUG': '-all'})

    def answer_one(self, p, files=record_files, pupil=PUPIL):
        """From the main menu: the first exercise of the first unit and a wrong
        answer typed; the record file's text with its row."""
        menu = p.wait_for_screen(headless_screen(pupil=pupil), 'the main menu', timeout=START_TIMEOUT)
        p.key('Return', '1')
        exercise = settled(p, menu, 'exercise one')
        p.type('9')
        p.key('Return')
        settled(p, exercise, 'the verdict')
        return rows_in(files, 1)

    def test_menu_answer_record_and_esc(self):
        with self.start('--pupil', PUPIL) as p:
            p.wait_for_frame(timeout=START_TIMEOUT)
            text = self.answer_one(p)
            self.assertTrue(text.startswith('\ufeff时间,学生,单元,练习,'), text)
            row = text.split('\r\n')[1]
            self.assertIn(',' + PUPIL + ',一次函数,', row)
            self.assertIn(',9,错,', row)
            p.key('Escape', 'Escape', 'Escape', 'Escape')
            self.assertEqual(p.wait_exit(timeout=20), 0)
        self.assertEqual(len(record_files()), 1)

    def test_closing_the_window_alt_f4_and_the_end_of_the_session_keep_the_rows(self):
        for how in ('close', 'alt+F4', 'log-off'):
            with self.subTest(how=how):
                for folder in records_folders():
                    shutil.rmtree(folder)
                with self.start('--pupil', PUPIL) as p:
                    p.wait_for_frame(timeout=START_TIMEOUT)
                    self.answer_one(p)
                    if how == 'close':
                        p.close_window()
                    elif how == 'log-off':
                        # What Windows sends at a log-off: the session's end
                        # to every window, then the process's end.
                        subprocess.run(['wineboot', '--end-session'], check=True, timeout=30, stderr=subprocess.DEVNULL)
                    else:
                        p.key(how)
                    status = p.wait_exit(timeout=20)
                    if how != 'log-off':
                        self.assertEqual(status, 0)
                self.assertEqual(rows_in(record_files, 1).count(PUPIL), 1)

    def test_records_go_to_the_folder_given_on_the_command_line(self):
        folder = os.path.join(self.elsewhere.name, '共享', 'records')
        in_windows = 'Z:' + folder.replace('/', '\\')

        def files():
            return sorted(glob.glob(os.path.join(folder, '*.csv')))
        with self.start('--records', in_windows) as p:
            p.wait_for_frame(timeout=START_TIMEOUT)
            self.assertIn(',9,错,', self.answer_one(p, files, pupil=''))
            p.key('Escape', 'Escape', 'Escape', 'Escape')
            self.assertEqual(p.wait_exit(timeout=20), 0)
        self.assertEqual(record_files(), [])  # nothing in %APPDATA%

    def test_installer_installs_for_the_user_and_the_uninstaller_leaves_the_records(self):
        installed = os.path.join(user_folder(), 'AppData', 'Local', 'Programs', 'curvepark')
        entry = os.path.join(user_folder(), 'AppData', 'Roaming', 'Microsoft', 'Windows', 'Start Menu', 'Programs',
                             '曲线奇遇乐园.lnk')
        wine_quietly(os.path.abspath(SETUP), '/S')
        try:
            for name in ('curvepark.exe', 'SDL2.dll', 'cclib', 'curvepark.ico', 'README.txt', 'uninstall.exe'):
                self.assertTrue(os.path.isfile(os.path.join(installed, name)), name)
            self.assertTrue(os.path.isfile(entry))
            with open(os.path.join(prefix(), 'user.reg'), encoding='utf-8', errors='replace') as f:
                registry = f.read()
            # The entry in the list of programs, its name in UTF-16 as the registry keeps it.
            self.assertIn('"DisplayName"="' + ''.join('\\x%x' % ord(c) for c in '曲线奇遇乐园') + '"', registry)
            with self.start('--pupil', PUPIL, exe=os.path.join(installed, 'curvepark.exe')) as p:
                p.wait_for_frame(timeout=START_TIMEOUT)
                self.answer_one(p)
                p.key('Escape', 'Escape', 'Escape', 'Escape')
                self.assertEqual(p.wait_exit(timeout=20), 0)
        finally:
            if os.path.exists(os.path.join(installed, 'uninstall.exe')):
                wine_quietly(os.path.join(installed, 'uninstall.exe'), '/S')
        # The uninstaller runs on as a copy of itself: its end is waited for.
        deadline = time.monotonic() + 20
        while os.path.exists(installed) and time.monotonic() < deadline:
            time.sleep(0.2)
        self.assertFalse(os.path.exists(installed))
        self.assertFalse(os.path.exists(entry))
        self.assertEqual(len(record_files()), 1)  # the pupil's records stay

    def test_full_screen_filled_by_whole_factors_and_a_window_on_each_screen(self):
        check_screens(self, lambda size: Program(command=['wine', os.path.abspath(EXE)], screen=size,
                                                 cwd=self.elsewhere.name, env={'WINEDEBUG': '-all'}),
                      timeout=START_TIMEOUT, after=lambda p: end_wine_server())

    def test_a_broken_font_and_a_records_folder_that_cannot_be_made_are_said_and_it_goes_on(self):
        folder = os.path.join(self.elsewhere.name, 'program')
        os.mkdir(folder)
        for name in ('curvepark.exe', 'SDL2.dll'):
            shutil.copy(os.path.join(os.path.dirname(EXE), name), folder)
        os.mkdir(os.path.join(folder, 'cclib'))  # a folder where the font should be
        open(os.path.join(self.elsewhere.name, 'a-file'), 'w').close()
        records = 'Z:' + os.path.join(self.elsewhere.name, 'a-file', 'records').replace('/', '\\')
        with self.start('--records', records, exe=os.path.join(folder, 'curvepark.exe')) as p:
            menu = p.wait_for_frame(timeout=START_TIMEOUT)
            p.key('Return', '1')
            exercise = settled(p, menu, 'exercise one')
            p.type('9')
            p.key('Return')
            settled(p, exercise, 'the verdict')
            p.key('Escape', 'Escape', 'Escape', 'Escape')
            self.assertEqual(p.wait_exit(timeout=20), 0)
        lines = p.stderr.splitlines()
        self.assertIn('curvepark: font file "cclib": Is a directory; Chinese text is not shown', lines)
        said = [line for line in lines if line.startswith('curvepark: the session record is not being saved in ')]
        self.assertEqual(len(said), 1, p.stderr)
        self.assertIn('a-file\\records', said[0])


if __name__ == '__main__':
    unittest.main(verbosity=2)
