"""The session record of the real program: the rows of a few answers, the
row of an answer kept when the program is killed right after it, a record
file deleted while the program runs, the clock set back between answers,
the record page at R, and the command line.

Under libfaketime the time of day stands still at FAKE_EPOCH (TZ=UTC), so
the rows are those the program's own logic writes headless for the same
keys but for the seconds each answer took, which the program measures on
the steady clock libfaketime leaves alone; each program has a scratch
XDG_DATA_HOME of its own (the harness's data_home).
"""

import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import FAKE_TIME, Program, build_dir, headless_after, headless_record, problem  # noqa: E402
from harness import _libfaketime as libfaketime  # noqa: E402

BLUE, YELLOW = 1, 14
HEADER = '\ufeff时间,学生,单元,练习,题号,题目,回答,结果,错误类型,提示,用时\r\n'
PUPIL = '王小明, "2班"'
# The record page's title 练习记录 at cell (1, 16): its first glyph's box.
TITLE_BOX = (256, 16, 271, 31)


def answer():
    k, b = problem('slope-intercept')
    return '%gx%+g' % (k, b)


def read_text(path):
    with open(path, encoding='utf-8', newline='') as f:
        return f.read()


def seconds_apart(text):
    """The record's text with each row's 用时 (its last cell) as S: the real
    program times answers on a clock that libfaketime leaves running."""
    return re.sub(r',\d+\r\n', ',S\r\n', text)


def wait_for_rows(p, count, timeout=10.0):
    """The one record file's text once it holds the header and count rows."""
    deadline = time.monotonic() + timeout
    while True:
        files = p.record_files()
        if len(files) == 1:
            text = read_text(files[0])
            if text.count('\r\n') == count + 1:
                return text
        if time.monotonic() > deadline:
            raise AssertionError('no record file with %d rows: %r' % (count, files))
        time.sleep(0.05)


class SessionRecordTest(unittest.TestCase):
    def open_exercise_one(self, p):
        p.wait_for_frame()
        p.key('Return', '1')
        p.wait_for_screen(headless_after(['Enter', '1']), 'exercise one')

    def test_a_few_answers_give_the_rows_the_program_writes_headless(self):
        typed = answer()
        keys = ['Enter', '1', 'text:9', 'Enter', 'y', 'text:' + typed, 'Enter', 'Space', 'text:1', 'Enter', 'n']
        expected = headless_record(keys, pupil=PUPIL)
        self.assertEqual(expected.count('\r\n'), 4)
        with Program(faketime=True, args=['--pupil', PUPIL]) as p:
            self.open_exercise_one(p)
            self.assertEqual(p.record_files(), [])  # made at the first answer, not before
            p.type('9')
            p.key('Return', 'y')
            p.type(typed)
            p.key('Return', 'space')
            p.type('1')
            p.key('Return', 'n')
            text = wait_for_rows(p, 3)
            self.assertEqual(seconds_apart(text), seconds_apart(expected))
            self.assertTrue(text.startswith(HEADER))
            self.assertIn(',"王小明, ""2班""",一次函数,１．已知斜率ｋ、截距ｂ，求直线,1,', text)
            self.assertEqual(os.path.basename(p.record_files()[0]), '2026-12-22_12-00-00.csv')
            p.key('Escape', 'Escape', 'Escape', 'Escape')
            self.assertEqual(p.wait_exit(), 0)
            self.assertEqual(p.stderr, '')
            self.assertEqual(read_text(p.record_files()[0]), text)  # the end added nothing

    def test_sigkill_right_after_an_answer_keeps_its_row(self):
        with Program(faketime=True) as p:
            self.open_exercise_one(p)
            p.type('9')
            p.key('Return')
            # The retry prompt is on the screen: the answer has been judged.
            p.wait_for_screen(headless_after(['Enter', '1', 'text:9', 'Enter']), 'the retry prompt')
            p.process.kill()
            p.process.wait()
            files = p.record_files()
            self.assertEqual(len(files), 1)
            rows = read_text(files[0])[len(HEADER):].split('\r\n')
            self.assertEqual(len(rows), 2)  # one row and the end of the last line
            self.assertRegex(rows[0], r'^2026-12-22 12:00:00,,一次函数,１．已知斜率ｋ、截距ｂ，求直线,1,[^,]+,9,错,,0,\d+$')
            self.assertEqual(rows[1], '')

    def test_r_shows_the_record_page_and_any_key_goes_back(self):
        with Program(faketime=True) as p:
            menu = p.wait_for_frame()
            p.key('r')
            page = p.wait_for(lambda s: s.count(YELLOW, TITLE_BOX) > 0, what='the record page')
            self.assertGreater(page.count(YELLOW, (32, 96, 200, 111)), 0)  # 本次还没有答过题。
            p.key('x')
            p.wait_for_screen(menu, 'the main menu again')
            p.key('Escape')
            self.assertEqual(p.wait_exit(), 0)

    def test_a_folder_that_cannot_be_made_is_said_once_and_the_program_goes_on(self):
        with tempfile.NamedTemporaryFile() as in_the_way:
            with Program(faketime=True, env={'XDG_DATA_HOME': in_the_way.name}) as p:
                self.open_exercise_one(p)
                p.type('9')
                p.key('Return', 'y')
                p.type('8')
                p.key('Return', 'Escape', 'Escape')  # the second wrong answer is revealed
                p.wait_for_screen(headless_after([]), 'the main menu')
                p.key('R')
                p.wait_for(lambda s: s.count(YELLOW, TITLE_BOX) > 0, what='the record page')
                p.key('space', 'Escape')
                self.assertEqual(p.wait_exit(), 0)
                lines = p.stderr.splitlines()
                self.assertEqual(len(lines), 1, p.stderr)
                self.assertTrue(lines[0].startswith('curvepark: the session record is not being saved in %s/curvepark'
                                                    % in_the_way.name), lines[0])
                self.assertIn('Not a directory', lines[0])

    def test_a_deleted_record_file_is_made_again_and_no_later_row_is_lost(self):
        typed = answer()
        with Program(faketime=True) as p:
            self.open_exercise_one(p)
            p.type('9')
            p.key('Return')
            wait_for_rows(p, 1)
            lost = p.record_files()[0]
            os.remove(lost)
            p.key('y')
            p.type(typed)
            p.key('Return', 'space')
            p.type('1')
            p.key('Return')
            text = wait_for_rows(p, 2)
            rows = text[len(HEADER):].split('\r\n')
            self.assertRegex(rows[0], r",'?%s,对,,0,\d+$" % re.escape(typed))
            self.assertRegex(rows[1], r',2,[^,]+,1,错,,0,\d+$')
            p.key('n', 'Escape', 'Escape', 'Escape')
            self.assertEqual(p.wait_exit(), 0)
            lines = p.stderr.splitlines()
            self.assertEqual(len(lines), 1, p.stderr)
            self.assertIn('the session record file %s was moved or deleted' % lost, lines[0])

    def test_a_clock_set_back_between_two_answers_gives_a_time_of_zero_or_more(self):
        with tempfile.NamedTemporaryFile('w') as clock:
            def set_clock(when):
                with open(clock.name, 'w') as f:
                    f.write(when + '\n')
            set_clock(FAKE_TIME)
            env = {'LD_PRELOAD': libfaketime(), 'FAKETIME_TIMESTAMP_FILE': clock.name, 'FAKETIME_NO_CACHE': '1',
                   'FAKETIME_DONT_FAKE_MONOTONIC': '1', 'TZ': 'UTC'}
            with Program(env=env) as p:
                self.open_exercise_one(p)
                p.type('9')
                p.key('Return')
                wait_for_rows(p, 1)
                set_clock('2026-12-22 11:00:00')  # an hour back
                p.key('y')
                p.type('8')
                p.key('Return')
                rows = wait_for_rows(p, 2)[len(HEADER):].split('\r\n')
                p.key('Escape', 'Escape', 'Escape')
                self.assertEqual(p.wait_exit(), 0)
            self.assertTrue(rows[1].startswith('2026-12-22 11:00:00,'), rows[1])
            seconds = rows[1].rsplit(',', 1)[1]
            self.assertRegex(seconds, r'^\d+$')  # a number, not a negative one written as text


class CommandLineTest(unittest.TestCase):
    def run_program(self, *args):
        return subprocess.run([os.path.join('.', 'curvepark')] + list(args), cwd=build_dir(), capture_output=True,
                              text=True, timeout=10, env=dict(os.environ, XDG_DATA_HOME=tempfile.gettempdir()))

    def test_help_lists_the_option_and_bad_options_end_with_status_two(self):
        done = self.run_program('--help')
        self.assertEqual(done.returncode, 0)
        self.assertIn('--pupil NAME', done.stdout)
        for args, says in ((['--pupl'], "unknown option '--pupl'"),
                           (['--pupil', 'x' * 41], 'longer than 40 characters'),
                           (['--pupil'], '--pupil needs a name')):
            done = self.run_program(*args)
            self.assertEqual(done.returncode, 2, args)
            self.assertIn(says, done.stderr)
            self.assertEqual(done.stdout, '')


if __name__ == '__main__':
    unittest.main()
