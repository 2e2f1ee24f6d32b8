/* Copies to video RAM with the display on, started at lines all over the frame (in the
 * pixels, in a horizontal blank, at the start, middle and end of the vertical blank) and so
 * long that they straddle several blanks: every byte must arrive, which it does only when
 * written while the display leaves video RAM to the CPU (the emulator drops the others).
 * Tiles, map rectangles of every kind (narrow, wide, cut at the right edge, the whole width,
 * a column), with interrupts off and with them on while a VBlank handler copies too. Then
 * how much one vertical blank holds when a copy starts at its beginning. */
#include <gb.h>
#include <stdio.h>

int in_blank(void (*f)(void)); /* fit.s */

unsigned char data[640];
unsigned char cell;
int handler_runs;

/* The handler writes one cell of the window's map, which nothing else uses. */
void on_vblank(void)
{
    cell++;
    set_win_map(3, 3, 1, 1, &cell);
    handler_runs++;
}

/* Waits for a line or one of the two after it (a check of LY may miss a line when a handler
 * ran); 153 is the start of the last line of the vertical blank, where LY reads 153 only for
 * a moment and then 0. */
void wait_line(int line)
{
    int ly;
    if (line == 153) {
        wait_line(152);
        while (UBYTE(LY) == 152)
            ;
        return;
    }
    do
        ly = UBYTE(LY);
    while (ly < line || ly > line + 2);
}

/* Bytes of video RAM from a that differ from data[from..], n of them; read with the display
 * off, then the area cleared for the next case. */
int differ(unsigned a, int from, int n, int clear)
{
    int bad;
    int i;
    bad = 0;
    display_off();
    for (i = 0; i < n; i++) {
        if (UBYTE(memory[a + i]) != data[from + i])
            bad++;
        if (clear)
            memory[a + i] = 0;
    }
    display_on();
    return bad;
}

/* The map's cells of a w by h rectangle at x, y that differ from the source rows (stride
 * apart in data), and the cells next to it that changed (they must stay 0). */
int map_differ(int x, int y, int w, int h, int stride)
{
    int bad;
    int r;
    int c;
    int v;
    bad = 0;
    display_off();
    for (r = 0; r < 32; r++)
        for (c = 0; c < 32; c++) {
            v = UBYTE(memory[BG_MAP + 32 * r + c]);
            if (r >= y && r < y + h && c >= x && c < x + w) {
                if (v != data[(r - y) * stride + c - x])
                    bad++;
            } else if (v != 0)
                bad++;
            memory[BG_MAP + 32 * r + c] = 0;
        }
    display_on();
    return bad;
}

/* Where the copies start; with interrupts on, the handler has LY 144 to itself. */
int lines[7] = {144, 0, 77, 143, 148, 152, 153};
int bad_tiles[2];
int bad_maps[2];

void run_cases(int on)
{
    int i;
    int line;
    int bad;
    bad = 0;
    for (i = on; i < 7; i++) {
        line = lines[i];
        wait_line(line);
        set_tiles(0x80, 40, data); /* 640 bytes from 8800: two pages and more */
        bad += differ(0x8800, 0, 640, 1);
        wait_line(line);
        set_tiles(0x17F, 1, data + 16); /* the last tile, ending at the page's end */
        bad += differ(0x97F0, 16, 16, 1);
    }
    bad_tiles[on] = bad;
    bad = 0;
    for (i = on; i < 7; i++) {
        line = lines[i];
        wait_line(line);
        set_bkg_map(0, 0, 20, 18, data);
        bad += map_differ(0, 0, 20, 18, 20);
        wait_line(line);
        set_bkg_map(5, 3, 7, 9, data); /* rows of an odd width */
        bad += map_differ(5, 3, 7, 9, 7);
        wait_line(line);
        set_bkg_map(22, 6, 12, 20, data); /* cut at the right and bottom edges */
        bad += map_differ(22, 6, 10, 20, 12);
        wait_line(line);
        set_bkg_map(0, 12, 32, 20, data); /* the whole width, to the map's end */
        bad += map_differ(0, 12, 32, 20, 32);
        wait_line(line);
        set_bkg_map(31, 0, 1, 32, data); /* a column, down the page ends */
        bad += map_differ(31, 0, 1, 32, 1);
    }
    bad_maps[on] = bad;
}

/* How many tiles, and rows of 20 map cells, one vertical blank holds when the copy starts
 * at its beginning: the largest count whose copy returns within that blank. */
int count;

void copy_tiles(void)
{
    set_tiles(0x80, count, data);
}

void copy_rows(void)
{
    set_bkg_map(0, 0, 20, count, data);
}

int fits(void (*copy)(void), int from)
{
    int fit;
    fit = 0;
    for (count = from; count < from + 8; count++)
        if (in_blank(copy))
            fit = count;
    return fit;
}

int main()
{
    int i;
    int tiles;
    int rows;
    unsigned seed;
    seed = 1;
    for (i = 0; i < 640; i++) {
        seed = seed * 25173 + 13849;
        data[i] = (seed >> 8) | 1; /* never 0, the cleared value */
    }
    display_off(); /* the test's areas start cleared */
    for (i = 0; i < 640; i++)
        memory[0x8800 + i] = 0;
    for (i = 0; i < 16; i++)
        memory[0x97F0 + i] = 0;
    for (i = 0; i < 1024; i++)
        memory[BG_MAP + i] = 0;
    display_on();

    run_cases(0);
    set_interrupt(INT_VBLANK, on_vblank);
    interrupts_on();
    run_cases(1);
    interrupts_off();
    tiles = fits(copy_tiles, 6);
    rows = fits(copy_rows, 4);
    display_off(); /* the map blank again, as the console had it */
    for (i = 0; i < 1024; i++)
        memory[BG_MAP + i] = ' ';
    i = UBYTE(memory[WIN_MAP + 3 * 32 + 3]) == UBYTE(cell);
    display_on();
    printf("tiles %d %d\n", bad_tiles[0], bad_tiles[1]);
    printf("maps %d %d\n", bad_maps[0], bad_maps[1]);
    printf("handler %d\n", handler_runs > 0 && i);
    printf("vbl tiles %d\n", tiles);
    printf("vbl rows %d\n", rows);
    return bad_tiles[0] + bad_tiles[1] + bad_maps[0] + bad_maps[1];
}
