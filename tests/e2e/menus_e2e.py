"""The menus in the real program's window: the red highlight follows the
arrow keys, Enter opens a unit menu, Esc goes back and then ends."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Program, headless_screen  # noqa: E402

RED, BLUE = 4, 1
# A point on the left edge of each main-menu box's highlight.
HIGHLIGHT_EDGE = [(4 + 159 * (b % 4), 120 + 179 * (b // 4)) for b in range(8)]

# X key names of the keys the headless script names.
X_KEYS = {'Enter': 'Return', 'Esc': 'Escape'}


class MenusTest(unittest.TestCase):
    def press(self, program, keys, key):
        """Types the key and waits for the screen the headless run shows then."""
        keys.append(key)
        expected = headless_screen(keys, at=len(keys) + 1)
        program.key(X_KEYS.get(key, key))
        return program.wait_for(lambda s: s == expected, what='the screen after ' + ' '.join(keys))

    def highlighted(self, screen):
        return [b for b, (x, y) in enumerate(HIGHLIGHT_EDGE) if screen.pixel(x, y) == RED]

    def test_highlight_follows_the_arrows_enter_opens_the_unit_menu_and_esc_goes_back_and_ends(self):
        main_menu = headless_screen()
        with Program(faketime=True) as p:
            screen = p.wait_for(lambda s: s == main_menu, what='the main menu')
            self.assertEqual(self.highlighted(screen), [0])
            keys = []
            for key, box in [('Right', 1), ('Down', 5), ('Left', 4), ('Up', 0), ('Left', 7), ('Right', 0)]:
                screen = self.press(p, keys, key)
                self.assertEqual(self.highlighted(screen), [box], ' '.join(keys))
            # Enter on box 0: the linear unit's menu, item 1 outlined in red.
            screen = self.press(p, keys, 'Enter')
            self.assertEqual(screen.pixel(400, 92), RED)
            self.assertEqual(screen.count(RED, (0, 30, 318, 479)), 0)
            # Esc: the main menu again, drawn afresh with the highlight on box 0.
            screen = self.press(p, keys, 'Esc')
            self.assertTrue(screen == main_menu)
            p.key('Escape')
            self.assertEqual(p.wait_exit(), 0)
            self.assertEqual(p.stdout, '')

    def test_end_box_ends_and_other_keys_ring_the_bell(self):
        with Program(faketime=True) as p:
            p.wait_for_frame()
            keys = []
            self.press(p, keys, 'a')  # beeps; the screen stays
            self.press(p, keys, 'Left')
            p.key('Return')
            self.assertEqual(p.wait_exit(), 0)
            self.assertEqual(p.stdout, '\a\n')


if __name__ == '__main__':
    unittest.main()
