/* calls as arguments, many arguments, argument evaluation independence */
int f3(int a, int b, int c) { return a * 100 + b * 10 + c; }
int f6(int a, int b, int c, int d, int e, int f) { return a + b + c + d + e + f; }
int id(int x) { return x; }
long lmix(int a, long b, char c) { return a + b + c; }
int main(void)
{
    /* The weights 100, 10 and 1 reveal swapped arguments. */
    if (f3(id(1), id(2), id(3)) != 123) return 1;
    if (f6(1, 2, 3, 4, 5, 6) != 21) return 2;
    /* The inner call returns 1, which becomes the hundreds digit of the outer one. */
    if (f3(f3(0, 0, 1), 0, 0) != 100) return 3;
    /* The long sits between two narrower arguments, so each must be passed at its own width. */
    if (lmix(1, 100000L, 2) != 100003L) return 4;
    return 0;
}
