/* long arithmetic in loops: fibonacci, powers, digits */
long fib(int n) { long a = 0, b = 1; while (n--) { long t = a + b; a = b; b = t; } return a; }
long ipow(long b, int e) { long r = 1; while (e-- > 0) r *= b; return r; }
/* n starts at 1 so that 0 counts as one digit; negative values also return 1. */
int digits(long v) { int n = 1; while (v >= 10) { v /= 10; n++; } return n; }
int main(void)
{
    if (fib(40) != 102334155L) return 1;
    if (ipow(3, 19) != 1162261467L) return 2;
    if (digits(1234567890L) != 10) return 3;
    /* (-2)^31 is the lowest 32-bit long, written as a difference because 2147483648 is out of
       range. */
    if (ipow(-2, 31) != -2147483647L - 1) return 4;
    return 0;
}
