// PNG images made in memory with libpng, for the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PngImage {
    unsigned width = 0;
    unsigned height = 0;
    int colour_type = 0; // PNG_COLOR_TYPE_...
    int bit_depth = 8;
    bool interlaced = false;
    std::vector<std::uint16_t> samples; // each pixel's channels, row after row, at the bit depth
    std::vector<std::uint8_t> palette;  // red, green, blue of each entry, for an indexed image
    std::vector<std::uint8_t> palette_alpha; // tRNS of an indexed image
};

PngImage blank_image(unsigned width, unsigned height, int colour_type, int bit_depth);
std::vector<std::uint8_t> encode_png(const PngImage& image);
void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Reads an 8-bit RGB or RGBA PNG file (a screenshot) as 0xRRGGBB values; empty when it fails.
std::vector<std::uint32_t> read_rgb_png(const std::string& path, unsigned& width, unsigned& height);
