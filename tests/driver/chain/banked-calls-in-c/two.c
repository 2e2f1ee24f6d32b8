/*
 * Keeps functions and the tables they read together in bank 2, so apply, pick and sq index them
 * without a bank switch.
 */
#pragma bank 2
const int squares[4] = {0, 1, 4, 9};
static int add1(int x) { return x + 1; }
int dbl(int x) { return x + x; }
/* add1 is static, so other files reach it only through this table, by apply(0, x) or the pointer
   from pick(0). */
int (*const ops[2])(int) = {add1, dbl};
int apply(int i, int x) { return ops[i](x); }
int (*pick(int i))(int) { return ops[i]; }
int sq(int i) { return squares[i]; }
long big(int x) { return (long)x * 100000; }
