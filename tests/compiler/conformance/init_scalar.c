/* scalar initialisers, globals and locals */
int g1 = 5;
/* Without an initialiser, static storage starts at zero, which main checks. */
int g2;
int g3 = 2 + 3 * 4;
unsigned u1 = 65535u;
char c1 = 'a';
static int s1 = -7;
long l1 = 100000L;

int main(void)
{
    /* Declarators take effect left to right, so b can read a; c has no value until the assignment
       below. */
    int a = 1, b = a + 1, c;
    c = b * 2;
    if (g1 != 5) return 1;
    if (g2 != 0) return 2;
    if (g3 != 14) return 3;
    if (u1 != 65535u) return 4;
    if (c1 != 97) return 5;
    if (s1 != -7) return 6;
    if (l1 != 100000L) return 7;
    if (a != 1 || b != 2 || c != 4) return 8;
    return 0;
}
