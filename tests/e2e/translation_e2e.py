"""The graph-translation unit in the real window: the lesson on y = f(x+M) with
each frame of its animation shown for a second, a key typed while the curve
moves, the window closed during a pause, and the combined lesson's final
picture. Each screen must be the one the program's own logic draws
headless, pixel for pixel."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Program, headless_screen  # noqa: E402

BLUE, WHITE = 1, 15

# Main menu box 6, then menu item 1: the lesson on y = f(x+M).
TO_LESSON_WINDOW = ['Down', 'Right', 'Right', 'Return', '1']
TO_LESSON = ['Down', 'Right', 'Right', 'Enter', '1']
TO_ANIMATION = TO_LESSON + ['Enter', 'Enter']
# Headless waits: 6 the rule page, 7 example 1, 8-11 the four frames of its
# animation (one sleep each), 12 the Esc prompt after it.
RULE_PAGE, EXAMPLE_1, FIRST_FRAME, ESC_PROMPT = 6, 7, 8, 12
FRAMES = 4

# The parabola's vertex row, just above the x axis; the vertex columns of the
# frames shifted by 0.5, 1.0 and 1.5 units and of the final curve, 2 units
# (28 pixels) right of the origin.
VERTEX_ROW = 155
FRAME_VERTEX_XS = (141, 148, 155)
FINAL_VERTEX_X = 162


# Menu item 3, the lesson on y = f(x+M)+N: the rule page (wait 6), the
# example's first prompt (7), three sideways frames (8-10), the prompt before
# the upward stage (11), four upward frames (12-15), the last prompt (16).
TO_COMBINED_WINDOW = ['Down', 'Right', 'Right', 'Return', '3']
TO_COMBINED = ['Down', 'Right', 'Right', 'Enter', '3']
COMBINED_END = 16
# In the logarithm lesson's frame (origin at screen (83, 156), 20.6 pixels a
# unit): y = log2(x-2)+2 crosses the x axis at x = 2.25, column 129, and
# not at x = 2, column 124, where it has no value.
CROSSING = (129, 155)
ASYMPTOTE_X, BOTTOM_ROW = 124, 228


class TranslationLessonTest(unittest.TestCase):
    def start_animation(self, p):
        """Into the lesson and on to example 1's animation; returns the moment
        its first frame was seen."""
        p.wait_for_frame()
        p.key(*TO_LESSON_WINDOW)
        p.wait_for(lambda s, e=headless_screen(TO_LESSON, at=RULE_PAGE): s == e, what='the rule page')
        p.key('Return')
        p.wait_for(lambda s, e=headless_screen(TO_LESSON + ['Enter'], at=EXAMPLE_1): s == e, what='example 1')
        first_frame = headless_screen(TO_ANIMATION, at=FIRST_FRAME)
        p.key('Return')
        p.wait_for(lambda s: s == first_frame, what='the first frame')
        return time.monotonic()

    def test_each_frame_shows_then_the_final_curve_and_esc_leaves_the_lesson(self):
        # Made before the animation starts: a frame stays only a second.
        later_frames = [headless_screen(TO_ANIMATION, at=n) for n in range(FIRST_FRAME + 1, FIRST_FRAME + FRAMES)]
        final = headless_screen(TO_ANIMATION, at=ESC_PROMPT)
        unit_menu = headless_screen(TO_ANIMATION + ['Esc'], at=ESC_PROMPT + 1)
        with Program(faketime=True) as p:
            first_seen = self.start_animation(p)
            for n, expected in enumerate(later_frames, start=2):
                p.wait_for(lambda s, e=expected: s == e, timeout=3, what='frame %d' % n)
            after = p.wait_for(lambda s: s == final, what='the final curve and the Esc prompt')
            self.assertGreaterEqual(time.monotonic() - first_seen, FRAMES - 1 - 0.5,
                                    'the frames did not stay a second each')
            self.assertEqual(after.pixel(FINAL_VERTEX_X, VERTEX_ROW), WHITE)
            self.assertEqual([after.pixel(x, VERTEX_ROW) for x in FRAME_VERTEX_XS], [BLUE] * 3)

            # Esc after example 1: the unit menu, example 2 not shown.
            p.key('Escape')
            p.wait_for(lambda s: s == unit_menu, what='the unit menu')
            p.key('Escape', 'Escape')
            self.assertEqual(p.wait_exit(), 0)
            self.assertEqual(p.stdout, '')

    def test_key_typed_during_the_animation_answers_the_next_prompt(self):
        example_2 = headless_screen(TO_ANIMATION + ['~x'], at=ESC_PROMPT)
        with Program(faketime=True) as p:
            self.start_animation(p)
            p.key('x')  # while the parabola moves: it waits, then goes on past the Esc prompt
            p.wait_for(lambda s: s == example_2, timeout=FRAMES + 5, what='example 2 without another key')
            p.close_window()
            self.assertEqual(p.wait_exit(), 0)

    def test_closing_the_window_during_the_animation_ends_the_program(self):
        with Program(faketime=True) as p:
            first_seen = self.start_animation(p)
            p.close_window()
            self.assertEqual(p.wait_exit(), 0)
            self.assertLess(time.monotonic() - first_seen, FRAMES - 1,
                            'the animation ran on after the window was closed')


class CombinedLessonTest(unittest.TestCase):
    def test_the_final_picture_is_the_headless_one_with_the_curve_moved_two_and_two(self):
        final = headless_screen(TO_COMBINED + ['Enter'] * 3, at=COMBINED_END)
        with Program(faketime=True) as p:
            p.wait_for_frame()
            p.key(*TO_COMBINED_WINDOW)
            p.key('Return', 'Return', 'Return')  # typed ahead: each prompt takes one in turn
            shown = p.wait_for(lambda s: s == final, timeout=15, what='the combined lesson at its end')
            self.assertTrue(any(shown.pixel(CROSSING[0] + d, CROSSING[1]) == WHITE for d in (-1, 0, 1)))
            # The final curve runs down beside its asymptote to the frame's edge.
            self.assertTrue(any(shown.pixel(ASYMPTOTE_X + d, BOTTOM_ROW) == WHITE for d in (0, 1, 2)))
            p.key('Escape', 'Escape', 'Escape')
            self.assertEqual(p.wait_exit(), 0)


if __name__ == '__main__':
    unittest.main()
