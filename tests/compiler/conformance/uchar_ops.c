/* unsigned char arithmetic and comparisons: promotion to int before each operation, wrap
 * only where the value is stored, comparisons with negative ints and with chars. */
unsigned char g = 250;

unsigned char add(unsigned char a, unsigned char b) { return a + b; }

int main(void)
{
    unsigned char a = 200, b = 100, c;
    signed char s = -1;
    int n = 0;
    c = a + b;
    if (c != 44 || a + b != 300) return 1;
    if (add(a, b) != 44 || add(255, 1) != 0) return 2;
    if (a > s == 0) return 3;          /* both int: 200 > -1 */
    if (a == -56) return 4;
    if ((signed char)a != -56) return 5;
    c = 0;
    c--;
    if (c != 255) return 6;
    c++;
    if (c) return 7;
    for (c = 250; c != 4; c++) n++;
    if (n != 10) return 8;
    c = 0x81;
    if ((c << 1) != 0x102 || (unsigned char)(c << 1) != 2 || (c >> 7) != 1) return 9;
    c <<= 1;
    if (c != 2) return 10;
    g += 10;
    if (g != 4) return 11;
    g -= 5;
    if (g != 255) return 12;
    g *= 2;
    if (g != 254) return 13;
    g /= 3;
    if (g != 84) return 14;
    a = 7;
    b = 9;
    if (a - b >= 0 || (unsigned char)(a - b) != 254) return 15;
    if (-a != -7 || ~a != -8) return 16;
    {
        unsigned char t[4] = {255, 128, 1, 0};
        int i, sum = 0;
        for (i = 0; i < 4; i++) sum += t[i];
        if (sum != 384) return 17;
        t[0]++;
        t[1] += t[1];
        if (t[0] || t[1]) return 18;
    }
    return 0;
}
