#!/usr/bin/env bash
# Writes a C source for the compiler's benchmark: about LINES lines of functions in the kit's
# subset of C (ifs, loops with break and continue, switches, expressions of every level,
# pointers, arrays and calls), which gcc compiles as well. The function count stays within the
# compiler's global table, so a bigger source has longer functions; one below 2,600 lines has
# fewer functions of about 20 lines.
#
#   gen.sh OUT.c [LINES] [SEED]     defaults: 100000 lines, seed 1
set -eu
out=${1:?usage: gen.sh OUT.c [LINES] [SEED]}
lines=${2:-100000}
seed=${3:-1}
awk -v lines="$lines" -v seed="$seed" '
function pick(n) { return int(rand() * n) }
function operand() {
    r = pick(6)
    if (r == 0) return "a"
    if (r == 1) return "b"
    if (r == 2) return "c"
    if (r == 3) return "g1[i & 7]"
    if (r == 4) return "*p"
    return pick(200) ""
}
function block(f,    r, k) {
    r = pick(8)
    if (r == 0) {
        print "\tif (" operand() " < " operand() " + 3) {"
        print "\t\tc = " operand() " * 2 + " operand() ";"
        print "\t} else {"
        print "\t\tb = b - 1;"
        print "\t}"
        return 5
    }
    if (r == 1) {
        print "\ti = 0;"
        print "\twhile (i < 10) {"
        print "\t\ta += i ^ " operand() ";"
        print "\t\ti++;"
        print "\t}"
        return 5
    }
    if (r == 2) {
        print "\tfor (i = 0; i < n; i++) {"
        print "\t\tif (i == 3) continue;"
        print "\t\tif (" operand() " > 100) break;"
        print "\t\tbuf[i & 15] = i + " operand() ";"
        print "\t}"
        return 5
    }
    if (r == 3) {
        print "\tswitch (" operand() " & 3) {"
        print "\tcase 0: b = 1; break;"
        print "\tcase 1: b = " operand() ";"
        print "\tcase 2: b = b + 3; break;"
        print "\tdefault: b = 0;"
        print "\t}"
        return 6
    }
    if (r == 4) {
        print "\ta = (b << 2) ^ (c >> 1) | (" operand() " & 0x0F);"
        print "\tc = a ? b : " operand() ";"
        print "\tb = a && b || !c;"
        print "\tp = &g2[a & 7];"
        print "\t*p = *p + 1;"
        return 5
    }
    if (r == 5 && f > 0) {
        k = pick(f)
        print "\ta = f" k "(" operand() ", b - c);"
        print "\tgcount++;"
        return 2
    }
    if (r == 6) {
        print "\tdo {"
        print "\t\tc--;"
        print "\t} while (c > " operand() ");"
        return 3
    }
    print "\tc = a * b / 7 % 5 - " operand() ";"
    print "\tn = (a == b) + (a != c) + (a <= " operand() ") + (b >= c);"
    return 2
}
BEGIN {
    srand(seed)
    # A small source has fewer functions rather than all of them cut to a line or two, so
    # that sizes from 100 lines on come out near LINES.
    functions = 130
    if ((lines - 3) / functions < 20) functions = int((lines - 3) / 20)
    if (functions < 1) functions = 1
    per = int((lines - 3) / functions) - 10
    if (per < 2) per = 2
    print "int g1[8], g2[8], gcount;"
    print "char text[16];"
    print ""
    for (f = 0; f < functions; f++) {
        print "int f" f "(int a, int b)"
        print "{"
        print "\tint c, i, n;"
        print "\tint *p;"
        print "\tchar buf[16];"
        print "\tc = 0;"
        print "\tn = 8;"
        print "\tp = g2;"
        body = 0
        while (body < per) body += block(f)
        print "\treturn a + b + c + buf[0];"
        print "}"
    }
}' >"$out"
