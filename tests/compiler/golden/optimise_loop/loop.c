/* Counting loops over global arrays, one of them calling another function on each pass. */
char buffer[64];

int sum()
{
    int i, total;
    total = 0;
    for (i = 0; i < 64; i++) {
        buffer[i] = 1;
        total = total + buffer[i];
    }
    /* 64 elements of 1 add up to 64, which the mask leaves as it is. */
    return total & 255;
}

void count_down(int n)
{
    while (n > 0)
        n--;
}

int ticks(int frames)
{
    int frame, seen;
    seen = 0;
    for (frame = 0; frame < 1024; frame++)
        if (sum() > frames)
            seen++;
    return seen;
}

int lowest()
{
    /* ~7 is -8, so the result is -308. */
    return -300 + ~7;
}

int table[8];

void shift_down()
{
    int i;
    /* Stops before 7 because i + 1 must stay below 8; the last entry keeps its value. */
    for (i = 0; i < 7; i++)
        table[i] = table[i + 1];
}

struct obj {
    int x, y;
    char dx, dy;
};
struct obj objs[8];

void move()
{
    int i;
    for (i = 0; i < 8; i++) {
        objs[i].x += objs[i].dx;
        if (objs[i].x > 150)
            objs[i].dx = -objs[i].dx;
    }
}
