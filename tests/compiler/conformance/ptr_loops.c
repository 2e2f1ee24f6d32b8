/* pointer-walking loops: copy, compare, reverse, search */
int main(void)
{
    int src[6] = {5, 1, 4, 2, 3, 0}, dst[6];
    /* e points one past the last element, and the loops compare against it before they
       dereference. */
    int *s = src, *d = dst, *e = src + 6;
    int *lo, *hi;
    while (s < e) *d++ = *s++;
    for (s = src, d = dst; s != e; s++, d++) if (*s != *d) return 1;
    /* The ends move inwards until they meet; six elements take three swaps. */
    for (lo = dst, hi = dst + 5; lo < hi; lo++, hi--) { int t = *lo; *lo = *hi; *hi = t; }
    if (dst[0] != 0 || dst[5] != 5 || dst[2] != 2) return 2;
    /* The bound is tested first, so a missing value would stop at e without being read. */
    for (s = src; s < e && *s != 4; s++) ;
    if (s - src != 2) return 3;
    return 0;
}
