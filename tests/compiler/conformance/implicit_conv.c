/* conversions in assignment, arguments and return */
unsigned char tobyte(int x) { return x; }
long tolong(int x) { return x; }
int take(unsigned char c) { return c; }
int main(void)
{
    char c;
    unsigned char uc;
    long l;
    int i;
    /* Only the low byte, 0x41, fits in an 8-bit char. */
    c = 0x141;
    if (c != 0x41) return 1;
    /* Conversion to unsigned char is modulo 256, so -2 becomes 254. */
    uc = -2;
    if (uc != 254) return 2;
    if (tobyte(0x1FF) != 255) return 3;
    if (tolong(-5) != -5L) return 4;
    if (take(511) != 255) return 5;
    l = 0x12345678L;
    /* Narrowing to a 16-bit int keeps the low word, 0x5678. */
    i = l;
    if (i != 0x5678) return 6;
    return 0;
}
