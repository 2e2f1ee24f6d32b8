/*
 * Hands out its static helper by pointer, from bank 1.
 */
#pragma bank 1
static int helper(int x) { return x + 1; }
int (*far_a(void))(int) { return helper; }
