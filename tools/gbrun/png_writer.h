// Writes a screenshot as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gbrun {

// pixels: width * height values 0xRRGGBB, row after row. False (and a message in error) when
// the file cannot be written.
bool write_png(const std::string& path, const std::vector<std::uint32_t>& pixels, unsigned width,
               unsigned height, std::string& error);

} // namespace gbrun
