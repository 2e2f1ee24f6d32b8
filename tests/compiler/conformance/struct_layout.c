/* Structure and union layouts: members in order without padding, a union's members at its
 * start, copies of whole structures with arrays inside, members of a returned structure. */
#include <stddef.h>

struct inner { char c; int i; };
/* Offsets are tag 0, in 1, big 7 and tail 11, for a size of 14. */
struct outer {
    char tag;
    struct inner in[2];
    long big;
    unsigned char tail[3];
};
union word { unsigned int w; unsigned char b[2]; long l; };
struct with_union { char k; union word u; };

struct inner make(char c, int i)
{
    struct inner r;
    r.c = c;
    r.i = i;
    return r;
}

struct outer global_o;

int main(void)
{
    struct outer a, b;
    union word u;
    struct with_union wu;
    struct inner *ip;
    int k;
    if (sizeof(struct inner) != 3) return 1;
    if (sizeof(struct outer) != 1 + 6 + 4 + 3) return 2;
    if (offsetof(struct outer, in) != 1 || offsetof(struct outer, big) != 7) return 3;
    if (offsetof(struct outer, tail[2]) != 13) return 4;
    if (sizeof(union word) != 4 || sizeof wu != 5) return 5;
    u.l = 0x12345678L;
    /* The low byte comes first, so w overlays the low half of l, and b[0] is the lowest byte,
       0x78. */
    if (u.w != 0x5678 || u.b[0] != 0x78 || u.b[1] != 0x56) return 6;
    /* b[1] is the high byte of w, so 0x5678 turns into 0xAB78. */
    u.b[1] = 0xAB;
    if (u.w != 0xAB78U) return 7;
    a.tag = 'a';
    for (k = 0; k < 2; k++) {
        a.in[k].c = k + 1;
        a.in[k].i = 1000 * (k + 1);
    }
    a.big = -5;
    a.tail[0] = 1;
    a.tail[1] = 2;
    a.tail[2] = 255;
    /* The assignment copies the arrays inside as well; a is changed afterwards to show that b
       shares nothing with it. */
    b = a;
    a.in[1].i = 0;
    a.tail[2] = 0;
    if (b.tag != 'a' || b.in[0].c != 1 || b.in[1].i != 2000 || b.big != -5) return 8;
    if (b.tail[2] != 255 || a.in[1].i != 0) return 9;
    global_o = b;
    if (global_o.in[1].i != 2000) return 10;
    /* Copies one element over its neighbour, so in[0] takes the 2 and 2000 that the loop gave
       in[1]. */
    b.in[0] = b.in[1];
    if (b.in[0].c != 2 || b.in[0].i != 2000) return 11;
    if (make('z', 77).i != 77 || make('z', 77).c != 'z') return 12;
    ip = &global_o.in[1];
    /* in starts at offset 1 and each element takes 3 bytes, which puts in[1] at 4. */
    if ((char *)ip - (char *)&global_o != 4) return 13;
    if (ip->i != 2000 || (ip - 1)->c != 1) return 14;
    wu.k = 3;
    wu.u.w = 0x0102;
    /* The union starts at byte 1, straight after k, with the low byte of 0x0102 first. */
    if (((unsigned char *)&wu)[1] != 2 || ((unsigned char *)&wu)[2] != 1) return 15;
    {
        struct with_union copy = wu;
        if (copy.u.b[1] != 1 || copy.k != 3) return 16;
    }
    return 0;
}
