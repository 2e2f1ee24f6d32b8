// Snake: steer with the pad, eat the apples, do not hit the wall or yourself. The exit value
// is the score. The board array mirrors the screen, so a collision is one look-up. The snake,
// the apples and the wall are tiles of the program's own, copied into video RAM at the start:
// the text screen shows the tile of each character code, so codes 1 to 4 show these.
#include <gb.h>
#include <stdio.h>
#include <string.h>

#define WIDTH 20
#define HEIGHT 18
#define MAXLEN 64

#define HEAD 1
#define BODY 2
#define FOOD 3
#define WALL 4

char board[360];
char body_x[MAXLEN], body_y[MAXLEN];
int length, dx, dy, score, seed;

// A character on the screen and in the board.
void put(int x, int y, int c) {
    board[y * WIDTH + x] = c;
    gotoxy(x, y);
    putchar(c);
}

int at(int x, int y) {
    return board[y * WIDTH + x];
}

// A 16-bit linear congruential generator; n must be below 128.
int random(int n) {
    seed = seed * 109 + 89;
    return ((seed >> 8) & 127) % n;
}

// The program's own tiles, one byte a row, leftmost pixel in the top bit; they live in ROM.
// Each row is dark in both bit planes, so a set pixel shows the darkest grey.
const unsigned char tile_rows[] = {
    0x3C, 0x7E, 0xDB, 0xFF, 0xFF, 0xC3, 0x7E, 0x3C, // HEAD: a face
    0x00, 0x3C, 0x66, 0x5A, 0x5A, 0x66, 0x3C, 0x00, // BODY: a ring
    0x08, 0x10, 0x6C, 0xFF, 0xFF, 0xFF, 0x7E, 0x3C, // FOOD: an apple with its stalk
    0xFF, 0x10, 0x10, 0xFF, 0x01, 0x01, 0xFF, 0x10, // WALL: bricks
};

// Video RAM is free to write while the display is off, which is safe to do in the blank.
void make_tiles() {
    int lcdc = LCDC;
    int address = TILE_DATA + 16 * HEAD;
    wait_vbl();
    LCDC = lcdc & ~LCDC_ON;
    for (int i = 0; i < sizeof(tile_rows); i++) {
        memory[address++] = tile_rows[i];
        memory[address++] = tile_rows[i];
    }
    LCDC = lcdc;
}

void place_food() {
    int x, y;
    do {
        x = 1 + random(WIDTH - 2);
        y = 2 + random(HEIGHT - 3);
    } while (at(x, y) != ' ');
    put(x, y, FOOD);
}

void draw_field() {
    int x, y;
    cls();
    memset(board, ' ', sizeof(board));
    for (x = 0; x < WIDTH; x++) {
        put(x, 1, WALL);
        put(x, HEIGHT - 1, WALL);
    }
    for (y = 2; y < HEIGHT - 1; y++) {
        put(0, y, WALL);
        put(WIDTH - 1, y, WALL);
    }
}

void show_score() {
    gotoxy(0, 0);
    printf("SNAKE     score %d", score);
}

// Turns by the pad; the snake never reverses onto itself.
void steer() {
    int keys = joypad();
    if ((keys & PAD_LEFT) && dx == 0) {
        dx = -1;
        dy = 0;
    } else if ((keys & PAD_RIGHT) && dx == 0) {
        dx = 1;
        dy = 0;
    } else if ((keys & PAD_UP) && dy == 0) {
        dx = 0;
        dy = -1;
    } else if ((keys & PAD_DOWN) && dy == 0) {
        dx = 0;
        dy = 1;
    }
}

// One step; gives 0 when the snake crashed.
int step() {
    int x = body_x[0] + dx;
    int y = body_y[0] + dy;
    int ate = at(x, y) == FOOD;
    if (!ate && at(x, y) != ' ')
        return 0;
    if (ate) {
        score++;
        if (length < MAXLEN)
            length++;
    } else {
        put(body_x[length - 1], body_y[length - 1], ' ');
    }
    for (int i = length - 1; i > 0; i--) {
        body_x[i] = body_x[i - 1];
        body_y[i] = body_y[i - 1];
    }
    put(body_x[0], body_y[0], BODY);
    body_x[0] = x;
    body_y[0] = y;
    put(x, y, HEAD);
    if (ate) {
        show_score();
        place_food();
    }
    return 1;
}

// The title waits for START; the frames it waited seed the generator.
void title() {
    cls();
    gotoxy(6, 6);
    puts("SNAKE");
    gotoxy(2, 9);
    puts("eat the apples");
    gotoxy(3, 12);
    puts("press START");
    seed = 0;
    while (!(joypad() & PAD_START)) {
        seed++;
        wait_vbl();
    }
}

int main() {
    make_tiles();
    title();
    draw_field();
    score = 0;
    length = 3;
    dx = 1;
    dy = 0;
    for (int i = 0; i < length; i++) {
        body_x[i] = 8 - i;
        body_y[i] = 9;
        put(body_x[i], body_y[i], i ? BODY : HEAD);
    }
    show_score();
    place_food();
    while (1) {
        for (int t = 0; t < 8; t++) {
            steer();
            wait_vbl();
        }
        if (!step())
            break;
    }
    gotoxy(5, 8);
    puts("GAME  OVER");
    delay(1000);
    return score;
}
