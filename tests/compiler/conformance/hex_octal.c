/* integer constants: hex, octal, suffixes */
int main(void)
{
    /* 43981 is above 32767, so with a 16-bit int the constant 0xABCD has type unsigned. */
    if (0x10 != 16 || 0X1f != 31 || 0xABCD != 43981u) return 1;
    if (010 != 8 || 0777 != 511 || 0 != 00) return 2;
    if (10u != 10 || 10U != 10) return 3;
    if (10l != 10L || 0x10L != 16) return 4;
    if (0xFFFFFFFFUL != 4294967295UL) return 5;
    if (sizeof(10L) != sizeof(long)) return 6;
    /* The L makes 0x8000 a signed long before negation; as a 16-bit unsigned it would negate to
       32768. */
    if (-0x8000L != -32768L) return 7;
    if (123456789L % 10 != 9) return 8;
    return 0;
}
