/* structures: members, nesting, assignment, pointers, arrays of them */
struct inner { char c; int v; };
struct outer { int id; struct inner in; int arr[3]; };

struct outer make(int id)
{
    struct outer o;
    o.id = id;
    o.in.c = 'k';
    o.in.v = id * 2;
    /* Assignment groups from the right, so all three elements receive id. */
    o.arr[0] = o.arr[1] = o.arr[2] = id;
    return o;
}

/* For id 5 this is 5 + 10 + 5 = 20. */
int sum(struct outer *p) { return p->id + p->in.v + p->arr[2]; }
/* i is a copy: 10 becomes 11 here while the caller's in.v stays 10. */
int byval(struct inner i) { i.v++; return i.v; }

int main(void)
{
    struct outer a, b;
    struct outer list[2];
    a = make(5);
    /* Copies the nested struct and the array too; the later change to b.id leaves a.id at 5. */
    b = a;
    b.id = 6;
    if (a.id != 5 || b.id != 6) return 1;
    if (b.in.c != 'k' || b.in.v != 10) return 2;
    if (sum(&a) != 20) return 3;
    list[1] = a;
    if (list[1].arr[1] != 5) return 4;
    if ((&list[1])->in.v != 10) return 5;
    if (byval(a.in) != 11 || a.in.v != 10) return 6;
    return 0;
}
