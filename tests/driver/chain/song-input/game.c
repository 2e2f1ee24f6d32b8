/* Plays tune.song, which tavrin turns into the array tune, to its end. */
#include <gb.h>

extern const unsigned char tune[];

int main()
{
    int frames = 0;
    music_play(tune);
    while (music_playing() && frames < 1000) {
        wait_vbl();
        frames++;
    }
    return frames / 6; /* the song's ticks: the longest track is 42 */
}
