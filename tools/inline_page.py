#!/usr/bin/env python3
"""Writes the web page as one self-contained file: the page (index.html) with
its style sheet, its script and the program's script put in place of the
references to them, the program's WebAssembly gzipped in an element of its
own ahead of the page's script, so that the file works opened from disk.

The file is written in windows-1252, every character beyond ASCII in the
page's text, style and scripts as a reference or escape, so that the
gzipped WebAssembly can stand in it byte for byte (in base64 it would
weigh a third more): the four bytes the HTML parser would not hand back as
they are, or that could end the element (NUL, CR, '<'), and the escape
byte itself, are written as the escape byte and a digit. The page turns
the element's text back into bytes through the same code page and unpacks
them with the browser's DecompressionStream.

Usage: inline_page.py index.html PROGRAM.js PROGRAM.wasm OUT.html

page.css, record.js and page.js are read from the folder of index.html (the
served page's folder, its scripts made smaller).
"""
import gzip
import os
import re
import sys


def script_text(path):
    with open(path, encoding='utf-8') as f:
        text = ascii_text(f.read(), 'js')
    # Inside <script> the parser ends the element at "</script" and treats
    # "<!--" specially; the same text with a backslash means the same to
    # JavaScript in strings and regular expressions, where alone they occur.
    text = re.sub(r'</(script)', r'<\\/\1', text, flags=re.IGNORECASE)
    text = text.replace('<!--', '<\\!--')
    return text


# Bytes that cannot stand for themselves in the element, in the order of the
# digit that follows the escape byte; page.js unpacks with the same four.
PACKED_ESCAPE = 0x3D  # '='
PACKED_SPECIAL = bytes([0x00, 0x0D, 0x3C, PACKED_ESCAPE])


def packed(data):
    out = bytearray()
    for byte in data:
        at = PACKED_SPECIAL.find(byte)
        if at < 0:
            out.append(byte)
        else:
            out += bytes([PACKED_ESCAPE, ord('0') + at])
    return bytes(out)


def ascii_text(text, kind):
    """Text of the page (kind 'html'), its style ('css') or a script ('js')
    with every character beyond ASCII written as that language's escape."""
    def escape(match):
        c = match.group(0)
        if kind == 'html':
            return f'&#x{ord(c):X};'
        if kind == 'css':
            return f'\\{ord(c):X} '
        units = c.encode('utf-16-be')
        return ''.join(f'\\u{units[i] << 8 | units[i + 1]:04X}' for i in range(0, len(units), 2))
    return re.sub(r'[^\x00-\x7F]', escape, text)


def replace_once(page, pattern, replacement):
    new, count = re.subn(pattern, lambda _: replacement, page)
    if count != 1:
        sys.exit(f'inline_page.py: {pattern} found {count} times in the page')
    return new


def main():
    index, program, wasm, out = sys.argv[1:5]
    folder = os.path.dirname(index)
    with open(index, encoding='utf-8') as f:
        page = ascii_text(f.read(), 'html')
    with open(os.path.join(folder, 'page.css'), encoding='utf-8') as f:
        style = ascii_text(f.read(), 'css')
    # What only the served page has: its files fetched early, its manifest.
    page = re.sub(r'<link [^>]*data-served>\n', '', page)
    page = replace_once(page, r'<meta charset="utf-8">', '<meta charset="windows-1252">')
    page = replace_once(page, r'<link rel="stylesheet" href="page.css">', f'<style>\n{style}</style>')
    page = replace_once(page, r'<script src="record.js"></script>',
                        f'<script>\n{script_text(os.path.join(folder, "record.js"))}</script>')
    # The program's WebAssembly goes ahead of the page's script, which
    # compiles it while the program's script is read.
    with open(wasm, 'rb') as f:
        wasm_packed = packed(gzip.compress(f.read(), 9, mtime=0))
    marker = '@@program-wasm@@'
    page = replace_once(page, r'<script src="page.js"></script>',
                        f'<script type="application/octet-stream" id="program-wasm">{marker}</script>\n'
                        f'<script>\n{script_text(os.path.join(folder, "page.js"))}</script>')
    page = replace_once(page, r'<script src="curvepark.js" async></script>',
                        f'<script>\n{script_text(program)}</script>')
    before, after = page.split(marker)
    with open(out, 'wb') as f:
        f.write(before.encode('ascii') + wasm_packed + after.encode('ascii'))


if __name__ == '__main__':
    main()
