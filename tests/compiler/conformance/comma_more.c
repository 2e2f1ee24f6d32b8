/* the comma operator inside parentheses, conditions and arguments */
int f(int a, int b) { return a - b; }
int main(void)
{
    int a = 0, b = 0, n = 0;
    while (a++, a < 5) n++;
    if (n != 4) return 1;
    if ((b = 2, b * 3) != 6) return 2;
    if (f((a = 1, a + 1), 1) != 1) return 3;
    b = (a = 5, a += 2, a * 2);
    if (b != 14 || a != 7) return 4;
    if ((0, 1) ? 0 : 1) return 5;
    return 0;
}
