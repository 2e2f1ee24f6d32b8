/* function pointers: arrays, parameters, returns, comparisons */
int inc(int x) { return x + 1; }
int dec(int x) { return x - 1; }
int apply(int (*f)(int), int v) { return f(v); }
/* Takes an int and returns a pointer to a function from int to int, so the result can be called at
   once, as in choose(1)(10). */
int (*choose(int which))(int) { return which ? inc : dec; }
int (*table[2])(int) = {inc, dec};

int main(void)
{
    int (*p)(int) = inc;
    if (p(1) != 2) return 1;
    if ((*p)(1) != 2) return 2;
    if (apply(dec, 5) != 4) return 3;
    if (choose(1)(10) != 11) return 4;
    if (choose(0)(10) != 9) return 5;
    if (table[1](3) != 2) return 6;
    if (p != inc || p == dec) return 7;
    /* A null function pointer must test false. */
    p = 0;
    if (p) return 8;
    return 0;
}
