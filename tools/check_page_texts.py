#!/usr/bin/env python3
"""Links the pupil's web page's program and checks that every source of the
program it links is one whose texts its font was taken from
(gen_web_glyphs.py): a text of any other would draw blank on the page.

Usage: check_page_texts.py SOURCE_ROOT TEXT_SOURCES -- LINK COMMAND...

The link command lists its input files on standard output (wasm-ld
--trace): objects as SUBDIR/CMakeFiles/TARGET.dir/PATH.o under the build
folder, for the source SUBDIR/PATH ("__" for ".."), and a layer's library
members as libcurvepark_LAYER.a(NAME.o), for LAYER/NAME. Inputs that name
no source of the tree (generated sources, the system's libraries) are left
alone. The link's status is the script's; a source outside the texts
makes it fail, and so does a trace that names no source at all.
"""
import os
import re
import subprocess
import sys

OBJECT = re.compile(r'^(?:(.*)/)?CMakeFiles/[^/]+\.dir/(.*)\.o$')
MEMBER = re.compile(r'(?:^|/)libcurvepark_([a-z_]+)\.a\((.*)\.o\)$')


def source_of(line, root):
    member = MEMBER.search(line)
    if member:
        path = os.path.join(root, member.group(1), member.group(2))
    else:
        match = OBJECT.match(line)
        if not match:
            return None
        parts = [('..' if p == '__' else p) for p in match.group(2).split('/')]
        path = os.path.join(root, match.group(1) or '', *parts)
    path = os.path.normpath(path)
    return path if os.path.isfile(path) else None


def main():
    split = sys.argv.index('--')
    root, text_list = sys.argv[1:split]
    link = subprocess.run(sys.argv[split + 1:], stdout=subprocess.PIPE, text=True)
    if link.returncode != 0:
        sys.stdout.write(link.stdout)
        return link.returncode
    with open(text_list, encoding='utf-8') as f:
        texts = {os.path.normpath(line.strip()) for line in f if line.strip()}
    root = os.path.normpath(root)
    linked = {s for s in (source_of(line.strip(), root) for line in link.stdout.splitlines()) if s}
    if not linked:
        print("check_page_texts.py: the link named no source of the program; cannot tell what the page draws",
              file=sys.stderr)
        return 1
    outside = sorted(linked - texts)
    for path in outside:
        print(f"{os.path.relpath(path, root)} is linked into the pupil's page, but its texts are not among those "
              "its font is taken from (web/CMakeLists.txt): they would draw blank", file=sys.stderr)
    return 1 if outside else 0


if __name__ == '__main__':
    sys.exit(main())
