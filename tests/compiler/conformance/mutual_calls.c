/* Recursion: mutual recursion declared ahead, recursion with structures and arrays passed
 * down, a deep chain of calls, a recursive descent over a string. */
struct span { int lo, hi; };

/* Declared ahead because is_even calls it before its definition. Both count down to 0, so n must
   not be negative. */
int is_odd(int n);
int is_even(int n) { return n == 0 ? 1 : is_odd(n - 1); }
int is_odd(int n) { return n == 0 ? 0 : is_even(n - 1); }

int ack(int m, int n)
{
    if (m == 0) return n + 1;
    if (n == 0) return ack(m - 1, 1);
    return ack(m - 1, ack(m, n - 1));
}

/* Both ends of the span are inclusive and lo must not exceed hi. Halving 0..6 gives 0..3 and 4..6,
   down to single elements, so the two halves never overlap or become empty. */
int sum_span(const int *t, struct span s)
{
    struct span left, right;
    int mid;
    if (s.lo == s.hi) return t[s.lo];
    mid = (s.lo + s.hi) / 2;
    left.lo = s.lo;
    left.hi = mid;
    right.lo = mid + 1;
    right.hi = s.hi;
    return sum_span(t, left) + sum_span(t, right);
}

/* The cursor shared by the parsing functions. Each one leaves it on the first character it did not
   consume, and the caller must set it before calling expr. */
const char *at;
int expr(void);

int primary(void)
{
    int v = 0;
    if (*at == '(') {
        at++;
        v = expr();
        at++;
        return v;
    }
    while (*at >= '0' && *at <= '9') v = v * 10 + *at++ - '0';
    return v;
}

int term(void)
{
    int v = primary();
    /* Products are gathered here before expr sees a sign, so the string in main groups as 2 + (3 *
       3 * 2) - 10, which is 10. */
    while (*at == '*') {
        at++;
        v *= primary();
    }
    return v;
}

int expr(void)
{
    int v = term();
    while (*at == '+' || *at == '-') {
        char op = *at++;
        int r = term();
        v = op == '+' ? v + r : v - r;
    }
    return v;
}

/* The recursive result is long, so n is widened before multiplying; 12 is the largest n whose
   factorial fits 32 bits. */
long fact(int n) { return n <= 1 ? 1 : n * fact(n - 1); }

int main(void)
{
    int t[7] = {1, 2, 3, 4, 5, 6, 7};
    struct span all = {0, 6};
    if (!is_even(20) || is_odd(20) || !is_odd(7)) return 1;
    if (ack(2, 3) != 9 || ack(1, 5) != 7) return 2;
    if (sum_span(t, all) != 28) return 3;
    at = "2+3*(4-1)*2-10";
    if (expr() != 10) return 4;
    if (fact(12) != 479001600L) return 5;
    return 0;
}
