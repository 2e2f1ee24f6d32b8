// The sources png2tiles writes: C, assembly, and a C header for the assembly's arrays.
#pragma once

#include "colour_cells.h"
#include "tiles.h"

#include <string>
#include <string_view>

namespace png2tiles {

struct Description {
    std::string name;  // a C identifier: the arrays are name_tiles and name_map
    std::string image; // the image's file name, as the first line shows it
    unsigned width = 0;
    unsigned height = 0;
    bool tall = false;
    bool with_map = true;
    unsigned first_tile = 0;
    bool packed = false; // the byte arrays in the packed form of pack.h, for unpack()
};

// A colour image's palettes and the palette of each cell (the attribute map).
struct ColourTables {
    std::vector<Palette> palettes; // palette first_palette, then the next ones
    std::vector<std::uint8_t> attrs;
    unsigned first_palette = 0;
};

// Each writes a colour image's name_attrs and name_palettes too when colours are given.

// const arrays with initialisers, and #defines of the counts.
std::string c_source(const Tiles& tiles, const Description& description,
                     const ColourTables* colours = nullptr);

// .globl labels and .db lines in _DATA, which C reaches as extern arrays.
std::string assembly_source(const Tiles& tiles, const Description& description,
                            const ColourTables* colours = nullptr);

// The #defines of the counts and extern declarations that today's compiler takes.
std::string c_header(const Tiles& tiles, const Description& description,
                     const ColourTables* colours = nullptr);

// Whether a file that begins with these bytes was written by png2tiles.
bool made_by_png2tiles(std::string_view start);

// The longest start made_by_png2tiles needs to see.
inline constexpr std::size_t kMarkLength = 32;

} // namespace png2tiles
