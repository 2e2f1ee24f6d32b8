/* the freestanding headers: stddef.h, limits.h, stdint.h, beside stdio.h's NULL */
#include <stddef.h>
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
struct rec { char tag; int value; long big; };
int main(void)
{
    size_t n = sizeof(struct rec);
    ptrdiff_t d;
    int a[4];
    uint8_t b = UINT8_MAX;
    int16_t s = INT16_MIN;
    uint32_t u = UINT32_MAX;
    int32_t l = INT32_C(100000);
    if (n != sizeof(struct rec) || n == 0) return 1;
    d = &a[3] - &a[0];
    if (d != 3) return 2;
    if (CHAR_BIT != 8 || UCHAR_MAX != 255 || SCHAR_MIN != -128) return 3;
    /* These limits are those of a 16-bit int; 32768 needs the L suffix's type because it lies one
       above INT_MAX. */
    if (INT_MAX != 32767 || INT_MIN != -32768L || UINT_MAX != 65535U) return 4;
    /* Adding 1 to LONG_MIN first keeps the comparison within constants that a 32-bit long can
       hold. */
    if (LONG_MAX != 2147483647L || LONG_MIN + 1 != -2147483647L) return 5;
    if (ULONG_MAX != 4294967295UL) return 6;
    if (NULL != 0) return 7;
    if (offsetof(struct rec, tag) != 0) return 8;
    /* Members are laid out in declaration order, so big must have a larger offset than value. */
    if (offsetof(struct rec, big) <= offsetof(struct rec, value)) return 9;
    /* An 8-bit unsigned value wraps, so 255 becomes 0. */
    b++;
    if (b != 0) return 10;
    if (s != -32767 - 1) return 11;
    /* With a 32-bit unsigned long, the sum wraps modulo 2^32 to 0. */
    if (u + 1 != 0) return 12;
    if (l != 100000L || sizeof(int32_t) != 4 || sizeof(uint8_t) != 1) return 13;
    if (sizeof(int16_t) != 2 || INT16_MAX != 32767) return 14;
    if (sizeof(size_t) != sizeof(unsigned)) return 15;
    return 0;
}
