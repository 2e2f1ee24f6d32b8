// png2tiles's command line.
#pragma once

#include "messages.h"

#include <optional>
#include <string>
#include <vector>

namespace png2tiles {

struct Options {
    std::string image;
    std::string output;         // empty: the image's name with .c or .s
    std::string header;         // empty: no header
    std::string name;           // empty: made from the image's name
    bool assembly = false;      // -a, or an output named .s or .asm
    bool tall = false;          // 8x16 sprite order
    bool with_map = true;       // without a map, repeated tiles are kept
    bool colour = false;        // -c: palettes for the colour GameBoy, one for each cell
    bool packed = false;        // -z: the tiles, the map and the attributes in the packed form
    unsigned first_tile = 0;    // the tile number of the first tile
    unsigned first_palette = 0; // -p: the palette number of the first palette (with -c)
    bool palette_given = false;
};

// Reads args (without the program's name); gives the failure when they do not make a run.
std::optional<Failure> parse_options(const std::vector<std::string>& args, Options& options);

} // namespace png2tiles
