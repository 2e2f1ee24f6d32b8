/* A structure or union without a name among members: it lies as a member does and its members
 * are reached as the holder's own, by . and ->, offsetof, lists in order and designators. */
#include <stddef.h>

struct reg {
    union {
        struct {
            unsigned char lo, hi;
        };
        unsigned w;
    };
    char tag;
};

struct s {
    int a;
    union {
        int b;
        char c;
    };
    struct {
        long d;
        int e;
    };
    int z;
};

struct s listed = {1, {2}, {3, 4}, 5};
struct s flat = {5, 6, 7, 8, 9};
struct s named = {.b = 3, .e = 4, 9};
struct s later = {.d = 5, 6, .a = 1};

int main(void)
{
    struct reg r;
    struct s local = {.c = 7, .z = 8};
    struct s *p = &listed;
    r.w = 0x1234;
    if (r.lo != 0x34 || r.hi != 0x12 || sizeof r != 3) return 1;
    r.hi = 0xAB;
    r.tag = 'x';
    if (r.w != 0xAB34U || r.tag != 'x') return 2;
    if (listed.a != 1 || listed.b != 2 || listed.d != 3 || listed.e != 4 || listed.z != 5)
        return 3;
    if (sizeof listed != 12 || flat.b != 6 || flat.d != 7 || flat.e != 8 || flat.z != 9) return 4;
    if (offsetof(struct s, e) != 8 || offsetof(struct reg, hi) != 1) return 5;
    if (offsetof(struct reg, tag) != 2 || offsetof(struct s, z) != 10) return 6;
    p->c = 9;
    if (p->b != 9 || listed.e != 4) return 7;
    if (named.b != 3 || named.e != 4 || named.z != 9 || named.d != 0 || named.a != 0) return 8;
    if (later.d != 5 || later.e != 6 || later.a != 1) return 9;
    if (local.c != 7 || local.z != 8 || local.a != 0 || local.e != 0) return 10;
    return 0;
}
