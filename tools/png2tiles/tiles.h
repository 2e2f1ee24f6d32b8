// Cuts a picture into GameBoy tiles and the map that shows them.
#pragma once

#include "messages.h"
#include "png_reader.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace png2tiles {

inline constexpr unsigned kTileSide = 8;
inline constexpr unsigned kTileBytes = 16;
inline constexpr unsigned kTileNumbers = 256;

struct Layout {
    bool tall = false;       // 8x16 sprite order: each column pair of cells is kept together
    bool merge = true;       // repeated tiles (pairs, in 8x16 order) stored once
    unsigned first_tile = 0; // the number of the first tile; even in 8x16 order
};

struct Tiles {
    std::vector<std::uint8_t> data; // 16 bytes a tile: each row's low bit-plane byte, then the high
    unsigned count = 0;
    unsigned columns = 0; // the map's size in cells of 8x8
    unsigned rows = 0;
    std::vector<std::uint8_t> map; // the tile number of each cell, row after row
};

// 2 bits a pixel, leftmost pixel in bit 7: the low bit of its colour number in the first byte
// of the row, the high bit in the second.
void encode_tile(const Picture& picture, unsigned cell_x, unsigned cell_y, std::uint8_t* out);

// Fails when the size is no multiple of the tile's (16 in height in 8x16 order) or when the
// tiles need more numbers than there are from the first tile up to 255.
std::variant<Tiles, Failure> make_tiles(const Picture& picture, const Layout& layout);

} // namespace png2tiles
