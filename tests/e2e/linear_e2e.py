"""The linear unit's exercise one in the real program, clock frozen.

Under libfaketime the clock stands still at FAKE_EPOCH, so the program seeds
with that second: the test asks the exercise's draw for that clock's k and
b and types the line. Each state is compared pixel for pixel with
the program's own logic run headless on the same keys; the marks are also
checked against the glyphs of cclib and the line against its equation.
"""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import FAKE_EPOCH, Program, build_dir, headless_after, problem  # noqa: E402

BLUE, YELLOW, WHITE = 1, 14, 15
GRAPH = (50, 84, 219, 228)  # the graph viewport on 640x480


def slope_and_intercept():
    """Exercise one's k and b."""
    k, b = problem('slope-intercept')
    return k, b



def teaching_row_y(row):
    """The pixel row where a teaching row's cells start: from the hint key's
    row 24 on, each row a pixel further down than the one above, up to 3."""
    return 16 * row + min(max(row - 23, 0), 3)


def glyph_ink(text, row, col, top=None):
    """Screen pixels of the text's ink drawn from text cell (row, col), or
    from pixel row top, read from cclib."""
    ink = []
    with open(os.path.join(build_dir(), 'cclib'), 'rb') as font:
        data = text.encode('gb2312')
        for i in range(0, len(data), 2):
            zone, position = data[i] - 0xA0, data[i + 1] - 0xA0
            font.seek(((zone - 1) * 94 + position - 1) * 32)
            glyph = font.read(32)
            left = 16 * (col + i // 2)
            y = 16 * row if top is None else top
            ink += [(left + c, y + r) for r in range(16) for c in range(16)
                    if glyph[2 * r + c // 8] & (0x80 >> (c % 8))]
    return ink


def line_points(k, b):
    """Screen points of y = kx + b in the graph, away from the axes and its edges."""
    left, top, right, bottom = GRAPH
    w, h = right - left, bottom - top
    ox, oy = w // 2, h // 2
    points = []
    for px in range(1, w - 1):
        if abs(px - ox) < 6:
            continue
        py = int(oy - h * (k * (px + 0.5 - ox) * 10.0 / h + b) / 10.0)  # as many pixels a unit across as up
        if 2 <= py <= h - 2 and abs(py - oy) >= 6:
            points.append((left + px, top + py))
    return points


class LinearTest(unittest.TestCase):
    def assert_text(self, screen, text, row, col, colour, top=None):
        ink = glyph_ink(text, row, col, top)
        self.assertTrue(ink)
        wrong = [xy for xy in ink if screen.pixel(*xy) != colour]
        self.assertEqual(wrong, [], '%s at cell (%d, %d)' % (text, row, col))

    def assert_line(self, screen, k, b):
        points = line_points(k, b)
        self.assertGreater(len(points), 10)
        missing = [(x, y) for x, y in points if WHITE not in {screen.pixel(x, y + d) for d in range(-2, 3)}]
        self.assertEqual(missing, [], 'y = %gx + %g' % (k, b))

    def open_exercise_one(self, p):
        p.wait_for_frame()
        keys = ['Enter', '1']  # main-menu box 0, the linear unit; its item 1
        p.key('Return', '1')
        page = p.wait_for_screen(headless_after(keys), 'exercise one')
        self.assertEqual(page.count(YELLOW, (512, 304, 559, 319)), 0)
        return keys

    def leave(self, p, keys):
        """Esc to the unit menu, Esc to the main menu, Esc ends the program."""
        p.key('Escape')
        p.wait_for_screen(headless_after(keys + ['Esc']), 'the unit menu again')
        p.key('Escape', 'Escape')
        self.assertEqual(p.wait_exit(), 0)
        self.assertEqual(p.stdout, '')

    def test_right_answer_counts_and_the_line_is_drawn_then_the_esc_chain_ends(self):
        k, b = slope_and_intercept()
        answer = '%gx%+g' % (k, b)
        with Program(faketime=True) as p:
            keys = self.open_exercise_one(p)
            keys += ['text:' + answer, 'Enter']
            p.type(answer)
            p.key('Return')
            screen = p.wait_for_screen(headless_after(keys), 'the line answered right')
            self.assert_text(screen, '正确！', 19, 32, YELLOW)
            self.assert_text(screen, 'ＥＳＣ返回，其它键继续！', 24, 28, YELLOW)
            self.assert_line(screen, k, b)
            self.leave(p, keys)

    def test_line_typed_as_a_fraction_with_a_slip_mended_by_backspace_is_right(self):
        k, b = slope_and_intercept()
        answer = '(%dx%+d)/2' % (2 * k, 2 * b)  # (-5x+7)/2 for y = -2.5x + 3.5
        with Program(faketime=True) as p:
            keys = self.open_exercise_one(p)
            keys += ['text:' + answer + '9', 'Backspace', 'Enter']
            p.type(answer + '9')
            p.key('BackSpace', 'Return')
            screen = p.wait_for_screen(headless_after(keys), 'the fraction answered right')
            self.assert_text(screen, '正确！', 19, 32, YELLOW)
            self.assertEqual(screen.count(YELLOW, (496, 336, 636, 351)), 0)  # no retry prompt
            self.assert_line(screen, k, b)
            self.leave(p, keys)

    def test_wrong_answer_declined_reveals_the_line(self):
        k, b = slope_and_intercept()
        with Program(faketime=True) as p:
            keys = self.open_exercise_one(p)
            keys += ['text:9x', 'Enter']
            p.type('9x')
            p.key('Return')
            screen = p.wait_for_screen(headless_after(keys), 'the retry prompt')
            self.assert_text(screen, '改正吗？ｙ／ｎ', 21, 31, YELLOW)
            keys.append('n')
            p.key('n')
            screen = p.wait_for_screen(headless_after(keys), 'the answer revealed')
            self.assert_text(screen, '正确答案为：', 22, 2, YELLOW)
            self.assertTrue(screen.only(BLUE, (496, 336, 636, 351)))  # the prompt is gone
            self.assert_line(screen, k, b)
            self.leave(p, keys)

    def test_a_known_mistake_is_named_then_hinted_then_answered_right(self):
        k, b = slope_and_intercept()
        MESSAGE_ROW, HINT_ROW = 25, 26
        with Program(faketime=True) as p:
            keys = self.open_exercise_one(p)
            self.assertNotEqual(k, 0)
            slip = '%gx%+g' % (-k, b)  # the sign of k lost
            keys += ['text:' + slip, 'Enter']
            p.type(slip)
            p.key('Return')
            screen = p.wait_for_screen(headless_after(keys), 'the mistake named')
            self.assert_text(screen, '斜率ｋ的符号错了', MESSAGE_ROW, 2, YELLOW, teaching_row_y(MESSAGE_ROW))
            keys += ['y', 'h']
            p.key('y', 'h')
            screen = p.wait_for_screen(headless_after(keys), 'the first hint')
            self.assert_text(screen, '直线的斜截式：', HINT_ROW, 2, 11, teaching_row_y(HINT_ROW))
            right = '%gx%+g' % (k, b)
            keys += ['text:' + right, 'Enter']
            p.type(right)
            p.key('Return')
            screen = p.wait_for_screen(headless_after(keys), 'the second try right')
            self.assert_text(screen, '正确！', 19, 32, YELLOW)
            self.assert_line(screen, k, b)
            self.leave(p, keys)

    def test_a_right_answer_after_swapping_k_and_b_shows_no_diagnosis(self):
        MESSAGE_ROW = 25
        message_cells = (32, teaching_row_y(MESSAGE_ROW), 16 * 38 - 1, teaching_row_y(MESSAGE_ROW) + 15)
        # The first frozen second from FAKE_EPOCH whose k and b differ.
        clock = next(c for c in range(FAKE_EPOCH, FAKE_EPOCH + 100)
                     if len(set(problem('slope-intercept', clock=c))) == 2)
        k, b = problem('slope-intercept', clock=clock)
        with Program(faketime=time.strftime('%Y-%m-%d %H:%M:%S', time.gmtime(clock))) as p:
            p.wait_for_frame()
            keys = ['Enter', '1']
            p.key('Return', '1')
            swapped = '%gx%+g' % (b, k)
            keys += ['text:' + swapped, 'Enter']
            p.type(swapped)
            p.key('Return')
            screen = p.wait_for_screen(headless_after(keys, clock=clock), 'the swap named')
            self.assert_text(screen, 'ｋ和ｂ的位置颠倒了', MESSAGE_ROW, 2, YELLOW, teaching_row_y(MESSAGE_ROW))
            right = '%gx%+g' % (k, b)
            keys += ['y', 'text:' + right, 'Enter']
            p.key('y')
            p.type(right)
            p.key('Return')
            screen = p.wait_for_screen(headless_after(keys, clock=clock), 'the second try right')
            self.assert_text(screen, '正确！', 19, 32, YELLOW)
            self.assertTrue(screen.only(BLUE, message_cells))  # the swap's message is gone
            self.assert_line(screen, k, b)
            p.key('Escape')
            p.wait_for_screen(headless_after(keys + ['Esc'], clock=clock), 'the unit menu again')
            p.key('Escape', 'Escape')
            self.assertEqual(p.wait_exit(), 0)

if __name__ == '__main__':
    unittest.main()
