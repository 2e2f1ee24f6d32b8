/* subscripts either way round: p[n] and n[p] are the same element */
struct pt { int x, y; };
int main(void)
{
    int a[4] = {10, 20, 30, 40};
    long l[3] = {1L, 70000L, 3L};
    struct pt ps[2] = {{1, 2}, {3, 4}};
    int m[2][3] = {{1, 2, 3}, {4, 5, 6}};
    int i = 2;
    int *p = a + 1;
    if (3[a] != 40 || i[a] != 30) return 1;
    /* p points at a[1], so index 1 reaches a[2] and index -1 reaches a[0]. */
    if (1[p] != 30 || (-1)[p] != 10) return 2;
    if (1[l] != 70000L) return 3;
    if (1[ps].y != 4) return 4;
    if (1[m][2] != 6 || 0[m][1] != 2) return 5;
    if (i["abc"] != 'c') return 6;
    2[a] = 5;
    if (a[2] != 5) return 7;
    /* i is still 2, so this adds 1 to the 5 just stored in a[2]. */
    i[a] += 1;
    if (a[2] != 6) return 8;
    /* The subscript binds tighter than &, giving the address of a[1]. */
    if (&1[a] != a + 1) return 9;
    return 0;
}
