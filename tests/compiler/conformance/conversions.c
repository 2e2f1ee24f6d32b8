/* The usual arithmetic conversions with a 16-bit int: unsigned wins over int, char and
 * unsigned char promote to int, long holds every unsigned, unsigned long wins over long. */
int main(void)
{
    int m1 = -1;
    unsigned one = 1, big = 40000U;
    unsigned char uc = 200;
    signed char sc = -56;
    long l = -1;
    unsigned long ul = 1;
    if (m1 < one) return 1;             /* -1 becomes 65535 */
    if (!(m1 < (int)one)) return 2;
    if (uc + sc != 144) return 3;
    if ((unsigned char)(uc + 100) != 44) return 4;
    if (uc * 2 != 400) return 5;          /* promotion to int, no wrap at 8 bits */
    if (sc * 2 != -112) return 6;
    if (big / 2 != 20000) return 7;     /* unsigned division */
    if ((int)big / 2 != -12768) return 8;
    if (big % 7 != 40000L % 7) return 9;
    if (big >> 1 != 20000) return 10;
    if (((int)big >> 1) != -12768) return 11;
    if (l >= one) return 12;             /* long holds every unsigned: -1 stays -1 */
    if (l < ul) return 13;              /* unsigned long wins: -1 becomes big */
    if (m1 * big != 25536U) return 14;
    if ((long)m1 * big != -40000L) return 15;
    if ((unsigned long)(unsigned)m1 != 65535UL) return 16;
    if ((long)(unsigned char)m1 != 255) return 17;
    if ((signed char)300 != 44 || (signed char)200 != -56) return 18;
    if ((unsigned)-1 / 2 != 32767) return 19;
    if (-1 / 2 != 0 || -7 / 2 != -3 || -7 % 2 != -1 || 7 % -2 != 1) return 20;
    if ((1 ? one : m1) < 0) return 21;
    if ((0 ? one : m1) != 65535U) return 22;
    if (sizeof(uc + uc) != 2 || sizeof(+uc) != 2 || sizeof(uc) != 1) return 23;
    if (sizeof(one + l) != 4 || sizeof(1 ? uc : l) != 4) return 24;
    if (-one != 65535U || -uc != -200) return 25;
    if (~uc != -201 || (unsigned char)~uc != 55) return 26;
    if ((one << 15) != 0x8000U || (one << 15) < 0) return 27;
    if ((m1 >> 15) != -1 || ((unsigned)m1 >> 15) != 1) return 28;
    {
        unsigned char a = 250, b = 10;
        if (a + b <= 255) return 29;    /* int arithmetic */
        if ((unsigned char)(a + b) != 4) return 30;
        if (b - a != -240) return 31;
    }
    {
        int i = 32767;
        unsigned u = i;
        u++;
        if (u != 32768U || (int)u != -32768) return 32;
    }
    return 0;
}
