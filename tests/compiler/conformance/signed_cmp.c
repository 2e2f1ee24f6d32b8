/* signed comparisons across zero and at extremes */
int main(void)
{
    int a = -30000, b = 30000;
    int min = -32767 - 1;
    if (!(a < b)) return 1;
    if (a > b) return 2;
    if (min >= 0) return 3;
    if (-1 > 0) return 4;
    if (!(0 > -1)) return 5;
    if (a >= -29999) return 6;
    if (!(b <= 30000)) return 7;
    if ((a < 0) != 1) return 8;
    return 0;
}
