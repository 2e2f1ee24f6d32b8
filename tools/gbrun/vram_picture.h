// A picture of video memory, for finding graphics faults by eye.
#pragma once

#include "report.h"

#include <cstdint>
#include <vector>

namespace gbrun {

struct Picture {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB, row after row
};

// The 384 tiles of 8000-97FF, 16 a row in a grid, tile 0 at the top left; beside them the
// maps at 9800 and 9C00 (32 x 32 tiles each, tile numbers taken as LCDC bit 4 says), with the
// part the screen shows outlined in red on the background's map and the window's part in green
// on its map while the display is on; below, the 40 sprites of the sprite table in its order,
// flipped as their attributes say, 8x16 when LCDC bit 2 is set, each over its number. Colour
// numbers are shown as greys without the palettes (0 white to 3 black), a sprite's colour 0,
// which is transparent, in pink.
Picture vram_picture(const MemoryReader& read);

} // namespace gbrun
