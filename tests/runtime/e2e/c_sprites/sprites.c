/* Sprites set through the library reach OAM in the next vertical blank: by wait_vbl with
 * interrupts off, by the VBlank interrupt with them on. OAM is read back with the display
 * off. Numbers that are not sprites change nothing; a position the table cannot hold is
 * kept off the screen. */
#include <gb.h>
#include <stdio.h>

int oam[8];

/* Entries n and n + 1 of OAM, read with the display off at the start of a vertical blank. */
void read_oam(int n)
{
    int i;
    int lcdc;
    wait_vbl();
    lcdc = LCDC;
    LCDC = lcdc & ~LCDC_ON;
    for (i = 0; i < 8; i++)
        oam[i] = UBYTE(memory[OAM + 4 * n + i]);
    LCDC = lcdc;
}

void show(int n)
{
    read_oam(n);
    printf("%d:%d %d %x %x\n", n, oam[0], oam[1], oam[2], oam[3]);
    printf("%d:%d %d %x %x\n", n + 1, oam[4], oam[5], oam[6], oam[7]);
}

int main()
{
    unsigned start;
    sprites_clear();
    sprite_tile(0, 0x41);
    sprite_move(0, 10, 20);
    sprite_attr(0, SPRITE_FLIP_X | SPRITE_PALETTE1);
    sprite_move(1, -8, 144);
    sprite_tile(1, 0xFF);
    sprite_move(40, 1, 1);
    sprite_tile(-1, 7);
    sprite_attr(256, 7);
    sprites_on();
    sprite_size(16);
    wait_vbl();
    show(0);
    printf("shadow %d %d\n", UBYTE(shadow_oam[1]), UBYTE(shadow_oam[160]));
    printf("lcdc %x\n", UBYTE(LCDC));

    interrupts_on();
    sprite_move(38, 100, 50);
    sprite_hide(0);
    start = frame_count();
    while (frame_count() - start < 2)
        ;
    interrupts_off();
    show(38);
    show(0);

    sprite_size(8);
    sprites_off();
    sprite_move(2, 3, 4);
    wait_vbl();
    show(2);
    printf("lcdc %x\n", UBYTE(LCDC));
    sprite_move(3, -8, -135);
    sprite_move(4, 300, 239);
    sprite_move(5, 247, -16);
    printf("far %d %d %d %d %d %d\n", UBYTE(shadow_oam[12]), UBYTE(shadow_oam[13]),
           UBYTE(shadow_oam[16]), UBYTE(shadow_oam[17]), UBYTE(shadow_oam[20]), UBYTE(shadow_oam[21]));
    sprites_clear();
    printf("clear %d %d\n", UBYTE(shadow_oam[0]), UBYTE(shadow_oam[159]));
    return 4;
}
