/* long arithmetic */
long mul(long a, long b) { return a * b; }

int main(void)
{
    long a = 70000L;
    long b = -3;
    unsigned long u = 0xFFFFFFFFUL;
    if (a + a != 140000L) return 1;
    if (a * b != -210000L) return 2;
    if (a / 7 != 10000L) return 3;
    if (a % 33 != 70000L % 33) return 4;
    if (mul(1000, 1000) != 1000000L) return 5;
    /* The division must be unsigned; the same bits read as a signed 32-bit long would be -1, and
       halve to 0. */
    if (u / 2 != 0x7FFFFFFFUL) return 6;
    if ((a << 4) != 1120000L) return 7;
    /* The sign has to survive the right shift for -70000 to become -35000. */
    if ((-a >> 1) != -35000L) return 8;
    if (sizeof(long) < 4) return 9;
    /* The mask keeps the low 16 bits: 70000 - 65536 = 4464. */
    if ((int)(a & 0xFFFF) != (int)(70000L - 65536L)) return 10;
    if (!(b < a) || u < 1) return 11;
    return 0;
}
