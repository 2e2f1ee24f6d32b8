/* Each button pressed alone, in the order of the masks below: waitpad() of that mask
 * returns exactly it, so joypad()'s bits agree with gb.h. Registers of gb.h are lvalues. */
#include <gb.h>
#include <stdio.h>

int masks[8];

int main()
{
    int i;
    int k;
    masks[0] = PAD_RIGHT;
    masks[1] = PAD_LEFT;
    masks[2] = PAD_UP;
    masks[3] = PAD_DOWN;
    masks[4] = PAD_A;
    masks[5] = PAD_B;
    masks[6] = PAD_SELECT;
    masks[7] = PAD_START;
    for (i = 0; i < 8; i++) {
        k = waitpad(PAD_ANY);
        printf("%x", k == masks[i]);
        while (joypad())
            ;
    }
    SCY = 0;
    WX = 7 + SCREEN_COLS;
    printf("\n%d %d\n", UBYTE(WX), UBYTE(SCY));
    return i;
}
