#!/usr/bin/env python3
"""Writes main.c: "*", "/" and "%" by constants that are powers of two (and the neighbours
left to the run-time) in every operand order and assignment form, on int, unsigned, unsigned
char, long and unsigned long operands, each result checked against the value C gives (ints of
16 bits, longs of 32), worked out here. Run it again after changing the tables, then read the
diff."""
import os

SIGNED_OPERANDS = [0, 1, -1, 2, -2, 7, -7, 8, -8, 9, -9, 16, -16, 127, -127, 128, -128, 255,
                   -255, 256, -257, 1000, -1000, -4096, 16383, 16384, -16384, 32767, -32767,
                   -32768, 12345, -12345]
UNSIGNED_OPERANDS = [0, 1, 2, 3, 7, 8, 9, 127, 128, 129, 255, 256, 257, 1000, 0x7FFF, 0x8000,
                     0x8001, 0xC000, 0xFFFE, 0xFFFF, 0xABCD, 50000]
BYTE_OPERANDS = [0, 1, 7, 8, 15, 16, 63, 64, 127, 128, 200, 255]
LONG_OPERANDS = [0, 1, -1, 7, -7, 255, -256, 65535, 65536, -65536, 0x12345678, -0x12345678,
                 0x7FFFFFFF, -0x80000000, 100000, -100000]
ULONG_OPERANDS = [0, 1, 255, 0xFFFF, 0x10000, 0x12345678, 0x80000000, 0xFFFFFFFF, 0xDEADBEEF]
# Divisors and multipliers: powers of two, 1, and what stays a call (3, 6, negative ones).
SIGNED_CONSTANTS = ["1", "2", "4", "8", "16", "32", "64", "128", "256", "512", "1024",
                    "4096", "16384", "3", "-1", "-2", "-8", "-256", "0x8000"]
MULTIPLIERS_ONLY = ["0"]
UNSIGNED_CONSTANTS = ["1u", "2u", "8u", "16u", "64u", "128u", "256u", "2048u", "0x4000u",
                      "0x8000u", "3u", "6u", "0xFFF8u", "-4"]
BYTE_CONSTANTS = ["1", "2", "4", "8", "16", "32", "64", "128", "256", "512", "3"]
LONG_CONSTANTS = ["1L", "2", "4L", "256", "0x8000", "65536L", "0x1000000L", "0x40000000L",
                  "-4", "-65536L", "3", "0xFFFFu", "8u"]
ULONG_CONSTANTS = ["1UL", "2UL", "0x100UL", "0x8000u", "0x10000UL", "0x1000000UL",
                   "0x80000000UL", "3UL", "-4", "128"]
# An int operand with long constants: the int widened first.
WIDENED_CONSTANTS = ["4L", "65536L", "0x100L", "-2L", "3L"]

KINDS = {  # bits, signed
    "int": (16, True), "unsigned": (16, False), "unsigned char": (16, True),
    "long": (32, True), "unsigned long": (32, False),
}


def wrap(n, bits, signed):
    n &= (1 << bits) - 1
    if signed and n >> (bits - 1):
        n -= 1 << bits
    return n


def constant_kind(text):
    """The value and kind of a constant as the kit reads it."""
    negative = text.startswith("-")
    body = text.lstrip("-")
    suffix = ""
    while body[-1] in "uUlL":
        suffix = body[-1].lower() + suffix
        body = body[:-1]
    n = int(body, 0)
    hexadecimal = body.startswith("0") and len(body) > 1
    if "u" in suffix and "l" in suffix:
        kind = "unsigned long"
    elif "l" in suffix:
        kind = "long" if n < 1 << 31 else "unsigned long"
    elif "u" in suffix:
        kind = "unsigned" if n <= 0xFFFF else "unsigned long"
    elif n <= 0x7FFF or (hexadecimal and n <= 0xFFFF):
        kind = "int"
    else:
        kind = "long"
    bits, signed = KINDS[kind]
    n = wrap(n, bits, signed)
    if negative:
        n = wrap(-n, bits, signed)
    return n, kind


def common(a, b):
    """C's usual arithmetic conversions here: an unsigned char is an int, a long holds every
    unsigned int."""
    (abits, asigned), (bbits, bsigned) = KINDS[a], KINDS[b]
    if max(abits, bbits) == 32:
        unsigned_long = (abits == 32 and not asigned) or (bbits == 32 and not bsigned)
        return (32, not unsigned_long)
    return (16, asigned and bsigned)


def divide(a, b):
    """C's quotient and remainder: the quotient truncated toward zero."""
    q = abs(a) // abs(b)
    if (a < 0) != (b < 0):
        q = -q
    return q, a - q * b


def operate(op, x, x_kind, k, k_kind):
    bits, signed = common(x_kind, k_kind)
    a, b = wrap(x, bits, signed), wrap(k, bits, signed)
    if op == "*":
        return wrap(a * b, bits, signed), (bits, signed)
    q, r = divide(a, b)
    return wrap(q if op == "/" else r, bits, signed), (bits, signed)


def results(x, x_kind, local, constant):
    """x*k, k*x, x/k, x%k, then the assignments to a local of its own kind."""
    k, k_kind = constant_kind(constant)
    out = [operate("*", x, x_kind, k, k_kind)[0], operate("*", x, x_kind, k, k_kind)[0]]
    if k != 0:
        out += [operate("/", x, x_kind, k, k_kind)[0], operate("%", x, x_kind, k, k_kind)[0]]
    lbits, lsigned = KINDS[local]
    y = wrap(x, lbits, lsigned)
    for op in ("*", "/", "%") if k != 0 else ("*",):
        out.append(wrap(operate(op, y, local, k, k_kind)[0], lbits, lsigned))
    return out


def c_number(n, wide):
    """n as an element of an int or a long table: the same bits, signed."""
    n = wrap(n, 32 if wide else 16, True)
    if not wide:
        # -32768 as an int constant: the hexadecimal one, since 32768 is a long.
        return "0x8000" if n == -32768 else str(n)
    return "(-2147483647L - 1)" if n == -(1 << 31) else "%dL" % n


def forms(constant, divides, check):
    lines = [f"\t{check}(x * {constant});", f"\t{check}({constant} * x);"]
    if divides:
        lines += [f"\t{check}(x / {constant});", f"\t{check}(x % {constant});"]
    lines.append(f"\ty = x; y *= {constant}; {check}(y);")
    if divides:
        lines += [f"\ty = x; y /= {constant}; {check}(y);",
                  f"\ty = x; y %= {constant}; {check}(y);"]
    return lines


# The programs, each a cartridge of its own: this case's and power_of_two_long's.
PROGRAMS = {
    ".": [
        ("signed_forms", "int", "int", SIGNED_CONSTANTS + MULTIPLIERS_ONLY, SIGNED_OPERANDS),
        ("unsigned_forms", "unsigned", "unsigned", UNSIGNED_CONSTANTS, UNSIGNED_OPERANDS),
        ("byte_forms", "unsigned char", "int", BYTE_CONSTANTS, BYTE_OPERANDS),
    ],
    "../power_of_two_long": [
        ("long_forms", "long", "long", LONG_CONSTANTS, LONG_OPERANDS),
        ("unsigned_long_forms", "unsigned long", "unsigned long", ULONG_CONSTANTS,
         ULONG_OPERANDS),
        ("widened_forms", "int", "long", WIDENED_CONSTANTS, SIGNED_OPERANDS),
        ("unsigned_widened_forms", "unsigned", "long", WIDENED_CONSTANTS, UNSIGNED_OPERANDS),
    ],
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for directory, functions in PROGRAMS.items():
        write_program(os.path.join(here, directory), functions)


def write_program(directory, functions):
    parts, tables, calls = [], [], []
    for name, param, local, constants, operands in functions:
        wide = KINDS[local][0] == 32 or KINDS[param][0] == 32 or \
            any(constant_kind(c)[1] in ("long", "unsigned long") for c in constants)
        check = "okl" if wide else "ok"
        body = []
        for constant in constants:
            body += forms(constant, constant_kind(constant)[0] != 0, check)
        parts += [f"void {name}({param} x)", "{", f"\t{local} y;"] + body + ["}", ""]
        rows = [sum((results(x, param, local, c) for c in constants), []) for x in operands]
        flat = [c_number(n, wide) for row in rows for n in row]
        per_line = 6 if wide else 12
        lines = [", ".join(flat[i:i + per_line]) for i in range(0, len(flat), per_line)]
        element = "long" if wide else "int"
        tables += [f"const {element} {name}_want[] = {{"] + ["\t" + l + "," for l in lines]
        tables += ["};", ""]
        pointer = "lwant" if wide else "want"
        for i, x in enumerate(operands):
            if KINDS[param][0] == 32:
                argument = c_number(x, True) if KINDS[param][1] else "0x%XUL" % x
            else:
                argument = c_number(x, False) if KINDS[param][1] else "0x%Xu" % x
            calls.append(f"\t{pointer} = {name}_want + {i * len(rows[0])};")
            calls.append(f"\t{name}({argument});")
    head = [
        "/* \"*\", \"/\" and \"%\" by constants (powers of two and the neighbours left to the",
        " * run-time) in every operand order and assignment form, against the values C gives:",
        " * ints of 16 bits, longs of 32. Written by power_of_two/make_main.py; change the",
        " * script, not this file. */",
        "int checks, failed;",
        "const int *want;",
        "const long *lwant;",
        "",
        "/* Each result against the next expected value. */",
        "void ok(int got)",
        "{",
        "\tchecks++;",
        "\tif (got != *want++ && !failed) failed = checks;",
        "}",
        "",
        "void okl(long got)",
        "{",
        "\tchecks++;",
        "\tif (got != *lwant++ && !failed) failed = checks;",
        "}",
        "",
    ]
    tail = ["int main()", "{"] + calls + ["\treturn failed ? 1 + (failed - 1) % 255 : 0;", "}"]
    os.makedirs(directory, exist_ok=True)
    with open(os.path.join(directory, "main.c"), "w") as f:
        f.write("\n".join(head + tables + parts + tail) + "\n")


main()
