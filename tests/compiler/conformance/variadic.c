/* variadic functions through stdarg.h */
#include <stdarg.h>

int sum(int n, ...)
{
    va_list ap;
    int s = 0;
    va_start(ap, n);
    while (n--) s += va_arg(ap, int);
    va_end(ap);
    return s;
}

/* The arguments must really be long, since va_arg reads them as that type; hence the L suffixes in
   main. */
long lsum(int n, ...)
{
    va_list ap;
    long s = 0;
    va_start(ap, n);
    while (n-- > 0) s += va_arg(ap, long);
    va_end(ap);
    return s;
}

/* n is an index into the string, not a count: 1 with "abc" gives 'b'. */
int firstchar(int n, ...)
{
    va_list ap;
    char *s;
    va_start(ap, n);
    s = va_arg(ap, char *);
    va_end(ap);
    return s[n];
}

int main(void)
{
    if (sum(0) != 0) return 1;
    if (sum(3, 1, 2, 3) != 6) return 2;
    if (lsum(2, 100000L, 200000L) != 300000L) return 3;
    if (firstchar(1, "abc") != 'b') return 4;
    /* A character constant is already an int, 97 in ASCII, so 97 + 1 = 98. */
    if (sum(2, 'a', 1) != 98) return 5;
    return 0;
}
