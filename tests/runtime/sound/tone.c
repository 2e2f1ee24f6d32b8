/* Half a second of 1000 Hz on channel 1, half a second of 500 Hz on channel 2, then noise on
 * channel 4, then nothing: check.sh counts the recorded wave's crossings. */
#include <gb.h>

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
    sound_off();
    frames(30);
    return 0;
}
