/* comparisons of longs against ints, unsigned and negative */
int main(void)
{
    long l = 40000L;
    int i = -1;
    unsigned u = 40000u;
    unsigned long ul = 1;
    if (!(l > i)) return 1;
    if (l != u) return 2;
    if (!(i < l)) return 3;
    if ((long)i != -1L) return 4;
    if (ul > 2u) return 5;
    if (-1L < (long)u == 0) return 6;
    if (l == 40001L || l < 39999) return 7;
    return 0;
}
