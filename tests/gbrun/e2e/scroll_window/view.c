/* The text screen scrolled past the map's right and bottom edges, with the window over its
 * lower right corner: gbrun --text shows what the display shows. The scroll is not a whole
 * number of tiles; each cell shows the tile under its top-left pixel. */
#include <gb.h>
#include <stdio.h>

void put(int map, int x, int y, char *text)
{
    while (*text) {
        memory[map + MAP_STRIDE * y + x] = *text;
        text++;
        x++;
    }
}

int main()
{
    int i;
    puts("hello");
    wait_vbl();
    LCDC = 0;
    for (i = 0; i < MAP_STRIDE * SCREEN_ROWS; i++) memory[WIN_MAP + i] = ' ';
    put(BG_MAP, 28, 30, "top");
    put(BG_MAP, 28, 0, "abcd");
    put(BG_MAP, 28, 13, "low");
    put(WIN_MAP, 0, 0, "WINDOW");
    put(WIN_MAP, 0, 1, "#2");
    SCX = 8 * 28 + 3;
    SCY = 8 * 30 + 5;
    WX = 7 + 8 * 12;
    WY = 8 * 15;
    LCDC = LCDC_ON | LCDC_WIN_MAP_9C00 | LCDC_WIN_ON | LCDC_TILES_8000 | LCDC_BG_ON;
    return 0;
}
