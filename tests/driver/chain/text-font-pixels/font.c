/* The same text with the console's font where it starts, at tiles 0x80, and at tiles 0x120
 * under a background without LCDC_TILES_8000; the tiles 0x20-0x7E are filled in black when
 * the font has moved, so a character still shown from them would show. */
#include <gb.h>
#include <stdio.h>
#include <string.h>

int main()
{
#ifdef FIRST
    display_off();
#ifdef HIGH_BLOCK
    LCDC = LCDC & ~LCDC_TILES_8000;
#endif
    text_font_at(FIRST);
    memset(memory + TILE_DATA + 16 * 0x20, 0xFF, 16 * 95);
    display_on();
    cls();
#endif
    printf("Hello, tiles!\n~{|}` 0123456789\n");
    set_bkg_text(2, 5, "set_bkg_text");
    return 0;
}
