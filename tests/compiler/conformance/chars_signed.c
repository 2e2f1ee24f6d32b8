/* char is signed, promotions, unsigned char range */
int main(void)
{
    char c = -1;
    unsigned char u = 255;
    signed char s = -128;
    int i;
    if (c >= 0) return 1;
    /* u widens to a non-negative int. */
    if (u != 255 || u < 0) return 2;
    if (s != -128) return 3;
    i = c;
    if (i != -1) return 4;
    i = u;
    if (i != 255) return 5;
    /* The bits are the same, but -1 is compared with 255 in int. Casting u to char first makes
       them equal. */
    if (c == u) return 6;
    if ((char)(u) != c) return 7;
    c = 'a';
    if (c + 1 != 'b') return 8;
    {
        char buf[2];
        /* 200 is stored as -56. */
        buf[0] = 200;
        if (buf[0] > 0) return 9;
    }
    return 0;
}
