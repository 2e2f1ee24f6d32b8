// Reads a PNG image of at most four colours into the colour number of each pixel.
#pragma once

#include "messages.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <variant>
#include <vector>

namespace png2tiles {

struct Picture {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<std::uint8_t> pixels; // colour numbers 0-3, row after row
    std::uint8_t at(unsigned x, unsigned y) const {
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
};

// More pixels than 32768 tiles of 8x8 hold could never be one cartridge's tiles and map.
inline constexpr std::uint64_t kMaxPixels = 32768u * 64u;

// Any bit depth and colour type; fully transparent pixels are colour 0, partly transparent
// ones are refused. A failure names no file: the caller fills it in.
std::variant<Picture, Failure> read_png(std::FILE* file);
std::variant<Picture, Failure> read_png(std::span<const std::uint8_t> bytes);

} // namespace png2tiles
