/* sizeof of types and expressions */
struct s { char c; int i; };
int main(void)
{
    int a[10];
    char *p;
    long l;
    if (sizeof(char) != 1) return 1;
    if (sizeof(int) < 2 || sizeof(short) > sizeof(int)) return 2;
    if (sizeof(long) < 4) return 3;
    if (sizeof a != 10 * sizeof(int)) return 4;
    if (sizeof a[0] != sizeof(int)) return 5;
    if (sizeof(p) != sizeof(char *)) return 6;
    if (sizeof l != sizeof(long)) return 7;
    /* Padding may make the struct larger than the sum of its members, so only a lower bound is
       checked. */
    if (sizeof(struct s) < sizeof(char) + sizeof(int)) return 8;
    /* a stays an array under sizeof while *a is one int, so the quotient is the element count. */
    if (sizeof(a) / sizeof(*a) != 10) return 9;
    if (sizeof(unsigned char) != 1 || sizeof(signed char) != 1) return 10;
    if (sizeof 1 != sizeof(int) || sizeof 1L != sizeof(long)) return 11;
    if (sizeof(char[7]) != 7) return 12;
    return 0;
}
