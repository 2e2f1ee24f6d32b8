/* The column of a wide map that comes into view as a game scrolls sideways, copied into the
   32x32 background map: 18 cells down the map's stride of 128 into a column of the background,
   whose rows wrap at 32, the view also drifting down; all 128 columns, 4 times over. main gives
   one cell after each column and the sum of the background at the end. */
#define MAP_W 128
#define MAP_H 18
#define BG_W 32
#define BG_H 32

unsigned char map[MAP_H][MAP_W];
unsigned char bg[BG_H * BG_W];

void make_map(void)
{
    unsigned char x, y;
    for (y = 0; y < MAP_H; y++)
        for (x = 0; x < MAP_W; x++)
            map[y][x] = x + (y << 3);
}

void copy_column(unsigned char map_x, unsigned char bg_top)
{
    const unsigned char *from = &map[0][map_x];
    unsigned char bg_x = map_x & (BG_W - 1);
    unsigned char row = bg_top, y;
    for (y = 0; y < MAP_H; y++) {
        bg[(row & (BG_H - 1)) * BG_W + bg_x] = *from;
        from += MAP_W;
        row++;
    }
}

int main(void)
{
    unsigned char pass, x;
    unsigned sum = 0, i;
    display_off();
    make_map();
    for (pass = 0; pass < 4; pass++)
        for (x = 0; x < MAP_W; x++) {
            copy_column(x, (x >> 2) + pass);
            sum += bg[(x & 31) * BG_W + (x & 31)];
        }
    for (i = 0; i < BG_H * BG_W; i++)
        sum += bg[i];
    return sum;
}
