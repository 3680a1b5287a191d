#!/usr/bin/env python3
"""png-to-ico.py OUT.ico IN.png...: a Windows icon file holding the PNG
pictures as they are (Windows takes PNG inside .ico since Vista)."""
import struct
import sys


def png_size(data):
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit('not a PNG picture')
    return struct.unpack('>II', data[16:24])


def main(out, pngs):
    pictures = [open(p, 'rb').read() for p in pngs]
    head = struct.pack('<HHH', 0, 1, len(pictures))
    offset = len(head) + 16 * len(pictures)
    entries, body = b'', b''
    for data in pictures:
        width, height = png_size(data)
        # 0 stands for 256 and more.
        entries += struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(data), offset + len(body))
        body += data
    with open(out, 'wb') as f:
        f.write(head + entries + body)


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
