/* Half of the recursion, in bank 2. */
#pragma bank 2
#include <gb.h>

/* Negative, as no correct sum is, so the r < 0 test hands a failure up through every level. */
#define POISON (-30000)

int down3(int n);

/* Each entry carries its own index, so a read with another bank mapped should not match. */
const int marks2[4] = {0x2220, 0x2221, 0x2222, 0x2223};

/* Adds n to the sum down3 gives for n - 1: down2(3) is 3 + 2 + 1 + 0 = 6. */
int down2(int n) {
    int r;
    if (marks2[n & 3] != 0x2220 + (n & 3) || get_rom_bank() != 2) return POISON;
    if (n == 0) return 0;
    r = down3(n - 1);
    /* Checked again because the call went through bank 3, and bank 2 must be mapped again on
       return. */
    if (r < 0 || marks2[n & 3] != 0x2220 + (n & 3) || get_rom_bank() != 2) return POISON;
    return r + n;
}
