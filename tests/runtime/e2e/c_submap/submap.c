/* Rectangles of a map 40 cells wide and 36 high copied into the background map, which wraps:
 * a column and a row that cross its edges, a rectangle that wraps both ways, with the display
 * on and off; then the columns and rows a scrolling game copies, out of maps 33 to 255 wide
 * (the cartridge's own bytes), at each edge. Every cell of the background map is then checked
 * against the larger map. */
#include <gb.h>
#include <stdio.h>

#define MAP_W 40
#define MAP_H 36

unsigned char world[MAP_W * MAP_H];
unsigned char want[1024];
int failures;

void clear(void)
{
    int i;
    display_off();
    for (i = 0; i < 1024; i++) {
        memory[BG_MAP + i] = 0;
        want[i] = 0;
    }
    display_on();
}

/* What set_bkg_submap must leave: each cell of the rectangle at (x + c) % 32, (y + r) % 32. */
void expect(int x, int y, int w, int h)
{
    int r;
    int c;
    for (r = 0; r < h; r++)
        for (c = 0; c < w; c++)
            want[((y + r) & 31) * 32 + ((x + c) & 31)] = world[(y + r) * MAP_W + x + c];
}

/* The same for a map map_w wide at map. */
void expect_in(const unsigned char *map, int map_w, int x, int y, int w, int h)
{
    int r;
    int c;
    for (r = 0; r < h; r++)
        for (c = 0; c < w; c++)
            want[((y + r) & 31) * 32 + ((x + c) & 31)] = map[(y + r) * map_w + x + c];
}

/* Columns (w 1) and rows (h 1) as a scrolling game copies them, and rectangles: x, y, w, h,
 * each first at the background's edge or across it. */
struct strip {
    unsigned char x;
    unsigned char y;
    unsigned char w;
    unsigned char h;
};
struct strip strips[] = {
    {31, 20, 1, 18}, {0, 14, 1, 19}, {7, 31, 1, 32}, {2, 0, 1, 32}, {12, 13, 1, 19},
    {20, 3, 21, 1},  {31, 5, 21, 1}, {0, 31, 32, 1}, {12, 9, 32, 1}, {5, 6, 1, 1},
    {25, 28, 13, 7}, {30, 31, 3, 2}, {3, 4, 20, 3},  {0, 0, 32, 32},
};
int widths[] = {33, 64, 128, 255};

int results[5];
int checks;

/* The cells that differ, kept for the end (the map holds the console's text too). */
void check(void)
{
    int i;
    int bad;
    bad = 0;
    display_off();
    for (i = 0; i < 1024; i++)
        if (UBYTE(memory[BG_MAP + i]) != want[i])
            bad++;
    display_on();
    results[checks++] = bad;
    if (bad)
        failures++;
}

int main()
{
    int i;
    for (i = 0; i < MAP_W * MAP_H; i++)
        world[i] = i % 251 + 1;

    clear();
    set_bkg_submap(35, 2, 1, 32, world, MAP_W); /* a column: rows 2-31, then 0-1 */
    expect(35, 2, 1, 32);
    set_bkg_submap(3, 30, 1, 5, world, MAP_W);
    expect(3, 30, 1, 5);
    check();

    clear();
    set_bkg_submap(20, 33, 21, 1, world, MAP_W); /* a row: columns 20-31, then 0-8 */
    expect(20, 33, 21, 1);
    check();

    clear();
    set_bkg_submap(25, 28, 15, 8, world, MAP_W); /* wraps at the right and the bottom */
    expect(25, 28, 15, 8);
    display_off();
    set_bkg_submap(0, 0, 10, 3, world, MAP_W); /* the display off: at once */
    display_on();
    expect(0, 0, 10, 3);
    check();

    clear();
    set_bkg_submap(4, 4, 0, 5, world, MAP_W); /* nothing */
    set_bkg_submap(4, 4, 3, -1, world, MAP_W);
    check();

    {
        const unsigned char *rom;
        int k;
        int s;
        int bad;
        int when;
        rom = (const unsigned char *)&memory[0x0150];
        bad = 0;
        /* when: 0 anywhere in the frame, 1 at a vertical blank's start, 2 the display off */
        for (when = 0; when < 3; when++)
            for (k = 0; k < 4; k++)
                for (s = 0; s < sizeof strips / sizeof strips[0]; s++) {
                    struct strip *p;
                    p = &strips[s];
                    clear();
                    if (when == 1)
                        wait_vbl();
                    if (when == 2)
                        display_off();
                    set_bkg_submap(p->x, p->y, p->w, p->h, rom, widths[k]);
                    display_on();
                    expect_in(rom, widths[k], p->x, p->y, p->w, p->h);
                    check();
                    checks--;
                    if (results[checks])
                        bad++;
                }
        results[4] = bad;
    }

    display_off();
    for (i = 0; i < 1024; i++)
        memory[BG_MAP + i] = ' ';
    display_on();
    printf("column %d\nrow %d\nrect %d\nnone %d\nstrips %d\n", results[0], results[1],
           results[2], results[3], results[4]);
    return failures;
}
