/* The other half of the recursion, in bank 3. */
#pragma bank 3
#include <gb.h>

#define POISON (-30000)

int down2(int n);

const int marks3[4] = {0x3330, 0x3331, 0x3332, 0x3333};

int down3(int n) {
    int r;
    if (marks3[n & 3] != 0x3330 + (n & 3) || get_rom_bank() != 3) return POISON;
    if (n == 0) return 0;
    r = down2(n - 1);
    if (r < 0 || marks3[n & 3] != 0x3330 + (n & 3) || get_rom_bank() != 3) return POISON;
    return r + n;
}
