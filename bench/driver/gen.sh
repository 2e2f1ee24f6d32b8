#!/usr/bin/env bash
# Writes a C project for the driver's benchmark: FILES modules of FUNCS functions each, and a
# main.c that calls every module, all in the compiler's subset (char and int, pointers, arrays,
# no initialisers, no prototypes).
#
#   gen.sh DIR [FILES] [FUNCS] [SEED]     defaults: 20 files (main.c among them), 2, 1
#
# With the defaults the cartridge holds about 20 KB of code; much more does not fit in 32 KB.
#
# The program's exit value is the low byte of the sum of what the modules return.
set -eu
dir=${1:?usage: gen.sh DIR [FILES] [FUNCS] [SEED]}
files=${2:-20}
funcs=${3:-2}
seed=${4:-1}
mkdir -p "$dir"
awk -v dir="$dir" -v files="$files" -v funcs="$funcs" -v seed="$seed" '
function pick(n) { return int(rand() * n) }
function module(m,    f, out, k) {
    out = dir "/mod" m ".c"
    printf "#include <string.h>\n\n" > out
    printf "int table%d[16];\nchar text%d[24];\nstatic int calls%d;\n\n", m, m, m > out
    for (f = 0; f < funcs; f++) {
        printf "int m%d_f%d(int a, int b) {\n    int i, s;\n    char *p;\n", m, f > out
        printf "    s = a * %d + b;\n", pick(7) + 1 > out
        printf "    for (i = 0; i < 16; i++) {\n" > out
        printf "        table%d[i] = table%d[i] + (i ^ s) %% %d;\n", m, m, pick(9) + 2 > out
        printf "        if (table%d[i] > %d)\n            s = s - (i << 1);\n", m, pick(50) + 10 > out
        printf "        else\n            s = s + (table%d[i] >> 1);\n    }\n", m > out
        printf "    strcpy(text%d, \"module %d function %d\");\n", m, m, f > out
        printf "    p = text%d;\n    while (*p) {\n        s = s + *p;\n        p++;\n    }\n", m > out
        printf "    switch (s & 3) {\n    case 0: s = s + %d; break;\n", pick(100) > out
        printf "    case 1: s = s - %d; break;\n    default: s = s ^ %d;\n    }\n", pick(100), pick(255) > out
        printf "    calls%d++;\n    return s & 255;\n}\n\n", m > out
    }
    printf "int run%d() {\n    int total;\n    total = 0;\n", m > out
    for (f = 0; f < funcs; f++)
        printf "    total = total + m%d_f%d(%d, %d);\n", m, f, pick(20), pick(20) > out
    printf "    return total + calls%d;\n}\n", m > out
    close(out)
}
BEGIN {
    srand(seed)
    for (m = 1; m < files; m++) module(m)
    out = dir "/main.c"
    printf "#include <stdio.h>\n\nint main() {\n    int sum;\n    sum = 0;\n" > out
    for (m = 1; m < files; m++) printf "    sum = sum + run%d();\n", m > out
    printf "    printf(\"sum %%d\\n\", sum);\n    return sum & 255;\n}\n" > out
    close(out)
}'
