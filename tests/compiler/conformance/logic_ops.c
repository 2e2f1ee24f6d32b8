/* logical operators: short circuit and values */
int hits;
int t(void) { hits++; return 1; }
int f(void) { hits++; return 0; }

int main(void)
{
    int a = 5;
    if ((a && 3) != 1) return 1;
    if ((0 || a) != 1) return 2;
    if (!a != 0 || !0 != 1) return 3;
    hits = 0;
    /* f() yields 0, so t() must not run and hits stays at 1. */
    if (f() && t()) return 4;
    if (hits != 1) return 5;
    /* t() yields 1, so f() is skipped and hits goes from 1 to 2. */
    if (!(t() || f())) return 6;
    if (hits != 2) return 7;
    /* Comparisons yield 0 or 1: 1 + 0 + 1 = 2. */
    if ((a > 3) + (a < 3) + (a == 5) != 2) return 8;
    if (!(!!a == 1)) return 9;
    return 0;
}
