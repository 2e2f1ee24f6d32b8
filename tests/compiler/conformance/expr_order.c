/* precedence and associativity of mixed operators */
int main(void)
{
    int a = 2, b = 3, c = 4;
    if ((a + b * c) != 14) return 1;
    /* Compares two truth values, 1 == 1. */
    if ((a < b == b < c) != 1) return 2;
    if ((a & b | c) != 6) return 3;
    /* & binds tighter, so this is 2 ^ 0. */
    if ((a ^ b & c) != 2) return 4;
    /* + comes before <<, giving 2 << 2. */
    if ((a << 1 + 1) != 8) return 5;
    if ((a || b && 0) != 1) return 6;
    if (-a * b != -6) return 7;
    if ((a = b = c) != 4 || a != 4) return 8;
    if (!a + 1 != 1) return 9;
    /* a is 4 by now, so the condition is -1, which counts as true. */
    if ((c - a - 1 ? 5 : 6) != 5) return 10;
    if (~a + 1 != -a) return 11;
    return 0;
}
