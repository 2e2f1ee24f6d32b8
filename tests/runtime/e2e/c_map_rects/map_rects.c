/* Map rectangles of every shape copied into the 32 by 32 maps, with the display on (started
 * at lines all over the frame) and off, each checked cell by cell against what it must leave:
 * odd and even widths, widths 1 and 32, heights up to 32, rectangles cut at the right and
 * bottom edges, and larger maps whose rectangles wrap round at the edges, among them maps
 * so wide that a row's source lies more than 127 bytes after the previous row's end. */
#include <gb.h>
#include <stdio.h>
#include <string.h>

#define WORLD_W 160
#define WORLD_H 24

unsigned char world[WORLD_W * WORLD_H];
unsigned char want[1024];
unsigned char got[1024];
int failures;
int checks;

/* The map blank and the model of it too. */
void clear(unsigned map) {
    display_off();
    memset(memory + map, 0, 1024);
    display_on();
    memset(want, 0, 1024);
}

/* The cells of the map that differ from the model, read with the display off. */
int differ(unsigned map) {
    int bad;
    int i;
    display_off();
    memcpy(got, memory + map, 1024);
    display_on();
    bad = 0;
    for (i = 0; i < 1024; i++)
        if (got[i] != want[i]) bad++;
    return bad;
}

/* Waits for a line of the frame (or one of the two after it). */
void wait_line(int line) {
    int ly;
    do ly = UBYTE(LY);
    while (ly < line || ly > line + 2);
}

/* set_bkg_map and set_win_map: the part inside the map, rows stride apart in the source. */
struct rect {
    int x, y, w, h;
};

struct rect rects[] = {
    {0, 0, 20, 18}, {5, 3, 7, 9},   {0, 0, 1, 32}, {31, 0, 1, 32},  {0, 0, 32, 32},
    {0, 5, 32, 3},  {3, 0, 29, 32}, {2, 2, 31, 4}, {22, 6, 12, 20}, {10, 25, 5, 12},
    {30, 30, 9, 9}, {0, 31, 32, 1}, {1, 1, 2, 30}, {7, 9, 13, 7},   {17, 0, 15, 32},
};

void expect_map(struct rect* r, const unsigned char* source) {
    int row;
    int col;
    for (row = 0; row < r->h && r->y + row < 32; row++)
        for (col = 0; col < r->w && r->x + col < 32; col++)
            want[(r->y + row) * 32 + r->x + col] = source[row * r->w + col];
}

/* set_bkg_submap: each cell at (x + c) % 32, (y + r) % 32. */
struct sub {
    int x, y, w, h, map_w;
};

struct sub subs[] = {
    {25, 0, 13, 7, 64},    {25, 3, 13, 7, 64},  {60, 28, 20, 8, 64}, {0, 0, 32, 32, 40},
    {35, 2, 1, 32, 40},    {20, 33, 21, 1, 40}, {31, 31, 2, 2, 64},  {100, 5, 20, 18, 160},
    {140, 14, 20, 9, 160}, {9, 20, 32, 20, 64}, {3, 1, 7, 31, 10},   {150, 3, 1, 20, 160},
};

void expect_sub(struct sub* s) {
    int row;
    int col;
    for (row = 0; row < s->h; row++)
        for (col = 0; col < s->w; col++)
            want[((s->y + row) & 31) * 32 + ((s->x + col) & 31)] =
                world[(s->y + row) * s->map_w + s->x + col];
}

int lines[4] = {144, 60, 150, 152};
int bad_rects;
int bad_wins;
int bad_subs;
int first_bad; /* 100 + the rectangle, 200 + the submap that failed first */

void run(int display, int line) {
    int i;
    int bad;
    for (i = 0; i < sizeof rects / sizeof rects[0]; i++) {
        clear(BG_MAP);
        expect_map(&rects[i], world + i);
        if (!display)
            display_off();
        else
            wait_line(line);
        set_bkg_map(rects[i].x, rects[i].y, rects[i].w, rects[i].h, world + i);
        display_on();
        bad = differ(BG_MAP);
        if (bad && !first_bad) first_bad = 100 + i;
        bad_rects += bad;
    }
    for (i = 0; i < 3; i++) {
        clear(WIN_MAP);
        expect_map(&rects[i * 4], world + 7);
        if (!display)
            display_off();
        else
            wait_line(line);
        set_win_map(rects[i * 4].x, rects[i * 4].y, rects[i * 4].w, rects[i * 4].h, world + 7);
        display_on();
        bad = differ(WIN_MAP);
        bad_wins += bad;
    }
    for (i = 0; i < sizeof subs / sizeof subs[0]; i++) {
        clear(BG_MAP);
        expect_sub(&subs[i]);
        if (!display)
            display_off();
        else
            wait_line(line);
        set_bkg_submap(subs[i].x, subs[i].y, subs[i].w, subs[i].h, world, subs[i].map_w);
        display_on();
        bad = differ(BG_MAP);
        if (bad && !first_bad) first_bad = 200 + i;
        bad_subs += bad;
    }
    checks++;
}

int main() {
    int i;
    unsigned seed;
    seed = 7;
    for (i = 0; i < WORLD_W * WORLD_H; i++) {
        seed = seed * 25173 + 13849;
        world[i] = (seed >> 8) | 1; /* never 0, the cleared value */
    }
    run(0, 0);
    for (i = 0; i < 4; i++) run(1, lines[i]);
    clear(BG_MAP);
    display_off();
    memset(memory + BG_MAP, ' ', 1024);
    display_on();
    printf("runs %d\n", checks);
    printf("maps %d\n", bad_rects);
    printf("windows %d\n", bad_wins);
    printf("submaps %d\n", bad_subs);
    printf("first %d\n", first_bad);
    return bad_rects + bad_wins + bad_subs != 0;
}
