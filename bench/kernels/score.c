/* A score of six decimal digits, one a byte as games keep it for drawing, raised by points at
   a digit's place with the carries, and drawn as tile numbers with its leading zeros blank,
   once a frame for 1000 frames; main gives one tile after each frame and the first at the
   end. */
#define DIGITS 6
#define TILE_0 0x10
#define TILE_BLANK 0

unsigned char score[DIGITS];
unsigned char hud[DIGITS];

void add_score(unsigned char place, unsigned char amount)
{
    unsigned char *digit = &score[DIGITS - 1 - place];
    *digit += amount;
    while (*digit > 9) {
        *digit -= 10;
        if (digit == score)
            break;
        digit--;
        (*digit)++;
    }
}

void draw_score(void)
{
    unsigned char i, leading = 1;
    for (i = 0; i < DIGITS; i++) {
        if (score[i] != 0 || i == DIGITS - 1)
            leading = 0;
        hud[i] = leading ? TILE_BLANK : TILE_0 + score[i];
    }
}

int main(void)
{
    unsigned frame;
    unsigned sum = 0;
    display_off();
    for (frame = 0; frame < 1000; frame++) {
        add_score(1, (frame & 7) + 1);
        if ((frame & 3) == 0)
            add_score(2, 5);
        draw_score();
        sum += hud[3];
    }
    return sum + hud[0];
}
