/* The sound functions read back from the registers that can be read (the others read as 1s)
 * and from NR52's bits of the channels playing: a length runs out, a stopped channel is
 * silent, sound_off clears everything. The period conversion over a table. */
#include <gb.h>
#include <stdio.h>

int status(void)
{
    return UBYTE(NR52) & 0x8F;
}

void frames(int n)
{
    while (n--)
        wait_vbl();
}

int main()
{
    printf("hz %d %d %d\n", sound_period(440), sound_period(1000), sound_period(100));
    printf("hz %d %d %d %u\n", sound_period(64), sound_period(63), sound_period(0),
           sound_period(-1));
    sound_on();
    printf("on %x %x %x\n", status(), UBYTE(NR50), UBYTE(NR51));
    sound_volume(3);
    printf("vol %x", UBYTE(NR50));
    sound_volume(9);
    printf(" %x\n", UBYTE(NR50));

    sound_sweep(SWEEP(2, 1, 3));
    sound_tone(1, 440, 0, ENVELOPE(15, 0, 0));
    printf("ch1 %x %x %x %x\n", status(), UBYTE(NR10), UBYTE(NR11), UBYTE(NR12));
    sound_tone(2, 1000, 10, ENVELOPE(8, 1, 3));
    printf("ch2 %x %x %x %x\n", status(), UBYTE(NR21), UBYTE(NR22), UBYTE(NR24));
    frames(5);
    printf("len %x\n", status());
    sound_noise(NOISE(5, 1, 2), 64, ENVELOPE(12, 0, 1));
    printf("ch4 %x %x %x %x\n", status(), UBYTE(NR42), UBYTE(NR43), UBYTE(NR44));
    sound_tone(3, 440, 0, ENVELOPE(15, 0, 0));
    printf("ch3 %x\n", status());
    sound_stop(4);
    printf("stop4 %x\n", status());
    sound_stop(1);
    printf("stop1 %x\n", status());
    sound_off();
    printf("off %x %x\n", UBYTE(NR52), UBYTE(NR50));
    return 8;
}
