/* In bank 6: recursions that go from bank 2 to bank 3 and back, deeper than the bank stack
 * holds frames, and calls into bank 3, while a timer handler in bank 4, at pseudo-random
 * intervals, makes calls across banks of its own. Each function checks, before and after its
 * call, that its own bank is mapped (its table and get_rom_bank); a wrong one poisons the sum. */
#pragma bank 6
#include <gb.h>
#include <stdio.h>

#define DEPTH 48
#define TICKS 1500

int down2(int n);
int down3(int n);
void tick(void);
extern volatile unsigned ticks;
extern volatile int tick_wrong;

const int marks6[2] = {0x6660, 0x6661};

int main(void) {
    unsigned loops = 0;
    int wrong = 0;
    set_interrupt(INT_TIMER, tick);
    TMA = 0;
    TAC = 0x07; /* the timer counts at 16384 Hz */
    interrupts_on();
    while (ticks < TICKS) {
        if (down2(DEPTH) != DEPTH * (DEPTH + 1) / 2) ++wrong;
        if (down3(7) != 28) ++wrong;
        if (marks6[loops & 1] != 0x6660 + (loops & 1) || get_rom_bank() != 6) ++wrong;
        ++loops;
    }
    interrupts_off();
    TAC = 0;
    printf("WRONG %d %d\n", wrong, tick_wrong);
    if (wrong != 0 || tick_wrong != 0) return 1;
    if (loops < 20) return 2; /* the handler must leave the loop time to run */
    printf("DEEP OK\n");
    return 0;
}
