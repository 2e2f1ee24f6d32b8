/* Text output and map writes while a timer interrupt comes 17 times a frame: no character is
 * lost to a write that the interrupt pushed out of the blank period its check of STAT found. */
#include <gb.h>
#include <stdio.h>

int ticks;
int work[2];

void busy(void)
{
    int i;
    for (i = 0; i < 2; i++)
        work[i] = work[i] + ticks;
    ticks++;
}

int main()
{
    int i;
    set_interrupt(INT_TIMER, busy);
    TMA = 0;
    TAC = 0x05; /* 262144 Hz: an overflow every 256 counts */
    interrupts_on();
    for (i = 0; i < 60; i++)
        printf("line %d of the text\n", i);
    printf("ticks %d", ticks > 20);
    set_bkg_map(0, 2, 20, 1, "--------------------");
    TAC = 0;
    interrupts_off();
    return 12;
}
