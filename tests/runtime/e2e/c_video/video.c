/* Tiles and maps written with the display on (in the blank periods) and off (at once), read
 * back from video RAM with the display off; the parts past the end of tile memory or the
 * map's edge left out; scrolling, the window, the palettes and the layers in their registers.
 * The map rectangle at rows 12-13 shows on the screen. */
#include <gb.h>
#include <stdio.h>

const unsigned char tiles[32] = {
    0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10,
    0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF, 0x80,
};

/* The sum of n bytes of video RAM from address a, read with the display off. */
int vram_sum(unsigned a, int n)
{
    int sum;
    sum = 0;
    display_off();
    while (n--)
        sum += UBYTE(memory[a++]);
    display_on();
    return sum;
}

int vram_at(unsigned a)
{
    return vram_sum(a, 1);
}

int main()
{
    set_tiles(0x80, 2, tiles);
    printf("on %d %x %x %x\n", vram_sum(0x8800, 32), vram_at(0x8800), vram_at(0x880F),
           vram_at(0x881F));
    display_off();
    set_tiles(0x100, 1, tiles + 16);
    display_on();
    printf("off %x %x %d\n", vram_at(0x9000), vram_at(0x900F), vram_at(0x9010));
    set_tiles(383, 2, tiles);
    set_tiles(384, 1, tiles);
    set_tiles(-1, 1, tiles);
    printf("end %x %x %c\n", vram_at(0x97F0), vram_at(0x97FF), vram_at(0x9800)); /* the map: "o" */

    set_bkg_map(2, 12, 3, 2, "ABCDEF");
    set_bkg_map(30, 12, 4, 1, "WXYZ");
    set_bkg_map(5, 31, 1, 3, "123");
    set_bkg_map(32, 0, 1, 1, "Q");
    set_win_map(0, 0, 5, 1, "HELLO");
    printf("map %c%c %c%c %c%c\n", vram_at(0x9800 + 12 * 32 + 30), vram_at(0x9800 + 12 * 32 + 31),
           vram_at(0x9800 + 31 * 32 + 5), vram_at(0x9800 + 13 * 32 + 31), vram_at(0x9C00),
           vram_at(0x9C04));
    printf("edge %x %x\n", vram_at(0x9BFF), vram_at(0x9C05));

    set_scroll(3, 4);
    scroll_by(-1, 2);
    printf("scroll %d %d\n", UBYTE(SCX), UBYTE(SCY));
    move_win(10, 20);
    printf("win %d %d\n", UBYTE(WX), UBYTE(WY));
    set_palettes(0x1B, 0xE4, 0x27);
    printf("pal %x %x %x\n", UBYTE(BGP), UBYTE(OBP0), UBYTE(OBP1));
    win_on();
    bkg_off();
    printf("layers %x\n", UBYTE(LCDC));
    win_off();
    bkg_on();
    display_off();
    printf("off %x\n", UBYTE(LCDC));
    display_on();
    printf("on %x\n", UBYTE(LCDC));
    set_scroll(0, 0);
    set_palettes(0xE4, 0xE4, 0xE4);
    return 5;
}
