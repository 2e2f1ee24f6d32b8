/* recursion through function pointers and mutual recursion via a table */
int even(int);
int odd(int);
int (*tab[2])(int) = {even, odd};
int even(int n) { return n == 0 ? 1 : tab[1](n - 1); }
int odd(int n) { return n == 0 ? 0 : tab[0](n - 1); }
int apply_n(int (*f)(int), int n, int x) { return n == 0 ? x : apply_n(f, n - 1, f(x)); }
int dbl(int x) { return x * 2; }
int main(void)
{
    if (!even(10) || even(7) || !odd(7)) return 1;
    if (apply_n(dbl, 10, 1) != 1024) return 2;
    return 0;
}
