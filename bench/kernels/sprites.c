/* 40 sprites in an array of structures, moved by their speeds and bounced at the edges of the
   screen, then written into the shadow of the sprite attribute table (y, x, tile and flags of
   each) as a game does once a frame, for 100 frames; main gives the sum of the shadow's
   bytes. */
struct sprite {
    unsigned char x, y;
    signed char dx, dy;
    unsigned char tile, flags;
};

#define SPRITES 40
#define FLIP_X 0x20
#define FLIP_Y 0x40

struct sprite sprites[SPRITES];
unsigned char shadow[SPRITES * 4];

void place_sprites(void)
{
    struct sprite *s = sprites;
    unsigned char i, x = 20, y = 30;
    for (i = 0; i < SPRITES; i++) {
        s->x = x;
        s->y = y;
        s->dx = (i & 1) ? 1 : -2;
        s->dy = (i & 2) ? 3 : -1;
        s->tile = i;
        s->flags = 0;
        x += 3;
        y += 2;
        s++;
    }
}

void move_sprites(void)
{
    struct sprite *s = sprites;
    unsigned char *oam = shadow;
    unsigned char i;
    for (i = 0; i < SPRITES; i++) {
        s->x += s->dx;
        if (s->x < 8 || s->x > 152) {
            s->dx = -s->dx;
            s->flags ^= FLIP_X;
        }
        s->y += s->dy;
        if (s->y < 16 || s->y > 144) {
            s->dy = -s->dy;
            s->flags ^= FLIP_Y;
        }
        *oam++ = s->y;
        *oam++ = s->x;
        *oam++ = s->tile;
        *oam++ = s->flags;
        s++;
    }
}

int main(void)
{
    unsigned char frame, i;
    unsigned sum = 0;
    display_off();
    place_sprites();
    for (frame = 0; frame < 100; frame++)
        move_sprites();
    for (i = 0; i < SPRITES * 4; i++)
        sum += shadow[i];
    return sum;
}
