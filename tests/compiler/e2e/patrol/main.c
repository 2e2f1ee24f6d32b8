/* Enemies patrolling a 20x18 room of tiles, in the shape of a game: walls and edges turn them,
 * the player's box is tested against each. The hits, as the host's C computes them. */
void display_off(void);
#define W 20
#define H 18
unsigned char room[W * H];
struct enemy { unsigned char x, y; signed char dx, dy; unsigned char hp, kind; };
struct enemy foes[12];
unsigned char px = 80, py = 72;
int hits;

void build(void)
{
    int i;
    for (i = 0; i < W * H; i++) room[i] = 0;
    for (i = 0; i < W; i++) { room[i] = 1; room[(H - 1) * W + i] = 1; }
    for (i = 0; i < H; i++) { room[i * W] = 1; room[i * W + W - 1] = 1; }
    for (i = 0; i < 12; i++) {
        foes[i].x = 16 + i * 11; foes[i].y = 20 + i * 9;
        foes[i].dx = (i & 1) ? 1 : -1; foes[i].dy = (i & 2) ? 2 : -1;
        foes[i].hp = 3; foes[i].kind = i & 3;
    }
}

void step(void)
{
    unsigned char i, tx, ty;
    struct enemy *e = foes;
    for (i = 0; i < 12; i++, e++) {
        if (e->hp == 0) continue;
        e->x += e->dx;
        e->y += e->dy;
        tx = e->x >> 3;
        ty = e->y >> 3;
        if (tx >= W || ty >= H || room[ty * W + tx] != 0) {
            e->dx = -e->dx;
            e->dy = -e->dy;
            e->x += e->dx;
            e->y += e->dy;
        }
        if (e->x < 8 || e->x > 150) e->dx = -e->dx;
        if (e->y < 8 || e->y > 134) e->dy = -e->dy;
        if (e->x + 8 > px && e->x < px + 8 && e->y + 8 > py && e->y < py + 8) {
            hits++;
            if (--e->hp == 0) e->kind = 0;
        }
    }
}

int main(void)
{
    int frame;
    display_off();
    build();
    for (frame = 0; frame < 200; frame++) {
        step();
        px++;
        if (px > 150) px = 10;
    }
    return hits;
}
