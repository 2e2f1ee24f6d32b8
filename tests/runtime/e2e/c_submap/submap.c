/* Rectangles of a map 40 cells wide and 36 high copied into the background map, which wraps:
 * a column and a row that cross its edges, a rectangle that wraps both ways, with the display
 * on and off. Every cell of the background map is then checked against the larger map. */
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

int results[4];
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

    display_off();
    for (i = 0; i < 1024; i++)
        memory[BG_MAP + i] = ' ';
    display_on();
    printf("column %d\nrow %d\nrect %d\nnone %d\n", results[0], results[1], results[2],
           results[3]);
    return failures;
}
