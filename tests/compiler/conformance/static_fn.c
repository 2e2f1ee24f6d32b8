/* static functions declared before, defined after; static arrays in functions */
static int helper(int);
static int counts(void)
{
    static int hist[3];
    static int calls;
    hist[calls % 3]++;
    calls++;
    return hist[0] * 100 + hist[1] * 10 + hist[2];
}
int main(void)
{
    int i, r = 0;
    for (i = 0; i < 5; i++) r = counts();
    if (r != 221) return 1;
    if (helper(4) != 8) return 2;
    return 0;
}
static int helper(int x) { return x * 2; }
