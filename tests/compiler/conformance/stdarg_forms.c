/* Variable arguments: ints, longs, pointers and promoted chars mixed, a va_list handed on to
 * another function, va_copy, and the library's v-functions. */
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

/* Each letter of kinds takes one argument, so letters and arguments must agree in type and order;
   va_arg cannot check this. Other letters take nothing, and an empty string gives 0. */
long vtotal(const char *kinds, va_list ap)
{
    long t = 0;
    for (; *kinds; kinds++) {
        if (*kinds == 'i') t += va_arg(ap, int);
        else if (*kinds == 'l') t += va_arg(ap, long);
        else if (*kinds == 's') t += strlen(va_arg(ap, char *));
        else if (*kinds == 'c') t += (char)va_arg(ap, int);
    }
    return t;
}

long total(const char *kinds, ...)
{
    va_list ap;
    long t;
    va_start(ap, kinds);
    t = vtotal(kinds, ap);
    va_end(ap);
    return t;
}

int twice_over(int n, ...)
{
    va_list ap, again;
    int first = 0, second = 0, i;
    va_start(ap, n);
    /* The copy is made before anything is read, so again starts at the first argument too. Each
       list needs its own va_end. */
    va_copy(again, ap);
    for (i = 0; i < n; i++) first += va_arg(ap, int);
    for (i = 0; i < n; i++) second += va_arg(again, int);
    va_end(again);
    va_end(ap);
    return first == second ? first : -1;
}

/* buf must have room for the whole text and its final zero; the returned count leaves that zero
   out. */
int format(char *buf, const char *fmt, ...)
{
    va_list ap;
    int n;
    va_start(ap, fmt);
    n = vsprintf(buf, fmt, ap);
    va_end(ap);
    return n;
}

int main(void)
{
    char buf[40];
    char c = -2;
    if (total("") != 0) return 1;
    if (total("il", 5, 100000L) != 100005L) return 2;
    if (total("lsic", -70000L, "abcd", 6, c) != -70000L + 4 + 6 - 2) return 3;
    if (twice_over(4, 1, 2, 3, 4) != 10) return 4;
    /* The pieces are 3 + 1 + 2 + 1 + 6 + 1 + 1 = 15 characters. */
    if (format(buf, "%d:%s:%ld:%c", -12, "xy", 123456L, 'q') != 15) return 5;
    if (strcmp(buf, "-12:xy:123456:q") != 0) return 6;
    if (sprintf(buf, "%04x|%-3d|%u", 0xab, 7, 65535U) != 14 || strcmp(buf, "00ab|7  |65535")) return 7;
    return 0;
}
