/* structures, enums and typedefs declared inside functions and blocks */
int main(void)
{
    struct local { int a; char b; } x = {1, 'b'};
    enum { P = 3, Q };
    typedef struct local L;
    L y = x;
    static struct { int n; } counter = {5};
    if (y.a != 1 || y.b != 'b') return 1;
    if (Q != 4) return 2;
    counter.n++;
    if (counter.n != 6) return 3;
    {
        /* This tag hides the outer struct local until the block ends. */
        struct local { long big; } z;
        z.big = 70000L;
        if (z.big != 70000L || sizeof z != sizeof(long)) return 4;
    }
    /* The outer type is visible again, and its size must be exact, with no padding after the char. */
    if (sizeof(struct local) != sizeof(int) + 1) return 5;
    return 0;
}
