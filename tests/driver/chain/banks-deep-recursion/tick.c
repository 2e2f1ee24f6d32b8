/* The timer's handler, in bank 4: it sets the next interval (24576 to 40704 cycles, in steps
 * of 256 that wander, so that it lands anywhere in the program's calls and switches) and calls
 * into banks 3 and 5. */
#pragma bank 4
#include <gb.h>

int down3(int n);
long past5(unsigned x);

volatile unsigned ticks;
volatile int tick_wrong;
static unsigned char seed;

void tick(void) {
    seed += 97;
    TMA = 160 - (seed & 63);
    if (down3(3) != 6) ++tick_wrong;
    if (past5(ticks) != ticks + 0x50000L) ++tick_wrong;
    if (get_rom_bank() != 4) ++tick_wrong;
    ++ticks;
}
