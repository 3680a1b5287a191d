"""Installation: the installed program runs from anywhere through its launcher,
and the Debian package installs, starts and removes cleanly."""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import Program, headless_screen  # noqa: E402

BUILD = harness.build_dir()


def run(*command, **kwargs):
    done = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if done.returncode != 0:
        raise AssertionError('%s ended with %d:\n%s%s' % (' '.join(command), done.returncode, done.stdout, done.stderr))
    return done


class InstalledProgram:
    """Runs an installed launcher with an empty folder as the current directory
    (and as the harness's build folder), so nothing is found by accident."""

    def __init__(self, launcher, **program):
        self.launcher = launcher
        self.program_args = program
        self.empty = tempfile.mkdtemp(prefix='curvepark-cwd-')

    def __enter__(self):
        self.saved = os.environ.get('CURVEPARK_BUILD')
        os.environ['CURVEPARK_BUILD'] = self.empty
        self.program = Program(binary=self.launcher, **self.program_args)
        return self.program

    def __exit__(self, *exc):
        self.program.cleanup()
        if self.saved is None:
            os.environ.pop('CURVEPARK_BUILD', None)
        else:
            os.environ['CURVEPARK_BUILD'] = self.saved
        shutil.rmtree(self.empty, ignore_errors=True)


class PackageTest(unittest.TestCase):
    def check_runs(self, launcher):
        expected = headless_screen()  # the main menu, drawn headless in the build folder
        with InstalledProgram(launcher) as p:
            screen = p.wait_for_frame()
            p.wait_for(lambda s: s.colours(harness_title_rect()) == expected.colours(harness_title_rect()))
            self.assertGreater(screen.count(14, harness_title_rect()), 0, 'the title is drawn from cclib')
            p.key('Escape')
            self.assertEqual(p.wait_exit(), 0)
            self.assertEqual(p.stderr, '', 'no warning about the font file')

    def test_install_tree_runs_from_anywhere(self):
        prefix = tempfile.mkdtemp(prefix='curvepark-install-')
        try:
            run('cmake', '--install', BUILD, '--prefix', prefix)
            for path in ['bin/curvepark', 'lib/curvepark/curvepark', 'lib/curvepark/cclib',
                         'share/applications/curvepark.desktop',
                         'share/icons/hicolor/48x48/apps/curvepark.png',
                         'share/icons/hicolor/128x128/apps/curvepark.png']:
                self.assertTrue(os.path.exists(os.path.join(prefix, path)), path)
            desktop = open(os.path.join(prefix, 'share/applications/curvepark.desktop'), encoding='utf-8').read()
            self.assertIn('Name[zh_CN]=曲线奇遇乐园', desktop)
            self.assertIn('Categories=Education;', desktop)
            if shutil.which('desktop-file-validate'):
                run('desktop-file-validate', os.path.join(prefix, 'share/applications/curvepark.desktop'))
            self.check_runs(os.path.join(prefix, 'bin', 'curvepark'))
        finally:
            shutil.rmtree(prefix, ignore_errors=True)

    def test_a_relative_records_folder_is_taken_from_where_the_launcher_was_started(self):
        prefix = tempfile.mkdtemp(prefix='curvepark-install-')
        try:
            run('cmake', '--install', BUILD, '--prefix', prefix)
            launcher = os.path.join(prefix, 'bin', 'curvepark')
            for how in ({'args': ['--pupil', '--records', '--records', '班/records']},
                        {'args': ['--records=班/records']},
                        {'env': {'CURVEPARK_RECORDS': '班/records'}}):
                with self.subTest(**how), InstalledProgram(launcher, **how) as p:
                    menu = p.wait_for_frame()
                    p.key('Return', '1')
                    p.wait_for_change(menu)
                    p.type('9')
                    p.key('Return')
                    folder = os.path.join(os.environ['CURVEPARK_BUILD'], '班', 'records')
                    p._until('the record file', lambda: glob.glob(os.path.join(folder, '*.csv')), 10)
                    p.key('Escape', 'Escape', 'Escape', 'Escape')
                    self.assertEqual(p.wait_exit(), 0)
                    self.assertEqual(p.record_files(), [])  # not in the usual folder
        finally:
            shutil.rmtree(prefix, ignore_errors=True)

    @unittest.skipUnless(os.geteuid() == 0, 'installing a package needs root')
    def test_debian_package_installs_runs_and_removes(self):
        out = tempfile.mkdtemp(prefix='curvepark-deb-')
        try:
            run('cpack', '-G', 'DEB', '-B', out, cwd=BUILD)
            debs = glob.glob(os.path.join(out, 'curvepark_*.deb'))
            self.assertEqual(len(debs), 1, debs)
            depends = run('dpkg-deb', '--field', debs[0], 'Depends').stdout
            self.assertIn('libsdl2-2.0-0', depends)
            contents = run('dpkg-deb', '--contents', debs[0]).stdout
            for path in ['./usr/bin/curvepark', './usr/lib/curvepark/curvepark', './usr/lib/curvepark/cclib',
                         './usr/share/applications/curvepark.desktop']:
                self.assertIn(path, contents)
            env = dict(os.environ, DEBIAN_FRONTEND='noninteractive')
            run('apt-get', 'install', '-y', '-q', '-o', 'DPkg::Lock::Timeout=40', debs[0], env=env)
            try:
                self.check_runs('/usr/bin/curvepark')
            finally:
                run('apt-get', 'remove', '-y', '-q', '-o', 'DPkg::Lock::Timeout=40', 'curvepark', env=env)
            self.assertFalse(os.path.exists('/usr/lib/curvepark/curvepark'))
        finally:
            shutil.rmtree(out, ignore_errors=True)


def harness_title_rect():
    return (273, 1, 368, 16)  # the six characters of the title strip's text


if __name__ == '__main__':
    unittest.main()
