/* Made by png2tiles from tiny.png: 16 x 16 pixels in tiles of 8x8. */
#ifndef TINY_TILES_H
#define TINY_TILES_H
#define TINY_TILE_COUNT 3
#define TINY_FIRST_TILE 0
#define TINY_MAP_WIDTH 2
#define TINY_MAP_HEIGHT 2
extern const unsigned char tiny_tiles[];
extern const unsigned char tiny_map[];
#endif
