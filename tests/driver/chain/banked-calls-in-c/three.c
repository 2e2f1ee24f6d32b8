/*
 * Calls from bank 3 into bank 2: apply(0, 0) gives 1, which the - 1 removes, so triple(7) is 14 +
 * 7 = 21.
 */
#pragma bank 3
int dbl(int x);
int apply(int i, int x);
int triple(int x) { return dbl(x) + x + apply(0, 0) - 1; }
