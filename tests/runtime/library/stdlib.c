/* strtol, strtoul, atoi, atol, qsort, bsearch, div, ldiv, abs and labs over the host's cases
 * (expect.c). Expected values come as hexadecimal or decimal text, read here by loops of this
 * file's own. The first difference is shown, and 1 returned. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Walks four tables of recorded cases and stops at the first mismatch, which fails reports by
   label and index. The tables share one struct, but the meaning of n and want depends on the
   table: a base and an end offset for the conversions, an element count for sorting, a choice
   between div and ldiv for division. hex and numbers decode the text fields before each
   comparison. */
struct pair_case {
    const char *a, *b;
    int n, want;
};

extern const struct pair_case strtol_cases[], strtoul_cases[], sort_cases[], div_cases[];
extern const int strtol_count, strtoul_count, sort_count, div_count;

/* The longest generated array has 40 elements, and numbers does not check bounds, so these sizes
   must grow with the model's. */
int values[40], sorted[40];

/* Eight hexadecimal digits. */
unsigned long hex(const char *s)
{
    /* Reads exactly eight digits, uppercase only, without looking for a terminator: "0000001F"
       gives 1 * 16 + 15 = 31. */
    unsigned long v = 0;
    int i;
    for (i = 0; i < 8; i++) v = v * 16 + (s[i] <= '9' ? s[i] - '0' : s[i] - 'A' + 10);
    return v;
}

/* The decimal numbers of s, separated by spaces, into t; returns how many. */
int numbers(const char *s, int *t)
{
    int n = 0, v, minus;
    while (*s) {
        minus = *s == '-';
        if (minus) s++;
        /* Only a space ends a number, so the last one needs its trailing space too: "-2 0 " yields
           -2 and 0, and an empty text yields none. */
        for (v = 0; *s != ' '; s++) v = v * 10 + *s - '0';
        s++;
        t[n++] = minus ? -v : v;
    }
    return n;
}

int compare(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    return x < y ? -1 : x > y;
}

int fails(const char *what, int i)
{
    printf("%s case %d\n", what, i);
    return 1;
}

int main(void)
{
    int i, k, n;
    char *end;
    const struct pair_case *c;
    div_t d;
    ldiv_t ld;
    for (i = 0; i < strtol_count; i++) {
        c = &strtol_cases[i];
        if (strtol(c->a, &end, c->n) != (long)hex(c->b) || end != c->a + c->want)
            return fails("strtol", i);
        /* atoi is held to the low bits of the clamped long: for "2147483648" the text is 7FFFFFFF,
           which a 16-bit int takes as -1. */
        if (c->n == 10 && (atol(c->a) != (long)hex(c->b) || atoi(c->a) != (int)hex(c->b)))
            return fails("atol", i);
        if (strtol(c->a, NULL, c->n) != (long)hex(c->b)) return fails("strtol NULL", i);
        /* The same index serves both tables because the model adds one case to each per text. */
        c = &strtoul_cases[i];
        if (strtoul(c->a, &end, c->n) != hex(c->b) || end != c->a + c->want)
            return fails("strtoul", i);
    }
    for (i = 0; i < sort_count; i++) {
        c = &sort_cases[i];
        n = numbers(c->a, values);
        numbers(c->b, sorted);
        qsort(values, n, sizeof values[0], compare);
        if (memcmp(values, sorted, n * sizeof values[0]) != 0) return fails("qsort", i);
        for (k = 0; k < n; k++) {
            int *found = bsearch(&sorted[k], values, n, sizeof values[0], compare);
            /* Checks the value, not the position, since arrays with duplicates allow several valid
               matches. */
            if (found == NULL || *found != sorted[k]) return fails("bsearch", i);
        }
        /* Generated elements lie between -1000 and 999, so 3000 and -3000 miss beyond either end. */
        k = 3000;
        if (bsearch(&k, values, n, sizeof values[0], compare) != NULL) return fails("bsearch none", i);
        k = -3000;
        if (bsearch(&k, values, n, sizeof values[0], compare) != NULL) return fails("bsearch none", i);
    }
    for (i = 0; i < div_count; i++) {
        c = &div_cases[i];
        if (c->n) {
            /* Operands and results are packed as two runs of eight digits: -7 / 2 is FFFFFFF9
               00000002, giving quotient FFFFFFFD (-3) and remainder FFFFFFFF (-1). */
            ld = ldiv(hex(c->a), hex(c->a + 8));
            if (ld.quot != (long)hex(c->b) || ld.rem != (long)hex(c->b + 8)) return fails("ldiv", i);
            if (labs(hex(c->a)) != ((long)hex(c->a) < 0 ? -(long)hex(c->a) : (long)hex(c->a)))
                return fails("labs", i);
        } else {
            d = div((int)hex(c->a), (int)hex(c->a + 8));
            if (d.quot != (int)hex(c->b) || d.rem != (int)hex(c->b + 8)) return fails("div", i);
            k = (int)hex(c->a);
            if (abs(k) != (k < 0 ? -k : k)) return fails("abs", i);
        }
    }
    printf("stdlib: all\n");
    return 0;
}
