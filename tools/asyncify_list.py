#!/usr/bin/env python3
"""Writes the functions of a WebAssembly program that cannot reach a wait (a
call of one of the imports that suspend it), one a line, as emcc's
ASYNCIFY_REMOVE list takes them: the functions not worth instrumenting.

Usage: asyncify_list.py PROGRAM.wat OUT.txt

PROGRAM.wat is wasm-dis's text of the program linked as the page's own
but without ASYNCIFY, with its function names (--profiling-funcs). A
function reaches a wait when it calls a suspending import or a function
that reaches one, directly or through an exception handling invoke_* import
with the callee's table slot as a constant, or makes an indirect call
(call_indirect, or an invoke_* of a slot not known) of a type that some
function in the table reaching one has. Every function that may be on the
stack when the program suspends reaches one, since every way in is
followed; the others are listed.
"""
import re
import sys

# The imports that suspend the program: the page's waits (EM_ASYNC_JS),
# emscripten_sleep and the others emscripten suspends in.
SUSPENDING = re.compile(r'^(__asyncjs__.*|emscripten_sleep|emscripten_wget.*|emscripten_idb_.*|SDL_Delay|'
                        r'emscripten_scan_registers|emscripten_lazy_load_code|emscripten_fiber_swap|_emval_await)$')
LETTER_TYPE = {'i': 'i32', 'j': 'i64', 'f': 'f32', 'd': 'f64'}


def balanced(name):
    return all(name.count(o) == name.count(c) for o, c in ('()', '<>', '[]', '{}'))


def unescape(name):
    return re.sub(r'\\([0-9a-f]{2})', lambda m: chr(int(m.group(1), 16)), name)


def signature(params, result):
    return f"{' '.join(params)}=>{result or 'none'}"


def main():
    wat, out = sys.argv[1:3]
    types, functions, calls, indirect, invoked, table = {}, {}, {}, {}, {}, []
    imports = {}
    current = None
    name = r'\$((?:[^\s()\\]|\\.|\([^\s()]*\))+)'
    pending_invoke = None  # an invoke_* call whose slot is on the next line
    for line in open(wat, encoding='utf-8', errors='replace'):
        s = line.strip()
        if pending_invoke is not None:
            slot = re.match(r'\(i32\.const (\d+)\)$', s)
            if slot:
                invoked[current].add(int(slot.group(1)))
            else:
                indirect[current].add(pending_invoke)
            pending_invoke = None
        m = re.match(r'\(type \$(\S+) \(func((?: \(param[^)]*\))*)(?: \(result ([^)]*)\))?\)\)', s)
        if m:
            params = re.findall(r'\(param ([^)]*)\)', m.group(2))
            types[m.group(1)] = signature(' '.join(params).split(), m.group(3))
            continue
        m = re.match(r'\(import "[^"]*" "[^"]*" \(func ' + name + r'(.*)$', s)
        if m:
            params = re.findall(r'\(param ((?:\$\S+ )?[^)]*)\)', m.group(2))
            imports[unescape(m.group(1))] = True
            continue
        m = re.match(r'\(func ' + name + r' (.*)$', s)
        if m and not s.startswith('(func $') is False:
            current = unescape(m.group(1))
            rest = m.group(2)
            tm = re.match(r'\(type \$(\S+)\)', rest)
            params = re.findall(r'\(param (?:\$\S+ )?([^)]*)\)', rest)
            result = re.search(r'\(result ([^)]*)\)', rest)
            sig = types.get(tm.group(1)) if tm else signature(' '.join(params).split(), result.group(1) if result else None)
            functions[current] = sig
            calls[current], indirect[current], invoked[current] = set(), set(), set()
            continue
        m = re.match(r'\(elem [^$]*(\$.*)\)$', s)
        if m:
            table += [unescape(n) for n in re.findall(name, m.group(1))]
            continue
        if current is None:
            continue
        for callee in re.findall(r'\(call ' + name, s):
            callee = unescape(callee)
            if callee.startswith('invoke_'):
                letters = callee[len('invoke_'):]
                result = None if letters[0] == 'v' else LETTER_TYPE[letters[0]]
                pending_invoke = signature([LETTER_TYPE[c] for c in letters[1:]], result)
            else:
                calls[current].add(callee)
        for t in re.findall(r'\(call_indirect (?:\$\S+ )?\(type \$(\S+)\)', s):
            indirect[current].add(types.get(t, t))
    reaching = {f for f in imports if SUSPENDING.match(f)}
    if not reaching:
        sys.exit('asyncify_list.py: no suspending import in ' + wat)
    # An invoke's slot: the table from slot 1 (the elem segment's offset).
    for f in functions:
        calls[f] |= {table[n - 1] for n in invoked[f] if 0 < n <= len(table)}
    changed = True
    while changed:
        changed = False
        reaching_types = {functions.get(f) for f in table if f in reaching}
        for f in functions:
            if f in reaching:
                continue
            if calls[f] & reaching or indirect[f] & reaching_types:
                reaching.add(f)
                changed = True
    # The list is of the others, which ASYNCIFY may leave alone. A name
    # with '.', '#', '?' or '*' goes in with '*' in their place (binaryen
    # reads '*' as any text; emcc, when it passed the names itself, read the
    # others as other characters), and only when the names it matches all
    # cannot reach a wait either.
    others = []
    waiting = sorted(reaching & set(functions))
    unbalanced = 0
    for f in sorted(set(functions) - reaching):
        pattern = re.sub(r'[.#?*]+', '*', f)
        if pattern != f:
            matches = re.compile('.*'.join(map(re.escape, pattern.split('*'))), re.DOTALL).fullmatch
            if any(matches(w) for w in waiting):
                continue
        # binaryen splits the list at the commas outside brackets: a name
        # whose brackets do not pair (operator<, operator->) would swallow
        # the names after it, so it stays off the list (and is instrumented).
        # A '*' is binaryen's wildcard, and its matching of some of them
        # (the pointer types' stars among them) ends the run of wasm-opt: a
        # name with one stays off the list too.
        if not balanced(pattern) or '*' in pattern:
            unbalanced += 1
            continue
        others.append(pattern)
    # One line, the names joined by commas, as binaryen reads a list from a
    # file (a comma inside a name's brackets is kept with it).
    with open(out, 'w', encoding='utf-8') as o:
        o.write(','.join(others))
    print(f'asyncify_list.py: {len(functions) - len(reaching & set(functions))} of {len(functions)} functions '
          f'cannot reach a wait; {len(others)} listed, {unbalanced} left off for their brackets or stars')


if __name__ == '__main__':
    main()
