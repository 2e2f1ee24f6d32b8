/* Pointers walked a byte at a time, as a game's text and tile code walks them: a message put
   into a row of tiles, a row shifted left over itself as the screen scrolls, a row filled from
   its end down, a count of tiles up to a mark, and a walk whose pointer a function is handed
   after it. main gives the number of the first check that failed, or 0. */
unsigned char row[32];
unsigned char hud[20];
int checks, failed;

void check(int cond)
{
    checks++;
    if (!cond && !failed)
        failed = checks;
}

/* Each letter made a tile: 'A' is tile 1. */
void put_text(unsigned char *to, const char *text)
{
    while (*text != 0) {
        *to = *text - 'A' + 1;
        to++;
        text++;
    }
}

/* The row moved one cell left, the new cell put at its end. */
void shift_left(unsigned char *cells, unsigned char count, unsigned char fresh)
{
    unsigned char *from = cells + 1;
    count--;
    while (count != 0) {
        *cells = *from;
        cells++;
        from++;
        count--;
    }
    *cells = fresh;
}

void fill_down(unsigned char *last, unsigned char n, unsigned char v)
{
    while (n != 0) {
        *last = v;
        last--;
        v++;
        n--;
    }
}

unsigned char count_to(const unsigned char *cell, unsigned char mark)
{
    unsigned char n = 0;
    while (*cell != mark) {
        n++;
        cell++;
    }
    return n;
}

unsigned char sum_from(const unsigned char *p, unsigned char n)
{
    unsigned char s = 0;
    while (n != 0) {
        s += *p;
        p++;
        n--;
    }
    return s;
}

int main(void)
{
    unsigned char i, *end;
    put_text(hud, "SCORE");
    check(hud[0] == 19 && hud[1] == 3 && hud[4] == 5 && hud[5] == 0);
    for (i = 0; i < 32; i++)
        row[i] = i;
    shift_left(row, 32, 99);
    check(row[0] == 1 && row[15] == 16 && row[30] == 31 && row[31] == 99);
    shift_left(row, 32, 98);
    check(row[0] == 2 && row[29] == 31 && row[30] == 99 && row[31] == 98);
    fill_down(row + 9, 4, 50);
    check(row[9] == 50 && row[8] == 51 && row[6] == 53 && row[5] == 7 && row[10] == 12);
    check(count_to(row, 99) == 30);
    check(count_to(hud, 0) == 5);
    /* A walk whose pointer is read after the loop. */
    end = row;
    for (i = 0; i < 10; i++) {
        *end = 200 + i;
        end++;
    }
    check(end == row + 10 && row[9] == 209 && row[10] == 12);
    check(sum_from(end - 3, 3) == 207 + 208 + 209 - 256 * 2);
    return failed;
}
