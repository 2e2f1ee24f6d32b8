/* Made by png2tiles from sea.png: 24 x 16 pixels in tiles of 8x8 and 2 palettes. */
#ifndef SEA_TILES_H
#define SEA_TILES_H
#define SEA_TILE_COUNT 3
#define SEA_FIRST_TILE 0
#define SEA_MAP_WIDTH 3
#define SEA_MAP_HEIGHT 2
#define SEA_PALETTE_COUNT 2
#define SEA_FIRST_PALETTE 0
extern const unsigned char sea_tiles[];
extern const unsigned char sea_map[];
extern const unsigned char sea_attrs[];
extern const unsigned sea_palettes[];
#endif
