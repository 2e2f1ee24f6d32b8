/* Made by png2tiles from sea.png: 24 x 16 pixels in tiles of 8x8 and 2 palettes. */
#define SEA_TILE_COUNT 3
#define SEA_FIRST_TILE 0
#define SEA_MAP_WIDTH 3
#define SEA_MAP_HEIGHT 2
#define SEA_PALETTE_COUNT 2
#define SEA_FIRST_PALETTE 0

/* Packed (README, "Packed data"): unpack() gives what the next line says. */
/* 16 bytes a tile: for each row the low bit-plane byte, then the high one. */
const unsigned char sea_tiles[30] = {
    0x30, 0x00, 0x08, 0x55, 0x33, 0xAA, 0x66, 0x55, 0xCC, 0xAA, 0x99, 0xC6, 0x07, 0x08, 0xAA, 0xCC,
    0x55, 0x99, 0xAA, 0x33, 0x55, 0x66, 0xC6, 0x07, 0x02, 0xFF, 0x0F, 0xCC, 0x01, 0x00,
};

/* Packed (README, "Packed data"): unpack() gives what the next line says. */
/* One tile number a cell of 8x8, row after row. */
const unsigned char sea_map[10] = {
    0x06, 0x00, 0x04, 0x00, 0x00, 0x01, 0x02, 0x80, 0x00, 0x00,
};

/* Packed (README, "Packed data"): unpack() gives what the next line says. */
/* The palette of each cell of 8x8, row after row: its attributes (bits 0-2). */
const unsigned char sea_attrs[10] = {
    0x06, 0x00, 0x04, 0x00, 0x01, 0x01, 0x00, 0xC0, 0x03, 0x00,
};

/* Four colours a palette, RGB(r, g, b): red in bits 0-4, green 5-9, blue 10-14. */
const unsigned sea_palettes[8] = {
    0x7BDE, 0x7A08, 0x5D00, 0x2000,
    0x5FDE, 0x237E, 0x0217, 0x010C,
};
