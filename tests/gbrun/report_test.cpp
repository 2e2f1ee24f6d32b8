// The screen text and dump formats over a memory filled by the test.
#include "report.h"

#include "emulator.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks the text made from a screen, a stretch of memory and the registers, with no cartridge
// running. The memory tests fill a 64 KiB array and pass it on as a reader function. screen_text
// takes the display registers from that array too, so the bytes from FF40 on decide which map
// cells appear.
struct FakeMemory {
    std::array<std::uint8_t, 0x10000> bytes{};
    // The function keeps a pointer to this object, so it must not be called after the object is
    // gone.
    gbrun::MemoryReader reader() {
        return [this](std::uint16_t a) { return bytes.at(a); };
    }
};

TEST(ScreenText, ShowsPrintableCodesAndTrimsEachRow) {
    FakeMemory m;
    // This also puts 0x20 in the registers. Bit 7 of LCDC at FF40 is then clear, so the display is
    // off and the map at 9800 is shown from its corner, whatever the scroll registers hold.
    m.bytes.fill(' ');
    const std::array<std::uint8_t, 8> row0 = {0x1F, 0x20, 0x21, 'a', 0x7E, 0x7F, 0x80, 0xFF};
    for (std::size_t i = 0; i < row0.size(); ++i) m.bytes.at(0x9800 + i) = row0.at(i);
    m.bytes.at(0x9800 + 32 * 5 + 19) = 0x00; // last column shows
    m.bytes.at(0x9800 + 32 * 5 + 20) = 'Q';  // column 20 is off the screen
    m.bytes.at(0x9800 + 32 * 18) = 'R';      // row 18 is off the screen
    EXPECT_EQ(gbrun::screen_text(m.reader()), "? !a~???\n\n\n\n\n                   ?\n"
                                              "\n\n\n\n\n\n\n\n\n\n\n\n");
}

TEST(ScreenText, AlwaysEighteenLines) {
    FakeMemory m; // all zero: every cell is '?'
    std::string text = gbrun::screen_text(m.reader());
    std::string row(20, '?');
    std::string expected;
    for (int i = 0; i < 18; ++i) expected += row + "\n";
    EXPECT_EQ(text, expected);
}

// A screen as a program that scrolls would leave it: each cell of the map at 9800 holds a
// letter naming its column ('A' + x % 26) and the map at 9C00 digits naming its row.
struct ScrolledScreen : FakeMemory {
    ScrolledScreen() {
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                bytes.at(0x9800 + 32 * y + x) = static_cast<std::uint8_t>('A' + x % 26);
                bytes.at(0x9C00 + 32 * y + x) = static_cast<std::uint8_t>('0' + y % 10);
            }
        }
    }
    void registers(std::uint8_t lcdc, std::uint8_t scx, std::uint8_t scy, std::uint8_t wx,
                   std::uint8_t wy) {
        bytes.at(0xFF40) = lcdc;
        bytes.at(0xFF43) = scx;
        bytes.at(0xFF42) = scy;
        bytes.at(0xFF4B) = wx;
        bytes.at(0xFF4A) = wy;
    }
    // Skips n newlines, so n counts from 0 and must stay below 18: further on find gives npos, and
    // npos + 1 starts again at 0.
    std::string row(int n) {
        std::string text = gbrun::screen_text(reader());
        std::size_t start = 0;
        for (int i = 0; i < n; ++i) start = text.find('\n', start) + 1;
        return text.substr(start, text.find('\n', start) - start);
    }
};

TEST(ScreenText, ShowsTheScreenAsTheRegistersSetIt) {
    struct Case {
        const char* what;
        // Bits of lcdc: 7 display on, 6 window map at 9C00, 5 window on, 3 background map at 9C00,
        // 0 background on. wx is the window's left edge plus 7.
        std::uint8_t lcdc, scx, scy, wx, wy;
        int row;
        std::string text;
    };
    // A cell shows what lies under its top-left pixel. With scx 15 the first column is 15 / 8 = 1,
    // a B. In the halfway case the window starts at pixel 148: cell 18 begins at 144 and keeps its
    // S, cell 19 begins at 152 and shows the window's 0.
    const std::vector<Case> cases = {
        {"the text console's own", 0x91, 0, 0, 7, 0, 5, "ABCDEFGHIJKLMNOPQRST"},
        {"scrolled by whole tiles", 0x91, 16, 24, 7, 0, 0, "CDEFGHIJKLMNOPQRSTUV"},
        {"the tile under the top-left pixel", 0x91, 15, 0, 7, 0, 0, "BCDEFGHIJKLMNOPQRSTU"},
        {"wrapping at 32 tiles", 0x91, 8 * 20, 0, 7, 0, 0, "UVWXYZABCDEFABCDEFGH"},
        {"the other background map", 0x99, 0, 8 * 3, 7, 0, 2, "55555555555555555555"},
        {"the other map wraps downwards", 0x99, 0, 8 * 30, 7, 0, 3, "11111111111111111111"},
        {"the window in the lower right", 0xF1, 0, 0, 7 + 8 * 15, 8 * 10, 12,
         "ABCDEFGHIJKLMNO22222"},
        {"above the window", 0xF1, 0, 0, 7 + 8 * 15, 8 * 10, 9, "ABCDEFGHIJKLMNOPQRST"},
        {"the window not scrolled", 0xF1, 40, 40, 7, 8 * 17, 17, "00000000000000000000"},
        {"a window beyond the screen", 0xF1, 0, 0, 167, 0, 0, "ABCDEFGHIJKLMNOPQRST"},
        {"a window halfway into a cell", 0xF1, 0, 0, 7 + 8 * 18 + 4, 0, 0, "ABCDEFGHIJKLMNOPQRS0"},
        {"the window off", 0xD1, 0, 0, 7, 0, 0, "ABCDEFGHIJKLMNOPQRST"},
        {"the window from the first map", 0xB1, 0, 0, 7, 8, 1, "ABCDEFGHIJKLMNOPQRST"},
        {"the background off", 0x90, 0, 0, 7, 0, 0, ""},
        {"the display off", 0x09, 16, 16, 7, 0, 5, "ABCDEFGHIJKLMNOPQRST"},
    };
    for (const Case& c : cases) {
        ScrolledScreen screen;
        screen.registers(c.lcdc, c.scx, c.scy, c.wx, c.wy);
        EXPECT_EQ(screen.row(c.row), c.text) << c.what;
    }
}

TEST(ScreenText, FontTilesByTheAddressingLcdcSelects) {
    FakeMemory m;
    m.bytes.at(0xFF40) = 0x81; // tiles numbered from 9000 signed: no font tile is reachable
    for (int i = 0; i < 20; ++i) m.bytes.at(0x9800 + i) = static_cast<std::uint8_t>(0x20 + i);
    m.bytes.at(0x9800 + 19) = 0xA1; // tile A1 of 8800, not a font tile either
    EXPECT_EQ(gbrun::screen_text(m.reader()).substr(0, 21), std::string(20, '?') + "\n");
    m.bytes.at(0xFF40) = 0x91;
    // With bit 4 set tile 20 is at 8200 instead of 9200, so the same cells read as text; A1 is at
    // 8A10 either way and stays '?'.
    EXPECT_EQ(gbrun::screen_text(m.reader()).substr(0, 21), " !\"#$%&'()*+,-./012?\n");
}

TEST(MemoryDump, SixteenBytesALineFromTheGivenAddress) {
    FakeMemory m;
    for (std::size_t a = 0; a < m.bytes.size(); ++a) m.bytes.at(a) = static_cast<std::uint8_t>(a);
    EXPECT_EQ(gbrun::memory_dump(m.reader(), 0xC0F8, 0x11),
              "C0F8: f8 f9 fa fb fc fd fe ff 00 01 02 03 04 05 06 07\n"
              "C108: 08\n");
    EXPECT_EQ(gbrun::memory_dump(m.reader(), 0xFFFF, 1), "FFFF: ff\n");
    // 65536 / 16 = 4096 lines, each of 4 address digits, a colon, 16 times a space and two digits,
    // and a newline: 54 characters. The length itself needs more than 16 bits.
    EXPECT_EQ(gbrun::memory_dump(m.reader(), 0x0000, 0x10000).size(), 4096u * 54);
}

TEST(RegistersText, EveryRegisterTheFlagsAndWhereThePcIs) {
    // The flags are the low byte of AF: B0 has bits 7, 5 and 4 set, for Z, H and C, and bit 6, for
    // N, clear.
    gbrun::Registers registers{0x01B0, 0x0013, 0x00D8, 0x014D, 0xFFFE, 0x0213, true, false};
    EXPECT_EQ(gbrun::registers_text(registers, "00:0213 _main+0013"),
              "AF=01B0 BC=0013 DE=00D8 HL=014D SP=FFFE flags=Z-HC IME=1 PC=00:0213 _main+0013\n");
    registers = {0x1240, 0xBEEF, 0, 0xFFFF, 0xDFF0, 0x4A12, false, true};
    EXPECT_EQ(gbrun::registers_text(registers, "03:4A12"),
              "AF=1240 BC=BEEF DE=0000 HL=FFFF SP=DFF0 flags=-N-- IME=0 PC=03:4A12 halted\n");
}
} // namespace
