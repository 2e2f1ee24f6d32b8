/* unsigned comparisons near the top of the range */
int main(void)
{
    unsigned a = 40000u, b = 30000u;
    unsigned char c = 200;
    if (!(a > b)) return 1;
    if (a < b) return 2;
    if (!(a >= 40000u) || a <= b) return 3;
    if ((a - b) != 10000u) return 4;
    if ((b - a) < a) return 5;
    if (c < 100) return 6;
    if (a / 3u != 13333u) return 7;
    if (a % 7u != 40000u % 7u) return 8;
    if ((a >> 15) != 1) return 9;
    return 0;
}
