/* Reads the joypad: the pad moves a character around the screen, A changes the character,
 * START ends the program (its exit value is the column it stopped in). */
#include <gb.h>
#include <stdio.h>

int x, y;
char face;

/* Writes c where the character stands. */
void draw(int c) {
    gotoxy(x, y);
    putchar(c);
}

void show_position() {
    gotoxy(0, 0);
    printf("x=%d y=%d   ", x, y);
}

int main() {
    int keys;
    cls();
    x = 10;
    y = 9;
    face = '@';
    show_position();
    gotoxy(0, 17);
    printf("A:face  START:end");
    draw(face);
    while (1) {
        keys = joypad();
        if (keys & PAD_START)
            break;
        if (keys) {
            draw(' ');
            if ((keys & PAD_LEFT) && x > 0)
                x--;
            if ((keys & PAD_RIGHT) && x < 19)
                x++;
            if ((keys & PAD_UP) && y > 1)
                y--;
            if ((keys & PAD_DOWN) && y < 16)
                y++;
            if (keys & PAD_A)
                face = face == '@' ? '*' : '@';
            draw(face);
            show_position();
            delay(100);
        }
        wait_vbl();
    }
    return x;
}
