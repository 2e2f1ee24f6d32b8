/* 32-bit arithmetic: the signs of quotients and remainders, shifts of both kinds, wrap-around,
 * conversions from and to 16 and 8 bits, constants of each type. */
long mul(long a, long b) { return a * b; }

int main(void)
{
    /* The minimum is built by subtraction because 2147483648 does not fit a 32-bit long. */
    long a = 100000L, b = -7, m = -2147483647L - 1;
    unsigned long u = 0xFFFFFFFFUL;
    int i = -2;
    unsigned w = 65535U;
    /* Quotients truncate toward 0 and remainders take the dividend's sign: 100000 = -7 * -14285 +
       5. */
    if (a / b != -14285 || a % b != 5 || -a / b != 14285 || -a % b != -5) return 1;
    /* Only the low 32 bits of a product stay: 65536 squared is 2^32, leaving 0, and 46341 squared
       is 2147488281, which wraps to a negative value. */
    if (a * b != -700000L || mul(65536L, 65536L) != 0 || mul(46341L, 46341L) != -2147479015L)
        return 2;
    if (m - 1 != 2147483647L || -m != m) return 3;
    if (u + 1 != 0 || u / 16 != 0x0FFFFFFFUL || u % 1000 != 295) return 4;
    if ((m >> 31) != -1 || ((unsigned long)m >> 31) != 1 || (1L << 31) != m) return 5;
    /* Shifting a negative value right rounds down, so -7 >> 1 is -4 where -7 / 2 would be -3. */
    if ((a >> 4) != 6250 || (b >> 1) != -4 || (b << 20) != -7340032L) return 6;
    if (a + i != 99998L || a * i != -200000L || i * 70000 != -140000L) return 7;
    if (w + 1L != 65536L || w * 2L != 131070L || (long)w != 65535L) return 8;
    /* 100000 is 0x186A0. Its low 16 bits, 0x86A0, read as -31072 when signed; its low byte, 0xA0,
       is -96 or 160. */
    if ((int)a != -31072 || (char)a != -96 || (unsigned char)a != 160) return 9;
    if ((long)(int)a != -31072L || (unsigned long)(unsigned)a != 34464UL) return 10;
    if (sizeof(32768) != 4 || sizeof(32767) != 2 || sizeof(65535U) != 2 || sizeof(0x10000) != 4)
        return 11;
    /* With 16-bit int, decimal 32768 becomes a long, but hexadecimal 0xFFFF becomes unsigned int,
       so -1 converts to 65535 and compares equal. */
    if (32768 != 32768L || -32768 != -32768L || 0xFFFF != -1 || 0xFFFFL != 65535L) return 12;
    if (u < 0 || (long)u != -1 || u != -1) return 13;
    if ((a & 0xFF00U) != 0x8600L || (a | 1) != 100001L || (a ^ a) != 0 || ~a != -100001L) return 14;
    {
        long x = 1;
        int k;
        for (k = 0; k < 31; k++) x *= 2;
        if (x != m) return 15;
        x = 123456789L;
        x += 1;
        x *= 3;
        x -= 70000;
        x /= 7;
        x %= 1000000;
        if (x != 900052L) return 16;
    }
    {
        long t = 5;
        if (t++ != 5 || ++t != 7 || t-- != 7 || --t != 5) return 17;
    }
    return 0;
}
