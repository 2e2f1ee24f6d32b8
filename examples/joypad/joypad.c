// Reads the joypad: the pad moves a character around the screen, each press of A changes the
// character, START ends the program (its exit value is the column it stopped in).
#include <gb.h>
#include <stdio.h>

#define PAD_DIRECTIONS (PAD_RIGHT | PAD_LEFT | PAD_UP | PAD_DOWN)

int x = 10, y = 9;
char face = '@';

// Writes c where the character stands.
void draw(int c) {
    gotoxy(x, y);
    putchar(c);
}

void show_position() {
    gotoxy(0, 0);
    printf("x=%d y=%d   ", x, y);
}

int main(void) {
    int held = 0;
    cls();
    show_position();
    gotoxy(0, 17);
    printf("A:face  START:end");
    draw(face);
    while (1) {
        int keys = joypad();
        // A button counts once when it goes down, however long it is held.
        int pressed = keys & ~held;
        held = keys;
        if (pressed & PAD_START)
            break;
        if ((keys & PAD_DIRECTIONS) || (pressed & PAD_A)) {
            draw(' ');
            if ((keys & PAD_LEFT) && x > 0)
                x--;
            if ((keys & PAD_RIGHT) && x < 19)
                x++;
            if ((keys & PAD_UP) && y > 1)
                y--;
            if ((keys & PAD_DOWN) && y < 16)
                y++;
            if (pressed & PAD_A)
                face = face == '@' ? '*' : '@';
            draw(face);
            show_position();
            // A held direction moves ten steps a second.
            if (keys & PAD_DIRECTIONS)
                delay(100);
        }
        wait_vbl();
    }
    gotoxy(0, 17);
    printf("Ended in column %d ", x);
    return x;
}
