/* bit-level loops: a checksum, counting bits, reversing bits */
unsigned crc16(const unsigned char *p, int n)
{
    unsigned crc = 0xFFFF;
    int i;
    while (n--) {
        crc ^= *p++;
        /* The bit about to be shifted out decides whether the constant is mixed in. */
        for (i = 0; i < 8; i++) crc = crc & 1 ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
}
/* Unsigned shifts bring in zeros, so the loop ends. */
int popcount(unsigned x) { int n = 0; while (x) { n += x & 1; x >>= 1; } return n; }
/* Takes bits from the low end: 11000100 becomes 00100011. */
unsigned char rev8(unsigned char b) { unsigned char r = 0; int i; for (i = 0; i < 8; i++) { r = (r << 1) | (b & 1); b >>= 1; } return r; }
int main(void)
{
    const unsigned char msg[] = "123456789";
    /* 9 leaves out the string's ending zero. */
    if (crc16(msg, 9) != 0x4B37) return 1;
    if (popcount(0xF0F1) != 9) return 2;
    if (rev8(0x01) != 0x80 || rev8(0xC4) != 0x23) return 3;
    return 0;
}
