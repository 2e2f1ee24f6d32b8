/* Pointers to functions: tables of them, members of structures, functions that take and
 * return them, comparisons, calls through every spelling. */
#include <stdlib.h>

int inc(int v) { return v + 1; }
int dec(int v) { return v - 1; }
int sq(int v) { return v * v; }
long lmul(long a, long b) { return a * b; }

int (*table[3])(int) = {inc, dec, sq};

struct op { char name; int (*fn)(int); };
const struct op ops[] = {{'+', inc}, {'-', dec}, {'*', sq}};

/* Takes an int and returns a pointer to a function. The remainder wraps n into the table, so
   pick(4) is dec; n must not be negative. */
int (*pick(int n))(int) { return table[n % 3]; }

int compose(int (*f)(int), int (*g)(int), int v) { return f(g(v)); }

int by_value(const void *a, const void *b)
{
    /* The values sorted here lie between 1 and 9, so the difference cannot overflow an int. */
    return *(const int *)a - *(const int *)b;
}

int main(void)
{
    int (*fp)(int) = inc;
    int (*(*tp)[3])(int) = &table;
    long (*lp)(long, long) = lmul;
    int nums[5] = {5, 3, 9, 1, 7};
    int i;
    /* Dereferencing a function pointer gives a function, which turns back into a pointer, so
       further stars change nothing. */
    if (fp(1) != 2 || (*fp)(1) != 2 || (**fp)(1) != 2) return 1;
    if (table[2](5) != 25 || (*table[1])(5) != 4) return 2;
    if ((*tp)[0](0) != 1) return 3;
    if (pick(4)(10) != 9 || pick(2) != sq || pick(0) == sq) return 4;
    /* The inner function runs first: sq(inc(3)) is 16, inc(sq(3)) is 10. */
    if (compose(sq, inc, 3) != 16 || compose(inc, sq, 3) != 10) return 5;
    for (i = 0; i < 3; i++)
        if (ops[i].fn != table[i]) return 6;
    if (ops[2].fn(ops[0].fn(2)) != 9) return 7;
    if (lp(70000, 3) != 210000L || lp(-1, 5) != -5) return 8;
    fp = &dec;
    if (fp == inc || fp != dec || !fp) return 9;
    qsort(nums, 5, sizeof nums[0], by_value);
    for (i = 1; i < 5; i++)
        if (nums[i - 1] > nums[i]) return 10;
    fp = 0;
    if (fp) return 11;
    return 0;
}
