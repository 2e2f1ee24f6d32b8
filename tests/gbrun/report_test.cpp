// The screen text and dump formats over a memory filled by the test.
#include "report.h"

#include <array>
#include <gtest/gtest.h>

namespace {

struct FakeMemory {
    std::array<std::uint8_t, 0x10000> bytes{};
    gbrun::MemoryReader reader() {
        return [this](std::uint16_t a) { return bytes.at(a); };
    }
};

TEST(ScreenText, ShowsPrintableCodesAndTrimsEachRow) {
    FakeMemory m;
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

TEST(MemoryDump, SixteenBytesALineFromTheGivenAddress) {
    FakeMemory m;
    for (std::size_t a = 0; a < m.bytes.size(); ++a) m.bytes.at(a) = static_cast<std::uint8_t>(a);
    EXPECT_EQ(gbrun::memory_dump(m.reader(), 0xC0F8, 0x11),
              "C0F8: f8 f9 fa fb fc fd fe ff 00 01 02 03 04 05 06 07\n"
              "C108: 08\n");
    EXPECT_EQ(gbrun::memory_dump(m.reader(), 0xFFFF, 1), "FFFF: ff\n");
    EXPECT_EQ(gbrun::memory_dump(m.reader(), 0x0000, 0x10000).size(), 4096u * 54);
}

} // namespace
