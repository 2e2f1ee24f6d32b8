// Which colour number each colour of an image becomes.
#pragma once

#include <cstdint>
#include <vector>

namespace png2tiles {

// A colour as 16-bit samples (8-bit ones scaled up, 0xFF being 0xFFFF).
struct Colour {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    bool operator==(const Colour&) const = default;
};

inline constexpr unsigned kColourCount = 4;

// Lightness from 0 (black) to 65535 (white), the luminance of the colour.
std::uint32_t lightness(Colour colour);

// The colour numbers of the distinct visible colours given (at most four, fewer with
// transparent pixels, which are colour 0): a lighter colour always gets a lower number, and of
// the numberings that keep that order the one whose greys under the default palette (0 white,
// 1 light grey, 2 dark grey, 3 black) lie nearest the colours' own lightness. So four colours
// are 0 to 3 from the lightest, and an image drawn in the GameBoy's greys keeps them.
std::vector<std::uint8_t> number_colours(const std::vector<Colour>& visible, bool transparent);

} // namespace png2tiles
