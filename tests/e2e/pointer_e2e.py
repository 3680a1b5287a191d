"""The mouse in the real program's window: a click on a main-menu box opens
that unit, a click on a unit-menu item opens it, a click on the end box ends
the program; the screens are the headless run's for the same taps. On a
screen of another size the click lands on the picture's pixel under it."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Program, headless_screen, picture_place, wait_for_picture  # noqa: E402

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

    def test_a_click_lands_on_the_pixel_under_it_wherever_the_picture_is(self):
        main_menu = headless_screen()
        unit_menu = headless_screen([tap(QUADRATIC_BOX)], at=2)
        # Filled, centred at 1:1 by whole factors (F8), twice the size, scaled down.
        for size, fill in [((1024, 768), True), ((1024, 768), False), ((1280, 960), True), ((640, 400), True)]:
            with self.subTest(screen=size, fill=fill), Program(faketime=True, screen=size) as p:
                p.wait_for_frame()
                if not fill:
                    p.key('F8')
                wait_for_picture(p, main_menu, size, 'the main menu', fill=fill)
                x, y, width, height = picture_place(*size, fill=fill)
                p.click(x + QUADRATIC_BOX[0] * width // 640, y + QUADRATIC_BOX[1] * height // 480)
                wait_for_picture(p, unit_menu, size, "the quadratic unit's menu", fill=fill)
                # Beside the picture a click does nothing.
                if x > 0:
                    p.click(x // 2, size[1] // 2)
                    p.key('Escape')
                    wait_for_picture(p, main_menu, size, 'the main menu after Esc', fill=fill)
                p.close_window()
                self.assertEqual(p.wait_exit(), 0)


if __name__ == '__main__':
    unittest.main()
