/* unsigned arithmetic: wrap, comparison, division, shifts */
int main(void)
{
    unsigned a = 0;
    unsigned b = 3;
    unsigned char uc = 250;
    /* 0 - 1 wraps to the largest unsigned value. */
    a = a - 1;
    if (a < b) return 1;
    if (a != (unsigned)-1) return 2;
    if (a / 2 <= b) return 3;
    if ((a >> 1) == a) return 4;
    if (b % 2 != 1) return 5;
    /* 250 + 10 = 260 is stored as 260 - 256 = 4. */
    uc = uc + 10;
    if (uc != 4) return 6;
    /* 4 - 5 is -1 in int; the cast turns it into 255. */
    if ((unsigned char)(uc - 5) != 255) return 7;
    if (-1 < 0u) return 8;   /* -1 converts to unsigned */
    if (7u / 2u != 3u) return 9;
    return 0;
}
