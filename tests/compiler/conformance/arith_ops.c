/* integer arithmetic, signed division and remainder, precedence */
int main(void)
{
    int a = 17, b = 5, n = -17;
    if (a / b != 3 || a % b != 2) return 1;
    /* Division truncates toward zero and the remainder takes the dividend's sign: -3 * 5 + -2 is
       -17. */
    if (n / b != -3 || n % b != -2) return 2;
    if (a / -b != -3 || a % -b != 2) return 3;
    if (2 + 3 * 4 != 14 || (2 + 3) * 4 != 20) return 4;
    if (10 - 4 - 3 != 3) return 5;
    if (100 / 10 / 5 != 2) return 6;
    if (-a != -17 || - -a != 17 || +a != 17) return 7;
    if (a * -1 != n) return 8;
    /* 30000 still fits a 16-bit int, whose maximum is 32767. */
    if (1000 * 30 != 30000) return 9;
    if (7 % 1 != 0) return 10;
    return 0;
}
