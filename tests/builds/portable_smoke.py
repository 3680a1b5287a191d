"""The portable Linux binary (scripts/build-portable.sh) in the Debian 11
root it was built in, on a private X server of this machine: the main menu
as the program's own logic draws it, and Esc ends it with status 0.

    python3 tests/builds/portable_smoke.py
as root, with CURVEPARK_BUILD set to a build with the screenshot tool.
"""

import os
import sys
import unittest

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '..', 'e2e'))
from harness import Program, headless_screen  # noqa: E402

RUN_IN_ROOT = ['bash', os.path.join(here, '..', '..', 'scripts', 'build-portable.sh'), '--run']


class Debian11Test(unittest.TestCase):
    def test_main_menu_and_esc(self):
        with Program(command=RUN_IN_ROOT) as p:
            p.wait_for_frame(timeout=30)
            p.wait_for_screen(headless_screen(), 'the main menu')
            p.key('Escape')
            self.assertEqual(p.wait_exit(), 0)
            self.assertEqual(p.stderr, '')


if __name__ == '__main__':
    unittest.main(verbosity=2)
