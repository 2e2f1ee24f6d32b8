/* large structures by value through several calls */
struct big { int a[20]; long l; char c; };
struct big fill(int base) { struct big b; int i; for (i = 0; i < 20; i++) b.a[i] = base + i; b.l = base * 1000L; b.c = 'x'; return b; }
long total(struct big b) { long s = b.l; int i; for (i = 0; i < 20; i++) s += b.a[i]; return s; }
/* Changes the callee's copy only, so x.a[0] stays 10 in main. */
struct big pass(struct big b) { b.a[0] = -1; return b; }
int main(void)
{
    struct big x = fill(10);
    struct big y = pass(x);
    if (x.a[0] != 10 || y.a[0] != -1) return 1;
    /* The elements 10 to 29 add up to 390. */
    if (total(x) != 10000L + 390) return 2;
    /* 1 to 20 add up to 210, and turning the first from 1 into -1 takes off 2. */
    if (total(pass(fill(1))) != 1000L + 210 - 2) return 3;
    if (y.c != 'x' || y.a[19] != 29) return 4;
    return 0;
}
