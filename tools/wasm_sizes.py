#!/usr/bin/env python3
"""The size of each function's code in a WebAssembly file with a name
section, largest first, and of each section: what the page's program
spends its bytes on. The web build leaves one such file behind,
build-web/asyncify/plain.wasm (the program linked without ASYNCIFY, with
its names), which shows each function's own size before the instrumenting.

Usage: wasm_sizes.py FILE.wasm [HOW_MANY]   (40 functions unless given)
"""
import shutil
import subprocess
import sys


def leb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def skip_limits(data, at):
    flags = data[at]
    _, at = leb(data, at + 1)
    return leb(data, at)[1] if flags & 1 else at


def function_imports(data, at):
    count, at = leb(data, at)
    functions = 0
    for _ in range(count):
        for _name in range(2):
            length, at = leb(data, at)
            at += length
        kind = data[at]
        at += 1
        if kind == 0:  # a function
            _, at = leb(data, at)
            functions += 1
        elif kind == 1:  # a table
            at = skip_limits(data, at + 1)
        elif kind == 2:  # a memory
            at = skip_limits(data, at)
        else:  # a global
            at += 2
    return functions


def function_names(data, at, end):
    names = {}
    while at < end:
        kind = data[at]
        size, at = leb(data, at + 1)
        if kind == 1:
            count, here = leb(data, at)
            for _ in range(count):
                index, here = leb(data, here)
                length, here = leb(data, here)
                names[index] = data[here:here + length].decode(errors='replace')
                here += length
        at += size
    return names


def main():
    path = sys.argv[1]
    how_many = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    data = open(path, 'rb').read()
    at, imported, bodies, names, sections = 8, 0, [], {}, []
    section_names = {1: 'type', 2: 'import', 3: 'function', 4: 'table', 5: 'memory', 6: 'global', 7: 'export',
                     8: 'start', 9: 'element', 10: 'code', 11: 'data', 12: 'data count'}
    while at < len(data):
        kind = data[at]
        size, at = leb(data, at + 1)
        end = at + size
        if kind == 0:
            length, here = leb(data, at)
            name = data[here:here + length].decode()
            sections.append((name, size))
            if name == 'name':
                names = function_names(data, here + length, end)
        else:
            sections.append((section_names.get(kind, str(kind)), size))
        if kind == 2:
            imported = function_imports(data, at)
        if kind == 10:
            count, here = leb(data, at)
            for k in range(count):
                length, here = leb(data, here)
                bodies.append((length, imported + k))
                here += length
        at = end
    print('sections: ' + ', '.join(f'{name} {size}' for name, size in sections))
    print(f'code: {sum(size for size, _ in bodies)} bytes in {len(bodies)} functions')
    largest = sorted(bodies, reverse=True)[:how_many]
    shown = demangled([names.get(index, "?") for _, index in largest])
    for (size, _), name in zip(largest, shown):
        print(f'{size:8d} {name}')


def demangled(names):
    """The names as C++ writes them (the page's program keeps its names
    mangled), where LLVM's or binutils' demangler is there."""
    for tool in ('llvm-cxxfilt', 'c++filt'):
        if shutil.which(tool):
            out = subprocess.run([tool], input='\n'.join(names), capture_output=True, text=True).stdout.split('\n')
            if len(out) >= len(names):
                return out[:len(names)]
    return names


if __name__ == '__main__':
    main()
