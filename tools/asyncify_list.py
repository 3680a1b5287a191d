#!/usr/bin/env python3
"""Writes the functions of a WebAssembly program that cannot reach a wait (a
call of one of the imports that suspend it), one list, as binaryen's
ASYNCIFY remove-list takes it from a file: the functions not worth
instrumenting.

Usage: asyncify_list.py PROGRAM.wat OUT.txt

PROGRAM.wat is wasm-dis's text of the program linked as the page's own
but without ASYNCIFY, with its function names (--profiling-funcs) left
mangled (-Wl,--no-demangle), so that every name is letters, digits, '_'
and '$' and goes on the list as it is, and with a data segment of its own
for each variable (-Wl,--no-merge-data-segments), named by it, so that
the vtables (_ZTV...) are known by name.

A function reaches a wait when it calls a suspending import or a function
that reaches one: directly, through an exception handling invoke_* import
with the callee's table slot as a constant, or through a call whose callee
is read from memory:
- a virtual call (the callee read at an offset K from the vtable the first
  word of the object points to, the object being the call's first
  argument): any function at offset K of a vtable, that is of a word K
  bytes past an address inside a vtable that the program's code or data
  holds, of the call's type;
- any other indirect call: any function in the table of the call's type.
Every function that may be on the stack when the program suspends reaches
one, since every way in is followed; the others are listed.
"""
import re
import struct
import sys

# The imports that suspend the program: the page's waits (EM_ASYNC_JS),
# emscripten_sleep and the others emscripten suspends in.
SUSPENDING = re.compile(r'^(__asyncjs__.*|emscripten_sleep|emscripten_wget.*|emscripten_idb_.*|SDL_Delay|'
                        r'emscripten_scan_registers|emscripten_lazy_load_code|emscripten_fiber_swap|_emval_await)$')
# The C library's functions that call through the pointers of a FILE (its
# read, write, seek and close) or of printf's own helpers (its float
# formatter, its long double argument): those point at the C library's own
# functions, as the program makes no FILE of its own (no fopencookie or
# the like is linked). Their calls through pointers are matched with the C
# library's functions in the table (names without C++'s mangling) alone.
C_POINTER_CALLERS = ('__shgetc', 'snprintf', 'vsnprintf', 'fflush', '__fwritex', 'printf_core', 'pop_arg',
                     '__uflow', '__toread', '__towrite', '__overflow', 'fclose', '__stdio_exit')
CUSTOM_FILES = ('fopencookie', 'funopen', 'fmemopen', 'open_memstream', 'open_wmemstream')
LETTER_TYPE = {'i': 'i32', 'j': 'i64', 'f': 'f32', 'd': 'f64'}
TOKEN = re.compile(r'\(|\)|"(?:[^"\\]|\\.)*"|[^\s()"]+')


def parse(text):
    """The text's s-expressions as nested lists of atoms."""
    stack = [[]]
    for token in TOKEN.findall(text):
        if token == '(':
            stack.append([])
        elif token == ')':
            done = stack.pop()
            stack[-1].append(done)
        else:
            stack[-1].append(token)
    return stack[0]


def unescape(name):
    return re.sub(r'\\([0-9a-f]{2})', lambda m: chr(int(m.group(1), 16)), name)


def string_bytes(quoted):
    """The bytes of a wat string ("\\e5\\af\\n...")."""
    out = bytearray()
    body = quoted[1:-1]
    i = 0
    simple = {'n': 10, 't': 9, 'r': 13, '"': 34, "'": 39, '\\': 92}
    while i < len(body):
        c = body[i]
        if c == '\\':
            nxt = body[i + 1]
            if nxt in simple:
                out.append(simple[nxt])
                i += 2
            else:
                out.append(int(body[i + 1:i + 3], 16))
                i += 3
        else:
            out += c.encode('utf-8')
            i += 1
    return bytes(out)


def signature(params, result):
    return f"{' '.join(params)}=>{result or 'none'}"


def func_signature(item, types):
    params, result = [], None
    for part in item:
        if not isinstance(part, list) or not part:
            continue
        if part[0] == 'type':
            return types[part[1][1:]]
        if part[0] == 'param':
            params += [p for p in part[1:] if not p.startswith('$')]
        if part[0] == 'result':
            result = ' '.join(part[1:])
    return signature(params, result)


def const_value(expr):
    if isinstance(expr, list) and len(expr) == 2 and expr[0] == 'i32.const':
        return int(expr[1]) & 0xFFFFFFFF
    return None


def load_parts(expr):
    """(offset, address) of an i32.load, or None."""
    if not isinstance(expr, list) or not expr or expr[0] != 'i32.load':
        return None
    offset, operands = 0, []
    for part in expr[1:]:
        if isinstance(part, str):
            if part.startswith('offset='):
                offset = int(part[len('offset='):], 0)
            elif not part.startswith('align='):
                return None
        else:
            operands.append(part)
    return (offset, operands[0]) if len(operands) == 1 else None


def local_of(expr):
    """The local an expression reads (local.get) or sets and passes on (local.tee)."""
    if isinstance(expr, list) and len(expr) >= 2 and expr[0] in ('local.get', 'local.tee'):
        return expr[1]
    return None


def virtual_slots(target, args, constants_of):
    """The offsets K when target reads the callee at offset K of the vtable
    of the object in a local that the call passes as one of its arguments
    (its this; after the place for the result, for a function returning a
    class): a constant K, or one of a few chosen by a local that is only
    ever set to constants (constants_of gives them; std::function's
    destructor calls one of two functions so); else None."""
    outer = load_parts(target)
    if not outer:
        return None
    inner = load_parts(outer[1])
    if inner and inner[0] == 0:
        obj, offsets = inner[1], {outer[0]}
    else:
        # (i32.add (i32.load OBJ) (i32.shl (local.get I) (i32.const 2)))
        added = outer[1]
        if not (isinstance(added, list) and len(added) == 3 and added[0] == 'i32.add'):
            return None
        inner, index = load_parts(added[1]), added[2]
        if not (inner and inner[0] == 0 and isinstance(index, list) and len(index) == 3 and index[0] == 'i32.shl'
                and const_value(index[2]) == 2 and isinstance(index[1], list) and index[1][0] == 'local.get'):
            return None
        values = constants_of(index[1][1])
        if values is None:
            return None
        obj, offsets = inner[1], {outer[0] + 4 * v for v in values}
    if local_of(obj) is None or not any(local_of(a) == local_of(obj) for a in args):
        return None
    return offsets


def main():
    wat, out = sys.argv[1:3]
    module = parse(open(wat, encoding='utf-8', errors='replace').read())[0]
    types, imports, functions, table, memory = {}, set(), {}, [], {}
    bodies = {}
    vtable_parts = {}  # a vtable's name: the (start, end) of its data
    for item in module[1:]:
        if not isinstance(item, list):
            continue
        kind = item[0]
        if kind == 'type':
            types[item[1][1:]] = func_signature(item[2][1:], types)
        elif kind == 'import':
            described = item[3]
            if described[0] == 'func':
                imports.add(unescape(described[1][1:]))
        elif kind == 'func':
            name = unescape(item[1][1:])
            functions[name] = func_signature(item[2:], types)
            bodies[name] = item[2:]
        elif kind == 'elem':
            offset = next(const_value(p) for p in item if const_value(p) is not None)
            names = [unescape(p[1:]) for p in item if isinstance(p, str) and p.startswith('$')]
            if isinstance(item[1], str) and item[1].startswith('$'):
                names = names[1:]  # the segment's own name
            table = [None] * offset + names
        elif kind == 'data':
            start = next(const_value(p) for p in item if const_value(p) is not None)
            data = b''.join(string_bytes(p) for p in item if isinstance(p, str) and p.startswith('"'))
            memory[start] = data
            if isinstance(item[1], str) and item[1].startswith('$'):
                name = unescape(item[1][1:])
                if '_ZTV' in name:
                    vtable_parts.setdefault(name, []).append((start, start + len(data)))
    if not vtable_parts:
        sys.exit('asyncify_list.py: no vtable named among the data of ' + wat +
                 ' (link it with -Wl,--no-merge-data-segments)')
    image = bytearray(max(s + len(d) for s, d in memory.items()))
    for s, d in memory.items():
        image[s:s + len(d)] = d
    low = min(memory)

    calls, by_type, by_slot, constants = {}, {}, {}, set()
    by_param = {}   # f: {(param index, signature)}: a callee f was passed
    call_args = {}  # f: the argument lists of its direct calls
    params = {f: [p for p in body if isinstance(p, list) and p and p[0] == 'param'] for f, body in bodies.items()}
    param_names = {f: [p[1] if len(p) > 1 and p[1].startswith('$') else None for p in ps] for f, ps in params.items()}
    assigned = {}   # f: the locals it sets

    def constants_of(f, local):
        values = settings[f].get(local, [])
        if local in param_names[f] or not values or any(const_value(v) is None for v in values):
            return None
        return {const_value(v) for v in values}

    def indirect(f, target, args, sig):
        # A callee read into a local first: what the local's one setting read.
        if isinstance(target, list) and len(target) == 2 and target[0] == 'local.get':
            values = settings[f].get(target[1], [])
            if len(values) == 1 and target[1] not in param_names[f]:
                target = values[0]
        # A callee that is a table slot written in the code (a function
        # pointer the compiler saw as a constant, such as a predicate the
        # library passes on): that slot's function, or those of a local set
        # only to such slots.
        slots = {const_value(target)} if const_value(target) is not None else None
        if slots is None and isinstance(target, list) and len(target) == 2 and target[0] == 'local.get':
            slots = constants_of(f, target[1])
        if slots is not None:
            calls[f] |= {table[n] for n in slots if 0 < n < len(table) and table[n]}
            return
        offsets = virtual_slots(target, args, lambda local: constants_of(f, local))
        if offsets is not None:
            by_slot[f] |= {(k, sig) for k in offsets}
            return
        if isinstance(target, list) and len(target) == 2 and target[0] == 'local.get':
            names = param_names[f]
            if target[1] in names:
                by_param[f].add((names.index(target[1]), target[1], sig))
                return
        by_type[f].add(sig)

    def walk(f, expr):
        if not isinstance(expr, list) or not expr:
            return
        head = expr[0]
        if head == 'i32.const':
            constants.add(int(expr[1]) & 0xFFFFFFFF)
            return
        operands = [e for e in expr[1:] if isinstance(e, list)]
        if head == 'call':
            callee = unescape(expr[1][1:])
            if callee.startswith('invoke_') and operands:
                letters = callee[len('invoke_'):]
                result = None if letters[0] == 'v' else LETTER_TYPE[letters[0]]
                sig = signature([LETTER_TYPE[c] for c in letters[1:]], result)
                slot = const_value(operands[0])
                if slot is not None:
                    if 0 < slot < len(table) and table[slot]:
                        calls[f].add(table[slot])
                else:
                    indirect(f, operands[0], operands[1:], sig)
            else:
                calls[f].add(callee)
                call_args.setdefault(callee, []).append(operands)
        elif head == 'call_indirect':
            type_ref = next(e for e in operands if e[0] == 'type')
            sig = types[type_ref[1][1:]]
            args = [e for e in operands if e[0] != 'type']
            indirect(f, args[-1], args[:-1], sig)
        for e in operands:
            walk(f, e)

    settings = {}  # f: {local: the values it is set to}

    def find_settings(expr, found):
        if not isinstance(expr, list) or not expr:
            return
        if expr[0] in ('local.set', 'local.tee'):
            found.setdefault(expr[1], []).append(expr[2] if len(expr) > 2 else None)
        for e in expr[1:]:
            find_settings(e, found)

    sys.setrecursionlimit(100000)
    for f, body in bodies.items():
        calls[f], by_type[f], by_slot[f], by_param[f] = set(), set(), set(), set()
        settings[f] = {}
        for e in body:
            find_settings(e, settings[f])
        assigned[f] = set(settings[f])
        for e in body:
            walk(f, e)

    # The addresses a vtable pointer may hold: a constant of the code or a
    # word of the data (where objects made at compile time keep theirs)
    # that points into a vtable's data just past an offset to the object's
    # top (0, or a small negative number for a base class's part) and the
    # class's type information (none, 0, where the program is compiled
    # without it), at a function of the table. The linker leaves out the
    # zeros of a vtable's start: its data may begin at its first function.
    for at in range(low, len(image) - 3, 4):
        constants.add(struct.unpack_from('<I', image, at)[0])

    def word(at):
        return struct.unpack_from('<I', image, at)[0]

    def type_info_at(at):
        return low <= at < len(image) - 8 and all(low <= word(at + i) < len(image) for i in (0, 4))

    def address_point(c):
        top, type_info = word(c - 8), word(c - 4)
        return ((top == 0 or top >= 0xFFFF0000) and (type_info == 0 or type_info_at(type_info))
                and 0 < word(c) < len(table) and table[word(c)] is not None)

    extents = sorted((min(a for a, _ in parts), max(b for _, b in parts)) for parts in vtable_parts.values())
    vtables = []  # (address, end of its vtable)
    for c in sorted(constants):
        if c % 4 == 0 and low + 8 <= c:
            vtables += [(c, end) for start, end in extents if start <= c < end and address_point(c)]
    slot_targets = {}
    for f in functions:
        for k, sig in by_slot[f]:
            if (k, sig) in slot_targets:
                continue
            targets = set()
            for c, end in vtables:
                at = c + k
                if at + 4 <= end:
                    n = word(at)
                    if 0 < n < len(table) and table[n] and functions.get(table[n]) == sig:
                        targets.add(table[n])
            slot_targets[(k, sig)] = targets
    for f in functions:
        for key in by_slot[f]:
            calls[f] |= slot_targets[key]
    # A callee passed as an argument (binaryen's merged functions take the
    # callee that differs as one): the functions of the table slots every
    # direct call passes there, when each passes a constant, the parameter
    # is never set, and the function is called no other way (not from the
    # table, not from outside).
    exported = {unescape(e[2][1][1:]) for e in module[1:] if isinstance(e, list) and e and e[0] == 'export'
                and isinstance(e[2], list) and e[2][0] == 'func'}
    for f in functions:
        for index, name, sig in by_param[f]:
            slots = [const_value(args[index]) if index < len(args) else None for args in call_args.get(f, [])]
            if name in assigned[f] or f in table or f in exported or None in slots:
                by_type[f].add(sig)
                continue
            calls[f] |= {table[n] for n in slots if 0 < n < len(table) and table[n] and functions.get(table[n]) == sig}

    c_table = {f for f in table if f and not f.startswith('_Z') and not f.startswith('byn$')}
    if not any(custom in functions for custom in CUSTOM_FILES):
        for f in C_POINTER_CALLERS:
            if f in functions:
                calls[f] |= {g for g in c_table if functions.get(g) in by_type[f]}
                by_type[f].clear()
    reaching = {f for f in imports if SUSPENDING.match(f)}
    if not reaching:
        sys.exit('asyncify_list.py: no suspending import in ' + wat)
    changed = True
    while changed:
        changed = False
        reaching_types = {functions.get(f) for f in table if f in reaching}
        for f in functions:
            if f in reaching:
                continue
            if calls[f] & reaching or by_type[f] & reaching_types:
                reaching.add(f)
                changed = True
    # binaryen reads the list at its commas and takes '*' for any text: a
    # name with either stays off it (and is instrumented).
    others = [f for f in sorted(set(functions) - reaching) if ',' not in f and '*' not in f]
    with open(out, 'w', encoding='utf-8') as o:
        o.write(','.join(others))
    virtual = sum(len(by_slot[f]) for f in functions)
    print(f'asyncify_list.py: {len(functions) - len(reaching & set(functions))} of {len(functions)} functions '
          f'cannot reach a wait ({virtual} virtual calls resolved by their vtable slot); {len(others)} listed')


if __name__ == '__main__':
    main()
