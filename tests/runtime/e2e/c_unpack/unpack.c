/* Packed data (png2tiles -z of examples/catch/sky.png, a_packed.s) unpacked to video RAM with
 * the display on (interrupts and sprites on too, so that the blanks are shared) and off, and
 * to work RAM; each compared byte for byte with the same image converted without -z
 * (b_plain.s). The tiles span four blocks of 128 bytes, the map three. */
#include <gb.h>
#include <stdio.h>
#include <string.h>

extern const unsigned char packed_tiles[], packed_map[], plain_tiles[], plain_map[];

unsigned char map[360];

/* The bytes of video RAM from address a that differ from expected, read with the display off. */
int vram_differ(unsigned a, const unsigned char *expected, int n)
{
    int bad;
    bad = 0;
    display_off();
    while (n--)
        if (UBYTE(memory[a++]) != *expected++)
            bad++;
    display_on();
    return bad;
}

int ram_differ(const unsigned char *a, const unsigned char *b, int n)
{
    int bad;
    bad = 0;
    while (n--)
        if (*a++ != *b++)
            bad++;
    return bad;
}

int main()
{
    int bad, on, off, ram, mapped;
    unsigned size;
    set_interrupt(INT_VBLANK, 0);
    interrupts_on();
    sprites_on();
    size = set_tiles_packed(0x80, packed_tiles);
    on = vram_differ(0x8800, plain_tiles, 432);
    display_off();
    memset(0x9000, 0, 432);
    unpack(0x9000, packed_tiles);
    display_on();
    off = vram_differ(0x9000, plain_tiles, 432);
    ram = unpack(map, packed_map);
    mapped = ram_differ(map, plain_map, 360);
    unpack(0x9800 + 3 * 32, packed_map); /* 360 bytes from row 3 of the map, display on */
    bad = on + off + mapped + vram_differ(0x9800 + 3 * 32, plain_map, 360);
    cls();
    printf("tiles %u %d %d\n", size, on, off);
    printf("map %u %d\n", ram, mapped);
    printf("sizes %u %u\n", PACKED_SIZE(packed_tiles), PACKED_SIZE(packed_map));
    return bad;
}
