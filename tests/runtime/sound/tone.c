/* Half a second of 1000 Hz on channel 1, half a second of 500 Hz on channel 2, then noise on
 * channel 4, a wave of 250 Hz on channel 3 until stopped and one that runs out after half a
 * second, then nothing: check.sh counts the recorded wave's crossings. */
#include <gb.h>

/* Half of each period high, half low: a square wave of the channel's pitch */
const unsigned char square[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0};

void frames(int n)
{
    while (n--)
        wait_vbl();
}

int main()
{
    sound_on();
    sound_tone(1, 1000, 0, ENVELOPE(15, 0, 0));
    frames(30);
    sound_stop(1);
    sound_tone(2, 500, 0, ENVELOPE(15, 0, 0));
    frames(30);
    sound_stop(2);
    sound_noise(NOISE(2, 0, 1), 0, ENVELOPE(15, 0, 0));
    frames(30);
    sound_stop(4);
    sound_wave(square);
    sound_wave_tone(250, 0, 3);
    frames(30);
    sound_stop(3);
    frames(30);
    sound_wave_tone(250, 128, 3); /* the pattern stays */
    frames(60);
    sound_off();
    frames(30);
    return 0;
}
