#!/usr/bin/env python3
"""Random programs in the compiler's C subset, each with a host twin that computes the same
values with 16-bit wrap-around, so that the cartridge and host gcc can be compared.

    gen.py SEED DIR     writes DIR/main.c (for the kit) and DIR/host.c (for gcc)

Both programs record every checked value in trace[]; the kit's copy is read from memory
after the run, the host's is printed. Expressions never hold two side effects whose order
C leaves open: assignments stand only at statement level, and the functions called inside
expressions change nothing but their own locals.
"""
import os
import random
import sys

import typed

TRACE_LEN = int(os.environ.get("DIFFTEST_TRACE", "240"))
# The depth of the largest expressions.
DEPTH = int(os.environ.get("DIFFTEST_DEPTH", "4"))
CALL_DEPTH = int(os.environ.get("DIFFTEST_CALL_DEPTH", "2"))
NO_PTR_COMPARE = os.environ.get("DIFFTEST_NO_PTR_COMPARE") == "1"
# DIFFTEST_STANDARD=1: only what standard C defines, for a reference that builds main.c itself
# (signed overflow wrapping as with -fwrapv). Left out: a divisor that may be 0, a shift count
# outside 0-15, a call through an int and constant expressions that overflow; hex constants
# from 0x8000, ints here and unsigned in C, are written with U.
STANDARD = os.environ.get("DIFFTEST_STANDARD") == "1"
# How many of typed.py's functions a standard program gets.
KERNELS = int(os.environ.get("DIFFTEST_KERNELS", "1"))
# The kit's text of a program, without the probe's lines, stops short of this many characters:
# built without -z, a longer one may outgrow the 32 KB cartridge without banks.
MAIN_TEXT = 21000
PROBED = ['a', 'b', 'c', 'd', 'g0', 'g1', 'g2', 'c0', 'c1', 'p - ga', 's - ca'] + \
    ['ga[%d]' % i for i in range(8)] + ['ca[%d]' % i for i in range(8)]

# Binary operators by precedence level (higher binds tighter), as in C.
BINARY = {
    '*': 13, '/': 13, '%': 13,
    '+': 12, '-': 12,
    '<<': 11, '>>': 11,
    '<': 10, '<=': 10, '>': 10, '>=': 10,
    '==': 9, '!=': 9,
    '&': 8, '^': 7, '|': 6, '&&': 5, '||': 4,
}
HOST_BINARY = {
    '*': 'W((int)({a}) * ({b}))', '/': 'DIV({a}, {b})', '%': 'MOD({a}, {b})',
    '+': 'W(({a}) + ({b}))', '-': 'W(({a}) - ({b}))',
    '<<': 'SHL({a}, {b})', '>>': 'SHR({a}, {b})',
    '<': '(({a}) < ({b}))', '<=': '(({a}) <= ({b}))', '>': '(({a}) > ({b}))',
    '>=': '(({a}) >= ({b}))', '==': '(({a}) == ({b}))', '!=': '(({a}) != ({b}))',
    '&': 'W(({a}) & ({b}))', '^': 'W(({a}) ^ ({b}))', '|': 'W(({a}) | ({b}))',
    '&&': '(({a}) && ({b}))', '||': '(({a}) || ({b}))',
}
# Escapes of character constants and strings: octal, hex, the letters, bytes above 127.
ESCAPES = ['\\101', '\\0', '\\012', '\\7', '\\x41', '\\x7f', '\\xFF', '\\377', '\\200',
           '\\a', '\\v', '\\?', '\\b', '\\f', '\\r']
COMPOUND = ['+=', '-=', '*=', '/=', '%=', '<<=', '>>=', '&=', '^=', '|=']
# The host forms of the operators whose result depends on the sign, for unsigned operands.
HOST_UNSIGNED = {
    '/': 'UDIV({a}, {b})', '%': 'UMOD({a}, {b})', '>>': 'USHR({a}, {b})',
    '<': '((U)({a}) < (U)({b}))', '<=': '((U)({a}) <= (U)({b}))',
    '>': '((U)({a}) > (U)({b}))', '>=': '((U)({a}) >= (U)({b}))',
}
ARITHMETIC = ['*', '/', '%', '+', '-', '&', '^', '|']
# Variables of the unsigned types: unsigned ints, and unsigned chars (which promote to int).
UNSIGNED = {'u0', 'u1', 'ua'}
BYTES_UNSIGNED = {'uc0', 'ub'}
# Casts to every scalar type, with the host's form and whether the value is an unsigned int.
CASTS = [('unsigned', '((I)(U)({e}))', True), ('int', '((I)({e}))', False),
         ('char', '((I)(C)({e}))', False), ('unsigned char', '((I)(UC)({e}))', False),
         ('signed char', '((I)(C)({e}))', False), ('unsigned int', '((I)(U)({e}))', True),
         ('short', '((I)({e}))', False), ('const unsigned', '((I)(U)({e}))', True)]

HOST_PRELUDE = r"""#include <stdio.h>
#include <stdint.h>
typedef short I;
typedef signed char C;
typedef unsigned short U;
typedef unsigned char UC;
static I W(int v) { return (I)v; }
static I DIV(I a, I b) { return b == 0 ? 0 : W(a / b); }
static I MOD(I a, I b) { return b == 0 ? a : W(a % b); }
static I SHL(I a, I b) { return (unsigned short)b >= 16 ? 0 : W((unsigned short)a << b); }
static I SHR(I a, I b) { return (unsigned short)b >= 16 ? (a < 0 ? -1 : 0) : W(a >> b); }
static I UDIV(I a, I b) { return b == 0 ? 0 : W((U)a / (U)b); }
static I UMOD(I a, I b) { return b == 0 ? a : W((U)a % (U)b); }
static I USHR(I a, I b) { return (U)b >= 16 ? 0 : W((U)a >> (U)b); }
typedef int32_t L;
typedef uint32_t M;
static L LDIV(L a, L b) { return b == 0 ? 0 : (a == INT32_MIN && b == -1) ? a : a / b; }
static L LMOD(L a, L b) { return b == 0 ? a : b == -1 ? 0 : a % b; }
static M MDIV(M a, M b) { return b == 0 ? 0 : a / b; }
static M MMOD(M a, M b) { return b == 0 ? a : a % b; }
I trace[TRACE_LEN];
I nt;
I T(I v) { if (nt < TRACE_LEN) { trace[nt] = v; nt++; } return v; }
""".replace("TRACE_LEN", str(TRACE_LEN))


class Node:
    # u: the value is an unsigned int, so that division, remainder, right shift and the
    # comparisons it takes part in are those without a sign.
    def __init__(self, kit, host, prec, u=False):
        self.kit, self.host, self.prec, self.u = kit, host, prec, u


def var_node(v):
    return Node(v, "((I)%s)" % v, 15, v in UNSIGNED)


def binary_unsigned(op, a, b):
    """Whether op works without a sign, and whether its value is an unsigned int."""
    if op in ('<<', '>>'):
        return a.u, a.u
    if op in ('<', '<=', '>', '>='):
        return a.u or b.u, False
    if op in ARITHMETIC:
        return a.u or b.u, a.u or b.u
    return False, False


def wrap(v):
    return ((v + 0x8000) & 0xFFFF) - 0x8000


def truncated_division(a, b):
    q = abs(a) // abs(b)
    return q if (a < 0) == (b < 0) else -q


class ConstNode(Node):
    """A constant expression, with its value at 16 bits as the target computes it, so that it
    can stand where only constants may: a global's or a static's initialiser, a t[] list."""
    def __init__(self, kit, host, prec, value, u=False):
        Node.__init__(self, kit, host, prec, u)
        self.value = value


# Casts in constants: the host's type, and whether the value is an unsigned int.
CONST_CASTS = [('unsigned', 'U', True), ('int', 'I', False), ('char', 'C', False),
               ('unsigned char', 'UC', False), ('signed char', 'C', False), ('short', 'I', False)]


# Member types of the generated structures: the kit's type, the host's, and the range of values.
RECORD_KINDS = [('char', 'C', -128, 127), ('unsigned char', 'UC', 0, 255),
                ('int', 'I', -32768, 32767), ('unsigned', 'U', 0, 65535)]


class Record:
    """A generated structure: members (name, kind, count, inner) in order, count 0 for no
    array, inner the Record of a nested structure member. The host's twin is packed, so that
    both lay the members out byte after byte and sizeof agrees."""
    def __init__(self, tag, members):
        self.tag, self.members = tag, members

    def size(self):
        return sum((m[3].size() if m[3] else (1 if m[1][0].endswith('char') else 2)) *
                   max(1, m[2]) for m in self.members)

    def paths(self):
        """Every scalar inside, as (".path", kind)."""
        out = []
        for name, kind, count, inner in self.members:
            if inner:
                out += [("." + name + p, k) for p, k in inner.paths()]
            elif count:
                out += [(".%s[%d]" % (name, i), kind) for i in range(count)]
            else:
                out.append(("." + name, kind))
        return out

    def definition(self, host):
        lines = ["struct %s%s {" % ("__attribute__((packed)) " if host else "", self.tag)]
        for name, kind, count, inner in self.members:
            t = "struct " + inner.tag if inner else kind[1 if host else 0]
            lines.append("\t%s %s%s;" % (t, name, "[%d]" % count if count else ""))
        lines.append("};")
        return lines


# Longs: the kit's long is the host's int32_t (L), unsigned long its uint32_t (M). A node of a
# long expression has a type: 'i' (int), 'u' (unsigned int), 'l' (long) or 'm' (unsigned long);
# the host's text of an int node is an I, as everywhere else.
LONG_HOST = {'l': 'L', 'm': 'M'}
LONG_VALUES = [0, 1, -1, 2, 7, -7, 255, 32767, 32768, -32768, -32769, 65535, 65536, 99999,
               -100000, 0x7FFF0000, 0x12345678, 2147483647, -2147483648, 0x80000000,
               0xFFFFFFFF, 0xFFFF0000, 3000000000]


class LNode(Node):
    def __init__(self, kit, host, prec, t):
        Node.__init__(self, kit, host, prec, t in ('u', 'm'))
        self.t = t


def long_of(n, t):
    """The host's text of node n converted to the long type t, as C converts it."""
    if n.t == t:
        return n.host
    if n.t == 'i':
        return "((%s)(L)(%s))" % (LONG_HOST[t], n.host)
    if n.t == 'u':
        return "((%s)(U)(%s))" % (LONG_HOST[t], n.host)
    return "((%s)(%s))" % (LONG_HOST[t], n.host)


def long_result(a, b):
    return 'm' if 'm' in (a.t, b.t) else 'l'


class Gen:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.seed = seed
        self.funcs = []      # (name, params) of pure functions defined so far
        self.results = {}    # the host's result type of each of them
        self.depth = 0

    # ---- expressions

    def const(self):
        r = self.r
        k = r.randrange(10)
        if k < 4:
            v = r.randrange(-9, 10)
        elif k < 6:
            v = r.randrange(-300, 300)
        elif k < 7:
            v = r.choice([32767, -32768, -1, 255, 256, 128, 127, -128, 16, 15, 17])
        elif k < 8:
            c = r.choice(["a", "z", "A", "Z", "0", "9", " ", "!", "~"] + ESCAPES)
            return Node("'%s'" % c, "((I)'%s')" % c, 15)
        elif k < 9:
            v = r.randrange(0, 0x10000)
            w = v - 0x10000 if v >= 0x8000 else v
            if STANDARD and v >= 0x8000:
                # Unsigned in C; written so, it is unsigned here too.
                return Node("0x%XU" % v, "((I)%d)" % w, 15, True)
            return Node("0x%X" % v, "((I)%d)" % w, 15)
        else:
            v = r.randrange(-32768, 32768)
        if v == -32768:
            return Node("(-32767 - 1)", "((I)-32768)", 15)
        if v < 0:
            return Node("(%d)" % v, "((I)%d)" % v, 15)
        return Node(str(v), "((I)%d)" % v, 15)

    def const_expr(self, budget):
        """A constant expression of numbers, character constants, casts and the operators a
        constant may hold; the host's twin is a constant expression too."""
        r = self.r
        if budget <= 0 or r.randrange(3) == 0:
            k = r.randrange(4)
            if k == 3:
                c = r.choice("aZ0 ~")
                return ConstNode("'%s'" % c, "((I)'%s')" % c, 15, ord(c))
            v = [r.randrange(-9, 10), r.randrange(-300, 300), r.randrange(0, 32768)][k]
            text = "(%d)" % v if v < 0 else str(v)
            return ConstNode(text, "((I)%d)" % v, 15, v)
        k = r.randrange(13)
        if k >= 10:
            return self.const_logic(budget)
        if k < 6:
            op = r.choice(['*', '/', '%', '+', '-', '<<', '>>', '&', '^', '|'])
            p = BINARY[op]
            a = self.const_expr(budget - 1)
            b = self.const_expr(budget - 1)
            if op in ('<<', '>>'):
                n = r.randrange(16)
                b = ConstNode(str(n), "((I)%d)" % n, 15, n)
            if op in ('/', '%') and (b.value == 0 or (a.u or b.u) and (b.value & 0xFFFF) == 0):
                b = ConstNode("3", "((I)3)", 15, 3)
            u = a.u if op in ('<<', '>>') else a.u or b.u
            x, y = a.value, b.value
            if op in ('/', '%', '>>') and u:
                value = {'/': lambda: (x & 0xFFFF) // (y & 0xFFFF),
                         '%': lambda: (x & 0xFFFF) % (y & 0xFFFF),
                         '>>': lambda: (x & 0xFFFF) >> y}[op]()
                host = "((I)((U)(%s) %s (U)(%s)))" % (a.host, op, b.host)
                if op == '>>':
                    host = "((I)((U)(%s) >> (%s)))" % (a.host, b.host)
            else:
                value = {'*': lambda: x * y, '/': lambda: truncated_division(x, y),
                         '%': lambda: x - y * truncated_division(x, y),
                         '+': lambda: x + y, '-': lambda: x - y, '<<': lambda: x << y,
                         '>>': lambda: x >> y, '&': lambda: x & y, '^': lambda: x ^ y,
                         '|': lambda: x | y}[op]()
                host = "((I)((%s) %s (%s)))" % (a.host, op, b.host)
                if op == '<<':
                    host = "((I)((U)(%s) << (%s)))" % (a.host, b.host)
            if STANDARD and not u and value != wrap(value):
                return a
            kit = "%s %s %s" % (self.paren(a, p), op, self.paren(b, p + 1))
            return ConstNode(kit, host, p, wrap(value), u)
        a = self.const_expr(budget - 1)
        if k < 8:
            op = r.choice(['-', '~', '!'])
            text = self.paren(a, 14)
            if op == '-' and text.startswith('-'):
                text = "(%s)" % a.kit
            value = {'-': -a.value, '~': ~a.value, '!': int(a.value == 0)}[op]
            return ConstNode(op + text, "((I)(%s(%s)))" % (op, a.host), 14, wrap(value),
                             a.u and op != '!')
        name, host_type, u = r.choice(CONST_CASTS)
        value = a.value
        if host_type == 'C':
            value = ((value & 0xFF) ^ 0x80) - 0x80
        elif host_type == 'UC':
            value = value & 0xFF
        return ConstNode("(%s)%s" % (name, self.paren(a, 14)),
                         "((I)(%s)(%s))" % (host_type, a.host), 14, value, u)

    def const_logic(self, budget):
        """A comparison, "&&", "||" or "?:" of constants."""
        r = self.r
        a = self.const_expr(budget - 1)
        b = self.const_expr(budget - 1)
        k = r.randrange(4)
        if k < 2:
            op = r.choice(['<', '<=', '>', '>=', '==', '!='])
            u = a.u or b.u
            x, y = (a.value & 0xFFFF, b.value & 0xFFFF) if u else (a.value, b.value)
            value = {'<': x < y, '<=': x <= y, '>': x > y, '>=': x >= y, '==': x == y,
                     '!=': x != y}[op]
            cast = "(U)" if u else ""
            host = "((I)(%s(%s) %s %s(%s)))" % (cast, a.host, op, cast, b.host)
        elif k < 3:
            op = r.choice(['&&', '||'])
            value = (a.value != 0 and b.value != 0) if op == '&&' else (a.value != 0 or b.value != 0)
            host = "((I)((%s) %s (%s)))" % (a.host, op, b.host)
        else:
            c = self.const_expr(budget - 1)
            return ConstNode("(%s) ? (%s) : (%s)" % (c.kit, a.kit, b.kit),
                             "((I)((%s) ? (%s) : (%s)))" % (c.host, a.host, b.host), 3,
                             a.value if c.value != 0 else b.value, a.u or b.u)
        p = BINARY[op]
        kit = "%s %s %s" % (self.paren(a, p), op, self.paren(b, p + 1))
        return ConstNode(kit, host, p, int(value))

    def index(self, scope, mask=7):
        e = self.expr(scope, 1)
        return Node("(%s) & %d" % (e.kit, mask), "W((%s) & %d)" % (e.host, mask), 8)

    def leaf(self, scope):
        r = self.r
        k = r.randrange(12)
        if k < 3:
            return self.const()
        if k < 7 and scope['vars']:
            return var_node(r.choice(scope['vars']))
        if k < 8:
            return var_node(r.choice(['g0', 'g1', 'g2', 'c0', 'c1', 'u0', 'u1', 'uc0']))
        if k < 10 and self.depth < 3:
            arr = r.choice(scope['arrs'] + scope.get('ptrs', []))
            # Pointers may point up to four elements into their array.
            i = self.index(scope, 3 if arr in scope.get('ptrs', []) else 7)
            if arr in scope.get('ptrs', []) and r.randrange(2):
                return Node("*(%s + (%s))" % (arr, i.kit), "((I)*(%s + (%s)))" % (arr, i.host), 14)
            return Node("%s[%s]" % (arr, i.kit), "((I)%s[%s])" % (arr, i.host), 15)
        if self.funcs and self.depth < CALL_DEPTH:
            name, params = r.choice(self.funcs)
            args = []
            for p in params:
                if p == 'p':
                    arr = r.choice(['ga', 'ga + 1', 'ga + 4', '&ga[3]'] +
                                   (['la', '&la[2]'] if scope.get('main') else []))
                    args.append(Node(arr, arr, 12))
                elif name == 'rec' and not args:
                    # The depth of the recursion stays small.
                    e = self.expr(scope, 1)
                    args.append(Node("(%s) & 7" % e.kit, "W((%s) & 7)" % e.host, 8))
                elif p == 't':
                    arr = r.choice(['ca', 'ca + 2', 'ca + 4', '&ca[1]'] +
                                   (['lc', '&lc[3]'] if scope.get('main') else []))
                    args.append(Node(arr, arr, 12))
                else:
                    args.append(self.expr(scope, 2))
            return Node("%s(%s)" % (name, ", ".join(a.kit for a in args)),
                        "%s(%s)" % (name, ", ".join(a.host for a in args)), 15)
        return self.const()

    def paren(self, n, need):
        if n.prec < need or (n.prec < 15 and self.r.randrange(6) == 0):
            return "(%s)" % n.kit
        return n.kit

    def expr(self, scope, budget):
        r = self.r
        if budget <= 0 or r.randrange(4) == 0:
            return self.leaf(scope)
        self.depth += 1
        try:
            k = r.randrange(20)
            if k < 13:
                op = r.choice(list(BINARY))
                p = BINARY[op]
                a = self.expr(scope, budget - 1)
                b = self.expr(scope, budget - 1)
                if op in ('<<', '>>') and r.randrange(3):
                    b = self.shift_count(scope)
                if op in ('<<', '>>') and STANDARD:
                    b = self.shift_count(scope)
                if op in ('/', '%'):
                    b = self.divisor(b)
                if op in ('*', '/', '%') and r.randrange(3) == 0:
                    # By a power of two or a neighbour: shifts and masks, or the routine.
                    b = self.power_of_two(op != '*')
                    if op == '*' and r.randrange(2):
                        a, b = b, a
                kit = "%s %s %s" % (self.paren(a, p), op, self.paren(b, p + 1))
                works_unsigned, result_unsigned = binary_unsigned(op, a, b)
                form = HOST_UNSIGNED.get(op, HOST_BINARY[op]) if works_unsigned else HOST_BINARY[op]
                return Node(kit, form.format(a=a.host, b=b.host), p, result_unsigned)
            if k < 15:
                op = r.choice(['-', '~', '!'])
                a = self.expr(scope, budget - 1)
                s = self.paren(a, 14)
                if op == '-' and s.startswith('-'):
                    s = "(%s)" % a.kit
                host = {'-': 'W(-(%s))', '~': 'W(~(%s))', '!': '(!(%s))'}[op] % a.host
                return Node(op + s, host, 14, a.u and op != '!')
            if k < 16:
                name, form, unsigned = r.choice(CASTS)
                a = self.expr(scope, budget - 1)
                return Node("(%s)%s" % (name, self.paren(a, 14)), form.format(e=a.host), 14,
                            unsigned)
            if k < 18:
                c = self.expr(scope, budget - 1)
                a = self.expr(scope, budget - 1)
                b = self.expr(scope, budget - 1)
                # The branches are parsed at the level of "||".
                kit = "%s ? %s : %s" % (self.paren(c, 4), self.paren(a, 4), self.paren(b, 3))
                return Node(kit, "((%s) ? (%s) : (%s))" % (c.host, a.host, b.host), 3,
                            a.u or b.u)
            if k < 19 and scope.get('ptrs'):
                return self.pointer_expr(scope)
            return self.leaf(scope)
        finally:
            self.depth -= 1

    def shift_count(self, scope):
        r = self.r
        if r.randrange(4) == 0:
            v = r.choice([0, 1, 7, 8, 9, 15] + ([] if STANDARD else [16, 17, -1]))
            if v < 0:
                return Node("(%d)" % v, "((I)%d)" % v, 15)
            return Node(str(v), "((I)%d)" % v, 15)
        e = self.expr(scope, 1)
        return Node("(%s & 15)" % self.paren(e, 9), "W((%s) & 15)" % e.host, 15)

    def power_of_two(self, dividing):
        """A constant that is a power of two, one of its negatives or a number beside one,
        written as an int, a hexadecimal int or with U."""
        r = self.r
        v = r.choice([1 << k for k in range(15)] + [-1, -2, -8, -256, 3, 6, 0x8000, 0])
        if dividing and (v == 0 or (STANDARD and v == -1)):
            v = 8
        if v == 0x8000:
            # An int here and unsigned in C, unless written with U.
            if STANDARD or r.randrange(2):
                return Node("0x8000U", "((I)-32768)", 15, True)
            return Node("0x8000", "((I)-32768)", 15)
        if v > 0 and r.randrange(3) == 0:
            return Node("%dU" % v, "((I)%d)" % v, 15, True)
        if v < 0:
            return Node("(%d)" % v, "((I)%d)" % v, 15)
        return Node(str(v), "((I)%d)" % v, 15)

    def divisor(self, n):
        """n as a divisor: as it is, or where only standard C counts, made odd so never 0."""
        if not STANDARD:
            return n
        kit = "(%s | 1)" % self.paren(n, 7)
        if isinstance(n, LNode) and n.t in LONG_HOST:
            return LNode(kit, "((%s)((%s) | 1))" % (LONG_HOST[n.t], n.host), 15, n.t)
        host = "W((%s) | 1)" % n.host
        if isinstance(n, LNode):
            return LNode(kit, host, 15, n.t)
        return Node(kit, host, 15, n.u)

    def pointer_expr(self, scope):
        r = self.r
        p = r.choice(scope['ptrs'])
        q = r.choice(scope['ptrs'])
        k = r.randrange(3)
        if k == 0 and scope['ptype'][p] == scope['ptype'][q]:
            return Node("%s - %s" % (p, q), "((I)(%s - %s))" % (p, q), 12)
        if k == 1 and scope['ptype'][p] == scope['ptype'][q] and not NO_PTR_COMPARE:
            op = r.choice(['<', '>', '<=', '>=', '==', '!='])
            return Node("%s %s %s" % (p, op, q), "(%s %s %s)" % (p, op, q), BINARY[op])
        return Node("*%s" % p, "((I)*%s)" % p, 14)

    # ---- statements

    def lvalue(self, scope):
        """The kit's and the host's text of an assignable place."""
        r = self.r
        k = r.randrange(6)
        if k < 3 and scope['vars']:
            v = r.choice(scope['vars'])
        elif k < 4:
            v = r.choice(['g0', 'g1', 'g2', 'c0', 'c1', 'u0', 'u1', 'uc0'])
        elif k < 5:
            arr = r.choice(scope['arrs'])
            if r.randrange(2):
                v = "%s[%d]" % (arr, r.randrange(8))
            else:
                i = self.index(scope)
                return "%s[%s]" % (arr, i.kit), "%s[%s]" % (arr, i.host)
        elif scope.get('ptrs'):
            v = "*" + r.choice(scope['ptrs'])
        else:
            v = r.choice(['g0', 'g1'])
        return v, v

    def assign(self, scope, out, ind):
        r = self.r
        lv, lvh = self.lvalue(scope)
        e = self.expr(scope, 3)
        k = r.randrange(10)
        if k < 6:
            out.append(("%s%s = %s;" % (ind, lv, e.kit), "%s%s = %s;" % (ind, lvh, e.host)))
        elif k < 8:
            op = r.choice(COMPOUND)
            b = op[:-1]
            if b in ('<<', '>>'):
                e = self.shift_count(scope)
            if b in ('/', '%'):
                e = self.divisor(e)
            if b in ('*', '/', '%') and r.randrange(3) == 0:
                e = self.power_of_two(b != '*')
            target = var_node(lv)
            form = HOST_BINARY[b]
            if binary_unsigned(b, target, e)[0]:
                form = HOST_UNSIGNED.get(b, form)
            host = form.format(a="(I)" + lvh, b=e.host)
            out.append(("%s%s %s %s;" % (ind, lv, op, e.kit), "%s%s = %s;" % (ind, lvh, host)))
        else:
            op = r.choice(['++', '--'])
            pre = r.randrange(2)
            kit = op + lv if pre else ("(%s)" % lv if lv.startswith('*') else lv) + op
            hop = '+' if op == '++' else '-'
            out.append(("%s%s;" % (ind, kit), "%s%s = W((I)%s %s 1);" % (ind, lvh, lvh, hop)))

    def byte_value(self, scope, out, ind):
        """An unsigned char's assignment, compound assignment, ++ or -- whose value is read: the
        value the byte then holds (for x++ and x-- the one before), traced as it is, compared
        with a constant, made part of a sum, or tested by an if."""
        r = self.r
        v = r.choice(['uc0'] + [n for n in scope['vars'] if n in BYTES_UNSIGNED])
        value = "(I)%s" % v
        before = after = ""
        k = r.randrange(5)
        if k < 2:
            e = self.expr(scope, 3)
            kit = "%s = %s" % (v, self.paren(e, 2))
            before = "%s = %s; " % (v, e.host)
        elif k < 4:
            op = r.choice(COMPOUND)
            b = op[:-1]
            e = self.expr(scope, 2)
            if b in ('<<', '>>'):
                e = self.shift_count(scope)
            if b in ('/', '%'):
                e = self.divisor(e)
            form = HOST_BINARY[b]
            if binary_unsigned(b, var_node(v), e)[0]:
                form = HOST_UNSIGNED.get(b, form)
            kit = "%s %s %s" % (v, op, self.paren(e, 2))
            before = "%s = %s; " % (v, form.format(a=value, b=e.host))
        else:
            op = r.choice(['++', '--'])
            step = "%s = W(%s %s 1); " % (v, value, op[0])
            if r.randrange(2):
                kit, before = op + v, step
            else:
                kit, after = v + op, " " + step
        k = r.randrange(5)
        if k == 0:
            c = r.choice([0, 1, 44, 127, 128, 255, 256, r.randrange(256)])
            cmp = r.choice(['==', '!=', '<', '>'])
            kit = "T((%s) %s %d);" % (kit, cmp, c)
            host = "T(%s %s %d);" % (value, cmp, c)
        elif k == 1:
            c = r.randrange(-300, 300)
            kit = "T((%s) + %d);" % (kit, c)
            host = "T(W(%s + %d));" % (value, c)
        elif k == 2:
            kit = "if (%s) T(1); else T(2);" % kit
            host = "if (%s) T(1); else T(2);" % value
        else:
            kit = "T(%s);" % kit
            host = "T(%s);" % value
        out.append((ind + kit, ind + before + host + after))

    def trace(self, scope, out, ind):
        e = self.expr(scope, DEPTH)
        out.append(("%sT(%s);" % (ind, e.kit), "%sT(%s);" % (ind, e.host)))

    def block(self, scope, out, ind, n, loop_depth):
        for _ in range(n):
            self.statement(scope, out, ind, loop_depth)

    def statement(self, scope, out, ind, loop_depth):
        r = self.r
        k = r.randrange(21)
        nest = len(ind) < 12
        if k < 7:
            if r.randrange(5) == 0:
                self.byte_value(scope, out, ind)
            else:
                self.assign(scope, out, ind)
        elif k < 11:
            self.trace(scope, out, ind)
        elif k < 13 and nest:
            c = self.expr(scope, 3)
            out.append(("%sif (%s) {" % (ind, c.kit), "%sif (%s) {" % (ind, c.host)))
            self.block(scope, out, ind + "\t", r.randrange(1, 3), loop_depth)
            if r.randrange(2):
                out.append(("%s} else {" % ind,) * 2)
                self.block(scope, out, ind + "\t", r.randrange(1, 3), loop_depth)
            out.append(("%s}" % ind,) * 2)
        elif k < 15 and nest and loop_depth < 2:
            self.loop(scope, out, ind, loop_depth)
        elif k < 17 and nest:
            self.switch(scope, out, ind, loop_depth)
        elif k < 18 and loop_depth > 0:
            c = self.expr(scope, 2)
            word = r.choice(['break', 'continue'])
            out.append(("%sif (%s) %s;" % (ind, c.kit, word), "%sif (%s) %s;" % (ind, c.host, word)))
        elif k < 19 and scope.get('main') and r.randrange(2):
            self.special(scope, out, ind, loop_depth)
        elif k < 19 and scope.get('ptrs'):
            p = r.choice(scope['ptrs'])
            arr = 'ga' if scope['ptype'][p] == 'int' else 'ca'
            i = self.index(scope, 3)
            out.append(("%s%s = %s + (%s);" % (ind, p, arr, i.kit),
                        "%s%s = %s + (%s);" % (ind, p, arr, i.host)))
        else:
            self.trace(scope, out, ind)

    def special(self, scope, out, ind, loop_depth):
        """Statements of main only: strings, pointer walks, calls through a variable, a
        block with locals of its own, a function with a static."""
        r = self.r
        k = r.randrange(10)
        if k == 9:
            self.byte_forms(out, ind)
        elif k == 8 and len(ind) < 12:
            self.local_initialisers(scope, out, ind)
        elif k == 7:
            # Addresses of locals, written through.
            v = r.choice(['a', 'b'])
            cv = r.choice(['c', 'd'])
            e1, e2 = self.expr(scope, 2), self.expr(scope, 2)
            out.append(("%su = &%s;" % (ind, v),) * 2)
            out.append(("%s*u += %s;" % (ind, self.paren(e1, 2)),
                        "%s%s = W(%s + (%s));" % (ind, v, v, e1.host)))
            out.append(("%sT(%s);" % (ind, v),) * 2)
            out.append(("%sr = &%s;" % (ind, cv),) * 2)
            out.append(("%s*r = %s;" % (ind, e2.kit), "%s%s = %s;" % (ind, cv, e2.host)))
            out.append(("%sT(*r + %s);" % (ind, cv), "%sT(W(%s + %s));" % (ind, cv, cv)))
            out.append(("%su = 0;" % ind,) * 2)
        elif k == 6:
            # A pointer that holds any number: compared without a sign, moved by elements.
            e1, e2 = self.expr(scope, 2), self.expr(scope, 2)
            op = r.choice(['<', '<=', '>', '>='])
            out.append(("%su = %s;" % (ind, e1.kit), "%su = %s;" % (ind, e1.host)))
            out.append(("%sT(u %s %s);" % (ind, op, self.paren(e2, 11)),
                        "%sT((unsigned short)u %s (unsigned short)(%s));" % (ind, op, e2.host)))
            out.append(("%sT(%s %s u);" % (ind, self.paren(e2, 11), op),
                        "%sT((unsigned short)(%s) %s (unsigned short)u);" % (ind, e2.host, op)))
            out.append(("%su += %s;" % (ind, self.paren(e2, 2)),
                        "%su = W(u + 2 * (%s));" % (ind, e2.host)))
            out.append(("%sT(u++ - u--);" % ind, "%sT(-1);" % ind))
            out.append(("%sT(u - 3);" % ind, "%sT(W(u - 6));" % ind))
            out.append(("%sT(2 + u);" % ind, "%sT(W(u + 4));" % ind))
        elif k == 0:
            text = "".join(r.choice("abcXYZ019 .,!~-") for _ in range(r.randrange(5, 12)))
            text = text.replace("\\", "")
            esc = r.choice(['', '\\n', '\\t', '\\\\', "\\'", '\\"'])
            # Numeric escapes last, where no digit can follow and lengthen them.
            tail = r.choice([''] + ESCAPES)
            lit = '"%s%s%s"' % (esc, text, tail)
            i = self.index(scope, 3)
            out.append(("%sr = %s + (%s);" % (ind, lit, i.kit), "%sr = %s + (%s);" % (ind, lit, i.host)))
            out.append(("%sT(*r * 3 + r[1]);" % ind, "%sT(W(*r * 3 + r[1]));" % ind))
        elif k == 1:
            # Walks with *p++ and *s++, staying inside the arrays.
            i = self.index(scope, 3)
            e = self.expr(dict(scope, ptrs=[]), 2)
            out.append(("%sp = ga + (%s);" % (ind, i.kit), "%sp = ga + (%s);" % (ind, i.host)))
            out.append(("%s*p++ = %s;" % (ind, e.kit), "%s*p++ = %s;" % (ind, e.host)))
            out.append(("%sT(*p++);" % ind,) * 2)
            out.append(("%sT(*--p + p[-1]);" % ind, "%s--p; T(W(*p + p[-1]));" % ind))
            # A walk stepped as a statement of its own, in a counted loop or to an end. The
            # counted one ends at ga + 4, as far as later reads *(p + 3) may start.
            if r.randrange(2):
                out.append(("%sp = ga;" % ind,) * 2)
                out.append(("%sfor (iw = 0; iw < 4; iw++) {" % ind,) * 2)
                out.append(("%s\t*p = %s;" % (ind, e.kit), "%s\t*p = %s;" % (ind, e.host)))
                out.append(("%s\tp++;" % ind,) * 2)
                out.append(("%s}" % ind,) * 2)
                out.append(("%sT(p[-1] + (p - ga));" % ind, "%sT(W(p[-1] + (p - ga)));" % ind))
            else:
                out.append(("%ss = ca + 2;" % ind,) * 2)
                out.append(("%swhile (s != ca + 6) {" % ind,) * 2)
                out.append(("%s\t*s = s - ca;" % ind,) * 2)
                out.append(("%s\ts++;" % ind,) * 2)
                out.append(("%s}" % ind,) * 2)
                out.append(("%sT(s[-1] + ca[2]);" % ind, "%sT(W(s[-1] + ca[2]));" % ind))
            out.append(("%ss = ca;" % ind,) * 2)
            out.append(("%swhile (s < ca + 3) T(*s++);" % ind,) * 2)
            out.append(("%sgp = p;" % ind,) * 2)
            out.append(("%sgp += 2;" % ind,) * 2)
            out.append(("%sT(*gp + (gp - ga));" % ind, "%sT(W(*gp + (gp - ga)));" % ind))
        elif k == 2 and self.funcs and not STANDARD:
            name, params = r.choice(self.funcs[:-1] or self.funcs)
            if name == 'rec':
                return
            decl = {'a': 'I', 'b': 'I', 'c': 'C', 'd': 'C', 'e': 'I', 'p': 'I *', 't': 'C *'}
            args = []
            for pn in params:
                if pn == 'p':
                    args.append(Node("ga + 2", "ga + 2", 12))
                elif pn == 't':
                    args.append(Node("ca + 1", "ca + 1", 12))
                else:
                    args.append(self.expr(scope, 2))
            # Called through the pointer as the function is defined, so that the host cuts a
            # char result as the cartridge does.
            cast = "(%s (*)(%s))" % (self.results.get(name, 'I'),
                                     ", ".join(decl[x] for x in params))
            out.append(("%sfp = %s;" % (ind, name), "%sfp = (void *)%s;" % (ind, name)))
            out.append(("%sT(fp(%s));" % (ind, ", ".join(a.kit for a in args)),
                        "%sT((%sfp)(%s));" % (ind, cast, ", ".join(a.host for a in args))))
        elif k == 3 and len(ind) < 12:
            self.counter = getattr(self, 'counter', 0) + 1
            n = self.counter
            v, cv = "k%d" % n, "kc%d" % n
            e1, e2 = self.expr(scope, 2), self.expr(scope, 2)
            out.append(("%s{" % ind,) * 2)
            out.append(("%s\tint %s, ka%d[3];" % (ind, v, n),
                        "%s\tI %s, ka%d[3];" % (ind, v, n)))
            out.append(("%s\tchar %s;" % (ind, cv), "%s\tC %s;" % (ind, cv)))
            out.append(("%s\t%s = %s;" % (ind, v, e1.kit), "%s\t%s = %s;" % (ind, v, e1.host)))
            out.append(("%s\t%s = %s;" % (ind, cv, e2.kit), "%s\t%s = %s;" % (ind, cv, e2.host)))
            out.append(("%s\tka%d[2] = %s;" % (ind, n, v),) * 2)
            inner = dict(scope, vars=scope['vars'] + [v, cv])
            self.block(inner, out, ind + "\t", r.randrange(1, 4), loop_depth)
            out.append(("%s\tT(%s + %s + ka%d[2]);" % (ind, v, cv, n),
                        "%s\tT(W(W(%s + %s) + ka%d[2]));" % (ind, v, cv, n)))
            out.append(("%s}" % ind,) * 2)
        elif k == 4:
            e = self.expr(scope, 3)
            out.append(("%sT(acc(%s));" % (ind, e.kit), "%sT(acc(%s));" % (ind, e.host)))
            out.append(("%sst += acc(1);" % ind, "%sst = W(st + acc(1));" % ind))
        else:
            # Values of assignments and increments, each target used once.
            e = self.expr(scope, 2)
            out.append(("%sa = b = %s;" % (ind, e.kit), "%sa = b = %s;" % (ind, e.host)))
            out.append(("%sT(a++ + --b);" % ind, "%sT(W(a + W(b - 1))); a = W(a + 1); b = W(b - 1);" % ind))
            out.append(("%sT((g0 += 3) * (g1 = 7));" % ind,
                        "%sg0 = W(g0 + 3); g1 = 7; T(W(g0 * g1));" % ind))

    def byte_forms(self, out, ind):
        """Chars of one kind compared with each other and with the edges of their range, as
        values and as branches, stepped in place, and counting a loop."""
        r = self.r
        if r.randrange(2):
            names = ['c', 'd', 'c0', 'c1', 'ca[%d]' % r.randrange(8)]
            edges = [0, 1, -1, 126, 127, 128, -127, -128, -129, 255, 'A']
        else:
            names = ['ub', 'uc0']
            edges = [0, 1, 126, 127, 128, 254, 255, 256, -1, 'A']
        x = r.choice(names)
        y = r.choice(names + ["'A'" if e == 'A' else str(e) for e in edges])
        if r.randrange(3) == 0:
            x, y = y, x
        op = r.choice(['<', '<=', '>', '>=', '==', '!='])
        k = r.randrange(4)
        if k == 0:
            out.append(("%sT(%s %s %s);" % (ind, x, op, y),) * 2)
        elif k == 1:
            out.append(("%sif (%s %s %s) T(1); else T(2);" % (ind, x, op, y),) * 2)
        elif k == 2:
            target = r.choice([n for n in names])
            step = r.choice(['++', '--', ' += 1', ' -= 1', ' += 3', ' -= 2', ' += 200'])
            if step in ('++', '--') and r.randrange(2):
                out.append(("%s%s%s;" % (ind, step, target),) * 2)
            else:
                out.append(("%s%s%s;" % (ind, target, step),) * 2)
            out.append(("%sT(%s);" % (ind, target),) * 2)
        else:
            # A char counter up to a bound, the other char tested in the body.
            counter = 'ub' if 'ub' in names else 'd'
            if counter == 'ub':
                start, bound = r.choice([(0, 5), (250, 255), (120, 130), (0, 0)])
            else:
                start, bound = r.choice([(0, 5), (120, 127), (-3, 2), (-128, -125), (0, 0)])
            other = r.choice([n for n in names if n != counter])
            out.append(("%sfor (%s = %d; %s < %d; %s++)" % (ind, counter, start, counter, bound,
                                                             counter),) * 2)
            out.append(("%s\tif (%s %s %s) T(%s);" % (ind, other, op, counter, counter),) * 2)

    def local_initialisers(self, scope, out, ind):
        """A block whose locals start with values: scalars from any expression, an array from
        a partial list of expressions, one sized by a list of constants, a char array from a
        string."""
        self.counter = getattr(self, 'counter', 0) + 1
        n = self.counter
        e = [self.expr(scope, 2) for _ in range(5)]
        c = [self.const_expr(2) for _ in range(3)]
        text = "".join(self.r.choice("abcXYZ019 .") for _ in range(self.r.randrange(0, 5)))
        designated = self.designated_array(lambda: self.expr(scope, 2), 5)
        lines = [
            ("int li%d = %s, lj%d = %s;" % (n, e[0].kit, n, e[1].kit),
             "I li%d = %s, lj%d = %s;" % (n, e[0].host, n, e[1].host)),
            ("char lc%d = %s;" % (n, e[2].kit), "C lc%d = %s;" % (n, e[2].host)),
            # A _Bool holds 1 for any value that is not 0, by initialiser, assignment, compound
            # assignment and ++ and --.
            ("_Bool lb%d = %s;" % (n, e[3].kit), "_Bool lb%d = %s;" % (n, e[3].host)),
            ("T(lb%d);" % n,) * 2,
            ("lb%d = %s;" % (n, e[4].kit), "lb%d = %s;" % (n, e[4].host)),
            ("T(lb%d);" % n,) * 2,
            ("lb%d += %s;" % (n, e[2].kit), "lb%d += %s;" % (n, e[2].host)),
            ("T(lb%d--);" % n,) * 2,
            ("T(lb%d);" % n,) * 2,
            ("T(++lb%d + (_Bool)(%s));" % (n, e[1].kit),
             "T(++lb%d + (_Bool)(%s));" % (n, e[1].host)),
            ("unsigned char lu%d = %s;" % (n, e[2].kit), "UC lu%d = %s;" % (n, e[2].host)),
            ("int lk%d[4] = {%s, %s};" % (n, e[3].kit, e[4].kit),
             "I lk%d[4] = {%s, %s};" % (n, e[3].host, e[4].host)),
            ("int lm%d[] = {%s};" % (n, ", ".join(x.kit for x in c)),
             "I lm%d[] = {%s};" % (n, ", ".join(x.host for x in c))),
            ("int ld%d[5] = {%s};" % (n, designated[0]), "I ld%d[5] = {%s};" % (n, designated[1])),
            ('char ls%d[6] = "%s";' % (n, text), 'C ls%d[6] = "%s";' % (n, text)),
            ("T(li%d + lj%d);" % (n, n), "T(W(li%d + lj%d));" % (n, n)),
            ("T(lc%d);" % n, "T(lc%d);" % n),
            ("T(lu%d);" % n, "T(lu%d);" % n),
            ("T(sizeof lm%d);" % n, "T(sizeof lm%d);" % n),
        ]
        lines += [("T(lk%d[%d]);" % (n, i), "T(lk%d[%d]);" % (n, i)) for i in range(4)]
        lines += [("T(lm%d[%d]);" % (n, i), "T(lm%d[%d]);" % (n, i)) for i in range(3)]
        lines += [("T(ld%d[%d]);" % (n, i), "T(ld%d[%d]);" % (n, i)) for i in range(5)]
        # A compound literal subscripted.
        e = [self.expr(scope, 2) for _ in range(2)]
        k = self.r.randrange(3)
        lines.append(("T((int[3]){%s, %s}[%d]);" % (e[0].kit, e[1].kit, k),
                      "T((I[3]){%s, %s}[%d]);" % (e[0].host, e[1].host, k)))
        lines += [("T(ls%d[%d]);" % (n, i), "T(ls%d[%d]);" % (n, i)) for i in range(6)]
        out.append(("%s{" % ind,) * 2)
        out.extend(("%s\t%s" % (ind, k), "%s\t%s" % (ind, h)) for k, h in lines)
        out.append(("%s}" % ind,) * 2)

    def designated_array(self, value, n):
        """The kit's and the host's text of a designated list for an array of n elements (or of
        the size the list gives), value making each value; and that size."""
        r = self.r
        kit, host, size = [], [], 0
        for j in r.sample(range(n), r.randrange(1, 4)):
            e = value()
            kit.append("[%d] = %s" % (j, e.kit))
            host.append("[%d] = %s" % (j, e.host))
            size = max(size, j + 1)
            if j + 1 < n and r.randrange(2):
                e = value()
                kit.append(e.kit)
                host.append(e.host)
                size = max(size, j + 2)
        return ", ".join(kit), ", ".join(host), size

    def initialised_globals(self):
        """Globals and statics that start with values, and the trace of what they hold."""
        r = self.r
        c = lambda: self.const_expr(3)
        decls = []   # (kit, host)
        traces = []
        # Tentative definitions, as C89 has them: one without a value before the one with it,
        # and one repeated without any.
        decls.append(("int gi0;", "I gi0;"))
        decls += [("int gtent;", "I gtent;")] * 2
        traces.append("gtent")
        for i in range(r.randrange(2, 5)):
            e = c()
            decls.append(("int gi%d = %s;" % (i, e.kit), "I gi%d = %s;" % (i, e.host)))
            traces.append("gi%d" % i)
        for kit_type, host_type, name in [('char', 'C', 'gch'), ('unsigned char', 'UC', 'guc'),
                                          ('signed char', 'C', 'gsc'), ('_Bool', '_Bool', 'gbo'),
                                          ('unsigned', 'U', 'gun'), ('const int', 'const I', 'gk')]:
            e = c()
            decls.append(("%s %s = %s;" % (kit_type, name, e.kit),
                          "%s %s = %s;" % (host_type, name, e.host)))
            traces.append(name)
        listed = [c() for _ in range(r.randrange(1, 5))]
        decls.append(("int gia[5] = {%s};" % ", ".join(x.kit for x in listed),
                      "I gia[5] = {%s};" % ", ".join(x.host for x in listed)))
        traces += ["gia[%d]" % i for i in range(5)]
        # Designated elements: in any order, a value after one going to the next element, a
        # later one for an element given already replacing it.
        kit_list, host_list, size = self.designated_array(c, 5)
        decls.append(("int gid[] = {%s};" % kit_list, "I gid[] = {%s};" % host_list))
        traces += ["sizeof gid"] + ["gid[%d]" % i for i in range(size)]
        listed = [c() for _ in range(r.randrange(1, 5))]
        decls.append(("const unsigned char gub[] = {%s};" % ", ".join(x.kit for x in listed),
                      "const UC gub[] = {%s};" % ", ".join(x.host for x in listed)))
        traces += ["sizeof gub"] + ["gub[%d]" % i for i in range(len(listed))]
        text = "".join(r.choice("abcXYZ019 .") for _ in range(r.randrange(0, 6)))
        decls.append(('char gst[] = "%s";' % text,) * 2)
        traces += ["sizeof gst"] + ["gst[%d]" % i for i in range(len(text) + 1)]
        decls.append(('char gsz[3] = "%s";' % text[:3],) * 2)
        traces += ["gsz[%d]" % i for i in range(3)]
        k = r.randrange(8)
        decls.append(("int *gpa = ga + %d;" % k, "I *gpa = ga + %d;" % k))
        decls.append(("int *gpb = &ga[%d];" % (7 - k), "I *gpb = &ga[%d];" % (7 - k)))
        traces += ["gpa - ga", "gpb - ga", "*gpa", "*gpb"]
        decls.append(('char *gps = "%s" + %d;' % (text + "xyz", k % 3),) * 2)
        traces += ["*gps", "gps[1]"]
        decls.append(('char *gnm[] = {"%s", "q", 0};' % text, 'char *gnm[] = {"%s", "q", 0};' % text))
        traces += ["gnm[0][0]", "gnm[1][0]", "gnm[2] == 0"]
        return decls, traces

    def loop(self, scope, out, ind, loop_depth):
        r = self.r
        var = "i%d" % loop_depth
        n = r.randrange(1, 6)
        k = r.randrange(3)
        inner = ind + "\t"
        body = []
        self.block(scope, body, inner, r.randrange(1, 4), loop_depth + 1)
        if k == 0:
            out.append(("%sfor (%s = 0; %s < %d; %s++) {" % (ind, var, var, n, var),
                        "%sfor (%s = 0; %s < %d; %s++) {" % (ind, var, var, n, var)))
            out.extend(body)
            out.append(("%s}" % ind,) * 2)
        elif k == 1:
            # The counter moves first, so that "continue" cannot skip it.
            out.append(("%s%s = %d;" % (ind, var, n),) * 2)
            out.append(("%swhile (%s-- > 0) {" % (ind, var), "%swhile (%s-- > 0) {" % (ind, var)))
            out.extend(body)
            out.append(("%s}" % ind,) * 2)
        else:
            out.append(("%s%s = 0;" % (ind, var),) * 2)
            out.append(("%sdo {" % ind,) * 2)
            out.append(("%s%s++;" % (inner, var),) * 2)
            out.extend(body)
            out.append(("%s} while (%s < %d);" % (ind, var, n),) * 2)

    def switch(self, scope, out, ind, loop_depth):
        r = self.r
        e = self.expr(scope, 2)
        mask = r.choice([3, 7, 15])
        out.append(("%sswitch ((%s) & %d) {" % (ind, e.kit, mask),
                    "%sswitch ((%s) & %d) {" % (ind, e.host, mask)))
        labels = r.sample(range(-2, mask + 1), r.randrange(1, min(5, mask + 2)))
        for v in labels:
            out.append(("%scase %d:" % (ind, v),) * 2)
            n = len(out)
            self.block(scope, out, ind + "\t", r.randrange(0, 2), loop_depth)
            if r.randrange(3) or (v == labels[-1] and len(out) == n):
                out.append(("%s\tbreak;" % ind,) * 2)
        if r.randrange(2):
            out.append(("%sdefault:" % ind,) * 2)
            self.block(scope, out, ind + "\t", 1, loop_depth)
        out.append(("%s}" % ind,) * 2)

    # ---- longs

    def long_const(self):
        r = self.r
        v = r.choice(LONG_VALUES) if r.randrange(2) else r.randrange(-2 ** 31, 2 ** 31)
        v &= 0xFFFFFFFF
        signed = v - 2 ** 32 if v >= 2 ** 31 else v
        k = r.randrange(4)
        if signed == -2 ** 31:
            return LNode("(-2147483647L - 1)", "((L)INT32_MIN)", 15, 'l')
        if k == 0 and v > 0xFFFF:
            # Hexadecimal above 0xFFFF: a long, or an unsigned long from 0x80000000 on.
            t = 'm' if v >= 2 ** 31 else 'l'
            return LNode("0x%X" % v, "((%s)0x%XU)" % (LONG_HOST[t], v), 15, t)
        if k == 1 and v < 2 ** 31:
            return LNode("%dL" % v, "((L)%d)" % v, 15, 'l')
        if k == 2:
            return LNode("%dUL" % v, "((M)%uU)" % v, 15, 'm')
        if signed < 0:
            return LNode("(%dL)" % signed, "((L)%d)" % signed, 15, 'l')
        if signed <= 32767:
            return LNode("%dL" % signed, "((L)%d)" % signed, 15, 'l')
        # A decimal beyond int: a long without a suffix.
        return LNode("%d" % signed, "((L)%d)" % signed, 15, 'l')

    def long_power_of_two(self, dividing):
        """A power of two up to 2^31 (or its negative, or a neighbour) as a long, an unsigned
        long or, when small, an int."""
        r = self.r
        v = r.choice([1 << k for k in range(32)] + [-1, -4, -65536, 3, 0x10001, 0])
        if dividing and (v == 0 or v == -1):
            v = 0x10000
        if v == 1 << 31:
            return LNode("0x80000000UL", "((M)0x80000000U)", 15, 'm')
        k = r.randrange(3)
        if v < 0:
            return LNode("(%dL)" % v, "((L)%d)" % v, 15, 'l')
        if k == 0 and v <= 16384:
            return LNode("%d" % v, "((I)%d)" % v, 15, 'i')
        if k == 1:
            return LNode("%dUL" % v, "((M)%uU)" % v, 15, 'm')
        return LNode("%dL" % v, "((L)%d)" % v, 15, 'l')

    def long_leaf(self, scope):
        r = self.r
        k = r.randrange(10)
        if k < 3:
            return self.long_const()
        if k < 6:
            v = r.choice(['l0', 'l1', 'l2', 'm0', 'll', 'lm'])
            return LNode(v, v, 15, 'm' if v in ('m0', 'lm') else 'l')
        if k < 7:
            i = r.randrange(3)
            return LNode("lg[%d]" % i, "lg[%d]" % i, 15, 'l')
        if k < 8:
            e = self.long_expr(scope, 1)
            i = self.expr(scope, 1)
            return LNode("lf(%s, %s)" % (e.kit, i.kit), "lf(%s, %s)" % (long_of(e, 'l'), i.host),
                         15, 'l')
        e = self.expr(scope, 1) if k < 9 else var_node(r.choice(['a', 'b', 'ua', 'c', 'u0']))
        return LNode(e.kit, e.host, e.prec, 'u' if e.u else 'i')

    def long_expr(self, scope, budget):
        """An expression over longs, unsigned longs and ints, with C's conversions."""
        r = self.r
        if budget <= 0 or r.randrange(4) == 0:
            return self.long_leaf(scope)
        k = r.randrange(20)
        if k < 12:
            op = r.choice(['*', '/', '%', '+', '-', '<<', '>>', '<', '<=', '>', '>=', '==',
                           '!=', '&', '^', '|', '&&', '||'])
            p = BINARY[op]
            a = self.long_expr(scope, budget - 1)
            if a.t in ('i', 'u'):
                a = LNode("(long)%s" % self.paren(a, 14), long_of(a, 'l'), 14, 'l')
            if op in ('<<', '>>'):
                c = self.expr(scope, 1)
                kit = "%s %s (%s & 31)" % (self.paren(a, p), op, self.paren(c, 9))
                if op == '<<':
                    host = "((%s)((M)(%s) << (W(%s) & 31)))" % (LONG_HOST[a.t], a.host, c.host)
                else:
                    host = "((%s)((%s) >> (W(%s) & 31)))" % (LONG_HOST[a.t], a.host, c.host)
                return LNode(kit, host, p, a.t)
            b = self.long_expr(scope, budget - 1)
            if op in ('/', '%'):
                b = self.divisor(b)
            if op in ('*', '/', '%') and r.randrange(3) == 0:
                b = self.long_power_of_two(op != '*')
                if op == '*' and r.randrange(2):
                    a, b = b, a
            kit = "%s %s %s" % (self.paren(a, p), op, self.paren(b, p + 1))
            t = long_result(a, b)
            x, y = long_of(a, t), long_of(b, t)
            if op in ('&&', '||'):
                return LNode(kit, "((I)((%s) %s (%s)))" % (a.host, op, b.host), p, 'i')
            if op in ('<', '<=', '>', '>=', '==', '!='):
                return LNode(kit, "((I)(%s %s %s))" % (x, op, y), p, 'i')
            if op in ('*', '+', '-'):
                host = "((%s)((M)%s %s (M)%s))" % (LONG_HOST[t], x, op, y)
            elif op in ('/', '%'):
                host = "%s%s(%s, %s)" % ('L' if t == 'l' else 'M', 'DIV' if op == '/' else 'MOD',
                                        x, y)
            else:
                host = "((%s)(%s %s %s))" % (LONG_HOST[t], x, op, y)
            return LNode(kit, host, p, t)
        a = self.long_expr(scope, budget - 1)
        if k < 14:
            op = r.choice(['-', '~', '!'])
            s = self.paren(a, 14)
            if op == '-' and s.startswith('-'):
                s = "(%s)" % a.kit
            if op == '!':
                return LNode("!" + s, "((I)!(%s))" % a.host, 14, 'i')
            t = a.t if a.t in ('l', 'm') else 'l'
            if a.t not in ('l', 'm'):
                s = "(long)" + self.paren(a, 14)
            host = "((%s)%s(M)%s)" % (LONG_HOST[t], op, long_of(a, t))
            return LNode(op + s, host, 14, t)
        if k < 17:
            name, host, t = r.choice([
                ('long', "((L)(%s))", 'l'), ('unsigned long', "((M)(%s))", 'm'),
                ('int', "((I)(%s))", 'i'), ('unsigned', "((I)(U)(%s))", 'u'),
                ('char', "((I)(C)(%s))", 'i'), ('unsigned char', "((I)(UC)(%s))", 'i')])
            inner = long_of(a, 'l') if a.t in ('i', 'u') and t in ('l', 'm') else a.host
            if a.t == 'u' and t in ('l', 'm'):
                inner = long_of(a, t)
            return LNode("(%s)%s" % (name, self.paren(a, 14)), host % inner, 14, t)
        c = self.long_expr(scope, budget - 1)
        b = self.long_expr(scope, budget - 1)
        kit = "%s ? %s : %s" % (self.paren(c, 4), self.paren(a, 4), self.paren(b, 3))
        if a.t in ('i', 'u') and b.t in ('i', 'u'):
            # Two int branches meet as an int, or as an unsigned int with one of them: no long.
            return LNode(kit, "((I)((%s) ? (%s) : (%s)))" % (c.host, a.host, b.host), 3,
                         'u' if 'u' in (a.t, b.t) else 'i')
        t = long_result(a, b)
        return LNode(kit, "((%s) ? %s : %s)" % (c.host, long_of(a, t), long_of(b, t)), 3, t)

    def longs(self, scope):
        """Long globals, a table of them, a function of a long; then the statements of main
        that work on them, each long traced as its two words."""
        r = self.r
        c = [self.long_const() for _ in range(5)]
        kit = ["long l0 = %s, l1, l2;" % c[0].kit, "unsigned long m0 = %s;" % c[1].kit,
               "long lg[3] = {%s, %s};" % (c[2].kit, c[3].kit), "",
               "long lf(long x, int y)", "{", "\treturn x * 3 - y;", "}", ""]
        host = ["L l0 = %s, l1, l2;" % long_of(c[0], 'l'), "M m0 = %s;" % long_of(c[1], 'm'),
                "L lg[3] = {%s, %s};" % (long_of(c[2], 'l'), long_of(c[3], 'l')), "",
                "L lf(L x, I y)", "{", "\treturn (L)((M)x * 3 - (M)(L)y);", "}", ""]
        body = [("\tll = %s;" % c[4].kit, "\tll = %s;" % long_of(c[4], 'l')),
                ("\tlm = 0;",) * 2]
        places = [('l0', 'l'), ('l1', 'l'), ('l2', 'l'), ('m0', 'm'), ('ll', 'l'), ('lm', 'm'),
                  ('lg[%d]' % r.randrange(3), 'l')]
        for _ in range(r.randrange(6, 14)):
            v, t = r.choice(places)
            k = r.randrange(10)
            e = self.long_expr(scope, 3)
            if k < 5:
                body.append(("\t%s = %s;" % (v, e.kit), "\t%s = %s;" % (v, long_of(e, t))))
            elif k < 7:
                op = r.choice(['+', '-', '*', '/', '%', '&', '|', '^', '<<', '>>'])
                target = LNode(v, v, 15, t)
                if op in ('<<', '>>'):
                    c = self.expr(scope, 1)
                    text = "\t%s %s= %s & 31;" % (v, op, self.paren(c, 9))
                    form = "((M)(%s) << (W(%s) & 31))" if op == '<<' else "((%s) >> (W(%s) & 31))"
                    body.append((text, "\t%s = %s;" % (v, form % (v, c.host))))
                    continue
                if op in ('/', '%'):
                    e = self.divisor(e)
                rt = long_result(target, e)
                x, y = long_of(target, rt), long_of(e, rt)
                if op in ('*', '+', '-'):
                    value = "(M)%s %s (M)%s" % (x, op, y)
                elif op in ('/', '%'):
                    value = "%s%s(%s, %s)" % ('L' if rt == 'l' else 'M',
                                             'DIV' if op == '/' else 'MOD', x, y)
                else:
                    value = "%s %s %s" % (x, op, y)
                body.append(("\t%s %s= %s;" % (v, op, e.kit),
                             "\t%s = (%s)(%s);" % (v, LONG_HOST[t], value)))
            elif k < 8:
                op = r.choice(['++', '--'])
                text = op + v if r.randrange(2) else v + op
                body.append(("\t%s;" % text, "\t%s = (%s)((M)%s %s 1);" %
                             (v, LONG_HOST[t], v, '+' if op == '++' else '-')))
            elif k < 9:
                body.append(("\tT(%s);" % e.kit, "\tT((I)(%s));" % e.host))
                continue
            elif r.randrange(2):
                # A switch on a long: its cases are ints; a value beyond them takes the default.
                cases = sorted(set(r.choice([0, 1, -1, 2, 32767, -32768, r.randrange(-300, 300)])
                                   for _ in range(r.randrange(1, 4))))
                scrutinee = e if r.randrange(2) else LNode("(long)(int)(%s)" % e.kit,
                                                           "((L)(I)(%s))" % e.host, 14, 'l')
                body.append(("\tswitch (%s) {" % scrutinee.kit,
                             "\tswitch (%s) {" % long_of(scrutinee, scrutinee.t)))
                for n, case in enumerate(cases):
                    text = "(%d)" % case if case < 0 else str(case)
                    if case == -32768:
                        text = "(-32767 - 1)"
                    body.append(("\tcase %s: %s = %d;%s" % (text, v, n + 1,
                                                             " break;" if r.randrange(2) else ""),
                                 "\tcase %s: %s = %d;%s" % (text, v, n + 1, "")))
                    if not body[-1][0].endswith("break;"):
                        continue
                    body[-1] = (body[-1][0], body[-1][1] + " break;")
                body.append(("\tdefault: %s = -9;" % v,) * 2)
                body.append(("\t}",) * 2)
            else:
                c = self.long_expr(scope, 2)
                body.append(("\tif (%s) %s = %s;" % (c.kit, v, e.kit),
                             "\tif (%s) %s = %s;" % (c.host, v, long_of(e, t))))
            body.append(("\tT((int)%s);" % v, "\tT((I)%s);" % v))
            body.append(("\tT((int)(%s >> 16));" % v, "\tT((I)(%s >> 16));" % v))
        for v, _ in places:
            body.append(("\tT((int)%s); T((int)(%s >> 16));" % (v, v),
                         "\tT((I)%s); T((I)(%s >> 16));" % (v, v)))
        return kit, host, body

    # ---- structures, unions and typedef names

    def record_members(self, prefix, n, inner=None):
        r = self.r
        ms = [("%s%d" % (prefix, i), r.choice(RECORD_KINDS), r.choice([0, 0, 0, 2, 3]), None)
              for i in range(n)]
        if inner:
            ms.insert(r.randrange(len(ms) + 1), ("in", None, 0, inner))
        return ms

    def record_value(self, kind):
        return str(self.r.randrange(kind[2], kind[3] + 1))

    def record_list(self, rec, leaf):
        """An initialiser list for rec, nested as its members are, leaf giving each value; the
        last members are sometimes left out (they are 0), inner braces sometimes too; or a
        designated one."""
        r = self.r
        if r.randrange(3) == 0:
            return self.designated_list(rec, leaf)
        parts = []
        for name, kind, count, inner in rec.members:
            if inner:
                sub = self.record_list(inner, leaf)
                # Its braces may go when it gives all its values, none of them in braces.
                plain = "{" not in sub[1:-1] and "=" not in sub and \
                    sub.count(",") + 1 == len(inner.paths())
                parts.append(sub[1:-1] if plain and r.randrange(3) == 0 else sub)
            elif count:
                parts.append("{%s}" % ", ".join(leaf(kind) for _ in range(count)))
            else:
                parts.append(leaf(kind))
        if len(parts) > 1 and r.randrange(3) == 0:
            parts = parts[:r.randrange(1, len(parts))]
        return "{%s}" % ", ".join(parts)

    def designated_list(self, rec, leaf):
        """A list of designated values for some of rec's members in any order, each member once:
        ".m = v", ".a = {[j] = v, w}" and ".a[j] = v" for arrays, ".in = {...}" and chains
        ".in.n0 = v" for the inner structure."""
        r = self.r
        chosen = r.sample(rec.members, r.randrange(1, len(rec.members) + 1))
        parts = []
        for name, kind, count, inner in chosen:
            if inner:
                if r.randrange(2):
                    parts.append(".%s = %s" % (name, self.record_list(inner, leaf)))
                else:
                    path, k = r.choice(inner.paths())
                    parts.append(".%s%s = %s" % (name, path, leaf(k)))
            elif count:
                j = r.randrange(count)
                if r.randrange(2):
                    values = ["[%d] = %s" % (j, leaf(kind))]
                    if j + 1 < count:
                        values.append(leaf(kind))
                    parts.append(".%s = {%s}" % (name, ", ".join(values)))
                else:
                    parts.append(".%s[%d] = %s" % (name, j, leaf(kind)))
            else:
                parts.append(".%s = %s" % (name, leaf(kind)))
        return "{%s}" % ", ".join(parts)

    def records(self):
        """Global structures, a union and typedef names, and a function that takes and returns a
        structure; then the statements of main that use them, in a block of their own."""
        r = self.r
        inner = Record("in%d" % r.randrange(10), self.record_members('n', r.randrange(1, 3)))
        outer = Record("out", self.record_members('m', r.randrange(1, 4), inner))
        n = r.randrange(2, 5)
        kit, host = [], []
        for rec in (inner, outer):
            kit += rec.definition(False)
            host += rec.definition(True)
        kit += ["typedef struct %s In;" % inner.tag, "typedef struct out Out;",
                "typedef Out *OutPtr;", "typedef unsigned char UBYTE;",
                "union uw { int w; UBYTE b[2]; } uw;"]
        host += ["typedef struct %s In;" % inner.tag, "typedef struct out Out;",
                 "typedef Out *OutPtr;", "typedef unsigned char UBYTE;",
                 "union uw { I w; UBYTE b[2]; } uw;"]
        if r.randrange(2):
            tab = "Out tab[%d] = {%s};" % (n, ", ".join(
                self.record_list(outer, self.record_value) for _ in range(r.randrange(1, n + 1))))
        else:
            # Designated elements, in any order.
            tab = "Out tab[%d] = {%s};" % (n, ", ".join(
                "[%d] = %s" % (j, self.record_list(outer, self.record_value))
                for j in r.sample(range(n), r.randrange(1, n + 1))))
        rom = "const Out rom[] = {%s};" % ", ".join(
            self.record_list(outer, self.record_value) for _ in range(r.randrange(1, 3)))
        kit += [tab, rom, ""]
        host += [tab, rom, ""]
        # By value in and out: the copy is changed, the caller's structure is not.
        paths = outer.paths()
        step_kit = ["Out step(Out a, In *p, int k)", "{"]
        step_host = ["Out step(Out a, In *p, I k)", "{"]
        ipaths = inner.paths()
        for path, kind in r.sample(paths, min(3, len(paths))):
            ip = r.choice(ipaths)[0]
            step_kit.append("\ta%s = a%s * 3 + p->%s - k;" % (path, path, ip[1:]))
            step_host.append("\ta%s = W(W(a%s * 3 + p->%s) - k);" % (path, path, ip[1:]))
        step_kit += ["\treturn a;", "}", ""]
        step_host += ["\treturn a;", "}", ""]
        kit += step_kit
        host += step_host

        body = [("\t{",) * 2]
        vars_ = ['a', 'b', 'c', 'd']
        expr_leaf = {}

        def leaf(kind):
            if r.randrange(2):
                return self.record_value(kind)
            e = self.expr({'vars': vars_, 'ptrs': [], 'ptype': {}, 'arrs': ['ga', 'ca']}, 2)
            expr_leaf.setdefault('list', []).append(e)
            return "\x00%d\x00" % (len(expr_leaf['list']) - 1)

        def resolve(text, side):
            parts = text.split("\x00")
            for i in range(1, len(parts), 2):
                e = expr_leaf['list'][int(parts[i])]
                parts[i] = e.kit if side == 0 else e.host
            return "".join(parts)

        init = self.record_list(outer, leaf)
        body.append(("\t\tOut lo = %s;" % resolve(init, 0), "\t\tOut lo = %s;" % resolve(init, 1)))
        body.append(("\t\tIn li;", "\t\tIn li;"))
        body.append(("\t\tOutPtr op;", "\t\tOutPtr op;"))
        body.append(("\t\tint k;", "\t\tI k;"))
        i = r.randrange(n)
        body.append(("\t\tli = tab[%d].in;" % i,) * 2)
        for path, kind in r.sample(ipaths, min(2, len(ipaths))):
            e = self.expr({'vars': vars_, 'ptrs': [], 'ptype': {}, 'arrs': ['ga', 'ca']}, 2)
            body.append(("\t\tli%s = %s;" % (path, e.kit), "\t\tli%s = %s;" % (path, e.host)))
        body.append(("\t\ttab[%d] = lo;" % r.randrange(n),) * 2)
        # A compound literal assigned whole.
        init = self.record_list(outer, leaf)
        j = r.randrange(n)
        body.append(("\t\ttab[%d] = (Out)%s;" % (j, resolve(init, 0)),
                     "\t\ttab[%d] = (Out)%s;" % (j, resolve(init, 1))))
        body.append(("\t\tlo = step(tab[%d], &li, a);" % r.randrange(n),) * 2)
        body.append(("\t\top = &tab[%d];" % r.randrange(n),) * 2)
        body.append(("\t\t*op = step(*op, &li, b);",) * 2)
        body.append(("\t\top->in = li;",) * 2)
        e = self.expr({'vars': vars_, 'ptrs': [], 'ptype': {}, 'arrs': ['ga', 'ca']}, 2)
        body.append(("\t\tuw.w = %s;" % e.kit, "\t\tuw.w = %s;" % e.host))
        body.append(("\t\tuw.b[%d]++;" % r.randrange(2),) * 2)
        body.append(("\t\tT(uw.w);",) * 2)
        body.append(("\t\tT(uw.b[0] + uw.b[1] * 3);", "\t\tT(W(uw.b[0] + uw.b[1] * 3));"))
        body.append(("\t\tT(sizeof(Out));",) * 2)
        body.append(("\t\tT(sizeof tab + sizeof rom + sizeof li + sizeof(union uw));",) * 2)
        for obj in ["lo", "li", "rom[0]", "rom[sizeof rom / sizeof rom[0] - 1]"] + \
                ["tab[%d]" % j for j in range(n)]:
            rec = inner if obj == "li" else outer
            for path, kind in rec.paths():
                body.append(("\t\tT(%s%s);" % (obj, path),) * 2)
        body.append(("\t\tfor (k = 0; k < %d; k++) T(tab[k]%s + (&tab[k])->%s);" %
                     (n, paths[0][0], paths[-1][0][1:]),
                     "\t\tfor (k = 0; k < %d; k++) T(W(tab[k]%s + (&tab[k])->%s));" %
                     (n, paths[0][0], paths[-1][0][1:])))
        body.append(("\t}",) * 2)
        return kit, host, body

    # ---- arrays of arrays

    def grid_list(self, rows, cols, lo, hi):
        """A list for rows x cols values: nested, or flat, sometimes short of its last values."""
        r = self.r
        vals = [[str(r.randrange(lo, hi + 1)) for _ in range(cols)] for _ in range(rows)]
        if r.randrange(3) == 0:
            flat = [v for row in vals for v in row]
            return "{%s}" % ", ".join(flat[:r.randrange(1, len(flat) + 1)])
        parts = []
        for row in vals[:r.randrange(1, rows + 1)]:
            parts.append("{%s}" % ", ".join(row[:r.randrange(1, cols + 1)]))
        return "{%s}" % ", ".join(parts)

    def grids(self):
        """Global arrays of arrays (one const in ROM, one of strings), a function taking a
        pointer to rows; then main's statements on them and on a local one, in a block."""
        r = self.r
        rows, cols = r.randrange(2, 5), r.randrange(2, 6)
        krows, kcols = r.randrange(1, 4), r.randrange(2, 5)
        grid = "grid[%d][%d] = %s;" % (rows, cols, self.grid_list(rows, cols, -3000, 3000))
        grom = "grom[%d][%d] = %s;" % (krows, kcols, self.grid_list(krows, kcols, -128, 127))
        words = ['"%s"' % "".join(chr(r.randrange(97, 123)) for _ in range(r.randrange(0, 5)))
                 for _ in range(3)]
        kit = ["int " + grid, "const char " + grom, "char gwords[][5] = {%s};" % ", ".join(words),
               "int grow(int (*p)[%d], int k)" % cols, "{", "\tint s, j;", "\ts = 0;",
               "\tfor (j = 0; j < %d; j++) s = s * 3 + p[k][j];" % cols, "\treturn s;", "}",
               ""]
        host = ["I " + grid, "const C " + grom, "C gwords[][5] = {%s};" % ", ".join(words),
                "I grow(I (*p)[%d], I k)" % cols, "{", "\tI s, j;", "\ts = 0;",
                "\tfor (j = 0; j < %d; j++) s = W(s * 3 + p[k][j]);" % cols, "\treturn s;", "}",
                ""]
        # Two functions of one type, called through a const table of pointers to them.
        fscope = {'vars': ['v', 'w'], 'ptrs': [], 'ptype': {}, 'arrs': ['ga', 'ca']}
        for fname in ("gfa", "gfb"):
            e = self.expr(fscope, 2)
            kit += ["int %s(int v, int w) { return %s; }" % (fname, e.kit)]
            host += ["I %s(I v, I w) { return %s; }" % (fname, e.host)]
        kit += ["int (*const gfn[2])(int, int) = {gfa, gfb};", ""]
        host += ["I (*const gfn[2])(I, I) = {gfa, gfb};", ""]
        scope = {'vars': ['a', 'b', 'c', 'd'], 'ptrs': [], 'ptype': {}, 'arrs': ['ga', 'ca']}
        e = self.expr(scope, 2)
        body = [("\t{",) * 2,
                ("\t\tint lgrid[%d][%d];" % (rows, cols), "\t\tI lgrid[%d][%d];" % (rows, cols)),
                ("\t\tint (*rowp)[%d];" % cols, "\t\tI (*rowp)[%d];" % cols),
                ("\t\tint i, j, h;", "\t\tI i, j, h;"),
                ("\t\tfor (i = 0; i < %d; i++)" % rows,) * 2,
                ("\t\t\tfor (j = 0; j < %d; j++)" % cols,) * 2,
                ("\t\t\t\tlgrid[i][j] = grid[i][j] * 3 + grom[i %% %d][j %% %d] + i * j - (%s);" %
                 (krows, kcols, e.kit),
                 "\t\t\t\tlgrid[i][j] = "
                 "W(W(W(grid[i][j] * 3) + grom[i %% %d][j %% %d] + i * j) - (%s));"
                 % (krows, kcols, e.host))]
        i, j = r.randrange(rows), r.randrange(cols)
        e = self.expr(scope, 2)
        body.append(("\t\tgrid[%d][%d] = %s;" % (i, j, e.kit),
                     "\t\tgrid[%d][%d] = %s;" % (i, j, e.host)))
        body.append(("\t\trowp = lgrid;",) * 2)
        body.append(("\t\trowp++;",) * 2)
        body.append(("\t\tT(rowp[0][%d] + (*rowp)[%d]);" % (j, cols - 1),
                     "\t\tT(W(rowp[0][%d] + (*rowp)[%d]));" % (j, cols - 1)))
        body.append(("\t\tT(*grid[%d] + *lgrid[%d]);" % (rows - 1, i),
                     "\t\tT(W(*grid[%d] + *lgrid[%d]));" % (rows - 1, i)))
        body.append(("\t\tT(sizeof grid + sizeof grid[0] + sizeof grom + sizeof grom[0] + "
                      "sizeof gwords);",) * 2)
        for k in range(rows):
            body.append(("\t\tT(grow(grid, %d));" % k,) * 2)
        body.append(("\t\tT(grow(lgrid + 1, 0));",) * 2)
        # One value for all the elements, so that the trace keeps room for the statements.
        body.append(("\t\th = 0;",) * 2)
        body.append(("\t\tfor (i = 0; i < %d; i++)" % rows,) * 2)
        body.append(("\t\t\tfor (j = 0; j < %d; j++) h = h * 3 + lgrid[i][j] - grid[i][j];" % cols,
                     "\t\t\tfor (j = 0; j < %d; j++) h = W(W(W(h * 3) + lgrid[i][j]) - grid[i][j]);"
                     % cols))
        body.append(("\t\tT(h);",) * 2)
        e1, e2 = self.expr(scope, 2), self.expr(scope, 2)
        body.append(("\t\tT(gfn[(%s) & 1](%s, h));" % (e1.kit, e2.kit),
                     "\t\tT(gfn[(%s) & 1](%s, h));" % (e1.host, e2.host)))
        body.append(("\t\tT((*gfn[1])(h, a) - gfn[0](b, c));",
                     "\t\tT(W(gfn[1](h, a) - gfn[0](b, c)));"))
        body.append(("\t\tfor (i = 0; i < 3; i++) "
                      "T(gwords[i][0] + gwords[i][1] * 3 + gwords[2][i]);",) * 2)
        body.append(("\t}",) * 2)
        return kit, host, body

    # ---- functions and the program

    def function(self, idx):
        r = self.r
        name = "f%d" % idx
        params = r.sample(['a', 'b', 'c', 'd', 'e', 'p', 't'], r.randrange(1, 7))
        params.sort()
        decl_kit = {'a': 'int a', 'b': 'int b', 'c': 'char c', 'd': 'signed char d', 'e': 'int e',
                    'p': 'int *restrict p', 't': 'char *t'}
        decl_host = {'a': 'I a', 'b': 'I b', 'c': 'C c', 'd': 'C d', 'e': 'I e',
                     'p': 'I *restrict p', 't': 'C *t'}
        plain = [x for x in params if x not in ('p', 't')]
        ptrs = [x for x in params if x in ('p', 't')]
        scope = {'vars': plain + ['x', 'y', 'z'], 'ptrs': ptrs,
                 'ptype': {'p': 'int', 't': 'char'}, 'arrs': ['ga', 'ca', 'fa']}
        body = []
        # Function bodies change only their own locals (no trace, no globals), so that a
        # call may stand anywhere in an expression.
        for _ in range(r.randrange(1, 4)):
            k = r.randrange(4)
            if k == 0:
                i = r.randrange(4)
                e = self.expr(scope, 2)
                body.append(("\tfa[%d] = %s;" % (i, e.kit), "\tfa[%d] = %s;" % (i, e.host)))
            elif k == 1:
                # A return from inside a block with locals of its own.
                c = self.expr(scope, 2)
                e = self.expr(scope, 2)
                body.append(("\tif (%s) {" % c.kit, "\tif (%s) {" % c.host))
                body.append(("\t\tint w;", "\t\tI w;"))
                body.append(("\t\tchar wc[3];", "\t\tC wc[3];"))
                body.append(("\t\twc[2] = %s;" % e.kit, "\t\twc[2] = %s;" % e.host))
                body.append(("\t\tw = wc[2] + x;", "\t\tw = W(wc[2] + x);"))
                body.append(("\t\treturn w;",) * 2)
                body.append(("\t}",) * 2)
            else:
                lv = r.choice(['x', 'y', 'z'] + plain)
                e = self.expr(scope, 3)
                body.append(("\t%s = %s;" % (lv, e.kit), "\t%s = %s;" % (lv, e.host)))
        ret = self.expr(scope, DEPTH)
        # A signed char or unsigned char function gives back its value cut to a byte, as C
        # says; a plain char one keeps the old dialect's whole value, so it is not generated.
        kit_result, host_result = r.choice([('int', 'I')] * 4 + [('signed char', 'C'),
                                                                 ('unsigned char', 'UC')])
        kit = ["%s %s(%s)" % (kit_result, name, ", ".join(decl_kit[x] for x in params)), "{",
               "\tint x, y;", "\tchar z;", "\tint fa[8];", "\tx = 3;", "\ty = -5;", "\tz = 100;",
               "\tfor (x = 0; x < 8; x++) fa[x] = x * 3 - 7;", "\tx = 3;"]
        host = ["%s %s(%s)" % (host_result, name, ", ".join(decl_host[x] for x in params)), "{",
                "\tI x, y;", "\tC z;", "\tI fa[8];", "\tx = 3;", "\ty = -5;", "\tz = 100;",
                "\tfor (x = 0; x < 8; x++) fa[x] = x * 3 - 7;", "\tx = 3;"]
        kit += [k for k, _ in body] + ["\treturn %s;" % ret.kit, "}", ""]
        host += [h for _, h in body] + ["\treturn %s;" % ret.host, "}", ""]
        self.funcs.append((name, params))
        self.results[name] = host_result
        return kit, host

    def recursive(self):
        # A bounded recursion whose step mixes the argument into the accumulator.
        e = self.expr({'vars': ['n', 'acc'], 'ptrs': [], 'ptype': {}, 'arrs': ['ga', 'ca']}, 2)
        kit = ["int rec(int n, int acc)", "{", "\tif (n <= 0) return acc;",
               "\treturn rec(n - 1, %s) + n;" % e.kit, "}", ""]
        host = ["I rec(I n, I acc)", "{", "\tif (n <= 0) return acc;",
                "\treturn W(rec(n - 1, %s) + n);" % e.host, "}", ""]
        return kit, host

    def program(self):
        r = self.r
        kit = ["int trace[%d];" % TRACE_LEN, "int nt;", "int g0, g1, g2;", "char c0, c1;",
               "unsigned u0, u1;", "unsigned char uc0;",
               "int ga[8];", "char ca[8];", "int fp;", "int *gp;", "",
               "int T(int v)", "{", "\tif (nt < %d) {" % TRACE_LEN, "\t\ttrace[nt] = v;",
               "\t\tnt++;", "\t}", "\treturn v;", "}", "",
               "int acc(int v)", "{", "\tstatic int total;", "\ttotal = total * 3 + v;",
               "\treturn total;", "}", ""]
        host = [HOST_PRELUDE, "I g0, g1, g2;", "C c0, c1;", "U u0, u1;", "UC uc0;", "I ga[8];",
                "C ca[8];",
                "void *fp;", "I *gp;", "",
                "I acc(I v)", "{", "\tstatic I total;", "\ttotal = W(total * 3 + v);",
                "\treturn total;", "}", ""]
        rec_kit, rec_host, rec_body = self.records()
        kit += rec_kit
        host += rec_host
        grid_kit, grid_host, grid_body = self.grids()
        kit += grid_kit
        host += grid_host
        decls, global_traces = self.initialised_globals()
        kit += [k for k, _ in decls] + [""]
        host += [h for _, h in decls] + [""]
        e1, e2, e3 = self.const_expr(3), self.const_expr(3), self.const_expr(3)
        kit += ["int stc(int v)", "{", "\tstatic int s0 = %s;" % e1.kit,
                "\tstatic const int sk[] = {%s, %s};" % (e2.kit, e3.kit),
                "\ts0 = s0 * 3 + v;", "\treturn s0 + sk[v & 1];", "}", ""]
        host += ["I stc(I v)", "{", "\tstatic I s0 = %s;" % e1.host,
                 "\tstatic const I sk[] = {%s, %s};" % (e2.host, e3.host),
                 "\ts0 = W(s0 * 3 + v);", "\treturn W(s0 + sk[v & 1]);", "}", ""]
        for i in range(r.randrange(2, 5)):
            k, h = self.function(i)
            kit += k
            host += h
        k, h = self.recursive()
        kit += k
        host += h
        # Functions that mix every integer type, for the reference that builds main.c.
        kernel_calls = []
        if STANDARD:
            k, kernel_calls = typed.Kernels(self.seed).program(KERNELS)
            kit += k + [""]
        self.funcs.append(('rec', ['a', 'b']))
        scope = {'vars': ['a', 'b', 'c', 'd', 'ua', 'ub'], 'ptrs': ['p', 'q', 's'],
                 'ptype': {'p': 'int', 'q': 'int', 's': 'char'},
                 'arrs': ['ga', 'ca', 'la', 'lc'], 'main': True}
        body = []
        for v in ['a', 'b', 'c', 'd', 'g0', 'g1', 'g2', 'c0', 'c1', 'u0', 'u1', 'uc0', 'ua', 'ub']:
            e = self.const()
            body.append(("\t%s = %s;" % (v, e.kit), "\t%s = %s;" % (v, e.host)))
        for i in range(8):
            body.append(("\tga[%d] = %d;" % (i, r.randrange(-2000, 2000)),) * 2)
            body.append(("\tca[%d] = %d;" % (i, r.randrange(-128, 128)),) * 2)
            body.append(("\tla[%d] = %d;" % (i, r.randrange(-32768, 32768)),) * 2)
            body.append(("\tlc[%d] = %d;" % (i, r.randrange(-128, 128)),) * 2)
        body += [(c, c) for c in kernel_calls]
        for t in global_traces:
            body.append(("\tT(%s);" % t,) * 2)
        body.append(("\tT(stc(1));",) * 2)
        body.append(("\tT(stc(2));",) * 2)
        body.append(("\tp = ga;", "\tp = ga;"))
        body.append(("\tq = ga + 4;", "\tq = ga + 4;"))
        body.append(("\ts = ca + 2;", "\ts = ca + 2;"))
        self.local_initialisers(scope, body, "\t")
        body += rec_body
        body += grid_body
        long_kit, long_host, long_body = self.longs(scope)
        kit += long_kit
        host += long_host
        body += long_body
        probe = os.environ.get("DIFFTEST_PROBE") == "1"
        text = sum(len(line) + 1 for line in kit) + sum(len(k) + 1 for k, _ in body)
        for n in range(r.randrange(8, 16)):
            statement = []
            self.statement(scope, statement, "\t", 0)
            # The probe's lines are not counted, so that a probed program is the same program.
            text += sum(len(k) + 1 for k, _ in statement)
            if text > MAIN_TEXT:
                break
            body += statement
            if probe:
                body.append(("\tT(%d);" % (30000 + n),) * 2)
                # Every variable after every statement, to find where the two part.
                for v in PROBED:
                    body.append(("\tT(%s);" % v,) * 2)
        for v in ['a', 'b', 'c', 'd', 'g0', 'g1', 'g2', 'c0', 'c1', 'st', 'u0', 'u1', 'uc0', 'ua',
                  'ub']:
            body.append(("\tT(%s);" % v,) * 2)
        body.append(("\tfor (i0 = 0; i0 < 8; i0++) T(ga[i0] + ca[i0] + la[i0] + lc[i0]);",) * 2)
        kit += ["int main()", "{", "\tint a, b, i0, i1, iw;", "\tchar c, d;", "\tunsigned ua;",
                "\tunsigned char ub;", "\tint *p, *q;",
                "\tchar *s, *r;", "\tint *u;", "\tint la[8];", "\tchar lc[8];", "\tstatic int st;",
                "\tint sum;", "\tlong ll;", "\tunsigned long lm;"]
        kit += [k for k, _ in body]
        kit += ["\tsum = 0;", "\tfor (i0 = 0; i0 < nt; i0++) sum = sum * 31 + trace[i0];",
                '\tprintf("%d %u %x\\n", sum, sum, sum);', "\treturn nt % 100;", "}", ""]
        host += ["int main()", "{", "\tI a, b, i0, i1, iw;", "\tC c, d;", "\tU ua;", "\tUC ub;",
                 "\tI *p, *q;",
                 "\tC *s, *r;", "\tI u;", "\tI la[8];", "\tC lc[8];", "\tstatic I st;", "\tI sum;",
                 "\tL ll;", "\tM lm;",
                 "\t(void)i1;", "\t(void)r;", "\tu = 0;"]
        host += [h for _, h in body]
        host += ["\tsum = 0;", "\tfor (i0 = 0; i0 < nt; i0++) sum = W(sum * 31 + trace[i0]);",
                 '\tprintf("%d %u %x\\n", sum, (unsigned short)sum, (unsigned short)sum);',
                 '\tfor (i0 = 0; i0 < nt; i0++) printf("%04x\\n", (unsigned short)trace[i0]);',
                 "\treturn nt % 100;", "}", ""]
        return "\n".join(kit), "\n".join(host)


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("usage: gen.py SEED DIR\n")
        return 2
    kit, host = Gen(int(sys.argv[1])).program()
    with open(sys.argv[2] + "/main.c", "w") as f:
        f.write(kit)
    with open(sys.argv[2] + "/host.c", "w") as f:
        f.write(host)
    return 0


if __name__ == "__main__":
    sys.exit(main())
