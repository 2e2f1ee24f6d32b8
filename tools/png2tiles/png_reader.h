// Reads a PNG image: its colours and which one each pixel shows, and from them the colour
// number of each pixel of an image of at most four colours.
#pragma once

#include "messages.h"
#include "palette.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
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

inline constexpr std::uint32_t kTransparentPixel = 0xFFFFFFFF;

// An image as it is drawn: its distinct opaque colours, and for each pixel the index of its
// colour among them, or kTransparentPixel.
struct ColourPicture {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<Colour> colours;       // in the order they are first met, row after row
    std::vector<std::uint32_t> pixels; // row after row
    bool deep = false;                 // 16-bit samples: colours are named with 16-bit samples
    std::uint32_t at(unsigned x, unsigned y) const {
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
};

// More pixels than 32768 tiles of 8x8 hold could never be one cartridge's tiles and map.
inline constexpr std::uint64_t kMaxPixels = 32768u * 64u;

// Any bit depth and colour type; partly transparent pixels are refused, and so is an indexed
// image's pixel that names an entry past its palette. A failure names no file: the caller
// fills it in.
std::variant<ColourPicture, Failure> read_png_colours(std::FILE* file);
std::variant<ColourPicture, Failure> read_png_colours(std::span<const std::uint8_t> bytes);

// The colour numbers of a picture of at most four colours (fully transparent pixels are
// colour 0 and count as one), numbered by number_colours.
std::variant<Picture, Failure> number_picture(const ColourPicture& picture);

// read_png_colours, then number_picture.
std::variant<Picture, Failure> read_png(std::FILE* file);
std::variant<Picture, Failure> read_png(std::span<const std::uint8_t> bytes);

// A colour as the messages name it: #RRGGBB, or #RRRRGGGGBBBB for 16-bit samples.
std::string colour_text(Colour colour, bool deep);

} // namespace png2tiles
