#!/usr/bin/env python3
"""Writes the web page as one self-contained file: the page (index.html) with
its style sheet, its script and the program's script (WebAssembly inside) put
in place of the references to them, so that the file works opened from disk.

Usage: inline_page.py index.html PROGRAM.js OUT.html

page.css, record.js and page.js are read from the folder of index.html.
"""
import os
import re
import sys


def script_text(path):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    # Inside <script> the parser ends the element at "</script" and treats
    # "<!--" specially; the same text with a backslash means the same to
    # JavaScript in strings and regular expressions, where alone they occur.
    text = re.sub(r'</(script)', r'<\\/\1', text, flags=re.IGNORECASE)
    text = text.replace('<!--', '<\\!--')
    return text


def replace_once(page, pattern, replacement):
    new, count = re.subn(pattern, lambda _: replacement, page)
    if count != 1:
        sys.exit(f'inline_page.py: {pattern} found {count} times in the page')
    return new


def main():
    index, program, out = sys.argv[1:4]
    folder = os.path.dirname(index)
    with open(index, encoding='utf-8') as f:
        page = f.read()
    with open(os.path.join(folder, 'page.css'), encoding='utf-8') as f:
        style = f.read()
    page = replace_once(page, r'<link rel="stylesheet" href="page.css">', f'<style>\n{style}</style>')
    for script in ('record.js', 'page.js'):
        page = replace_once(page, f'<script src="{script}"></script>',
                            f'<script>\n{script_text(os.path.join(folder, script))}</script>')
    page = replace_once(page, r'<script src="curvepark.js" async></script>', f'<script>\n{script_text(program)}</script>')
    with open(out, 'w', encoding='utf-8') as f:
        f.write(page)


if __name__ == '__main__':
    main()
