/* stdlib.h and ctype.h as C has them: numbers read in every base with their ends, quotients
 * and remainders, sorting and searching, blocks from the heap kept and cleared, classes of
 * characters. */
#include <ctype.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Comparing instead of subtracting avoids overflow: 32767 - (-32768) does not fit in a 16-bit int.
   When x is not less than y, x > y supplies 1 or 0. */
int by_value(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    return x < y ? -1 : x > y;
}

int main(void)
{
    char *end;
    int t[7] = {40, -3, 7, 7, 32767, -32767 - 1, 0};
    int key = 7, *found;
    div_t d;
    ldiv_t ld;
    char *block;
    int *zeros;
    int i;
    if (atoi("  -123x") != -123 || atoi("+42") != 42 || atol("100000") != 100000L) return 1;
    /* Base 0 lets the prefix choose: 0x means hex, and the leading 0 of "017" below means octal, 8
       + 7 = 15. */
    if (strtol("0x1F", &end, 0) != 31 || *end != 0) return 2;
    if (strtol("017", &end, 0) != 15 || strtol("z", &end, 36) != 35) return 3;
    /* Reading stops at the first character that is no digit of the base, so end points at 'b'
       after binary 101. */
    if (strtol("  -101b", &end, 2) != -5 || *end != 'b') return 4;
    /* Values out of range for long are held at its limits. */
    if (strtol("99999999999", &end, 10) != LONG_MAX || strtol("-99999999999", 0, 10) != LONG_MIN)
        return 5;
    if (strtoul("4294967295", &end, 10) != 4294967295UL || strtol("x", &end, 10) != 0) return 6;
    d = div(-7, 2);
    ld = ldiv(-100000L, 7);
    /* Quotients truncate toward zero and remainders take the dividend's sign: -3 * 2 - 1 = -7, and
       -14285 * 7 - 5 = -100000. */
    if (d.quot != -3 || d.rem != -1 || ld.quot != -14285 || ld.rem != -5) return 7;
    if (abs(-5) != 5 || labs(-70000L) != 70000L) return 8;
    qsort(t, 7, sizeof t[0], by_value);
    for (i = 1; i < 7; i++)
        if (t[i - 1] > t[i]) return 9;
    found = bsearch(&key, t, 7, sizeof t[0], by_value);
    /* The table holds 7 twice and bsearch may find either one, so only the value is checked, not
       the position. */
    if (!found || *found != 7) return 10;
    key = 8;
    if (bsearch(&key, t, 7, sizeof t[0], by_value)) return 11;
    block = malloc(10);
    if (!block) return 12;
    strcpy(block, "kept");
    /* realloc may move the block, so block must take the new pointer; the old contents come along. */
    block = realloc(block, 200);
    if (!block || strcmp(block, "kept")) return 13;
    zeros = calloc(20, sizeof(int));
    if (!zeros) return 14;
    for (i = 0; i < 20; i++)
        if (zeros[i]) return 15;
    free(zeros);
    free(block);
    if (!isdigit('7') || isdigit('a') || !isxdigit('F') || !isalpha('q') || isalpha('1')) return 16;
    if (!isspace('\t') || !isupper('Q') || islower('Q') || !ispunct('!') || !isprint(' ')) return 17;
    if (toupper('a') != 'A' || tolower('Z') != 'z' || toupper('1') != '1' || iscntrl('a')) return 18;
    /* 200 is no letter in the default "C" locale, and EOF is a valid argument to these functions
       besides the unsigned char values. */
    if (isalpha(200) || isdigit(EOF)) return 19;
    srand(7);
    for (i = 0; i < 50; i++) {
        int r = rand();
        if (r < 0 || r > RAND_MAX) return 20;
    }
    return 0;
}
