/* A steady 1000 Hz tone on channel 2 for as long as the run lasts: check.py finds it whole in
 * every frame of the recording. */
#include <gb.h>

int main()
{
    sound_on();
    sound_tone(2, 1000, 0, ENVELOPE(15, 0, 0));
    for (;;)
        wait_vbl();
}
