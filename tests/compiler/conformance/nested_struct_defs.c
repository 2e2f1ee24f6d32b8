/* structure definitions nested inside others */
struct outer {
    struct inner { int u, v; } in;
    union { char c; int i; } un;
    int tail;
};
int main(void)
{
    struct outer o;
    /* C does not confine the inner tag to struct outer, so it can be used here directly. */
    struct inner i2 = {7, 8};
    o.in = i2;
    o.un.i = 0;
    /* This overwrites part of the storage that un.i has just cleared. */
    o.un.c = 3;
    o.tail = 9;
    if (o.in.v != 8 || o.un.c != 3 || o.tail != 9) return 1;
    if (sizeof o != 2 * sizeof(int) + sizeof(int) + sizeof(int)) return 2;
    return 0;
}
