/* Each interrupt's handler in C: the VBlank one counting frames beside the run-time's own
 * counter, the LY=LYC line, the timer, a serial transfer and a press of A. A handler left
 * out of set_interrupts' mask, or with interrupts off, does not run; wait_vbl still counts. */
#include <gb.h>
#include <stdio.h>

int vbl;
int stat;
int timer;
int serial;
int pad;

void on_vbl(void) { vbl++; }
void on_stat(void) { stat++; }
void on_timer(void) { timer++; }
void on_serial(void) { serial++; }
void on_pad(void) { pad++; }

/* A handler that calls the library, which must leave interrupts off inside it: a timer
 * interrupt never comes while it runs. */
int inside;
int nested;
unsigned char cell[1];
void drawing(void)
{
    inside = 1;
    cell[0] = 'a' + vbl % 26;
    set_bkg_map(19, 17, 1, 1, cell);
    set_tiles(0x90, 4, (void *)0x0000);
    vbl++;
    inside = 0;
}
void check_nesting(void)
{
    if (inside)
        nested++;
}

void frames(int n)
{
    while (n--)
        wait_vbl();
}

int main()
{
    unsigned start;
    int i;
    set_interrupt(INT_VBLANK, on_vbl);
    interrupts_on();
    wait_vbl();
    vbl = 0;
    start = frame_count();
    frames(10);
    printf("vbl %d %u\n", vbl, frame_count() - start);

    LYC = 72;
    STAT = 0x40;
    /* From a known place in the frame, however long the printf took, and without the line
     * flagged while the handler was not yet set: 5 lines. */
    wait_vbl();
    IF = IF & ~INT_STAT;
    set_interrupt(INT_STAT, on_stat);
    frames(5);
    set_interrupt(INT_STAT, 0);
    frames(2);
    printf("stat %d\n", stat);

    TMA = 0;
    TIMA = 0;
    TAC = 0x05; /* 262144 Hz: an overflow every 256 counts, 17.1 a frame */
    set_interrupt(INT_TIMER, on_timer);
    frames(10);
    TAC = 0;
    set_interrupt(INT_TIMER, 0);
    printf("timer %d\n", timer > 160 && timer < 180);

    set_interrupt(INT_SERIAL, on_serial);
    SB = 0x55;
    SC = 0x81; /* eight bits on the internal clock, without a partner */
    frames(2);
    printf("serial %d\n", serial);

    set_interrupt(INT_JOYPAD, on_pad);
    P1 = 0; /* both groups of buttons selected: a press pulls a line low */
    for (i = 0; i < 200 && !pad; i++)
        wait_vbl();
    printf("pad %d\n", pad > 0);

    set_interrupts(INT_TIMER);
    vbl = 0;
    start = frame_count();
    frames(5);
    printf("mask %d %u\n", vbl, frame_count() - start);

    set_interrupt(INT_VBLANK, drawing);
    set_interrupt(INT_TIMER, check_nesting);
    TAC = 0x05;
    vbl = 0;
    frames(10);
    TAC = 0;
    set_interrupt(INT_TIMER, 0);
    printf("nested %d %d\n", nested, vbl >= 10);

    set_interrupt(INT_VBLANK, on_vbl);
    set_interrupts(INT_VBLANK);
    interrupts_off();
    vbl = 0;
    start = frame_count();
    frames(5);
    printf("off %d %u\n", vbl, frame_count() - start);
    return 3;
}
