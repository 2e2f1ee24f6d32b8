/* A long result across banks, in bank 5. */
#pragma bank 5
#include <gb.h>

const unsigned marks5[1] = {0x5555};

long past5(unsigned x) {
    if (marks5[0] != 0x5555 || get_rom_bank() != 5) return 0;
    return x + 0x50000L;
}
