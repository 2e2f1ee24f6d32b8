/* structures holding unions holding structures; arrays of unions */
struct rgb { unsigned char r, g, b; };
union colour { struct rgb c; unsigned char raw[3]; };
struct pixel { int x, y; union colour col; };
union colour pal[2];
int main(void)
{
    struct pixel px;
    struct pixel *pp = &px;
    px.col.c.g = 7;
    /* c and raw share storage, so the second byte is g. */
    if (px.col.raw[1] != 7) return 1;
    pp->col.raw[2] = 9;
    if (pp->col.c.b != 9) return 2;
    pal[1].c.r = 3;
    /* pal has static storage, so the untouched first entry is still zero. */
    if (pal[1].raw[0] != 3 || pal[0].raw[0] != 0) return 3;
    /* This expects no padding after the three-byte union, so the size is two ints plus 3. */
    if (sizeof(struct pixel) != 2 * sizeof(int) + 3) return 4;
    return 0;
}
