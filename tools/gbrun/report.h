// What gbrun prints about a finished run: the text screen, memory dumps and the registers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace gbrun {

struct Registers;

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

// The number of the tile a map entry shows, counted from 8000 (0-383): with LCDC bit 4 clear,
// entries 00-7F are tiles 100-17F (from 9000) and 80-FF are tiles 80-FF.
int tile_number(std::uint8_t entry, bool tiles_from_8000);

// One line: "AF=01B0 BC=0013 DE=00D8 HL=014D SP=DFFE flags=Z-HC IME=1 PC=" and pc_place, then
// " halted" when the processor is halted.
std::string registers_text(const Registers& registers, const std::string& pc_place);

} // namespace gbrun
