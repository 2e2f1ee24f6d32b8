/* structures holding function pointers, called every way */
struct obj { int val; int (*get)(struct obj *); void (*set)(struct obj *, int); };
int get_val(struct obj *o) { return o->val; }
void set_val(struct obj *o, int v) { o->val = v; }
int main(void)
{
    struct obj o = {1, get_val, set_val};
    struct obj *p = &o;
    /* The call through a member does not pass the object by itself, so it is given as an argument. */
    o.set(&o, 5);
    if (o.get(&o) != 5) return 1;
    (*p->set)(p, 6);
    if ((*o.get)(p) != 6) return 2;
    /* Arguments are evaluated before set runs, so it stores 6 + 1 = 7. */
    p->set(p, p->get(p) + 1);
    if (o.val != 7) return 3;
    return 0;
}
