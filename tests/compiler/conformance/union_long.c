/* unions over longs and bytes */
union lb { long l; unsigned char b[4]; unsigned int w[2]; };
int main(void)
{
    union lb u;
    u.l = 0x12345678L;
    /* Expects a 4-byte long. */
    if (sizeof u != 4) return 1;
    /* Little-endian order puts the low byte 0x78 first. */
    if (u.b[0] != 0x78 || u.b[3] != 0x12) return 2;
    if (u.w[0] != 0x5678 || u.w[1] != 0x1234) return 3;
    /* Clears the top byte, 0x12. */
    u.b[3] = 0;
    if (u.l != 0x345678L) return 4;
    return 0;
}
