"""The pupil's name at a shared computer, in the real program: with a class
list the program starts on 请选择你的名字; Down and Enter choose the second
name, and the session's rows carry it.
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Program, headless_after  # noqa: E402

YELLOW, RED = 14, 4
TITLE_BOX = (256, 16, 271, 31)  # the title's first glyph at cell (1, 16)
CREDIT_LINE, NAME_LINE = (208, 416, 383, 431), (176, 440, 400, 455)
SECOND_ROW_HIGHLIGHT = (58, 69, 600, 90)  # the highlight round the list's second row


def read_text(path):
    with open(path, encoding='utf-8', newline='') as f:
        return f.read()


class ClassListTest(unittest.TestCase):
    def test_the_start_page_chooses_the_second_name_for_the_rows(self):
        with tempfile.TemporaryDirectory() as folder:
            names = os.path.join(folder, '名单.txt')
            with open(names, 'wb') as f:
                f.write('# 初二(3)班\r\n王小明\r\n李华\r\n张三\r\n'.encode('gb18030'))
            with Program(faketime=True, args=['--class-list', names]) as p:
                page = p.wait_for_frame()
                self.assertGreater(page.count(YELLOW, TITLE_BOX), 0)
                p.key('Down')
                p.wait_for(lambda s: s.count(RED, SECOND_ROW_HIGHLIGHT) > 100, what='the second name highlighted')
                p.key('Return')
                # The main menu with the name below its credit line.
                p.wait_for(lambda s: s.count(YELLOW, CREDIT_LINE) > 0 and s.count(YELLOW, NAME_LINE) > 0,
                           what='the main menu')
                p.key('Return', '1')
                p.wait_for_screen(headless_after(['Enter', '1']), 'exercise one')
                p.type('9')
                p.key('Return', 'n')
                p.wait_for(lambda s: len(p.record_files()) == 1 and read_text(p.record_files()[0]).count('\r\n') == 3,
                           what='two rows')
                rows = read_text(p.record_files()[0]).split('\r\n')[1:3]
                for row in rows:
                    self.assertEqual(row.split(',')[1], '李华', row)
                p.key('Escape', 'Escape', 'Escape')
                self.assertEqual(p.wait_exit(), 0)


if __name__ == '__main__':
    unittest.main()
