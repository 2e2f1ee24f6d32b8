/* recursion: factorial, fibonacci, mutual, ackermann-lite */
int fact(int n) { return n <= 1 ? 1 : n * fact(n - 1); }
int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }
/* is_even calls is_odd ahead of its definition; the pair counts down to 0, so n must not be
   negative. */
int is_odd(int n);
int is_even(int n) { return n == 0 ? 1 : is_odd(n - 1); }
int is_odd(int n) { return n == 0 ? 0 : is_even(n - 1); }
long lfact(int n) { return n <= 1 ? 1L : n * lfact(n - 1); }
/* Each call has its own local array, so local[n & 3] - n cancels to 0 and the result is n; a
   shared frame would spoil the sum. */
int depth(int n) { int local[4]; local[n & 3] = n; return n == 0 ? 0 : 1 + depth(n - 1) + local[n & 3] - n; }

int main(void)
{
    if (fact(7) != 5040) return 1;
    if (fib(15) != 610) return 2;
    if (!is_even(20) || is_odd(20)) return 3;
    if (lfact(10) != 3628800L) return 4;
    if (depth(50) != 50) return 5;
    return 0;
}
