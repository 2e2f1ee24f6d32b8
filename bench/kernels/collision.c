/* Eight bullets against ten enemies, a test of their boxes' overlap for every pair once a
   frame, for 80 frames: the bullets fly up the screen and start again at the bottom, the
   enemies walk from side to side; main gives the number of hits. */
struct box {
    unsigned char x, y, w, h;
};

struct enemy {
    struct box box;
    signed char dx;
    unsigned char hits;
};

#define BULLETS 8
#define ENEMIES 10

struct box bullets[BULLETS];
struct enemy enemies[ENEMIES];

unsigned char overlap(const struct box *a, const struct box *b)
{
    return a->x < b->x + b->w && b->x < a->x + a->w && a->y < b->y + b->h &&
           b->y < a->y + a->h;
}

void place(void)
{
    unsigned char i, x = 12, y = 140;
    struct box *b = bullets;
    struct enemy *e = enemies;
    for (i = 0; i < BULLETS; i++, b++) {
        b->x = x;
        b->y = y;
        b->w = 4;
        b->h = 8;
        x += 18;
        y -= 13;
    }
    x = 10;
    y = 20;
    for (i = 0; i < ENEMIES; i++, e++) {
        e->box.x = x;
        e->box.y = y;
        e->box.w = 16;
        e->box.h = 12;
        e->dx = (i & 1) ? 2 : -1;
        x += 14;
        y += 11;
    }
}

void move(void)
{
    unsigned char i;
    struct box *b = bullets;
    struct enemy *e = enemies;
    for (i = 0; i < BULLETS; i++, b++) {
        b->y -= 4;
        if (b->y < 8)
            b->y = 140;
    }
    for (i = 0; i < ENEMIES; i++, e++) {
        e->box.x += e->dx;
        if (e->box.x < 8 || e->box.x > 144)
            e->dx = -e->dx;
    }
}

unsigned char collide(void)
{
    unsigned char i, j, hits = 0;
    struct box *b = bullets;
    for (i = 0; i < BULLETS; i++, b++) {
        struct enemy *e = enemies;
        for (j = 0; j < ENEMIES; j++, e++)
            if (overlap(b, &e->box)) {
                e->hits++;
                hits++;
            }
    }
    return hits;
}

int main(void)
{
    unsigned char frame;
    unsigned total = 0;
    display_off();
    place();
    for (frame = 0; frame < 80; frame++) {
        move();
        total += collide();
    }
    return total + enemies[3].hits;
}
