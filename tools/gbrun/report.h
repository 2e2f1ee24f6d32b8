// What gbrun prints about a finished run: the text screen and memory dumps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace gbrun {

using MemoryReader = std::function<std::uint8_t(std::uint16_t)>;

inline constexpr std::uint16_t kScreenMap = 0x9800;
inline constexpr int kTextRows = 18;
inline constexpr int kTextColumns = 20;
inline constexpr int kMapWidth = 32;

// The character shown for a tile that is none of the font's.
inline constexpr char kNotACharacter = '?';

// The 18 rows of 20 tiles the screen shows, one line each, trailing blanks removed: the
// background map that LCDC selects, scrolled by SCX and SCY (each cell shows the tile under
// its top-left pixel, the map wrapping at 32 tiles), with the window over it where it is on.
// A tile number that LCDC's addressing takes to one of the font's tiles (8000 + 16 * code, codes
// 20-7E) shows as its character, any other as kNotACharacter. With the display off, nothing
// is seen: the text console's layout is shown, the map at 9800 from its top-left corner and
// the tiles at 8000. With the background off (LCDC bit 0), the screen is blank.
std::string screen_text(const MemoryReader& read);

// Lines "XXXX: xx xx ...", 16 bytes a line, from address for length bytes.
std::string memory_dump(const MemoryReader& read, std::uint16_t address, std::uint32_t length);

} // namespace gbrun
