/* Code in bank 2 copies tiles of bank 3 and a map row of bank 4 to video RAM, each in one
 * call, and goes on in its own bank. */
#pragma bank 2
#include <gb.h>

extern const unsigned char tiles[32];
extern const unsigned char row[5];

int main(void) {
    if (BANK(tiles) != 3 || BANK(row) != 4 || BANK(main) != 2) return 1;
    if (get_rom_bank() != 2) return 2;
    set_tiles_from(BANK(tiles), 0, 2, tiles);
    if (get_rom_bank() != 2) return 3;
    set_bkg_map_from(BANK(row), 3, 0, 5, 1, row);
    if (get_rom_bank() != 2) return 4;
    return 0;
}
