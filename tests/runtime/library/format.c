/* sprintf, snprintf (at every size from 0 to past the whole text), vsprintf, vsnprintf and
 * vprintf over the host's cases (expect.c): what each writes, its terminating 0, the bytes
 * after it untouched, and the count it returns. The first difference is shown, and 1
 * returned. */
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

struct pair_case {
    const char *a, *b;
    int n, want;
};

extern const struct pair_case fmt_int_cases[], fmt_flag_cases[], fmt_base_cases[],
    fmt_size_cases[], fmt_star_cases[], fmt_long_cases[], fmt_str_cases[];
extern const int fmt_int_count, fmt_flag_count, fmt_base_count, fmt_size_count, fmt_star_count,
    fmt_long_count, fmt_str_count;

const char *words[4] = {"", "a", "hello", "a longer text"};
char buf[40];

/* Through vsprintf and vsnprintf: the same text and count. */
int through_va(char *to, int size, const char *fmt, ...)
{
    va_list ap;
    int n, m;
    char other[40];
    va_start(ap, fmt);
    n = vsprintf(to, fmt, ap);
    va_end(ap);
    va_start(ap, fmt);
    m = vsnprintf(other, size, fmt, ap);
    va_end(ap);
    if (m != n || (size > 0 && strncmp(other, to, size - 1) != 0)) return -1;
    return n;
}

int shown(const char *fmt, ...)
{
    va_list ap;
    int n;
    va_start(ap, fmt);
    n = vprintf(fmt, ap);
    va_end(ap);
    return n;
}

/* buf after sprintf or snprintf of size (-1: sprintf) gave got: the case's text cut to
 * size - 1 with its 0, '#' after it. */
int wrong(const struct pair_case *c, int size, int got)
{
    int length = strlen(c->b), kept = length, k;
    if (size >= 0 && kept > size - 1) kept = size - 1;
    if (got != length) return 1;
    if (size == 0) return buf[0] != '#';
    if (strncmp(buf, c->b, kept) != 0 || buf[kept] != 0) return 1;
    for (k = kept + 1; k < 40; k++)
        if (buf[k] != '#') return 1;
    return 0;
}

int fails(const char *what, int i, int size)
{
    printf("%s case %d\nsize %d: %s\n", what, i, size, buf);
    return 1;
}

/* A table of formats of one int: at every size, and through the v forms. */
int check_ints(const char *what, const struct pair_case *table, int count)
{
    int i, size, got;
    const struct pair_case *c;
    for (i = 0; i < count; i++) {
        c = &table[i];
        for (size = -1; size <= (int)strlen(c->b) + 1; size++) {
            memset(buf, '#', 40);
            got = size < 0 ? sprintf(buf, c->a, c->n) : snprintf(buf, size, c->a, c->n);
            if (wrong(c, size, got)) return fails(what, i, size);
        }
        memset(buf, '#', 40);
        if (through_va(buf, 3, c->a, c->n) != strlen(c->b) || strcmp(buf, c->b) != 0)
            return fails(what, i, 3);
    }
    return 0;
}

int main(void)
{
    int i, got, count;
    long v, count_long;
    signed char count_char;
    char unended[3];
    const struct pair_case *c;
    if (check_ints("int", fmt_int_cases, fmt_int_count)) return 1;
    if (check_ints("flag", fmt_flag_cases, fmt_flag_count)) return 1;
    if (check_ints("base", fmt_base_cases, fmt_base_count)) return 1;
    if (check_ints("size", fmt_size_cases, fmt_size_count)) return 1;
    /* '*': want is the width or precision, n the value. */
    for (i = 0; i < fmt_star_count; i++) {
        c = &fmt_star_cases[i];
        memset(buf, '#', 40);
        if (wrong(c, -1, sprintf(buf, c->a, c->want, c->n))) return fails("star", i, -1);
        memset(buf, '#', 40);
        if (wrong(c, 3, snprintf(buf, 3, c->a, c->want, c->n))) return fails("star", i, 3);
        memset(buf, '#', 40);
        if (through_va(buf, 4, c->a, c->want, c->n) != strlen(c->b) || strcmp(buf, c->b) != 0)
            return fails("star va", i, 4);
    }
    for (i = 0; i < fmt_long_count; i++) {
        c = &fmt_long_cases[i];
        v = (long)c->want << 16 | (unsigned)c->n;
        memset(buf, '#', 40);
        if (wrong(c, -1, sprintf(buf, c->a, v))) return fails("long", i, -1);
        memset(buf, '#', 40);
        if (wrong(c, 4, snprintf(buf, 4, c->a, v))) return fails("long", i, 4);
        memset(buf, '#', 40);
        if (through_va(buf, 5, c->a, v) != strlen(c->b) || strcmp(buf, c->b) != 0)
            return fails("long va", i, 5);
    }
    for (i = 0; i < fmt_str_count; i++) {
        c = &fmt_str_cases[i];
        memset(buf, '#', 40);
        if (wrong(c, -1, sprintf(buf, c->a, words[c->n]))) return fails("string", i, -1);
        memset(buf, '#', 40);
        if (wrong(c, 2, snprintf(buf, 2, c->a, words[c->n]))) return fails("string", i, 2);
    }
    /* Two arguments of each kind in one format, and an argument the format does not take. */
    memset(buf, '#', 40);
    got = sprintf(buf, "%d|%ld|%s|%c|%x", -3, 123456L, "ab", 'z', 0xBEEF, 99);
    if (got != 19 || strcmp(buf, "-3|123456|ab|z|beef") != 0) return fails("mixed", 0, -1);
    if (shown("%s %d\n", "vprintf", 42) != 11) return fails("vprintf", 0, 0);
    if (shown("%-8s|%+.3d|%#o\n", "vprintf", 42, 8) != 18) return fails("vprintf", 1, 0);
    /* The length alone, with no buffer at all. */
    if (snprintf(NULL, 0, "%d %s", 1234, "abc") != 8) return fails("snprintf NULL", 0, 0);
    /* Both from '*', a negative precision as none; a width wider than the buffer counted. */
    memset(buf, '#', 40);
    got = sprintf(buf, "[%*.*d][%*.*d][%.*s]", 6, 3, 7, -4, -1, 5, 3, "abcdef");
    if (got != 19 || strcmp(buf, "[   007][5   ][abc]") != 0) return fails("stars", 0, -1);
    if (snprintf(buf, 8, "%300d|", -1) != 301 || strcmp(buf, "       ") != 0)
        return fails("width 300", 0, 8);
    if (snprintf(buf, 40, "%*s|", 1000, "") != 1001) return fails("width 1000", 0, 40);
    /* A precision stops before the string's end: no byte past it is read. */
    unended[0] = 'x';
    unended[1] = 'y';
    unended[2] = 'z';
    memset(buf, '#', 40);
    if (sprintf(buf, "%.2s|%.*s", unended, 3, unended) != 6 || strcmp(buf, "xy|xyz") != 0)
        return fails("unended", 0, -1);
    /* %n: the count so far, into an int, a signed char (hh) and a long (l); a null pointer is
     * left alone. */
    count = -1;
    count_char = -1;
    count_long = -1;
    memset(buf, '#', 40);
    got = sprintf(buf, "ab%ncd%hhne%lnf%n", &count, &count_char, &count_long, (int *)0);
    if (got != 6 || count != 2 || count_char != 4 || count_long != 5 || strcmp(buf, "abcdef"))
        return fails("%n", 0, -1);
    /* %c of 0 writes the 0 and counts it. */
    memset(buf, '#', 40);
    if (sprintf(buf, "a%cb", 0) != 3 || buf[0] != 'a' || buf[1] != 0 || buf[2] != 'b')
        return fails("%c 0", 0, -1);
    printf("format: all\n");
    return 0;
}
