/* Seven files of code and a table of 14000 bytes each: the linker gives each a bank of its
 * own. Every call here crosses banks; the parts call on each other, by name and by pointer. */
#include <stdio.h>

#include "parts.h"

/* A table of pointers in this file's own bank, one in RAM: both hold trampolines. */
static unsigned (*const sums[PARTS])(void) = {SUMS};
static long (*scales[PARTS])(long) = {SCALES};
static const unsigned expected_sums[PARTS] = {EXPECTED_SUMS};

int main(void) {
    int k;
    for (k = 0; k < PARTS; k++) {
        const long x = 100000L + k;
        const int part = k + 1;
        struct pair p;
        if (sums[k]() != expected_sums[k]) return 10 + part;
        if (scales[k](x) != x * part + (part * 20) % 256) return 20 + part;
        p = pair_of(part, 300 + k);
        if (p.a != 300 + k + part || p.b != (300L + k) * 1000 + (part * 20) % 256)
            return 30 + part;
    }
    /* Through every part and back three times, one call inside the other. */
    if (chain_1(CHAIN_DEPTH) != CHAIN_VALUE) return 40;
    /* A part calls a pointer to a function of another part. */
    if (apply_3(scale_5, 7L) != 7L * 5 + 100 + (3 * 13) % 256) return 41;
    if (apply_6(scales[0], -9L) != -9L + 20 + (6 * 13) % 256) return 42;
    printf("OK\n");
    return 0;
}
