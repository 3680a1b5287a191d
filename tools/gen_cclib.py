#!/usr/bin/env python3
"""Writes the 16x16 GB2312 font file "cclib" from GNU Unifont's .hex file.

Usage: gen_cclib.py unifont.hex OUT

Layout: 32 bytes a glyph, the 94x94 code table zone by zone (zone q, position
p at glyph (q-1)*94 + (p-1)), 16 rows of 2 bytes, most significant bit left.
Zones 1-87 are written; codes without a character stay blank. Unifont's
8-pixel-wide glyphs are centred in the 16-pixel cell.
"""
import sys

ZONES = 87


def read_hex(path):
    glyphs = {}
    with open(path) as f:
        for line in f:
            code, _, bits = line.strip().partition(':')
            if bits:
                glyphs[int(code, 16)] = bytes.fromhex(bits)
    return glyphs


def cell(bits):
    if len(bits) == 32:
        return bits
    if len(bits) == 16:  # 8x16: centre it, 4 blank columns each side
        out = bytearray()
        for row in bits:
            wide = row << 4
            out += bytes([wide >> 8, wide & 0xFF])
        return bytes(out)
    raise ValueError(f'glyph of {len(bits)} bytes')


def main():
    src, out = sys.argv[1:3]
    glyphs = read_hex(src)
    data = bytearray(ZONES * 94 * 32)
    count = missing = 0
    for q in range(1, ZONES + 1):
        for p in range(1, 95):
            try:
                u = bytes([q + 0xA0, p + 0xA0]).decode('gb2312')
            except UnicodeDecodeError:
                continue
            count += 1
            bits = glyphs.get(ord(u))
            if bits is None:
                missing += 1
                continue
            at = ((q - 1) * 94 + (p - 1)) * 32
            data[at:at + 32] = cell(bits)
    if missing:
        sys.exit(f'{src}: {missing} of {count} GB2312 characters have no glyph')
    with open(out, 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    main()
