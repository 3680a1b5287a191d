"""The program's window: start without a display, the first frame, the ends."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SCREEN_SIZE, Program, headless_screen  # noqa: E402


class WindowTest(unittest.TestCase):
    def test_no_display_is_a_graphics_start_failure(self):
        with Program(display=False) as p:
            self.assertEqual(p.wait_exit(), 1)
            self.assertEqual(p.stdout, ' Graphics System Error: no display available\n')

    def test_window_shows_the_main_menu_pixel_for_pixel_and_escape_ends_with_status_0(self):
        expected = headless_screen()
        with Program(faketime=True) as p:
            screen = p.wait_for_frame()
            self.assertEqual((screen.width, screen.height), SCREEN_SIZE)
            self.assertEqual(p.window_geometry(), (0, 0) + SCREEN_SIZE)
            self.assertEqual(screen.colours(), expected.colours())
            self.assertTrue(screen == expected, 'the window differs from the headless main menu')
            p.key('Escape')
            self.assertEqual(p.wait_exit(), 0)
            self.assertEqual(p.stdout, '')

    def test_closing_the_window_ends_with_status_0(self):
        with Program() as p:
            p.wait_for_frame()
            p.close_window()
            self.assertEqual(p.wait_exit(), 0)

    def test_sigterm_ends_with_status_0(self):
        with Program() as p:
            p.wait_for_frame()
            p.terminate()
            self.assertEqual(p.wait_exit(), 0)


if __name__ == '__main__':
    unittest.main()
