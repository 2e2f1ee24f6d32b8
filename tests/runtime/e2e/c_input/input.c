/* joypad_pressed() once a frame counts each press once however long it is held, while
 * joypad() sees it in every frame; rand() stays within 0-RAND_MAX, repeats after the same
 * srand, starts as srand(1) does, and spreads over the low bits. */
#include <gb.h>
#include <stdio.h>
#include <stdlib.h>

int presses[8];
int held[8];
int quarter[4];

int main()
{
    int first;
    int i;
    int b;
    int p;
    int h;
    int bad;
    first = rand();
    for (i = 0; i < 120; i++) {
        wait_vbl();
        p = joypad_pressed();
        h = joypad();
        for (b = 0; b < 8; b++) {
            if (p & (1 << b))
                presses[b]++;
            if (h & (1 << b))
                held[b]++;
        }
    }
    printf("A %d %d\n", presses[4], held[4]);
    printf("B %d %d\n", presses[5], held[5]);
    printf("left %d %d\n", presses[1], held[1]);
    printf("start %d %d\n", presses[7], held[7]);

    srand(1);
    printf("seed1 %d\n", rand() == first);
    srand(1234);
    first = rand();
    srand(1234);
    printf("again %d\n", rand() == first);
    bad = 0;
    for (i = 0; i < 2000; i++) {
        p = rand();
        if (p < 0 || p > RAND_MAX)
            bad++;
        quarter[p & 3]++;
    }
    printf("range %d\n", bad);
    printf("spread %d\n", quarter[0] > 400 && quarter[1] > 400 && quarter[2] > 400 && quarter[3] > 400);
    return 6;
}
