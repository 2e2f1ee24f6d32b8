/* larger local arrays and structures on the stack */
struct rec { int a[20]; char s[30]; };
int use(struct rec *r) { return r->a[19] + r->s[29]; }
int main(void)
{
    char buf[200];
    struct rec r;
    int i, s = 0;
    for (i = 0; i < 200; i++) buf[i] = i & 0x3F;
    for (i = 0; i < 200; i++) s += buf[i];
    if (s != 6076) return 1;
    r.a[19] = 5; r.s[29] = 6;
    if (use(&r) != 11) return 2;
    return 0;
}
