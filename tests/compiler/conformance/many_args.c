/* many arguments of mixed widths */
long mix(char a, int b, long c, unsigned char d, long e, int f, char *g)
{
    return a + b + c + d + e + f + g[0];
}
int ten(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j)
{
    /* Alternating signs make the order of arguments matter; main's five pairs each differ by 1,
       giving 5. */
    return a - b + c - d + e - f + g - h + i - j;
}
int main(void)
{
    /* The two longs cancel and 'A' adds 65, so the sum is 271. */
    if (mix(1, 2, 100000L, 200, -100000L, 3, "A") != 1 + 2 + 200 + 3 + 65) return 1;
    if (ten(10, 9, 8, 7, 6, 5, 4, 3, 2, 1) != 5) return 2;
    return 0;
}
