/* structures passed and returned by value */
struct pair { int a, b; };
struct big { long l; char tag[5]; int n; };
/* p is the function's own copy, so the caller's pair keeps its values. */
struct pair swap(struct pair p) { struct pair r; r.a = p.b; r.b = p.a; return r; }
struct big mk(long l, int n) { struct big b; b.l = l; b.n = n; b.tag[0] = 'T'; return b; }
int main(void)
{
    struct pair p = {1, 2}, q;
    struct big b;
    q = swap(p);
    if (q.a != 2 || q.b != 1 || p.a != 1) return 1;
    /* The inner result goes straight in as an argument: {1, 2} becomes {2, 1} and then {1, 2}
       again. */
    if (swap(swap(p)).a != 1) return 2;
    b = mk(123456L, 7);
    if (b.l != 123456L || b.n != 7 || b.tag[0] != 'T') return 3;
    /* The member is read from the returned value itself, with no variable holding it. */
    if (mk(5, 6).n != 6) return 4;
    return 0;
}
