/* sizeof: of types and of expressions, which are not evaluated; an array parameter is a
 * pointer; promotions change an expression's size. */
struct s { char c; long l; int a[3]; };

/* The parameter is a pointer despite its [10], so the result is 2 even for main's 14-byte arr. */
int param_size(int a[10]) { return sizeof a; }

int main(void)
{
    int i = 0;
    char c = 0;
    long l;
    int arr[7];
    struct s v;
    /* Everything below assumes these sizes: 16-bit int and short, 32-bit long. */
    if (sizeof(char) != 1 || sizeof(int) != 2 || sizeof(long) != 4 || sizeof(short) != 2)
        return 1;
    if (sizeof(void *) != 2 || sizeof(char **) != 2 || sizeof(int (*)(int)) != 2) return 2;
    if (sizeof i++ != 2 || i != 0) return 3;
    if (sizeof(arr[i++]) != 2 || i != 0) return 4;
    if (sizeof arr != 14 || sizeof arr / sizeof arr[0] != 7 || sizeof &arr[0] != 2) return 5;
    if (param_size(arr) != 2) return 6;
    /* Arithmetic promotes c to int, giving 2, while an assignment has the type of its left side,
       giving 1. The 5 is not stored, as the next check confirms. */
    if (sizeof c != 1 || sizeof(c + 0) != 2 || sizeof -c != 2 || sizeof(c = 5) != 1) return 7;
    if (c != 0) return 8;
    /* 40000 exceeds the 16-bit int maximum of 32767, so the unsuffixed decimal constant has type
       long. */
    if (sizeof 1L != 4 || sizeof 1 != 2 || sizeof(l + 1) != 4 || sizeof 40000 != 4) return 9;
    /* Members lie without padding: 1 + 4 + 3 * 2 = 11. */
    if (sizeof v != 11 || sizeof v.a != 6 || sizeof(struct s) != 11) return 10;
    if (sizeof(int[4][2]) != 16 || sizeof(char *[3]) != 6) return 11;
    if (sizeof(unsigned char) != 1 || sizeof 0U != 2 || sizeof 0UL != 4) return 12;
    {
        int n = sizeof(int) * 3;
        char buf[sizeof(long) + 1];
        if (n != 6 || sizeof buf != 5) return 13;
    }
    return 0;
}
