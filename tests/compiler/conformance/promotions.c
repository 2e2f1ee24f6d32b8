/* integer promotions in comparisons and arithmetic */
int main(void)
{
    unsigned char c = 255;
    signed char s = -1;
    unsigned short us = 1;
    if (c == -1) return 1;
    if (s != -1) return 2;
    if (c + 1 != 256) return 3;
    if ((unsigned char)(c + 1) != 0) return 4;
    if (s < c == 0) return 5;
    if (~c == 0) return 6;   /* ~ of the int 255 */
    if (us - 2 > 0 && sizeof(short) == sizeof(int)) {
        /* 16-bit short: unsigned short promotes to unsigned int */
    }
    if ((c >> 1) != 127) return 7;
    if ((s >> 1) != -1) return 8;
    return 0;
}
