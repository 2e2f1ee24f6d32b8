/* A song of two tracks, an effect that takes channel 1 from it, and a looping song stopped,
 * with a VBlank handler of the program that runs in every frame beside them:
 * check.sh hears each at its pitch, and silence where nothing may play. The songs are written
 * out byte by byte as song2gb writes them (README, "Music"). */
#include <gb.h>

/* 6 frames a tick; channel 1: A5 for 5 ticks, a rest, E5 twice (a part played 2 times), C5
 * for 10 ticks; channel 3 on a square wave: a rest of 5 ticks, A3 for 2, a rest of 23, then
 * A3 for 5 */
const unsigned char song[] = {
    6, 37, 0, 0, 0, 48, 0, 0, 0, 13, 0, 21, 0,
    0xF0, 0x80, 0x00, 0x00, /* instrument 0: volume 15, half duty */
    0x20, 0x00, 0x00, 0x00, /* instrument 1: full level, wave 0 */
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0,
    0xC0, 0x84, 45, 0x48, 0xF0, 2, 40, 0xF1, 0x89, 36, 0xFF,
    0xC1, 0x84, 0x48, 0x81, 21, 0x96, 0x48, 0x84, 21, 0xFF};

/* channel 1: A6 for 3 ticks */
const unsigned char beep[] = {6, 17, 0, 0, 0, 0, 0, 0, 0, 13, 0, 0, 0,
                              0xF0, 0x80, 0x00, 0x00, 0xC0, 0x82, 57, 0xFF};

/* channel 2: A4 of one tick, again and again */
const unsigned char drone[] = {6, 0, 0, 17, 0, 0, 0, 0, 0, 13, 0, 0, 0,
                               0xF0, 0x80, 0x00, 0x00, 0xC0, 0x80, 33, 0xFE, 17, 0};

/* A pattern of the program's own, loaded while the song rests on channel 3: the song loads its
 * own again for its next note there */
const unsigned char flat[16] = {0};

/* The program's VBlank handler runs beside the music, in every frame */
volatile unsigned ticks;
void tick(void)
{
    ticks++;
}

void frames(int n)
{
    while (n--)
        wait_vbl();
}

int main()
{
    int result = 0;
    set_interrupt(INT_VBLANK, tick);
    interrupts_on();
    wait_vbl();             /* frame 2 or so: the song's frames are counted from here */
    ticks = 0;
    music_play(song);       /* its first notes in the next blank */
    frames(130);
    sfx_play(beep);         /* frame 130 of the song: 18 frames of A6 on channel 1 */
    sound_wave(flat);
    frames(100);
    if (music_playing())    /* the song ended at frame 210 */
        result |= 1;
    music_play(drone);
    frames(60);
    if (!music_playing())
        result |= 2;
    music_stop();
    if (music_playing())
        result |= 4;
    frames(30);
    if (ticks != 320)
        result |= 8;
    return result;
}
