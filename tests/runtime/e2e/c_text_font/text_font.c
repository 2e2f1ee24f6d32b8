/* The console's font moved: to tiles 0x80 with the display on, to 0x120 (the block that the
 * background reaches without LCDC_TILES_8000) with it off, and the characters moved onto
 * tiles of the program's own. The tiles are compared with the font's first copy at 0x20-0x7E,
 * and what putchar, printf, cls, scrolling and set_bkg_text / set_win_text write with the
 * tiles in the maps; a first out of range changes nothing. The results are printed with the
 * characters back on their codes, for the screen's text. */
#include <gb.h>
#include <stdio.h>
#include <string.h>

unsigned char cells[32];
unsigned char a_tile[16];
unsigned char moved[16];
int results[12];

/* The 16 bytes of tile n, read with the display off. */
void read_tile(int n, unsigned char* to) {
    display_off();
    memcpy(to, memory + TILE_DATA + 16 * n, 16);
    display_on();
}

/* The first n cells of row y of a map, read with the display off. */
void read_row(unsigned map, int y, int n) {
    display_off();
    memcpy(cells, memory + map + 32 * y, n);
    display_on();
}

/* How many of the 95 characters' tiles from first differ from the font's copy at 0x20. */
int font_differs(int first) {
    int c;
    int bad;
    bad = 0;
    for (c = 0x20; c < 0x7F; c++) {
        read_tile(c, a_tile);
        read_tile(first + c - 0x20, moved);
        if (memcmp(a_tile, moved, 16)) bad++;
    }
    return bad;
}

int main() {
    int i;
    results[0] = text_font_at(0x80); /* display on */
    results[1] = font_differs(0x80);
    cls();
    printf("Hi~\x01");
    read_row(BG_MAP, 0, 5);
    results[2] = cells[0] == 'H' - 0x20 + 0x80 && cells[1] == 'i' - 0x20 + 0x80 &&
                 cells[2] == '~' - 0x20 + 0x80 && cells[3] == 0x01 && cells[4] == 0x80;
    set_bkg_text(3, 20, "Ok 1");
    set_win_text(30, 2, "zap");
    read_row(BG_MAP, 20, 8);
    results[3] = cells[3] == 'O' - 0x20 + 0x80 && cells[4] == 'k' - 0x20 + 0x80 &&
                 cells[5] == 0x80 && cells[6] == '1' - 0x20 + 0x80 && cells[7] == 0x20;
    read_row(WIN_MAP, 2, 32);
    results[4] = cells[30] == 'z' - 0x20 + 0x80 && cells[31] == 'a' - 0x20 + 0x80;
    for (i = 0; i < 19; i++) /* a scroll: the new last row blank with the moved blank */
        printf("\n");
    printf("\t");
    read_row(BG_MAP, 17, 20);
    results[5] = cells[0] == 0x80 && cells[3] == 0x80 && cells[19] == 0x80;

    results[6] = text_font_at(300); /* out of range: nothing changes */
    printf("A");
    read_row(BG_MAP, 17, 5);
    results[7] = cells[4] == 'A' - 0x20 + 0x80;

    display_off();
    results[8] = text_font_at(0x120); /* display off; the 9000 block: the codes themselves */
    display_on();
    results[9] = font_differs(0x120);
    cls();
    puts("Yo");
    read_row(BG_MAP, 0, 2);
    results[10] = cells[0] == 'Y' && cells[1] == 'o'; /* tile 0x100 + c: its low byte */

    text_tiles_at(0xA0); /* tiles of the program's own: nothing written to the tiles */
    read_tile(0xA0 + 'Q' - 0x20, moved);
    set_bkg_text(0, 4, "Q");
    read_row(BG_MAP, 4, 1);
    results[11] = cells[0] == 0xA0 + 'Q' - 0x20 && moved[0] == 0;

    text_tiles_at(0x20);
    cls();
    printf("on %d %d\n", results[0], results[1]);
    printf("print %d %d\n", results[2], results[3]);
    printf("window %d\n", results[4]);
    printf("scroll %d\n", results[5]);
    printf("range %d %d\n", results[6], results[7]);
    printf("off %d %d %d\n", results[8], results[9], results[10]);
    printf("own %d\n", results[11]);
    return 0;
}
