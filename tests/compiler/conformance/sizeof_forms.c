/* sizeof in expressions and with parentheses around expressions */
struct s { char c[3]; long l; };
int main(void)
{
    int x = 1;
    struct s v;
    struct s *p = &v;
    if (sizeof(x) + 1 != sizeof(int) + 1) return 1;
    /* sizeof binds tighter than *, so this is (sizeof x) * 2, not the size of x * 2. */
    if (sizeof x * 2 != 2 * sizeof(int)) return 2;
    if (sizeof(v.c) != 3 || sizeof v.l != sizeof(long)) return 3;
    if (sizeof p->c != 3 || sizeof *p != sizeof(struct s)) return 4;
    if (sizeof(struct s *) != sizeof(void *)) return 5;
    if (sizeof(int (*)[4]) != sizeof(void *)) return 6;
    /* The literal has type char[4] with its terminating zero, hence 4 - 1. */
    if (sizeof("abc") - 1 != 3) return 7;
    return 0;
}
