/* The link cable with nothing connected, as one cartridge can see it: a master transfer
 * shifts in FF and ends, with the serial interrupt flagged (interrupts off: the flag cleared
 * when link_received takes the byte, so that interrupts_on does not take it late) or taken
 * (on: the program's handler after the run-time's work, and not when the mask leaves it out);
 * SC's start bit set while it goes on and clear after; a slave transfer never ends. */
#include <gb.h>
#include <stdio.h>

volatile int calls, got;

void on_serial(void)
{
    calls++;
    got = link_received();
}

int main()
{
    int sent, flagged, during, after, sb;
    sent = link_send(0x5A);
    printf("send %d %x %x %d\n", sent, UBYTE(SB), UBYTE(SC) & 0x81, IF & INT_SERIAL);
    printf("none %d\n", link_received());

    link_start(0x33, LINK_MASTER);
    during = UBYTE(SC) & 0x81;
    sb = link_received();
    delay(2); /* a byte takes about 1 ms */
    after = UBYTE(SC) & 0x81;
    flagged = IF & INT_SERIAL;
    printf("start %x %d %x %d\n", during, sb, after, flagged);
    printf("taken %d %d %d\n", link_received(), link_received(), IF & INT_SERIAL);

    set_interrupt(INT_SERIAL, on_serial);
    interrupts_on();
    printf("ie %x\n", UBYTE(IE) & (INT_SERIAL | INT_VBLANK));
    link_start(0x11, LINK_MASTER);
    wait_vbl();
    wait_vbl();
    printf("irq %d %d %d\n", calls, got, link_received());
    set_interrupts(0);
    link_start(0x12, LINK_MASTER);
    wait_vbl();
    wait_vbl();
    printf("masked %d %d\n", calls, link_received());
    set_interrupts(INT_SERIAL);
    printf("on %d %d\n", link_send(0x44), calls);

    link_start(0x22, LINK_SLAVE);
    delay(20);
    printf("slave %x %d %d\n", UBYTE(SC) & 0x81, link_received(), calls);
    return 0;
}
