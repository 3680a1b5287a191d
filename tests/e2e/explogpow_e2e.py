"""The exponential unit in the real window: a typed base, D, Z through both
summary pages, and the Esc chain back to the end of the program. Each screen
must be the one the program's own logic draws headless, pixel for pixel."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Program, headless_screen  # noqa: E402

# Main menu box 3, then menu item 1: the demonstration of y = a^x.
TO_DEMO = ['Right', 'Right', 'Right', 'Enter', 'Enter']

# (keys sent in the window, the same keys headless, what the screen shows)
STEPS = [
    (['2', 'Return'], ['text:2', 'Enter'], 'the curve for a = 2 and the key prompt'),
    (['d', '0', 'period', '5', 'Return'], ['d', 'text:0.5', 'Enter'], 'a = 0.5 overlaid on the next row'),
    (['z'], ['z'], 'summary page 1'),
    (['Escape'], ['Esc'], 'summary page 2 (Esc only turns the page)'),
    (['space'], ['Space'], 'the rebuilt empty frame and the key prompt'),
]


class ExponentialDemoTest(unittest.TestCase):
    def test_typed_base_overlay_summary_pages_and_the_esc_chain(self):
        with Program(faketime=True) as p:
            p.wait_for_frame()
            p.key('Right', 'Right', 'Right', 'Return', 'Return')
            headless_keys = list(TO_DEMO)
            # Wait 6 is the demonstration's first entry field.
            p.wait_for(lambda s, e=headless_screen(headless_keys, at=6): s == e, what='the demonstration')
            for window_keys, keys, what in STEPS:
                headless_keys += keys
                wait = sum(len(k) - len('text:') if k.startswith('text:') else 1 for k in headless_keys) + 1
                expected = headless_screen(headless_keys, at=wait)
                p.key(*window_keys)
                p.wait_for(lambda s: s == expected, what=what)
            # The demonstration, the unit menu and the main menu in turn.
            p.key('Escape')
            p.wait_for(lambda s, e=headless_screen(headless_keys + ['Esc'], at=wait + 1): s == e,
                       what='the unit menu')
            p.key('Escape', 'Escape')
            self.assertEqual(p.wait_exit(), 0)
            self.assertEqual(p.stdout, '')


if __name__ == '__main__':
    unittest.main()
