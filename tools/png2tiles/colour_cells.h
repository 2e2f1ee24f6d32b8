// A colour image for the colour GameBoy: each 8x8 cell in one of up to eight palettes of four
// colours, and each pixel its colour number in its cell's palette.
#pragma once

#include "messages.h"
#include "png_reader.h"

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace png2tiles {

inline constexpr unsigned kPaletteCount = 8;

// Four 15-bit colours (red in bits 0-4, green 5-9, blue 10-14): entry n is colour number n.
using Palette = std::array<std::uint16_t, kColourCount>;

struct ColourCells {
    Picture picture;                         // colour numbers in each cell's palette
    std::vector<Palette> palettes;           // 1 to 8
    std::vector<std::uint8_t> cell_palettes; // the palette number of each cell, row after row
};

// A colour of 16-bit samples in 5 bits a channel, rounded to the nearest.
std::uint16_t colour15(Colour colour);

// The entries no colour takes (and colour 0 of a cell with transparent pixels) hold the grey
// of their number: white, light grey, dark grey, black.
inline constexpr Palette kGreys = {0x7FFF, 0x56B5, 0x294A, 0x0000};

// Each cell's colours (transparent pixels count as one, always colour 0) must be at most four;
// the cells' sets of colours are given palettes from the largest set down, each into a palette
// that holds it already, else the one it adds fewest colours to, else a new one. Within a
// palette the colours are numbered as number_colours numbers them: a lighter colour has a
// lower number. Fails on a cell of five colours, or when eight palettes do not hold them all,
// naming the cell; a size that is no multiple of the tile's fails as make_tiles does. The
// palettes are numbered from first_palette (0-7), so at most 8 - first_palette of them. In 8x16
// order (tall) the two cells of a sprite's tile pair take one palette, as a sprite has one.
std::variant<ColourCells, Failure> colour_cells(const ColourPicture& picture,
                                                unsigned first_palette = 0, bool tall = false);

} // namespace png2tiles
