/* 16-byte tiles copied by their index from a tile set into a buffer laid out as video memory
   is, as a game loads a level's tiles: 48 tiles a round, 48 rounds, each from another place in
   the list of indexes; main gives the sum of one byte after each round. */
#define TILE_BYTES 16
#define TILES 32
#define LOADED 48

unsigned char tileset[TILES][TILE_BYTES];
unsigned char order[64];
unsigned char vram[LOADED * TILE_BYTES];

void make_tiles(void)
{
    unsigned char t, i, v = 0, index = 3;
    for (t = 0; t < TILES; t++)
        for (i = 0; i < TILE_BYTES; i++) {
            v += 7;
            tileset[t][i] = v ^ t;
        }
    for (i = 0; i < 64; i++) {
        order[i] = index & (TILES - 1);
        index += 5;
    }
}

void copy_tile(unsigned char *to, const unsigned char *from)
{
    unsigned char n;
    for (n = 0; n < TILE_BYTES; n++)
        *to++ = *from++;
}

void load_tiles(const unsigned char *index, unsigned char count)
{
    unsigned char *to = vram;
    while (count != 0) {
        copy_tile(to, tileset[*index]);
        index++;
        to += TILE_BYTES;
        count--;
    }
}

int main(void)
{
    unsigned char round;
    unsigned sum = 0;
    display_off();
    make_tiles();
    for (round = 0; round < 48; round++) {
        load_tiles(order + (round & 15), LOADED);
        sum += vram[round * TILE_BYTES + (round & 15)];
    }
    return sum;
}
