/* arithmetic on chars promotes to int */
int main(void)
{
    char a = 100, b = 100;
    unsigned char x = 200, y = 100;
    /* 200 is beyond a signed char's 127, so the addition must happen in int. */
    int s = a + b;
    if (s != 200) return 1;
    if (x + y != 300) return 2;
    if ((char)(a + b) != -56) return 3;
    if (a * 2 != 200) return 4;
    /* x is widened before the minus. */
    if (-x != -200) return 5;
    if ((x ^ 0xFF) != 55) return 6;
    if (sizeof(a + b) != sizeof(int)) return 7;
    return 0;
}
