#pragma bank 2
/* A static named as the trampolines' suffix is no trampoline's name. */
static int helper(int x) {
    static int far;
    far += x;
    return far * 3;
}
int (*far_b(void))(int) { return helper; }
