/*
 * Starts a tone on sound channel 2, calls wait_vbl ten times and exits with 3.
 */
#include <gb.h>

int main()
{
    int i;
    /* Power comes first: while sound is off, the hardware ignores writes to the registers set
       below. */
    NR52 = 0x80;
    NR50 = 0x77;
    NR51 = 0xFF;
    NR21 = 0x80;
    NR22 = 0xF0;
    NR23 = 0x00;
    NR24 = 0x87;
    for (i = 0; i < 10; i++) wait_vbl();
    return 3;
}
