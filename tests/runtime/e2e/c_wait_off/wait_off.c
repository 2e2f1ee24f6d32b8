/* wait_vbl with interrupts on returns when a handler turns the display off while it waits,
 * as it returns at once with the display off: no vertical blank would ever come. */
#include <gb.h>

int ticks;

void stop_display(void)
{
    if (++ticks == 3)
        LCDC = LCDC & ~LCDC_ON;
}

int main()
{
    set_interrupt(INT_TIMER, stop_display);
    TAC = 0x05;
    interrupts_on();
    wait_vbl();
    wait_vbl();
    TAC = 0;
    return ticks >= 3 && !(LCDC & LCDC_ON) ? 11 : 1;
}
