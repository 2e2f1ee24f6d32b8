#!/usr/bin/env python3
"""Writes main.c: "*", "/" and "%" by constants that are powers of two (and the neighbours
left to the run-time) in every operand order and assignment form, on int, unsigned and
unsigned char operands, each result checked against the value C gives at 16 bits, worked out
here. Run it again after changing the tables, then read the diff."""
import os

SIGNED_OPERANDS = [0, 1, -1, 2, -2, 3, -3, 7, -7, 8, -8, 9, -9, 15, -15, 16, -16, 127, -127,
                   128, -128, 129, -129, 255, -255, 256, -256, 257, -257, 1000, -1000, 4095,
                   -4096, 16383, 16384, -16384, 32767, -32767, -32768, 12345, -12345]
UNSIGNED_OPERANDS = [0, 1, 2, 3, 7, 8, 9, 127, 128, 129, 255, 256, 257, 1000, 0x7FFF, 0x8000,
                     0x8001, 0xC000, 0xFFFE, 0xFFFF, 0xABCD, 50000]
BYTE_OPERANDS = [0, 1, 2, 3, 7, 8, 9, 127, 128, 200, 255]
# Divisors and multipliers: powers of two, 1, and what stays a call (3, 6, negative ones).
SIGNED_CONSTANTS = ["1", "2", "4", "8", "16", "32", "64", "128", "256", "512", "1024",
                    "4096", "16384", "3", "-1", "-2", "-8", "-256", "0x8000"]
MULTIPLIERS_ONLY = ["0"]
UNSIGNED_CONSTANTS = ["1u", "2u", "8u", "16u", "64u", "128u", "256u", "2048u", "0x4000u",
                      "0x8000u", "3u", "6u", "0xFFF8u", "-4"]
BYTE_CONSTANTS = ["1", "2", "4", "16", "128", "256", "3"]


def wrap(n):
    n &= 0xFFFF
    return n - 0x10000 if n & 0x8000 else n


def value(text, is_unsigned):
    n = int(text.rstrip("u"), 0)
    return n & 0xFFFF if is_unsigned or text.endswith("u") else wrap(n)


def divide(a, b):
    """C's quotient and remainder: the quotient truncated toward zero."""
    q = abs(a) // abs(b)
    if (a < 0) != (b < 0):
        q = -q
    return q, a - q * b


def results(x, constant, unsigned_op):
    """The forms of one operand and constant: x*k, k*x, x/k, x%k, then the assignments."""
    k = value(constant, unsigned_op)
    if unsigned_op:
        x &= 0xFFFF
        k &= 0xFFFF
    out = [wrap(x * k), wrap(k * x)]
    if k != 0:
        q, r = divide(x, k)
        out += [wrap(q), wrap(r)]
    out.append(wrap(x * k))
    if k != 0:
        out += [wrap(q), wrap(r)]
    return out


def c_int(n):
    # -32768 as an int constant: the hexadecimal one, since 32768 is a long.
    return "0x8000" if n == -32768 else str(n)


def forms(x, constant, divides):
    lines = [f"\tok({x} * {constant});", f"\tok({constant} * {x});"]
    if divides:
        lines += [f"\tok({x} / {constant});", f"\tok({x} % {constant});"]
    lines.append(f"\ty = {x}; y *= {constant}; ok(y);")
    if divides:
        lines += [f"\ty = {x}; y /= {constant}; ok(y);", f"\ty = {x}; y %= {constant}; ok(y);"]
    return lines


def function(name, param, local, constants, unsigned_op, operands):
    body, rows = [], []
    for constant in constants:
        divides = constant != "0"
        body += forms("x", constant, divides)
    for x in operands:
        row = []
        for constant in constants:
            row += results(x, constant, unsigned_op)
        rows.append(row)
    text = [f"void {name}({param} x)", "{", f"\t{local} y;"] + body + ["}", ""]
    return text, rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parts = []
    tables = []
    calls = []
    for name, param, local, constants, unsigned_op, operands in [
        ("signed_forms", "int", "int", SIGNED_CONSTANTS + MULTIPLIERS_ONLY, False,
         SIGNED_OPERANDS),
        ("unsigned_forms", "unsigned", "unsigned", UNSIGNED_CONSTANTS, True, UNSIGNED_OPERANDS),
        ("byte_forms", "unsigned char", "int", BYTE_CONSTANTS, False, BYTE_OPERANDS),
    ]:
        text, rows = function(name, param, local, constants, unsigned_op, operands)
        parts += text
        flat = [c_int(n) for row in rows for n in row]
        lines = [", ".join(flat[i:i + 12]) for i in range(0, len(flat), 12)]
        tables += [f"const int {name}_want[] = {{"] + ["\t" + l + "," for l in lines] + ["};", ""]
        for i, x in enumerate(operands):
            calls.append(f"\twant = {name}_want + {i * len(rows[0])};")
            calls.append(f"\t{name}({c_int(x) if not unsigned_op else hex(x) + 'u'});")
    head = [
        "/* \"*\", \"/\" and \"%\" by constants (powers of two and the neighbours left to the",
        " * run-time) in every operand order and assignment form, against the values C gives at",
        " * 16 bits. Written by make_main.py; change the script, not this file. */",
        "int checks, failed;",
        "const int *want;",
        "",
        "/* Each result against the next expected value. */",
        "void ok(int got)",
        "{",
        "\tchecks++;",
        "\tif (got != *want++ && !failed) failed = checks;",
        "}",
        "",
    ]
    tail = ["int main()", "{"] + calls + ["\treturn failed ? 1 + (failed - 1) % 255 : 0;", "}"]
    with open(os.path.join(here, "main.c"), "w") as f:
        f.write("\n".join(head + tables + parts + tail) + "\n")


main()
