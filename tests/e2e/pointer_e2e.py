"""The mouse in the real program's window: a click on a main-menu box opens
that unit, a click on a unit-menu item opens it, a click on the end box ends
the program; the screens are the headless run's for the same taps."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Program, headless_screen  # noqa: E402

# Inside main-menu box 1 (二次函数) and box 7 (结束); inside item 2 (提高题)
# of a unit menu. Under the 640x480 X server the window's pixels are the
# screen's.
QUADRATIC_BOX = (240, 100)
END_BOX = (600, 250)
SECOND_ITEM = (500, 138)


def tap(point):
    return 'tap:%d,%d' % point


class PointerTest(unittest.TestCase):
    def test_a_click_opens_a_main_menu_box_and_a_unit_menu_item(self):
        main_menu = headless_screen()
        unit_menu = headless_screen([tap(QUADRATIC_BOX)], at=2)
        exercise = headless_screen([tap(QUADRATIC_BOX), tap(SECOND_ITEM)], at=3)
        self.assertFalse(unit_menu == main_menu)
        self.assertFalse(exercise == unit_menu)
        with Program(faketime=True) as p:
            p.wait_for(lambda s: s == main_menu, what='the main menu')
            p.click(*QUADRATIC_BOX)
            p.wait_for(lambda s: s == unit_menu, what="the quadratic unit's menu")
            p.click(*SECOND_ITEM)
            p.wait_for(lambda s: s == exercise, what='the advanced exercise')
            p.close_window()
            self.assertEqual(p.wait_exit(), 0)

    def test_a_click_on_the_end_box_ends_the_program(self):
        with Program(faketime=True) as p:
            p.wait_for(lambda s: s == headless_screen(), what='the main menu')
            p.click(*END_BOX)
            self.assertEqual(p.wait_exit(), 0)
            self.assertEqual(p.stdout, '')


if __name__ == '__main__':
    unittest.main()
