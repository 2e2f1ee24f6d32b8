#include <gb.h>

/* A sprite, and nothing printed: no font, and every tile free for the game. */
const unsigned char block[16] = {0xFF, 0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81,
                                 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF, 0xFF};

int main(void)
{
    set_tiles(0, 1, block);
    sprite_tile(0, 0);
    sprite_move(0, 40, 40);
    sprites_on();
    wait_vbl();
    return 7;
}
