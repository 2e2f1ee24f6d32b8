/* Loops that index arrays in the shapes games write them: an index used only as a[i], one
   used after its loop too, strides of rows, arrays of structures, tiles copied by their
   index, nested loops, and the traps of a walked pointer: an index that wraps, one changed
   in the body, a base that moves, a step of two, a loop left in its middle. main gives the
   number of the first check that failed, or 0. */
#define MAP_W 24
#define VIEW_W 10
#define VIEW_H 6
#define SCREEN_W 32

unsigned char map[MAP_W * 12];
unsigned char screen[VIEW_H * SCREEN_W];
unsigned char tiles[8][16];
unsigned char vram[6 * 16];
unsigned char order[6] = {5, 0, 7, 2, 2, 1};
int words[40];
unsigned char bytes[300];

struct actor {
    unsigned char x, y;
    signed char dx;
    unsigned char kind, hp;
};
struct actor actors[7];

int checks, failed;
unsigned char **where;

void check(int cond)
{
    checks++;
    if (!cond && !failed)
        failed = checks;
}

void fill_bytes(unsigned char *to, unsigned char n, unsigned char v)
{
    unsigned char i;
    for (i = 0; i < n; i++)
        to[i] = v;
}

unsigned sum_bytes(const unsigned char *from, int n)
{
    unsigned s = 0;
    int i;
    for (i = 0; i < n; i++)
        s += from[i];
    return s;
}

void clear_run(unsigned char *to, unsigned n, unsigned char v)
{
    while (n != 0) {
        *to = v;
        to++;
        n--;
    }
}

unsigned char *copy_run(unsigned char *to, const unsigned char *from, unsigned char n)
{
    while (n != 0) {
        *to = *from;
        to++;
        from++;
        n--;
    }
    return to;
}

/* The inner walk's pointer goes on in the outer loop. */
void rows(unsigned char *to)
{
    unsigned char r, c;
    for (r = 0; r < 3; r++) {
        for (c = 0; c < 4; c++) {
            *to = r * 10 + c;
            to++;
        }
        to += 2;
    }
}

void make_map(void)
{
    unsigned char x, y;
    for (y = 0; y < 12; y++)
        for (x = 0; x < MAP_W; x++)
            map[y * MAP_W + x] = x + 3 * y;
}

void draw_view(unsigned char left, unsigned char top)
{
    unsigned char row, col;
    for (row = 0; row < VIEW_H; row++)
        for (col = 0; col < VIEW_W; col++)
            screen[row * SCREEN_W + col] = map[(top + row) * MAP_W + left + col];
}

void make_tiles(void)
{
    unsigned char t, i;
    for (t = 0; t < 8; t++)
        for (i = 0; i < 16; i++)
            tiles[t][i] = t * 16 + i;
}

void load_tiles(void)
{
    unsigned char n, i;
    for (n = 0; n < 6; n++)
        for (i = 0; i < 16; i++)
            vram[n * 16 + i] = tiles[order[n]][i];
}

void move_actors(void)
{
    unsigned char i;
    for (i = 0; i < 7; i++) {
        actors[i].x += actors[i].dx;
        if (actors[i].x > 150)
            actors[i].dx = -actors[i].dx;
    }
}

int main(void)
{
    unsigned char i, last;
    int k, s;
    unsigned u;

    /* p[i] through a pointer parameter, a byte index and a word one. */
    fill_bytes(bytes, 200, 3);
    fill_bytes(bytes + 200, 100, 1);
    check(sum_bytes(bytes, 300) == 700);
    check(bytes[199] == 3 && bytes[200] == 1 && bytes[299] == 1);

    /* for (i = 0; i < n; i++) a[i] = v over words, then read back by pointer. */
    for (k = 0; k < 40; k++)
        words[k] = 1000 - 7 * k;
    s = 0;
    for (k = 39; k >= 0; k--)
        s += words[k];
    check(s == 40 * 1000 - 7 * (39 * 40 / 2));
    check(k == -1);

    /* The index read after its loop, and its last value used in the body. */
    last = 0;
    for (i = 0; i < 25; i++)
        last = bytes[i] + i;
    check(i == 25 && last == 3 + 24);

    /* A loop left in its middle: the index where it stopped. */
    bytes[77] = 9;
    for (i = 0; i < 200; i++)
        if (bytes[i] == 9)
            break;
    check(i == 77);

    /* A byte index that wraps: 250 to 255, then 0 to 3. */
    for (i = 0; i < 10; i++)
        bytes[i] = 0;
    u = 0;
    for (i = 250; i != 4; i++) {
        bytes[i] += 1;
        u++;
    }
    check(u == 10 && bytes[0] == 1 && bytes[3] == 1 && bytes[4] == 0 && bytes[250] == 2);

    /* An index changed in the body as well as by the loop, and a step of two. */
    u = 0;
    for (i = 0; i < 40; i++) {
        if (i == 10)
            i = 30;
        u += bytes[100 + i];
    }
    check(u == 10 * 3 + 10 * 3);
    u = 0;
    for (k = 0; k < 40; k += 2)
        u += words[k];
    check(u == 20 * 1000 - 7 * (2 * (19 * 20 / 2)));

    /* A base that moves in the body: each round indexes the next row. */
    {
        unsigned char *row = bytes;
        u = 0;
        for (i = 0; i < 5; i++) {
            row[i] = i;
            row += 10;
        }
        for (i = 0; i < 5; i++)
            u += bytes[i * 11];
        check(u == 0 + 1 + 2 + 3 + 4);
    }

    /* A pointer walked through bytes, and one that a write through another pointer moves
       in every round. */
    {
        unsigned char *p = bytes, *q = bytes + 20;
        for (i = 0; i < 8; i++) {
            *p = i + 50;
            p++;
        }
        check(p == bytes + 8 && bytes[0] == 50 && bytes[7] == 57 && bytes[8] == 0);
        where = &q;
        for (i = 0; i < 4; i++) {
            *q = i + 60;
            *where = bytes + 26;
            q++;
        }
        check(q == bytes + 27 && bytes[20] == 60 && bytes[21] == 3 && bytes[27] == 63);
    }

    /* Walks stepped as statements: the pointer not read after its loop, returned after it,
       and going on in an outer loop. */
    clear_run(bytes + 210, 30, 9);
    check(bytes[209] == 1 && bytes[210] == 9 && bytes[239] == 9 && bytes[240] == 1);
    check(copy_run(bytes + 250, bytes + 208, 5) == bytes + 255);
    check(bytes[250] == 1 && bytes[251] == 1 && bytes[252] == 9 && bytes[254] == 9 &&
          bytes[255] == 2);
    rows(bytes + 260);
    check(bytes[260] == 0 && bytes[263] == 3 && bytes[264] == 1 && bytes[266] == 10 &&
          bytes[269] == 13 && bytes[272] == 20 && bytes[275] == 23 && bytes[276] == 1);

    /* Rows with strides: a window of a map copied into a screen buffer. */
    make_map();
    draw_view(5, 3);
    check(screen[0] == 5 + 9);
    check(screen[SCREEN_W + 1] == 6 + 12);
    check(screen[5 * SCREEN_W + 9] == 14 + 24);
    check(screen[10] == 0 && screen[SCREEN_W - 1] == 0);

    /* Tiles copied by their index. */
    make_tiles();
    load_tiles();
    check(vram[0] == 5 * 16 && vram[15] == 5 * 16 + 15);
    check(vram[16 + 3] == 3 && vram[2 * 16 + 7] == 7 * 16 + 7);
    check(vram[5 * 16 + 15] == 16 + 15);

    /* An array of structures stepped by its index. */
    for (i = 0; i < 7; i++) {
        actors[i].x = 140 + i;
        actors[i].dx = (i & 1) ? 3 : -2;
        actors[i].hp = i;
    }
    for (k = 0; k < 4; k++)
        move_actors();
    check(actors[0].x == 132 && actors[0].dx == -2);
    check(actors[5].x == 145 + 3 + 3 - 3 - 3 && actors[5].dx == -3);
    check(actors[6].hp == 6 && actors[3].kind == 0);
    return failed;
}
