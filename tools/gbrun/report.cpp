/*
 * Builds the text of gbrun's reports from a finished run's memory and registers. For the screen,
 * the display registers are read once into a Layout, then each cell finds its map entry, turns it
 * into a tile number and that into a character. Memory is reached only through the MemoryReader
 * passed in, so the caller decides which bank a dump sees. The functions return strings and keep
 * no state between calls.
 */
#include "report.h"

#include "emulator.h"
#include "video_registers.h"

#include <array>
#include <cstdio>

namespace gbrun {

namespace {

using namespace video;

constexpr int kTile = kTileSide;
constexpr int kFirstCharacter = 0x20;
constexpr int kLastCharacter = 0x7E;

// What LCDC and the scroll and window registers make of the screen.
struct Layout {
    // The defaults are themselves a result: layout_of returns them untouched while the display is
    // off, so changing one changes what is printed then.
    bool background_on = true;
    std::uint16_t background_map = kScreenMap;
    bool tiles_from_8000 = true;
    int scroll_x = 0;
    int scroll_y = 0;
    bool window_on = false;
    std::uint16_t window_map = kScreenMap;
    int window_x = 0; // the window's top-left pixel on the screen
    int window_y = 0;
};

Layout layout_of(const MemoryReader& read) {
    const std::uint8_t lcdc = read(kLcdc);
    Layout layout;
    if ((lcdc & kDisplayOn) == 0) return layout;
    layout.background_on = (lcdc & kBackgroundOn) != 0;
    layout.background_map = (lcdc & kBackgroundMapOther) != 0 ? kOtherMap : kScreenMap;
    layout.tiles_from_8000 = (lcdc & kTilesFrom8000) != 0;
    layout.scroll_x = read(kScx);
    layout.scroll_y = read(kScy);
    layout.window_on = (lcdc & kWindowOn) != 0;
    layout.window_map = (lcdc & kWindowMapOther) != 0 ? kOtherMap : kScreenMap;
    // Can be negative when WX is below the offset; the window then begins left of the screen.
    layout.window_x = read(kWx) - kWindowXOffset;
    layout.window_y = read(kWy);
    return layout;
}

// Expects the number counted from 8000, not the raw map entry: entry 41 is 'A' only when it stands
// for tile 41, and tile 141 gives kNotACharacter.
char character_of(int tile) {
    return tile >= kFirstCharacter && tile <= kLastCharacter ? static_cast<char>(tile)
                                                             : kNotACharacter;
}

char cell(const MemoryReader& read, const Layout& layout, int row, int column) {
    if (!layout.background_on) return ' ';
    const int x = kTile * column;
    const int y = kTile * row;
    std::uint16_t map = layout.background_map;
    // Scrolling is in pixels, so the sum is divided before it wraps. With tiles of 8 pixels,
    // column 19 and SCX 255 give (152 + 255) / 8 = 50, which wraps to map column 18.
    int map_x = (x + layout.scroll_x) / kTile % kMapWidth;
    int map_y = (y + layout.scroll_y) / kTile % kMapWidth;
    // Judged by the cell's top-left pixel: a window that begins at pixel 3 shows from column 1 on,
    // where (8 - 3) / 8 gives its map column 0. The window ignores the scroll registers.
    if (layout.window_on && x >= layout.window_x && y >= layout.window_y) {
        map = layout.window_map;
        map_x = (x - layout.window_x) / kTile;
        map_y = (y - layout.window_y) / kTile;
    }
    const std::uint8_t entry = read(static_cast<std::uint16_t>(map + kMapWidth * map_y + map_x));
    return character_of(tile_number(entry, layout.tiles_from_8000));
}

} // namespace

int tile_number(std::uint8_t entry, bool tiles_from_8000) {
    if (tiles_from_8000) return entry;
    // Entry 05 becomes tile 105, whose data is at 8000 + 16 * 105 = 9050 in hexadecimal.
    return entry < 0x80 ? 0x100 + entry : entry;
}

std::string screen_text(const MemoryReader& read) {
    const Layout layout = layout_of(read);
    std::string text;
    for (int row = 0; row < kTextRows; ++row) {
        std::string line;
        for (int column = 0; column < kTextColumns; ++column) {
            line.push_back(cell(read, layout, row, column));
        }
        // In a blank line nothing is found and npos + 1 wraps to 0, so the whole line is erased
        // and only its newline remains.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line;
        text += '\n';
    }
    return text;
}

// Lines count from address and are not aligned: 20 bytes from C005 give lines C005 and C015. A
// length of 0 gives an empty string without a newline.
std::string memory_dump(const MemoryReader& read, std::uint16_t address, std::uint32_t length) {
    constexpr std::uint32_t kPerLine = 16;
    std::string dump;
    std::array<char, 8> field{};
    for (std::uint32_t offset = 0; offset < length; ++offset) {
        std::uint32_t at = address + offset;
        // at is wider than an address, so a dump that would pass FFFF ends there instead of going
        // on at 0000.
        if (at > 0xFFFF) break;
        if (offset % kPerLine == 0) {
            if (offset != 0) dump += '\n';
            std::snprintf(field.data(), field.size(), "%04X:", static_cast<unsigned>(at));
            dump += field.data();
        }
        std::snprintf(field.data(), field.size(), " %02x",
                      static_cast<unsigned>(read(static_cast<std::uint16_t>(at))));
        dump += field.data();
    }
    if (!dump.empty()) dump += '\n';
    return dump;
}

std::string registers_text(const Registers& registers, const std::string& pc_place) {
    // The flags are the high four bits of F, the low byte of AF: B0 has bits 7, 5 and 4 set and
    // prints as "Z-HC".
    const unsigned f = registers.af & 0xFF;
    std::array<char, 96> line{};
    std::snprintf(line.data(), line.size(),
                  "AF=%04X BC=%04X DE=%04X HL=%04X SP=%04X flags=%c%c%c%c IME=%d PC=",
                  static_cast<unsigned>(registers.af), static_cast<unsigned>(registers.bc),
                  static_cast<unsigned>(registers.de), static_cast<unsigned>(registers.hl),
                  static_cast<unsigned>(registers.sp), f & 0x80 ? 'Z' : '-', f & 0x40 ? 'N' : '-',
                  f & 0x20 ? 'H' : '-', f & 0x10 ? 'C' : '-', registers.interrupts_enabled ? 1 : 0);
    // The place is appended outside the fixed buffer, so a long symbol name in it is not cut off.
    return line.data() + pc_place + (registers.halted ? " halted\n" : "\n");
}

} // namespace gbrun
