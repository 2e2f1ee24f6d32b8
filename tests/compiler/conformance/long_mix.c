/* mixed int and long expressions, conversions, comparisons */
long scale(int a) { return (long)a * 1000; }
int main(void)
{
    int i = 30000;
    long l = i;
    unsigned u = 50000u;
    /* An unsigned source converts by value, so 50000 stays positive although its top bit is set in
       16 bits. */
    long lu = u;
    if (l + i != 60000L) return 1;
    if (scale(300) != 300000L) return 2;
    if (lu != 50000L) return 3;
    if ((long)i * 3 != 90000L) return 4;
    /* 30000 / 256 is 117.19, and the shift drops the fraction. */
    if ((int)(l >> 8) != 117) return 5;
    l = -1;
    if (l != -1 || (l & 0xFF) != 255) return 6;
    if (-1L >= 0) return 7;
    l = 65536L;
    /* A 16-bit int keeps only the low word: 65536 gives 0 and 65535 gives -1. */
    if ((int)l != 0 || (int)(l - 1) != -1) return 8;
    if (l / 256 != 256) return 9;
    return 0;
}
