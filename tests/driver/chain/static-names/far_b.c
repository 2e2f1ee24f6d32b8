#pragma bank 2
static int helper(int x) { return x * 3; }
int (*far_b(void))(int) { return helper; }
