/* ?: operator: nesting, types, as lvalue-free expression, side effects */
int calls;
int f(int x) { calls++; return x; }

int main(void)
{
    int a = 5, b = 7;
    int m = a > b ? a : b;
    char *s;
    if (m != 7) return 1;
    if ((a < b ? f(1) : f(2)) != 1 || calls != 1) return 2;
    m = a == 5 ? b == 7 ? 1 : 2 : 3;
    if (m != 1) return 3;
    s = a ? "yes" : "no";
    if (s[0] != 'y') return 4;
    m = 0 ? 1 : 0 ? 2 : 3;
    if (m != 3) return 5;
    if ((a ? -1 : 1u) < 1) return 6;  /* unsigned result */
    return 0;
}
