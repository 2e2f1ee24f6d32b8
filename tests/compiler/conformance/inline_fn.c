/* static inline functions */
static inline int sq(int x) { return x * x; }
inline int cube(int x) { return x * sq(x); }
int main(void)
{
    if (sq(5) != 25) return 1;
    /* The call goes through sq as well: 3 * 9 = 27. */
    if (cube(3) != 27) return 2;
    return 0;
}
