"""The quadratic and inverse-function units in the real program, clock frozen.

Under libfaketime the clock stands still at FAKE_EPOCH, the second the
program seeds its problems with when it starts: the test asks the exercises'
draws for the problems of the run, one after another, and types the answers;
each state is compared pixel for pixel with the program's own logic run
headless on the same keys.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Program, headless_after, problems  # noqa: E402

BLUE, RED, YELLOW, WHITE = 1, 4, 14, 15
GRAPH = (50, 84, 219, 228)
RIGHT_MARK = (512, 304, 559, 319)   # "正确！" at cell (19, 32)
REVEAL_LABEL = (32, 352, 127, 367)  # "正确答案为：" at cell (22, 2)


# The run's problems: the basic exercise's, then two of the inverse unit.
RUN = problems('quadratic', 'inverse', 'inverse')


def quadratic_basic_vertex():
    """The vertex of y = a(x+m)^2 + k: (-m, k)."""
    _a, m, k = RUN[0]
    return int(-m), int(k)


def inverse_answer(n):
    """The inverse of the inverse unit's problem n (1, 2), y = log_b x + m,
    as typed: b^(x-m)."""
    b, m = (int(v) for v in RUN[n])
    return '%d^(x-%d)' % (b, m) if m > 0 else '%d^(x+%d)' % (b, -m)


class QuadraticInverseTest(unittest.TestCase):
    def test_basic_exercise_right_then_inverse_problems_revealed_and_right_then_the_esc_chain(self):
        vx, vy = quadratic_basic_vertex()
        answer = inverse_answer(2)
        with Program(faketime=True) as p:
            p.wait_for_frame()

            # Main-menu entry 1, the quadratic unit; its item 1, the basic exercise.
            keys = ['Right', 'Enter', '1']
            p.key('Right', 'Return', '1')
            page = p.wait_for_screen(headless_after(keys), 'the basic exercise')
            self.assertEqual(page.count(RED, GRAPH), 0)

            keys += ['text:%d' % vx, 'Enter', 'text:%d' % vy, 'Enter']
            p.type(str(vx))
            p.key('Return')
            p.type(str(vy))
            p.key('Return')
            screen = p.wait_for_screen(headless_after(keys), 'the vertex answered right')
            self.assertGreater(screen.count(YELLOW, RIGHT_MARK), 0)
            self.assertGreater(screen.count(WHITE, GRAPH), page.count(WHITE, GRAPH))  # the parabola

            # Esc to the unit menu, Esc to the main menu; entry 5 (bottom row, second box).
            keys += ['Esc', 'Esc', 'Down', 'Right', 'Enter']
            p.key('Escape', 'Escape', 'Down', 'Right', 'Return')
            p.wait_for_screen(headless_after(keys), 'the inverse-function problem')

            keys += ['text:1', 'Enter', 'n']
            p.type('1')
            p.key('Return', 'n')
            screen = p.wait_for_screen(headless_after(keys), 'the inverse revealed')
            self.assertGreater(screen.count(YELLOW, REVEAL_LABEL), 0)
            self.assertEqual(screen.count(YELLOW, RIGHT_MARK), 0)
            self.assertGreater(screen.count(RED, GRAPH), 80)  # the mirror line y = x
            self.assertEqual(screen.count(RED), screen.count(RED, GRAPH))
            # The next problem comes from the running sequence: the answer
            # worked out here is right.
            keys += ['Space', 'text:' + answer, 'Enter']
            p.key('space')
            p.type(answer)
            p.key('Return')
            screen = p.wait_for_screen(headless_after(keys), 'the inverse answered right')
            self.assertGreater(screen.count(YELLOW, RIGHT_MARK), 0)

            # Esc to the main menu, Esc ends the program.
            p.key('Escape')
            p.wait_for_screen(headless_after(keys + ['Esc']), 'the main menu again')
            p.key('Escape')
            self.assertEqual(p.wait_exit(), 0)
            self.assertEqual(p.stdout, '')


if __name__ == '__main__':
    unittest.main()
