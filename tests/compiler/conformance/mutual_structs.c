/* incomplete structure types, forward references */
struct b;
/* A pointer member needs no size for struct b, so the incomplete type is enough here. */
struct a { struct b *pb; int v; };
struct b { struct a *pa; int w; };
int main(void)
{
    struct a x;
    struct b y;
    x.pb = &y; y.pa = &x;
    x.v = 1; y.w = 2;
    /* The chain goes x, y, x, y and ends at w. */
    if (x.pb->pa->pb->w != 2) return 1;
    if (y.pa->v != 1) return 2;
    return 0;
}
