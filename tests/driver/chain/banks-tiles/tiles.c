#pragma bank 3
/* Two tiles: one of stripes, one of its bytes counted up. */
const unsigned char tiles[32] = {0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF,
                                 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF,
                                 1,    2,    3,    4,    5,    6,    7,    8,
                                 9,    10,   11,   12,   13,   14,   15,   16};
