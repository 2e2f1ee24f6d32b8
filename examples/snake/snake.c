// Snake: steer with the pad, eat the apples, do not hit the wall or yourself. Every five
// apples lead to the next of 72 mazes. The exit value is the score, and the best score is kept
// in the cartridge's battery-backed RAM (save.c), so it is still there after power-off.
// The board array mirrors the screen, so a collision is one look-up. The snake, the apples and
// the wall are tiles of the program's own, copied into video RAM at the start: the text screen
// shows the tile of each character code, so codes 1 to 4 show these.
//
// The mazes (mazes1.c to mazes4.c, made by make_mazes.py) hold 26 KB, so the whole game does
// not fit a 32 KB cartridge: the driver puts each file in a bank of its own choosing, and the
// calls between them just work.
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

#define MAZES_PER_FILE 18
#define MAZES (4 * MAZES_PER_FILE)
#define APPLES_PER_MAZE 5

// In mazes1.c to mazes4.c: each copies maze n of its file into the board.
void copy_maze1(int n, char *board);
void copy_maze2(int n, char *board);
void copy_maze3(int n, char *board);
void copy_maze4(int n, char *board);

// In save.c, in cartridge RAM: the best score, good once save_mark holds SAVE_MARK.
extern unsigned int best_score;
extern unsigned int save_mark;
#define SAVE_MARK 0x5AFE

char board[360];
char body_x[MAXLEN], body_y[MAXLEN];
int length, dx, dy, score, seed, maze;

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

void draw_maze() {
    int part = maze / MAZES_PER_FILE, n = maze % MAZES_PER_FILE;
    cls();
    if (part == 0)
        copy_maze1(n, board);
    else if (part == 1)
        copy_maze2(n, board);
    else if (part == 2)
        copy_maze3(n, board);
    else
        copy_maze4(n, board);
    for (int i = 0; i < sizeof(board); i++)
        if (board[i] == WALL) {
            gotoxy(i % WIDTH, i / WIDTH);
            putchar(WALL);
        }
}

// The best score so far; 0 on a cartridge whose RAM holds no score yet. Cartridge RAM is
// switched on only while it is read or written, so a power cut cannot spoil it.
unsigned int best() {
    unsigned int score = 0;
    ram_enable();
    if (save_mark == SAVE_MARK)
        score = best_score;
    ram_disable();
    return score;
}

void keep_best(unsigned int score) {
    if (score <= best())
        return;
    ram_enable();
    best_score = score;
    save_mark = SAVE_MARK;
    ram_disable();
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

// A maze and the snake at its start, heading right.
void start_maze() {
    draw_maze();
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
}

void next_maze() {
    maze = (maze + 1) % MAZES;
    start_maze();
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
        if (score % APPLES_PER_MAZE == 0)
            next_maze();
        else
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
    gotoxy(5, 15);
    printf("best %d", best());
    seed = 0;
    while (!(joypad() & PAD_START)) {
        seed++;
        wait_vbl();
    }
}

int main() {
    make_tiles();
    title();
    score = 0;
    maze = 0;
    start_maze();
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
    keep_best(score);
    gotoxy(5, 10);
    printf("best %d", best());
    delay(1000);
    return score;
}
