/* pointer arithmetic and comparison */
int main(void)
{
    int a[5] = {0, 1, 2, 3, 4};
    int *p = a, *q = &a[4];
    long la[3];
    long *lp = la;
    char *cp = (char *)a;
    if (q - p != 4) return 1;
    if (*(p + 2) != 2) return 2;
    /* Subscripting means *(p + 3), and the addition commutes, so 3[a] is a[3]. */
    if (p[3] != 3 || 3[a] != 3) return 3;
    p++;
    if (*p != 1) return 4;
    if (!(p < q) || p >= q) return 5;
    if (*--q != 3) return 6;
    if ((char *)(lp + 1) - (char *)lp != sizeof(long)) return 7;
    if ((char *)(a + 1) != cp + sizeof(int)) return 8;
    /* One past the last element may be computed and subtracted, but not dereferenced. */
    q = a + 5;
    if (q - a != 5) return 9;
    p = &a[2];
    /* && orders the two sides, so the second *p reads the element after the increment. */
    if (*p++ != 2 || *p != 3) return 10;
    if (p[-1] != 2) return 11;
    return 0;
}
