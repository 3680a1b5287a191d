#!/usr/bin/env python3
"""Writes the served page's service worker: its template with the list of
the files it keeps and a version made of their digest, so that each build
whose files differ has a worker of its own.

Usage: stamp_worker.py TEMPLATE SITE_DIR OUT.js FILE...
(FILE: paths inside SITE_DIR; "./" is the page itself.)
"""
import hashlib
import json
import os
import sys


def main():
    template, site, out, files = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        with open(os.path.join(site, name), 'rb') as f:
            digest.update(f.read())
    with open(template, encoding='utf-8') as f:
        text = f.read()
    text = text.replace('@VERSION@', digest.hexdigest()[:16])
    text = text.replace('@FILES@', ', '.join(json.dumps(n) for n in ['./'] + files))
    with open(out, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
