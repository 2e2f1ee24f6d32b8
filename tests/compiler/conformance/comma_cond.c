/* The comma operator's value and order, and the conditional operator's type: the usual
 * conversions of its two arms, pointers with a null pointer, nested choices. */

int main(void)
{
    int a = 1, b = 2, n = 0;
    unsigned u = 1;
    long l = 2;
    char c = -1;
    int *p = &a, *q = 0;
    a = (b++, b++, b);
    if (a != 4 || b != 4) return 1;
    for (a = 0, b = 10; a < b; a++, b--) n++;
    if (n != 5) return 2;
    if ((1 ? -1 : u) < 0) return 3;              /* unsigned */
    if ((1 ? -1 : l) >= 0) return 4;             /* long */
    if (sizeof(0 ? c : 1) != 2 || sizeof(0 ? c : l) != 4) return 5;
    if ((1 ? c : u) != 65535U) return 6;
    if (*(n ? p : q) != 5) return 7;
    q = !n ? q : p;
    if (q != p) return 8;
    if ((0 ? 0 : p) != p || (1 ? 0 : p) != 0) return 9;
    n = 3;
    a = n == 1 ? 10 : n == 2 ? 20 : n == 3 ? 30 : 40;
    if (a != 30) return 10;
    return 0;
}
