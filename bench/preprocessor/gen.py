#!/usr/bin/env python3
"""Writes big.c and its headers into a directory: the benchmark source for run.sh."""
import os, random, sys

out, lines = sys.argv[1], int(sys.argv[2])
random.seed(7)
os.makedirs(os.path.join(out, "inc"), exist_ok=True)

headers = 8
for h in range(headers):
    with open(os.path.join(out, "inc", "h%d.h" % h), "w") as f:
        f.write("#ifndef H%d_H\n#define H%d_H\n" % (h, h))
        f.write("/* header %d: limits and helpers */\n" % h)
        for k in range(40):
            f.write("#define K%d_%d (%d + %d)\n" % (h, k, h, k))
        f.write("#define MAX%d(a, b) ((a) > (b) ? (a) : (b))\n" % h)
        f.write("#define CLAMP%d(x, lo, hi) (MAX%d(x, lo) < (hi) ? MAX%d(x, lo) : (hi))\n" % (h, h, h))
        f.write("#if defined(FAST) && K%d_1 > 3\n#define MODE%d 2\n#else\n#define MODE%d 1\n#endif\n" % (h, h, h))
        f.write("int table%d[K%d_10];\n#endif\n" % (h, h))

with open(os.path.join(out, "big.c"), "w") as f:
    f.write("#define FAST 1\n#define SQ(x) ((x) * (x))\n#define ADD3(a, b, c) ((a) + (b) + (c))\n")
    n = 3
    block = 0
    while n < lines:
        h = block % headers
        f.write('#include "inc/h%d.h"\n' % h)
        f.write("/* block %d\n   computes values */\n" % block)
        f.write("int f%d(int a, int b)\n{\n" % block)
        f.write("    int r = ADD3(SQ(a), K%d_%d, MAX%d(a, b));\n" % (h, block % 40, h))
        f.write("#if MODE%d == 2 && %d %% 3\n    r = CLAMP%d(r, 0, 255);\n#elif %d %% 2\n    r = r - 1;\n#else\n    r = r + 1;\n#endif\n" % (h, block, h, block))
        f.write("#ifdef NOT_DEFINED\n    r = 0; /* never */\n#endif\n")
        f.write("    return r + SQ(b) + ADD3(1, 2, 3);\n}\n\n")
        n += 19
        block += 1
