/* flags packed by hand with masks */
#define F_A 0x01
#define F_B 0x02
#define F_C 0x80
int main(void)
{
    unsigned char flags = 0;
    flags |= F_A | F_C;
    if (!(flags & F_A) || (flags & F_B)) return 1;
    /* ~F_A is an int with high bits set; storing the result in a char leaves 0x81 without bit 0,
       0x80. */
    flags &= ~F_A;
    if (flags != F_C) return 2;
    flags ^= F_B;
    if (flags != (F_B | F_C)) return 3;
    if ((flags >> 7) != 1) return 4;
    return 0;
}
