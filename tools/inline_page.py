#!/usr/bin/env python3
"""Writes the web page as one self-contained file: the page (index.html) with
its style sheet, its script and the program's script put in place of the
references to them, the program's WebAssembly (gzipped, in base64) in an
element of its own ahead of the page's script, so that the file works opened
from disk. The page unpacks it with the browser's DecompressionStream; in
base64 as it is it would weigh a third more than gzipped.

Usage: inline_page.py index.html PROGRAM.js PROGRAM.wasm OUT.html

page.css, record.js and page.js are read from the folder of index.html (the
served page's folder, its scripts made smaller).
"""
import base64
import gzip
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
    index, program, wasm, out = sys.argv[1:5]
    folder = os.path.dirname(index)
    with open(index, encoding='utf-8') as f:
        page = f.read()
    with open(os.path.join(folder, 'page.css'), encoding='utf-8') as f:
        style = f.read()
    # What only the served page has: its files fetched early, its manifest.
    page = re.sub(r'<link [^>]*data-served>\n', '', page)
    page = replace_once(page, r'<link rel="stylesheet" href="page.css">', f'<style>\n{style}</style>')
    page = replace_once(page, r'<script src="record.js"></script>',
                        f'<script>\n{script_text(os.path.join(folder, "record.js"))}</script>')
    # The program's WebAssembly goes ahead of the page's script, which
    # compiles it while the program's script is read.
    with open(wasm, 'rb') as f:
        packed = base64.b64encode(gzip.compress(f.read(), 9, mtime=0)).decode('ascii')
    program_text = script_text(program)
    page = replace_once(page, r'<script src="page.js"></script>',
                        f'<script type="application/octet-stream" id="program-wasm">{packed}</script>\n'
                        f'<script>\n{script_text(os.path.join(folder, "page.js"))}</script>')
    page = replace_once(page, r'<script src="curvepark.js" async></script>', f'<script>\n{program_text}</script>')
    with open(out, 'w', encoding='utf-8') as f:
        f.write(page)


if __name__ == '__main__':
    main()
