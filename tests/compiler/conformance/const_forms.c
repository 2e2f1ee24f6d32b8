/* const in every position */
int main(void)
{
    int const a = 1;
    const int b = 2;
    char const *p = "x";
    const char *const q = "y";
    int v = 3;
    /* Only the pointer is const, so v can still be changed through it. */
    int *const r = &v;
    const int *const *pp;
    const int *ptrs[1];
    ptrs[0] = &a;
    /* The array decays to a pointer, and const is added. */
    pp = ptrs;
    if (a + b != 3) return 1;
    if (*p != 'x' || *q != 'y') return 2;
    *r = 4;
    if (v != 4) return 3;
    if (**pp != 1) return 4;
    return 0;
}
