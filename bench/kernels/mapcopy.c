/* A 20x18 window of a 64x32 map copied into a buffer 32 cells wide, as a game redraws the
   screen after a scroll, at 64 places of the window; main gives the sum of one cell of the
   window after each copy. */
#define MAP_W 64
#define MAP_H 32
#define VIEW_W 20
#define VIEW_H 18
#define SCREEN_W 32

unsigned char map[MAP_H * MAP_W];
unsigned char screen[VIEW_H * SCREEN_W];

void make_map(void)
{
    unsigned char x, y;
    unsigned char *cell = map;
    for (y = 0; y < MAP_H; y++)
        for (x = 0; x < MAP_W; x++)
            *cell++ = x ^ (y << 2);
}

void draw_view(unsigned char left, unsigned char top)
{
    const unsigned char *from = map + top * MAP_W + left;
    unsigned char *to = screen;
    unsigned char row, col;
    for (row = 0; row < VIEW_H; row++) {
        for (col = 0; col < VIEW_W; col++)
            to[col] = from[col];
        from += MAP_W;
        to += SCREEN_W;
    }
}

int main(void)
{
    unsigned char round;
    unsigned sum = 0;
    display_off();
    make_map();
    for (round = 0; round < 64; round++) {
        draw_view(round & 31, round >> 3);
        sum += screen[(round & 15) * SCREEN_W + (round >> 2)];
    }
    return sum;
}
