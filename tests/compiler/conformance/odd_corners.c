/* Corners that pass between the common forms: chained and used structure assignments, a
 * structure returned through a function pointer and passed before variable arguments,
 * subscripts of long and negative type, casts of function pointers through void *, loops with
 * empty bodies, a return from a switch inside an endless loop. */
#include <stdarg.h>

struct pair { int a; char b[3]; };
struct wide { int a; long b; };
struct in { char c; int v; };
struct out { int k; struct in a[3]; } nest = {1, {{1, 10}, {2, 20}, {3, 30}}};
int t[5] = {1, 2, 3, 4, 5};

struct wide make(int v)
{
    struct wide r;
    r.a = v;
    r.b = v * 100000L;
    return r;
}
struct wide (*maker)(int) = make;

int total(struct pair p, int n, ...)
{
    va_list ap;
    int s = p.a + p.b[0];
    va_start(ap, n);
    while (n--) s += va_arg(ap, int);
    va_end(ap);
    return s;
}

int twice(int a) { return a * 2; }

int first_past(int n)
{
    int i;
    for (i = 0;; i++) {
        switch (i) {
        case 3:
            if (n) return i * 10;
            break;
        default:
            if (i > 5) return -1;
        }
    }
}

int main(void)
{
    struct pair x = {1, "ab"}, y, z;
    struct in *p = nest.a;
    long li = 3;
    int k = -2, i;
    void *v = (void *)twice;
    int (*g)(int) = (int (*)(int))v;
    z = y = x;
    if (z.a != 1 || y.b[1] != 'b' || (y = z).b[0] != 'a') return 1;
    if (maker(3).b != 300000L || maker(4).a != 4) return 2;
    if (total(x, 2, 10, 20) != 1 + 'a' + 30) return 3;
    p += 2;
    if (p->v != 30 || p - nest.a != 2 || (char *)p - (char *)&nest != 8) return 4;
    if (t[li] != 4 || (t + 4)[k] != 3 || 2[t] != 3) return 5;
    if (k[t + 4] != 3 || 1[t + 2] != 4) return 5;
    if (g(4) != 8) return 6;
    for (i = 0; i < 10; i++);
    while (i-- > 5);
    if (i != 4) return 7;
    if (first_past(1) != 30 || first_past(0) != -1) return 8;
    return 0;
}
