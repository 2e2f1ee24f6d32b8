/* Runs in bank 2 and calls into bank 4 without a pause while the handler in bank 3 interrupts
 * it, itself calling into bank 4: every call gets its own bank back. */
#pragma bank 2
#include <gb.h>
#include <stdio.h>

extern volatile int ticks;
void tick(void);
long twice(long x);

int main(void) {
    long i;
    set_interrupt(INT_VBLANK, tick);
    interrupts_on();
    for (i = 0; ticks < 30; ++i)
        if (twice(i) != i + i || get_rom_bank() != 2) return 1;
    interrupts_off();
    printf("TICKS %d\n", ticks);
    return i > 100 ? 0 : 2; /* many calls, each one open to the interrupt */
}
