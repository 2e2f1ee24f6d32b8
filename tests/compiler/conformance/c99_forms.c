/* What C99 added that the kit takes: compound literals, designated initialisers in chains,
 * declarations in for and after statements, // comments, _Bool and <stdbool.h>, inline,
 * restrict, __func__, <stdint.h> and <iso646.h>. */
#include <iso646.h>
#include <stdbool.h>
#include <stdint.h>
#include <string.h>

struct point { int x, y; };
struct rect { struct point lo, hi; };

static inline int area(const struct rect *r)
{
    return (r->hi.x - r->lo.x) * (r->hi.y - r->lo.y);
}

int sum(const int *restrict p, int n)
{
    int s = 0;
    for (int i = 0; i < n; i++) s += p[i];
    return s;
}

struct rect frame = {.hi = {.y = 20, .x = 10}, .lo.x = 2};
int sparse[] = {[4] = 9, [1] = 2, 3};

int main(void)
{
    struct point p = (struct point){3, 4};
    bool flag = 256;
    _Bool other = 0;
    int32_t wide = INT32_MAX;
    uint8_t byte = 255;
    int n = 0; // a comment to the end of the line
    if (p.y != 4 || (struct point){.y = 7}.y != 7 || (struct point){1, 2}.x != 1) return 1;
    if (area(&(struct rect){{0, 0}, {3, 5}}) != 15 || area(&frame) != 160) return 2;
    if (sum((int[]){1, 2, 3, 4}, 4) != 10 || sizeof sparse != 10 || sparse[2] != 3) return 3;
    if (sparse[4] != 9 || sparse[0] != 0 || frame.lo.y != 0) return 4;
    if (flag != 1 || other or not flag) return 5;
    other = flag and 7;
    if (other != true || (5 bitand 3) != 1 || (5 xor 1) != 4 || compl 0 != -1) return 6;
    if (wide != 2147483647L || (uint8_t)(byte + 1) != 0 || sizeof(int16_t) != 2) return 7;
    for (int i = 0; i < 3; i++) n += i;
    int late = n * 2;
    if (late != 6) return 8;
    if (strcmp(__func__, "main") != 0 || sizeof __func__ != 5) return 9;
    {
        long big = 70000;
        switch (big) {
        case 4464: return 10;
        default: break;
        }
        switch (big - 69999) {
        case 1: break;
        default: return 11;
        }
    }
    return 0;
}
