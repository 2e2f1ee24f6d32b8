/* Pointer arithmetic and comparison: steps by the element's size, differences, order within
 * one array, one past the end, negative subscripts, increments through a pointer. */
long longs[4] = {10, 20, 30, 40};
int ints[6] = {1, 2, 3, 4, 5, 6};
struct pt { char x; int y; } pts[3] = {{1, 10}, {2, 20}, {3, 30}};

int main(void)
{
    /* end points one past the last element: it may be compared with but not read through. */
    int *p = ints, *q = &ints[5], *end = ints + 6;
    long *lp = longs;
    struct pt *sp = pts;
    char *cp;
    int n = 0;
    if (q - p != 5 || p - q != -5) return 1;
    if (!(p < q) || p > q || !(q >= p) || p >= q || p == q || !(p != q)) return 2;
    /* Casting to char * counts bytes instead of elements: five 2-byte ints make 10. */
    if ((char *)q - (char *)p != 10) return 3;
    for (; p != end; p++) n += *p;
    if (n != 21 || p != end) return 4;
    p = ints + 3;
    if (p[-1] != 3 || (-1)[p] != 3 || *(p - 3) != 1) return 5;
    /* The increment moves the pointer, not the element; the parenthesised form further down
       changes the element instead. */
    if (*p++ != 4 || *p != 5) return 6;
    if (*++p != 6) return 7;
    (*p)++;
    if (ints[5] != 7) return 8;
    --*p;
    if (ints[5] != 6) return 9;
    if (lp[3] != 40 || *(lp + 2) != 30 || (char *)(lp + 1) - (char *)lp != 4) return 10;
    lp += 2;
    if (lp - longs != 2 || *lp-- != 30 || *lp != 20) return 11;
    /* || finishes its left side first, so sp already points at pts[1] when the other two tests
       read it. */
    if ((++sp)->y != 20 || sp[1].x != 3 || (sp - 1)->y != 10) return 12;
    /* Expects a char and a 2-byte int with no padding between or after them. */
    if ((char *)(sp + 1) - (char *)sp != 3) return 13;
    cp = (char *)&pts[1].y;
    if (*(int *)cp != 20) return 14;
    p = 0;
    if (p || !!p || p != 0) return 15;
    p = &ints[2];
    if (!p || p == 0) return 16;
    {
        int *a = &ints[1], *b = &ints[4];
        /* Two pointers cannot be added, so the midpoint comes from their difference: 3 / 2 is 1,
           which reaches ints[2]. */
        int *mid = a + (b - a) / 2;
        if (*mid != 3) return 17;
    }
    return 0;
}
