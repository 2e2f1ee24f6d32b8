/* structure and union initialisers */
struct point { int x, y; };
struct rect { struct point a, b; char tag; };
struct point p = {3, 4};
struct rect r = {{1, 2}, {5, 6}, 'r'};
/* Without inner braces the values fill the members in order: a.x, a.y, b.x, b.y, then tag. */
struct rect r2 = {1, 2, 5, 6, 'q'};
/* The third element has no initialiser and is zeroed. */
struct point pa[3] = {{1, 1}, {2, 2}};
/* A plain braced value goes to the first union member, so i receives 258. */
union u { int i; char c; } un = {258};

int main(void)
{
    struct point lp = {9};
    struct rect lr = {{1, 2}, {3, 4}, 5};
    if (p.x != 3 || p.y != 4) return 1;
    if (r.a.x != 1 || r.b.y != 6 || r.tag != 'r') return 2;
    if (r2.b.x != 5 || r2.tag != 'q') return 3;
    if (pa[1].y != 2 || pa[2].x != 0) return 4;
    if (un.i != 258) return 5;
    if (lp.x != 9 || lp.y != 0) return 6;
    if (lr.b.x != 3 || lr.tag != 5) return 7;
    return 0;
}
