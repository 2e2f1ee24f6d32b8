/* The bank functions of gb.h on a cartridge of 32 KB, which maps its one bank at 4000 whatever
 * is asked: the bank named by get_rom_bank follows set_rom_bank (its low 9 bits), and the
 * copies from a bank write what set_tiles, the map functions and memcpy write and name the
 * caller's bank again afterwards; the cartridge RAM functions leave the ROM bank alone. The map
 * rectangle at rows 12-13 shows on the screen. */
#include <gb.h>
#include <stdio.h>

const unsigned char tiles[32] = {
    0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10,
    0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF, 0x80,
};
const char cells[6] = {'b', 'a', 'n', 'k', 'e', 'd'};
char copy[4];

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

int main()
{
    printf("start %u\n", get_rom_bank());
    set_rom_bank(9);
    printf("set %u\n", get_rom_bank());
    set_tiles_from(1, 0x80, 2, tiles);
    printf("tiles %d %u\n", vram_sum(0x8800, 32), get_rom_bank());
    display_off();
    set_tiles_from(0x1FE, 0x100, 1, tiles + 16);
    display_on();
    printf("off %d %u\n", vram_sum(0x9000, 16), get_rom_bank());
    set_rom_bank(0x105);
    set_bkg_map_from(1, 2, 12, 3, 2, cells);
    set_win_map_from(0x101, 0, 0, 3, 2, cells);
    printf("maps %d %d %x\n", vram_sum(0x9982, 3) + vram_sum(0x99A2, 3),
           vram_sum(0x9C00, 3) + vram_sum(0x9C20, 3), get_rom_bank());
    set_rom_bank(0x3FF);
    printf("9 bits %x\n", get_rom_bank());
    set_rom_bank(1);
    printf("copy %d %u\n", memcpy_from(2, copy, cells + 2, 4) == copy, get_rom_bank());
    printf("%c%c%c%c\n", copy[0], copy[1], copy[2], copy[3]);
    ram_enable();
    set_ram_bank(3);
    ram_disable();
    printf("ram %u\n", get_rom_bank());
    return 0;
}
