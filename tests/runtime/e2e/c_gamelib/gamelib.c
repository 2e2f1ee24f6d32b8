/* Metasprites in the sprite table (placed, flipped across the whole, with 8x16 parts, cut off
 * at the last sprite, off the screen, hidden) and text written on the maps without the
 * console (cut at the right edge, the console's cursor left where it was). */
#include <gb.h>
#include <stdio.h>

/* 16 wide, 16 high: four parts, the last one flipped already. */
const unsigned char ship[] = {16, 16, 0, 0, 0x80, 0, 0, 8, 0x81, 0,
                              8, 0, 0x82, SPRITE_PALETTE1, 8, 8, 0x83, SPRITE_FLIP_X,
                              METASPRITE_END};

/* Sprite n as the screen sees it: y,x tile-attributes. */
void show(int n)
{
    printf(" %d,%d %x%x", UBYTE(shadow_oam[4 * n]) - 16, UBYTE(shadow_oam[4 * n + 1]) - 8,
           UBYTE(shadow_oam[4 * n + 2]) & 15, UBYTE(shadow_oam[4 * n + 3]) >> 4);
}

/* The four parts, two a line. */
void show_ship(char *what, int first)
{
    printf("%s", what);
    show(first);
    show(first + 1);
    printf("\n ");
    show(first + 2);
    show(first + 3);
    printf("\n");
}

int vram(unsigned a)
{
    int v;
    display_off();
    v = UBYTE(memory[a]);
    display_on();
    return v;
}

int main()
{
    int n;
    sprites_clear();
    n = metasprite(3, ship, 50, 60, 0);
    show_ship("-", 3);
    metasprite(3, ship, 50, 60, SPRITE_FLIP_X);
    show_ship("x", 3);
    metasprite(3, ship, 50, 60, SPRITE_FLIP_Y);
    show_ship("y", 3);
    sprite_size(16); /* parts 16 high: the top one stays, mirrored across 16 - 16 */
    metasprite(3, ship, 50, 60, SPRITE_FLIP_Y);
    printf("16");
    show(3);
    printf("\n");
    sprite_size(8);
    printf("end %d", metasprite(38, ship, 0, 0, 0));
    printf(" %d", metasprite(40, ship, 0, 0, 0));
    metasprite(10, ship, -12, 140, 0); /* parts at x -12 and -4: -12 + 8 is off the table */
    printf(" off %d %d %d\n", UBYTE(shadow_oam[41]), UBYTE(shadow_oam[45]),
           UBYTE(shadow_oam[48]));
    metasprite_hide(3, ship);
    printf("hide %d %d %d\n", UBYTE(shadow_oam[12]), UBYTE(shadow_oam[24]),
           UBYTE(shadow_oam[28]));

    set_bkg_text(2, 15, "HELLO");
    set_bkg_text(28, 20, "ABCDEFG"); /* rows 20-21 are below the screen */
    set_win_text(1, 0, "WIN");
    set_bkg_text(5, 16, "");
    printf("map %c%c %d %c%c\n", vram(BG_MAP + 20 * 32 + 28), vram(BG_MAP + 20 * 32 + 31),
           vram(BG_MAP + 21 * 32), vram(WIN_MAP + 1), vram(WIN_MAP + 3));
    printf("after");
    return n;
}
