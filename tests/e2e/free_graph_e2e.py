"""The free graphing page in the real program's window: reached from the
main menu's ninth choice by keys and by a click, two curves drawn as the
headless program draws them, a malformed formula refused with two bells,
Esc back to the main menu."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Program, headless_after, headless_screen  # noqa: E402

RED = 4
FREE_GRAPH_CHOICE = (560, 450)  # inside the ninth choice's box, below the end box
HIGHLIGHT_LEFT = (486 + 3, 430)  # on the left edge of its red highlight


class FreeGraphTest(unittest.TestCase):
    def test_keys_reach_the_page_two_curves_are_drawn_and_a_malformed_text_is_refused(self):
        keys = ['Down', 'Down', 'Right']
        with Program(faketime=True) as p:
            p.wait_for_frame()
            p.key('Down', 'Down', 'Right')
            screen = p.wait_for(lambda s: s == headless_after(keys), what='the ninth choice highlighted')
            self.assertEqual(screen.pixel(*HIGHLIGHT_LEFT), RED)
            p.key('Return')
            keys.append('Enter')
            p.wait_for(lambda s: s == headless_after(keys), what='the free graphing page')
            for formula in ['x^2-3', '2^x']:
                p.type(formula)
                p.key('Return')
                keys += ['text:' + formula, 'Enter']
            p.wait_for(lambda s: s == headless_after(keys), what='two curves')
            p.type('2x+')
            p.key('Return')
            keys += ['text:2x+', 'Enter']
            p.wait_for(lambda s: s == headless_after(keys), what='the malformed formula refused')
            p.key('Escape')
            keys.append('Esc')
            p.wait_for(lambda s: s == headless_after(keys), what='the main menu again')
            p.key('Escape')
            self.assertEqual(p.wait_exit(), 0)
            self.assertEqual(p.stdout, '\a\n\a\n')

    def test_a_click_on_the_ninth_choice_opens_the_page(self):
        page = headless_screen(['Down', 'Down', 'Right', 'Enter'], at=5)
        with Program(faketime=True) as p:
            p.wait_for_frame()
            p.click(*FREE_GRAPH_CHOICE)
            p.wait_for(lambda s: s == page, what='the free graphing page')
            p.key('Escape', 'Escape')
            self.assertEqual(p.wait_exit(), 0)


if __name__ == '__main__':
    unittest.main()
