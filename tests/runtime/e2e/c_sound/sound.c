/* The sound functions read back from the registers that can be read (the others read as 1s)
 * and from NR52's bits of the channels playing: a length runs out, a stopped channel is
 * silent, sound_off clears everything. The period conversion over a table. The wave channel:
 * its pattern read back while it is off, its output, volume and period registers. */
#include <gb.h>
#include <stdio.h>

const unsigned char ramp[16] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF,
                                0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10};


int status(void)
{
    return UBYTE(NR52) & 0x8F;
}

/* NR30's bit 7 and NR32's bits 5-6 read back; the others read as 1s */
void wave_line(const char *what)
{
    printf("%s %x %x %x\n", what, status(), UBYTE(NR30), UBYTE(NR32));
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
    sound_wave(ramp);
    printf("ram %x %x %x\n", UBYTE(memory[WAVE_RAM]), UBYTE(memory[WAVE_RAM + 7]),
           UBYTE(memory[WAVE_RAM + 15]));
    wave_line("w");
    sound_wave_tone(440, 0, 2);
    wave_line("w2");
    sound_wave_tone(440, 0, 1);
    printf("vol %x", UBYTE(NR32));
    sound_wave_tone(440, 0, 9);
    printf(" %x", UBYTE(NR32));
    sound_wave_tone(0, 2, 0);
    printf(" %x %x\n", UBYTE(NR32), status());
    frames(2);
    printf("wlen %x\n", status());
    sound_wave_tone(440, 0, 3);
    sound_stop(3);
    wave_line("stop3");
    sound_stop(4);
    printf("stop4 %x\n", status());
    sound_stop(1);
    printf("stop1 %x\n", status());
    sound_off();
    printf("off %x %x\n", UBYTE(NR52), UBYTE(NR50));
    return 8;
}
