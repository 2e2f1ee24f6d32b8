/* bitwise operators and shifts */
int main(void)
{
    unsigned a = 0x5A5A;
    int s = -16;
    if ((a & 0xFF) != 0x5A) return 1;
    if ((a | 0x0F) != 0x5A5F) return 2;
    if ((a ^ 0xFFFF) != 0xA5A5) return 3;
    /* The mask makes the result the same for 16-bit and wider ints. */
    if ((~a & 0xFFFF) != 0xA5A5) return 4;
    if ((1 << 10) != 1024) return 5;
    if ((a >> 8) != 0x5A) return 6;
    /* Expects the sign bit to be copied in, a choice C leaves to the implementation. */
    if ((s >> 2) != -4) return 7;
    if ((s << 1) != -32) return 8;
    if ((0x80 >> 7) != 1) return 9;
    if ((~0 & 7) != 7) return 10;
    {
        int n = 3;
        /* Here the shift count is a variable. */
        if ((1 << n) != 8 || (64 >> n) != 8) return 11;
    }
    return 0;
}
