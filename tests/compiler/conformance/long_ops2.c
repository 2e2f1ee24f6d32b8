/* long shifts by variables, unsigned long division, comparisons, increments */
int main(void)
{
    long a = 1;
    unsigned long u = 4000000000UL;
    int i;
    long neg = -100000L;
    /* Twenty doublings give 2^20 = 1048576, so the bit crosses from the low word into the high
       one. */
    for (i = 0; i < 20; i++) a <<= 1;
    if (a != 1048576L) return 1;
    if (u / 1000 != 4000000UL) return 2;
    if (u % 7 != 4000000000UL % 7) return 3;
    if (!(u > 3000000000UL)) return 4;
    /* Division truncates toward zero: -33333 * 3 is -99999, which leaves -1. */
    if (neg / 3 != -33333L || neg % 3 != -1) return 5;
    a = 65535L;
    /* The increment carries out of the low 16 bits, and the decrement below borrows back. */
    a++;
    if (a != 65536L) return 6;
    a--;
    if (a != 65535L) return 7;
    /* The shift keeps the sign: -100000 / 16 is exactly -6250. */
    if ((neg >> 4) != -6250L) return 8;
    if ((a ^ 0xFFFFL) != 0) return 9;
    if (~0L != -1L) return 10;
    if (neg > 0 || -neg < 0) return 11;
    return 0;
}
