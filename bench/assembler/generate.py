#!/usr/bin/env python3
"""Writes one large generated program twice: in okrand's dialect and in GNU as syntax.

    generate.py LINES OURS.s GNU.s

Both hold the same instructions (loads, arithmetic, the CB group, jumps and calls to labels
near and far and to names of another module, data), so both assemblers do the same work.
"""
import random
import sys

REG8 = ["b", "c", "d", "e", "h", "l", "(hl)", "a"]
PAIRS = ["bc", "de", "hl", "sp"]
ALU = ["add", "adc", "sub", "sbc", "and", "xor", "or", "cp"]
ROT = ["rlc", "rrc", "rl", "rr", "sla", "sra", "swap", "srl"]
COND = ["nz", "z", "nc", "c"]


def gnu_alu(op, src):
    return f"{op} a,{src}" if op in ("add", "adc", "sub", "sbc") else f"{op} {src}"


CHUNK = 20000


def close_chunk(ours, gnu, label):
    """Labels that forward references of the area may name."""
    for extra in range(label, label + 51):
        ours.append(f"L{extra}:\tNOP")
        gnu.append(f"L{extra}:\tnop")


def main():
    lines = int(sys.argv[1])
    rnd = random.Random(1234)
    ours = ["\t.module\tbench", "\t.globl\t_ext0,_ext1,_ext2,_ext3"]
    gnu = []
    label = 0
    count = 0
    chunk = 0
    while count < lines:
        # A new area every CHUNK instructions keeps each area well below 64 KB; the jumps and
        # loads name labels of the area they are in.
        if count % CHUNK == 0:
            if count:
                close_chunk(ours, gnu, label)
                label += 51
            chunk += 1
            first = label
            ours.append(f"\t.area\t_C{chunk}")
            gnu.append(f"\t.section .c{chunk}")
        if count % 8 == 0:
            ours.append(f"L{label}:")
            gnu.append(f"L{label}:")
            label += 1
        k = rnd.randrange(12)
        n = rnd.randrange(256)
        if k == 0:
            d, s = rnd.randrange(8), rnd.randrange(8)
            if d == 6 and s == 6:
                s = 7
            ours.append(f"\tLD\t{REG8[d].upper()},{REG8[s].upper()}")
            gnu.append(f"\tld {REG8[d]},{REG8[s]}")
        elif k == 1:
            r = rnd.choice(REG8)
            ours.append(f"\tLD\t{r.upper()},#{n}")
            gnu.append(f"\tld {r},{n}")
        elif k == 2:
            op, s = rnd.choice(ALU), rnd.choice(REG8)
            ours.append(f"\t{op.upper()}\tA,{s.upper()}")
            gnu.append("\t" + gnu_alu(op, s))
        elif k == 3:
            op = rnd.choice(ALU)
            ours.append(f"\t{op.upper()}\tA,#0x{n:02X}")
            gnu.append("\t" + gnu_alu(op, f"0x{n:02x}"))
        elif k == 4:
            op, r = rnd.choice(ROT), rnd.choice(REG8)
            ours.append(f"\t{op.upper()}\t{r.upper()}")
            gnu.append(f"\t{op} {r}")
        elif k == 5:
            b, r, op = rnd.randrange(8), rnd.choice(REG8), rnd.choice(["bit", "set", "res"])
            ours.append(f"\t{op.upper()}\t{b},{r.upper()}")
            gnu.append(f"\t{op} {b},{r}")
        elif k == 6 and label > first + 2:
            target = f"L{label - 1 - rnd.randrange(2)}"
            ours.append(f"\tJR\tNZ,{target}")
            gnu.append(f"\tjr nz,{target}")
        elif k == 7:
            target = f"L{first + rnd.randrange(label - first + 50)}"
            c = rnd.choice(COND)
            ours.append(f"\tJP\t{c.upper()},{target}")
            gnu.append(f"\tjp {c},{target}")
        elif k == 8:
            ext = f"_ext{rnd.randrange(4)}"
            ours.append(f"\tCALL\t{ext}")
            gnu.append(f"\tcall {ext}")
        elif k == 9:
            p = rnd.choice(PAIRS)
            target = f"L{first + rnd.randrange(label - first + 50)}"
            ours.append(f"\tLD\t{p.upper()},#{target}+{n}")
            gnu.append(f"\tld {p},{target}+{n}")
        elif k == 10:
            ours.append(f"\t.db\t{n},{n ^ 0x55},'x',0x{n:02X}")
            gnu.append(f"\t.byte {n},{n ^ 0x55},'x',0x{n:02x}")
        else:
            target = f"L{first + rnd.randrange(label - first + 50)}"
            ours.append(f"\t.dw\t{target},{n * 37}")
            gnu.append(f"\t.word {target},{n * 37}")
        count += 1
    close_chunk(ours, gnu, label)
    with open(sys.argv[2], "w") as f:
        f.write("\n".join(ours) + "\n")
    with open(sys.argv[3], "w") as f:
        f.write("\n".join(gnu) + "\n")


main()
