"""Functions of gen.py's standard programs that mix every integer type: signed and unsigned
chars, ints, unsigned ints, longs and unsigned longs meet in one expression, so that C's
promotions and usual conversions pick each operation. Only the reference that builds main.c
itself (avr-gcc) checks them, so there is no host twin: every operation is one that C defines
at 16 bits with wrapping signed arithmetic. Divisors are never 0 or -1, shift counts lie below
the width of the promoted left operand, and an expression calls only functions that change
nothing.

Each kernel is `int kN(void)`, traced at the start of main: locals of each type, statements
over them (assignments, compound assignments, loops over an unsigned char counter, a walk
through an array of structures by pointer, a switch, calls through a table of function
pointers, a recursion), T() of each value as it goes.
"""
import random

# Each type: its C spelling, its rank in the usual conversions and whether it is unsigned.
TYPES = {
    'sc': ('signed char', 0, False), 'uc': ('unsigned char', 0, True),
    'i': ('int', 1, False), 'u': ('unsigned', 1, True),
    'l': ('long', 2, False), 'm': ('unsigned long', 2, True),
}
BITS = {'sc': 8, 'uc': 8, 'i': 16, 'u': 16, 'l': 32, 'm': 32}
SUFFIX = {'i': '', 'u': 'U', 'l': 'L', 'm': 'UL'}
# Each kernel's local arrays of four, by their element type; a name stands for an element.
ARRAYS = {'vla': 'l', 'vua': 'uc', 'vsa': 'sc', 'vma': 'm'}


def promoted(t):
    return 'i' if t in ('sc', 'uc') else t


def usual(a, b):
    """The type of a binary arithmetic operation on types a and b, as C picks it."""
    a, b = promoted(a), promoted(b)
    if 'm' in (a, b):
        return 'm'
    if 'l' in (a, b):
        return 'l'       # a long holds every unsigned int
    if 'u' in (a, b):
        return 'u'
    return 'i'


def fits(v, t):
    bits = BITS[t]
    if TYPES[t][2]:
        return 0 <= v < 1 << bits
    return -(1 << (bits - 1)) <= v < 1 << (bits - 1)


class Kernels:
    def __init__(self, seed):
        # A stream of its own, so that the rest of each program stays as the seed made it.
        self.r = random.Random(seed * 7919 + 17)

    # ---- expressions: (text, type), fully parenthesised

    def literal(self, t=None):
        r = self.r
        t = t or r.choice(['i', 'i', 'u', 'l', 'm'])
        bits = BITS[t]
        pick = r.randrange(4)
        if pick == 0:
            v = r.randrange(-9, 10)
        elif pick == 1:
            v = r.choice([127, 128, 255, 256, 32767, 32768, 65535, 65536, 0x7FFFFFFF, 100000])
        else:
            v = r.randrange(-(1 << (bits - 1)), 1 << (bits - 1))
        if TYPES[t][2]:
            v &= (1 << bits) - 1
        elif not fits(v, t):
            v = v & ((1 << (bits - 1)) - 1)
        # A literal's own type is the type asked for: an int literal stays below 32768, an
        # unsigned one carries U, a long one L.
        if t in ('i', 'l') and v < 0:
            text = "(%d%s)" % (v, SUFFIX[t]) if v != -(1 << (bits - 1)) else \
                "(-%d%s - 1)" % ((1 << (bits - 1)) - 1, SUFFIX[t])
        elif t == 'i' and r.randrange(4) == 0 and 0 < v < 0x8000:
            text = "0x%X" % v
        elif t == 'i' and r.randrange(6) == 0 and 32 <= v < 127 and chr(v) not in "'\\":
            text = "'%s'" % chr(v)
        else:
            text = "%d%s" % (v, SUFFIX[t])
        return text, t

    def leaf(self, scope):
        r = self.r
        if r.randrange(3) == 0 or not scope:
            return self.literal()
        name = r.choice(sorted(scope))
        if name in ARRAYS:
            return self.element(scope, name)
        return name, scope[name]

    def element(self, scope, name):
        # An element chosen by an expression of any type, kept within the array.
        i, _ = self.expr(dict((k, t) for k, t in scope.items() if k not in ARRAYS), 1)
        return "%s[(%s) & 3]" % (name, i), scope[name]

    def divisor(self, scope, depth):
        r = self.r
        if r.randrange(3) == 0:
            # A constant power of two, which the compiler may turn into shifts and masks.
            t = r.choice(['i', 'i', 'u', 'l'])
            v = 1 << r.randrange(1, 15)
            if t != 'u' and r.randrange(3) == 0:
                return "(-%d%s)" % (v, SUFFIX[t]), t
            return "%d%s" % (v, SUFFIX[t]), t
        text, t = self.expr(scope, depth)
        # From 2 to 100 away from 0, either side: never 0, never -1.
        d = "((%s) %% 50%s + 51)" % (text, 'U' if TYPES[t][2] else '')
        if not TYPES[t][2] and self.r.randrange(3) == 0:
            d = "(-%s)" % d
        return d, usual(t, 'i')

    def expr(self, scope, depth):
        r = self.r
        if depth <= 0:
            return self.leaf(scope)
        k = r.randrange(14)
        if k < 2:
            return self.leaf(scope)
        if k < 3:
            t = r.choice(sorted(TYPES))
            a, _ = self.expr(scope, depth - 1)
            return "((%s)%s)" % (TYPES[t][0], a), t
        if k < 4:
            op = r.choice(['-', '~', '!'])
            a, t = self.expr(scope, depth - 1)
            return "(%s%s)" % (op, a), 'i' if op == '!' else promoted(t)
        if k < 5:
            c, _ = self.expr(scope, depth - 1)
            a, ta = self.expr(scope, depth - 1)
            b, tb = self.expr(scope, depth - 1)
            return "(%s ? %s : %s)" % (c, a, b), usual(ta, tb)
        if k < 6:
            op = r.choice(['<<', '>>'])
            a, t = self.expr(scope, depth - 1)
            n, _ = self.expr(scope, depth - 1)
            width = 31 if promoted(t) in ('l', 'm') else 15
            if r.randrange(2):
                n = str(r.randrange(width + 1))
            return "(%s %s ((%s) & %d))" % (a, op, n, width), promoted(t)
        if k < 7:
            op = r.choice(['/', '%'])
            a, ta = self.expr(scope, depth - 1)
            d, td = self.divisor(scope, depth - 1)
            return "(%s %s %s)" % (a, op, d), usual(ta, td)
        if k < 9:
            op = r.choice(['<', '<=', '>', '>=', '==', '!=', '&&', '||'])
            a, _ = self.expr(scope, depth - 1)
            b, _ = self.expr(scope, depth - 1)
            return "(%s %s %s)" % (a, op, b), 'i'
        if k < 10 and self.pure:
            f, (params, result) = r.choice(sorted(self.pure.items()))
            args = [self.expr(scope, depth - 1)[0] for _ in params]
            return "%s(%s)" % (f, ", ".join(args)), result
        op = r.choice(['+', '-', '*', '&', '|', '^', '+', '-', '*2'])
        a, ta = self.expr(scope, depth - 1)
        if op == '*2':
            # A product by a power of two, on either side.
            k = "%d" % (1 << r.randrange(0, 15))
            return ("(%s * %s)" % (a, k) if r.randrange(2) else "(%s * %s)" % (k, a)), \
                usual(ta, 'i')
        b, tb = self.expr(scope, depth - 1)
        return "(%s %s %s)" % (a, op, b), usual(ta, tb)

    # ---- statements

    def assignment(self, scope, lvalue, t, ind):
        return ["%s%s;" % (ind, self.store(scope, lvalue, t))]

    def store(self, scope, lvalue, t):
        """An assignment, compound assignment, ++ or -- of lvalue, of type t."""
        r = self.r
        k = r.randrange(6)
        if k == 0:
            op = r.choice(['++', '--'])
            return op + lvalue if r.randrange(2) else lvalue + op
        if k < 3:
            e, _ = self.expr(scope, 3)
            return "%s = %s" % (lvalue, e)
        op = r.choice(['+=', '-=', '*=', '&=', '|=', '^=', '<<=', '>>=', '/=', '%='])
        if op in ('<<=', '>>='):
            n, _ = self.expr(scope, 2)
            width = 31 if promoted(t) in ('l', 'm') else 15
            return "%s %s ((%s) & %d)" % (lvalue, op, n, width)
        if op in ('/=', '%='):
            d, _ = self.divisor(scope, 2)
            return "%s %s %s" % (lvalue, op, d)
        e, _ = self.expr(scope, 3)
        return "%s %s %s" % (lvalue, op, e)

    def stored_value(self, scope, lvalue, t, ind):
        """A store whose value is read: the value the object then holds, of its own type (the
        one before for x++ and x--), traced, compared with a constant or tested by an if."""
        r = self.r
        e = "(%s)" % self.store(scope, lvalue, t)
        k = r.randrange(4)
        if k == 0:
            c = r.choice([0, 1, 44, 127, 128, 255, -1, -128, 32767])
            return ["%sT((int)(%s %s %d));" % (ind, e, r.choice(['==', '!=', '<', '>']), c)]
        if k == 1:
            return ["%sif (%s) T(1); else T(2);" % (ind, e)]
        if t in ('l', 'm') and r.randrange(2):
            return ["%sT((int)(%s >> 16));" % (ind, e)]
        return ["%sT((int)%s);" % (ind, e)]

    def target(self, scope, names):
        # A variable or an array's element to store into, and its type.
        v = self.r.choice(names)
        return self.element(scope, v) if v in ARRAYS else (v, scope[v])

    def statements(self, scope, ind, n, depth=0):
        r = self.r
        out = []
        names = sorted(n_ for n_ in scope if not n_.startswith('k'))
        for _ in range(n):
            k = r.randrange(13)
            if k < 5 or depth >= 2:
                v, t = self.target(scope, names)
                if r.randrange(4) == 0:
                    out += self.stored_value(scope, v, t, ind)
                else:
                    out += self.assignment(scope, v, t, ind)
                if r.randrange(2):
                    out.append("%sT((int)%s);" % (ind, v))
            elif k < 6:
                e, t = self.expr(scope, 4)
                out.append("%sT((int)(%s));" % (ind, e))
                if t in ('l', 'm'):
                    out.append("%sT((int)((%s) >> 16));" % (ind, e))
            elif k < 8 and depth == 0:
                # An unsigned char counter that wraps: an odd step reaches the end.
                c = "k%d" % depth
                start, stop = r.randrange(256), r.randrange(256)
                step = r.choice([1, 3, 5, 255, 253, 37])
                # The step in the test too: the value of c += step (or ++c, --c) is the byte.
                stepped = {1: "++%s" % c, 255: "--%s" % c}.get(step, "(%s += %d)" % (c, step))
                form = r.randrange(3)
                if form == 0:
                    out.append("%sfor (%s = %d; %s != %d; %s += %d) {" % (ind, c, start, c, stop,
                                                                          c, step))
                elif form == 1:
                    out.append("%s%s = %d;" % (ind, c, start))
                    out.append("%swhile (%s != %d) {" % (ind, stepped, stop))
                else:
                    out.append("%s%s = %d;" % (ind, c, start))
                    out.append("%sdo {" % ind)
                inner = dict(scope)
                inner[c] = 'uc'
                body = self.statements(inner, ind + "\t", r.randrange(1, 3), depth + 1)
                if r.randrange(2):
                    e, _ = self.expr(inner, 2)
                    body.insert(r.randrange(len(body) + 1),
                                "%s\tif (%s) %s;" % (ind, e, r.choice(['break', 'continue'])))
                out += body
                out.append("%s} while (%s != %d);" % (ind, stepped, stop) if form == 2 else
                           "%s}" % ind)
            elif k < 9:
                e, t = self.expr(scope, 3)
                cast = r.choice(['signed char', 'unsigned char', 'int', 'unsigned', 'long'])
                if r.randrange(2):
                    # Cases next to one another, as a table of them would be.
                    out.append("%sswitch ((%s)(%s) & 15) {" % (ind, cast, e))
                    cases = r.sample(range(16), r.randrange(4, 12))
                else:
                    out.append("%sswitch ((%s)(%s)) {" % (ind, cast, e))
                    cases = r.sample([-128, -3, -2, -1, 0, 1, 2, 3, 7, 127, 128, 255, 256, 32767],
                                     r.randrange(1, 5))
                for c in cases:
                    out.append("%scase %d:" % (ind, c))
                    out += self.statements(scope, ind + "\t", 1, depth + 1)
                    if r.randrange(3):
                        out.append("%s\tbreak;" % ind)
                if r.randrange(2):
                    out.append("%sdefault:" % ind)
                    out += self.statements(scope, ind + "\t", 1, depth + 1)
                out.append("%s}" % ind)
            elif k < 10:
                e, _ = self.expr(scope, 3)
                out.append("%sif (%s) {" % (ind, e))
                out += self.statements(scope, ind + "\t", r.randrange(1, 3), depth + 1)
                out.append("%s} else {" % ind)
                out += self.statements(scope, ind + "\t", 1, depth + 1)
                out.append("%s}" % ind)
            elif k < 11:
                # Through the table of pointers to functions.
                e, _ = self.expr(scope, 2)
                a, _ = self.expr(scope, 2)
                b, _ = self.expr(scope, 2)
                v, _ = self.target(scope, names)
                out.append("%s%s = ktab[(unsigned)(%s) %% 3](%s, %s);" % (ind, v, e, a, b))
                out.append("%sT((int)%s);" % (ind, v))
            elif k < 12:
                a, _ = self.expr(scope, 2)
                b, _ = self.expr(scope, 2)
                out.append("%sT((int)krec((unsigned char)(%s) %% 9, %s));" % (ind, a, b))
            else:
                # Structures as values: passed, returned, copied into a block's own and back.
                e = [self.expr(scope, 2)[0] for _ in range(3)]
                form = r.randrange(3)
                if form == 0:
                    out.append("%skst[(%s) & 3] = kmod(kst[(%s) & 3], %s);" % (ind, *e))
                elif form == 1:
                    out.append("%sT((int)kmod(kst[(%s) & 3], %s).e);" % (ind, e[0], e[1]))
                else:
                    out += ["%s{" % ind, "%s\tstruct kr kl = kst[(%s) & 3];" % (ind, e[0]),
                            "%s\tkl.d ^= %s;" % (ind, e[1]),
                            "%s\tkst[(%s) & 3] = kl;" % (ind, e[2]),
                            "%s\tT(kl.a + (int)kl.d);" % ind, "%s}" % ind]
        return out

    # ---- a function of one busy int

    def hot(self, j):
        """`int kwJ(int n)`: an int local used in every statement of a loop, with few calls
        among them, so that the optimiser keeps it in a register and saves it around each
        call; the calls' values stored into it, added to it, stored by it as an index."""
        r = self.r
        scope = {'v': 'i', 'w': 'i', 'i': 'i'}
        small = lambda: self.expr(scope, 1)[0]
        forms = [
            lambda: "v = v * 3 + %s;" % small(),
            lambda: "v += ka[(%s) & 3];" % small(),
            lambda: "v = kc(v, %s);" % small(),
            lambda: "v = kc(%s, v) + v;" % small(),
            lambda: "v -= kc(v, w);",
            lambda: "ka[v & 3] = kc(w, v);",
            lambda: "v = v > %s ? kc(v, i) : v - i;" % small(),
            lambda: "if (kc(v, i) & 1) v++;",
            lambda: "if ((%s) & 1) continue;" % small(),
            lambda: "if (v > %s) break;" % small(),
            lambda: "w ^= v;",
            lambda: "v = (%s);" % self.expr(scope, 2)[0],
        ]
        lines = ["", "int kw%d(int n)" % j, "{",
                 "\tint v = %s, w = %s, i;" % (self.literal('i')[0], self.literal('i')[0]),
                 "\tint ka[4] = {%s};" % ", ".join(self.literal('i')[0] for _ in range(4))]
        if r.randrange(2):
            lines.append("\tif (n == 0) return kc(v, w);")
        lines.append("\tfor (i = 0; i < n; i++) {")
        lines += ["\t\t" + r.choice(forms)() for _ in range(r.randrange(2, 6))]
        lines += ["\t}", "\treturn v + w + ka[0] + ka[3];", "}"]
        return lines

    # ---- the whole

    def locals(self):
        decls, scope = [], {}
        for t in sorted(TYPES):
            for j in range(2):
                name = "v%s%d" % (t, j)
                value, _ = self.literal(t if t not in ('sc', 'uc') else 'i')
                decls.append("\t%s %s = %s;" % (TYPES[t][0], name, value))
                scope[name] = t
        for name, t in sorted(ARRAYS.items()):
            values = [self.literal(t if t not in ('sc', 'uc') else 'i')[0] for _ in range(4)]
            decls.append("\t%s %s[4] = {%s};" % (TYPES[t][0], name, ", ".join(values)))
            scope[name] = t
        return decls, scope

    def walk(self, scope):
        """A walk through the array of structures by pointer, members of each type."""
        r = self.r
        lines = ["\tfor (kp = kst; kp < kst + 4; kp++) {"]
        members = {'kp->a': 'sc', 'kp->b': 'uc', 'kp->c': 'i', 'kp->d': 'u', 'kp->e': 'l',
                   'kp->f': 'i', 'kp->g': 'uc'}
        inner = dict(scope)
        inner.update(members)
        for _ in range(r.randrange(1, 4)):
            m = r.choice(sorted(members))
            lines += self.assignment(inner, m, members[m], "\t\t")
        lines.append("\t\tT(kp->a + kp->b + kp->c + (int)kp->d + (int)kp->e + kp->f);")
        lines.append("\t}")
        lines.append("\tkp = kst + 1;")
        e, _ = self.expr(inner, 2)
        lines.append("\tT((int)((kp + 1)->e - kp[-1].c + (kp - kst) + (%s)));" % e.replace(
            'kp->', 'kp[1].'))
        return lines

    def program(self, kernels):
        """The C text of the shared parts and of `kernels` functions; and the calls of main."""
        r = self.r
        text = ["struct kr {", "\tsigned char a;", "\tunsigned char b;", "\tint c;",
                "\tunsigned d;", "\tlong e;", "\tunion {", "\t\tint f;", "\t\tunsigned char g;",
                "\t};", "};"]
        rows = []
        for _ in range(4):
            rows.append("{%s, %s, %s, %s, %s, %s}" % tuple(self.literal(t)[0] for t in
                                                           ('i', 'i', 'i', 'u', 'l', 'i')))
        text.append("struct kr kst[4] = {%s};" % ", ".join(rows))
        members = {'a.a': 'sc', 'a.b': 'uc', 'a.c': 'i', 'a.d': 'u', 'a.e': 'l', 'k': 'i'}
        self.pure = {}
        text += ["struct kr kmod(struct kr a, int k)", "{",
                 "\ta.c += %s;" % self.expr(members, 2)[0],
                 "\ta.e = %s;" % self.expr(members, 3)[0],
                 "\ta.a -= k;", "\treturn a;", "}"]
        # Pure functions: a table of three with one signature, and two others.
        params = {'x': 'l', 'y': 'uc'}
        for j in range(3):
            e, _ = self.expr(params, 3)
            text.append("long kf%d(long x, unsigned char y) { return %s; }" % (j, e))
        text.append("long (*const ktab[3])(long, unsigned char) = {kf0, kf1, kf2};")
        for name, (ps, result) in [('kg', (['sc', 'u'], 'u')), ('kh', (['m', 'i'], 'sc')),
                                   ('km', (['sc', 'l', 'uc', 'u', 'i'], 'uc'))]:
            scope = {"p%d" % j: t for j, t in enumerate(ps)}
            e, _ = self.expr(scope, 3)
            decl = ", ".join("%s p%d" % (TYPES[t][0], j) for j, t in enumerate(ps))
            text.append("%s %s(%s) { return %s; }" % (TYPES[result][0], name, decl, e))
            self.pure[name] = (ps, result)
        e, _ = self.expr({'a': 'i', 'b': 'i'}, 2)
        text.append("int kc(int a, int b) { return %s; }" % e)
        e, _ = self.expr({'n': 'uc', 'a': 'l'}, 3)
        text += ["unsigned long krec(unsigned char n, long a)", "{",
                 "\tif (n == 0) return a;", "\treturn krec(n - 1, %s) + n;" % e, "}"]
        calls = []
        for j in range(kernels):
            decls, scope = self.locals()
            text += ["", "int k%d(void)" % j, "{", "\tunsigned char k0, k1, k2;",
                     "\tstruct kr *kp;"] + decls
            text += self.statements(scope, "\t", r.randrange(3, 7))
            if r.randrange(2):
                text += self.walk(scope)
            values = ["%s[%d]" % (v, j) if v in ARRAYS else v for v in sorted(scope)
                      for j in range(4 if v in ARRAYS else 1)]
            text.append("\treturn %s;" % " + ".join("(int)%s" % v for v in values))
            text.append("}")
            calls.append("\tT(k%d());" % j)
        for j in range(4):
            text += self.hot(j)
            calls += ["\tT(kw%d(%d));" % (j, n) for n in (0, 1, r.randrange(2, 7))]
        return text, calls
