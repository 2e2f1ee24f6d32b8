/* The colour functions: the model, palettes, tiles of bank 1 and the attribute map, double
 * speed (twice the rounds of a loop in a frame, delay() keeping its time), and the DMA copies
 * (one that fills a vertical blank ends within it), shown on the screen and read back from
 * video RAM. check.sh runs it
 * built for colour (its pixels checked) and for the monochrome GameBoy, where the same calls
 * leave the machine alone and the CPU copies. */
#include <gb.h>
#include <stdio.h>

const unsigned reds[8] = {
    RGB(31, 31, 31), RGB(31, 0, 0), RGB(0, 31, 0), RGB(0, 0, 31), /* palette 1 */
    RGB(0, 0, 0), RGB(31, 31, 0), RGB(0, 31, 31), RGB(31, 0, 31), /* palette 2 */
};
const unsigned violet[4] = {RGB(0, 0, 0), RGB(16, 8, 31), RGB(0, 0, 0), RGB(0, 0, 0)};

/* Tile 0 all colour 1, tile 1 colour 3 on its left half and 0 on its right, tile 2 all 2. */
const unsigned char tiles[48] = {
    0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0,
    0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0,
    0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF,
};
/* Row 16: palette 1; 1 with the tile of bank 1; 2; 1 (half tile); 1 flipped; 0 (greys). */
const unsigned char row_tiles[6] = {0x80, 0x80, 0x80, 0x81, 0x81, 0x80};
const unsigned char row_attrs[6] = {ATTR_PALETTE(1), ATTR_PALETTE(1) | ATTR_BANK1, ATTR_PALETTE(2),
                                    ATTR_PALETTE(1), ATTR_PALETTE(1) | ATTR_FLIP_X, 0};

/* Attributes read back: row 16's second and fifth, column 31 of row 17, and row 18's first,
 * which the rectangle clipped at the map's edge must not reach. */
const unsigned attr_at[4] = {0x9800 + 16 * 32 + 1, 0x9800 + 16 * 32 + 4, 0x9800 + 17 * 32 + 31,
                             0x9800 + 18 * 32};

#define SOURCE 0xD000 /* work RAM that no global reaches: a source at a multiple of 16 */

/* The bytes of n from video RAM at a in bank that differ from the source's from s. */
int differ(unsigned a, unsigned s, int n, int bank)
{
    int k;
    int wrong;
    wrong = 0;
    display_off();
    set_vram_bank(bank);
    for (k = 0; k < n; k++)
        if (memory[a + k] != memory[s + k])
            wrong++;
    set_vram_bank(0);
    display_on();
    return wrong;
}

/* Rounds of a loop from one frame's start to the next. */
unsigned spins()
{
    unsigned n;
    unsigned f;
    wait_vbl();
    n = 0;
    f = frame_count();
    while (frame_count() == f)
        n++;
    return n;
}

/* The frames that delay(108) ends in: 6.5 frames of 16.7 ms, so 6 whatever the speed. */
int delay_frames()
{
    unsigned f;
    wait_vbl();
    f = frame_count();
    delay(108);
    return frame_count() - f;
}

int main()
{
    unsigned k;
    int busy;
    int was;
    int attrs[4];

    printf("model %x colour %d\n", gb_model(), colour_mode());
    for (k = 0; k < 3072; k++)
        memory[SOURCE + k] = k ^ (k >> 8) ^ 0x5A;

    /* 3 KB into bank 1 with the display on: in two vertical blanks or more. */
    set_vram_bank(1);
    vram_dma((void *)0x8000, (void *)SOURCE, 3072);
    set_vram_bank(0);
    printf("dma %d\n", differ(0x8000, SOURCE, 3072, 1));

    /* A source at no multiple of 16: copied by the CPU; a length rounded up to 16. */
    vram_dma((void *)0x9000, (void *)(SOURCE + 3), 20);
    printf("odd %d %d\n", differ(0x9000, SOURCE + 3, 32, 0), UBYTE(memory[0x9020]));

    /* 256 bytes in the horizontal blanks while the program goes on. */
    vram_hdma((void *)0x9100, (void *)(SOURCE + 0x100), 256);
    busy = 0;
    while (vram_hdma_busy())
        busy = 1;
    printf("hdma %d %d\n", differ(0x9100, SOURCE + 0x100, 256, 0), busy);

    double_speed_on();
    was = double_speed();
    k = UBYTE(KEY1) >> 7;
    double_speed_off();
    printf("speed %d %d %d\n", was, k, double_speed());

    set_bkg_palette(1, 2, reds);
    set_bkg_palette(7, 2, reds); /* palette 7 only */
    set_sprite_palette(3, 1, violet);
    set_tiles(0x80, 2, tiles);
    set_vram_bank(1);
    set_tiles(0x80, 1, tiles + 32);
    set_vram_bank(0);
    printf("bank %d\n", get_vram_bank());
    set_bkg_map(0, 16, 6, 1, row_tiles);
    set_bkg_attrs(0, 16, 6, 1, row_attrs);
    set_bkg_attrs(31, 17, 2, 1, row_attrs); /* only column 31 */
    display_off();
    set_vram_bank(1);
    for (k = 0; k < 4; k++)
        attrs[k] = UBYTE(memory[attr_at[k]]);
    set_vram_bank(0);
    printf("attrs %x %x %x %x\n", attrs[0], attrs[1], attrs[2], attrs[3]);
    BCPS = 7 * 8 + 2; /* palette 7, colour 1, low byte */
    k = UBYTE(BCPD);
    BCPS = 0;
    printf("palettes %x %x", k, UBYTE(BCPD)); /* palette 0 not reached by the one past 7 */
    BCPS = 1;
    printf(" %x\n", UBYTE(BCPD));
    display_on();

    sprites_clear();
    sprite_tile(0, 0x80);
    sprite_attr(0, SPRITE_COLOUR(3));
    sprite_move(0, 100, 128);
    sprites_on();
    interrupts_on();

    /* A whole vertical blank's worth by DMA, started on its first line: done before it ends. */
    while (UBYTE(LY) != 143)
        ;
    while (UBYTE(LY) != 144)
        ;
    set_vram_bank(1);
    vram_dma((void *)0x9000, (void *)SOURCE, 2016); /* bank 1's tiles 0x100-0x17D */
    k = UBYTE(LY);
    set_vram_bank(0);
    if (colour_mode())
        printf("blank %d\n", k >= 144 && k <= 153);
    else
        puts("blank by the CPU"); /* which takes frames */

    /* Twice the work in a frame at double speed; delay() keeps its time. */
    busy = spins();
    double_speed_on();
    was = spins();
    k = delay_frames();
    double_speed_off();
    printf("fast %d delay %d %d\n", (was * 10 + busy / 2) / busy, delay_frames(), k);
    wait_vbl();
    wait_vbl();
    return 0;
}
