/* function pointers in structures (a tiny dispatch table) */
struct op { char sym; int (*fn)(int, int); };
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }
struct op ops[] = {{'+', add}, {'-', sub}, {'*', mul}};
int eval(char s, int a, int b)
{
    int i;
    /* The bound must match the number of rows in ops; a symbol without a row falls through to -1. */
    for (i = 0; i < 3; i++)
        if (ops[i].sym == s) return ops[i].fn(a, b);
    return -1;
}
int main(void)
{
    struct op *p = &ops[1];
    if (eval('+', 2, 3) != 5) return 1;
    if (eval('*', 4, 5) != 20) return 2;
    if (eval('/', 1, 1) != -1) return 3;
    /* p is the '-' row, so this is 9 - 4. Dereferencing the function pointer first calls the same
       function. */
    if (p->fn(9, 4) != 5) return 4;
    if ((*p->fn)(9, 5) != 4) return 5;
    return 0;
}
