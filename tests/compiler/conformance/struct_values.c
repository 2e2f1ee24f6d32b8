/* Structures as values: passed and returned with longs and unions inside, the caller's copy
 * left alone, assigned through pointers, chosen by ?:, members of a returned one read. */
struct money { long cents; char currency[4]; };
union cell { long l; int i[2]; unsigned char b[4]; };
struct account { struct money balance; union cell flags; struct account *next; };

/* a is the function's own copy, so it can hold the sum without touching the caller's. The currency
   comes from a; that of b is not looked at. */
struct money add(struct money a, struct money b)
{
    a.cents += b.cents;
    return a;
}

/* The {0} for flags sets its first member l and so clears all four bytes. Writing 7 to i[1] then
   changes only the upper half, which is why main finds 7 in b[2]. */
struct account opened(long cents)
{
    struct account r = {{0, "EUR"}, {0}, 0};
    r.balance.cents = cents;
    r.flags.i[1] = 7;
    return r;
}

void spoil(struct money m) { m.cents = -1; m.currency[0] = 'X'; }

int main(void)
{
    struct money a = {150, "EUR"}, b = {-50, "EUR"}, c;
    struct account acc, other, *p = &other;
    spoil(a);
    if (a.cents != 150 || a.currency[0] != 'E') return 1;
    c = add(a, b);
    if (c.cents != 100 || c.currency[2] != 'R' || a.cents != 150) return 2;
    /* The inner calls give 300 and -100; each result must stay intact until the outer call has
       taken it. */
    c = add(add(a, a), add(b, b));
    if (c.cents != 200) return 3;
    acc = opened(123456L);
    if (acc.balance.cents != 123456L || acc.flags.i[1] != 7 || acc.flags.b[2] != 7) return 4;
    if (opened(5).balance.cents != 5 || opened(5).balance.currency[1] != 'U') return 5;
    *p = acc;
    /* Setting all bits of l makes i[0] -1 in other, while acc, copied from earlier, keeps 0. */
    p->flags.l = -1;
    if (other.flags.i[0] != -1 || acc.flags.i[0] != 0 || other.balance.cents != 123456L) return 6;
    acc.next = p;
    /* next points to other, not to a copy, so the bits just set show up here. */
    if (acc.next->flags.b[3] != 255) return 7;
    c = acc.balance.cents > 0 ? a : b;
    if (c.cents != 150) return 8;
    c = (acc.balance.cents < 0 ? a : b);
    if (c.cents != -50) return 9;
    {
        struct money list[3];
        int i;
        for (i = 0; i < 3; i++) list[i] = add(a, b);
        list[1] = list[0];
        /* Raising the copy to 101 must leave list[0] at 100. */
        list[1].cents++;
        if (list[0].cents != 100 || list[1].cents != 101 || list[2].currency[0] != 'E') return 10;
    }
    return 0;
}
