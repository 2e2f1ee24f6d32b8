/* Bytes in the ways the optimiser treats them in 8 bits: sums and steps kept to the low byte,
 * signed chars tested and compared, bytes stored through pointers and widened again, loops
 * over unsigned char counters that wrap. */
signed char sc[8] = {-128, -1, 0, 1, 127, -2, 64, -64};
unsigned char uc[8] = {0, 1, 127, 128, 254, 255, 64, 192};
char text[] = "Kit\xE9!";

int sum_signed(const signed char *p, int n)
{
    int s = 0;
    while (n-- > 0) s += *p++;
    return s;
}

unsigned char checksum(const unsigned char *p, int n)
{
    unsigned char c = 0;
    int i;
    for (i = 0; i < n; i++) c += p[i] ^ i;
    return c;
}

int negatives(void)
{
    int i, n = 0;
    for (i = 0; i < 8; i++)
        if (sc[i] < 0) n++;
    return n;
}

int above(unsigned char limit)
{
    int i, n = 0;
    for (i = 0; i < 8; i++)
        if (uc[i] > limit) n++;
    return n;
}

void scale(signed char *p, int n)
{
    while (n--) {
        *p = *p / 2;
        p++;
    }
}

int main(void)
{
    unsigned char k;
    int laps = 0;
    signed char copy[8];
    int i;
    if (sum_signed(sc, 8) != -3) return 1;
    if (checksum(uc, 8) != (unsigned char)(0 + 0 + 125 + 131 + 250 + 250 + 70 + 199)) return 2;
    if (negatives() != 4 || above(127) != 4 || above(0) != 7 || above(255) != 0) return 3;
    for (i = 0; i < 8; i++) copy[i] = sc[i];
    scale(copy, 8);
    if (copy[0] != -64 || copy[1] != 0 || copy[4] != 63 || copy[5] != -1 || copy[7] != -32) return 4;
    for (k = 250; k != 5; k++) laps++;
    if (laps != 11) return 5;
    for (k = 0; k < 200; k += 50) laps++;
    if (laps != 15) return 6;
    if (text[3] >= 0 || (unsigned char)text[3] != 0xE9 || text[4] != '!') return 7;
    {
        signed char a = 100, b = 100;
        unsigned char c = 200;
        signed char d = a + b;
        if (d != -56 || a + b != 200 || (signed char)(c + c) != -112 || c + c != 400) return 8;
        a = -a;
        if (a != -100 || -a != 100) return 9;
        d = c;
        if (d != -56 || d == c) return 10;
        c = d;
        if (c != 200) return 11;
    }
    return 0;
}
