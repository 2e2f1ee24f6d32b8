// Which frames the buttons of --press are held in.
#include "options.h"

#include <gtest/gtest.h>

namespace {

// Checks how gbrun's arguments are read and which buttons a list of presses holds down. Each parse
// fills a new Options, whose fields are then compared, or must report failure. The presses it
// yields go on to buttons_in_frame, which answers for one frame with a bit for each button.
TEST(Press, HeldFromItsFrameForItsHold) {
    gbrun::Options options;
    ASSERT_TRUE(
        gbrun::parse_options({"--press", "A@3:2", "--press", "UP+B@4", "x.gb"}, options).ok);
    ASSERT_EQ(options.presses.size(), 2u);
    EXPECT_EQ(options.presses[1].hold, gbrun::kDefaultHold);
    // Frame 4 is where the presses overlap: A is 0x01 and UP+B is 0x42, together 0x43. The second
    // press starts at 4 and is down at 13 but not at 14, so kDefaultHold must be 10.
    const std::vector<std::pair<std::uint32_t, std::uint8_t>> frames = {
        {2, 0x00}, {3, 0x01}, {4, 0x43}, {5, 0x42}, {13, 0x42}, {14, 0x00}};
    for (auto [frame, buttons] : frames) {
        EXPECT_EQ(gbrun::buttons_in_frame(options.presses, frame), buttons) << frame;
    }
}

TEST(Press, HoldOfZeroAndHugeFramesDoNotWrap) {
    gbrun::Options options;
    ASSERT_TRUE(gbrun::parse_options(
                    {"--press", "A@5:0", "--press", "B@2147483647:2147483647", "x.gb"}, options)
                    .ok);
    EXPECT_EQ(gbrun::buttons_in_frame(options.presses, 5), 0);
    // The hold ends before frame 2147483647 + 2147483647 = 4294967294, a sum that fits 32 unsigned
    // bits but not 32 signed ones.
    EXPECT_EQ(gbrun::buttons_in_frame(options.presses, 4294967293u), 0x02);
    EXPECT_EQ(gbrun::buttons_in_frame(options.presses, 4294967294u), 0);
    EXPECT_EQ(gbrun::buttons_in_frame(options.presses, 0), 0);
}

TEST(Dump, AnAddressOrASymbol) {
    struct Case {
        const char* text;
        std::uint16_t address;
        std::uint32_t length;
        // Empty when the text gave an address; when it gave a name, address stays 0.
        const char* symbol;
    };
    // What reads as a hexadecimal address is one: a C name made of A-F needs its _.
    const Case cases[] = {
        {"C000:10", 0xC000, 0x10, ""},
        {"0xc000:1", 0xC000, 1, ""},
        {"add:2", 0x0ADD, 2, ""},
        {"_add:2", 0, 2, "_add"},
        {"score:2", 0, 2, "score"},
        {"level.v2$:4", 0, 4, "level.v2$"},
        // A static of a module, whose name may begin with a digit.
        {"2048.best:2", 0, 2, "2048.best"},
        {"menu._count:2", 0, 2, "menu._count"},
    };
    for (const Case& c : cases) {
        gbrun::Options options;
        ASSERT_TRUE(
            gbrun::parse_options(
                {"--dump", c.text, "--dump-at", std::string("3:") + c.text, "x.gb"}, options)
                .ok)
            << c.text;
        for (const gbrun::Dump& dump : {options.dumps.at(0), options.timed_dumps.at(0).dump}) {
            EXPECT_EQ(dump.address, c.address) << c.text;
            EXPECT_EQ(dump.length, c.length) << c.text;
            EXPECT_EQ(dump.symbol, c.symbol) << c.text;
        }
    }
    // In turn: a leading digit without a module's dot, nothing after the dot, a character names
    // may not have, length 0, a hexadecimal length one above 0x10000, no length, no name, no
    // colon.
    for (const char* bad : {"1st:2", "2048.:2", "a-b:2", "_x:0", "_x:10001", "_x:", ":2", "_x"}) {
        gbrun::Options options;
        EXPECT_FALSE(gbrun::parse_options({"--dump", bad, "x.gb"}, options).ok) << bad;
    }
}

TEST(Options, RegistersAndVideoMemory) {
    gbrun::Options options;
    ASSERT_TRUE(gbrun::parse_options({"--regs", "--vram", "v.png", "x.gb"}, options).ok);
    EXPECT_TRUE(options.registers);
    EXPECT_EQ(options.vram_path, "v.png");
    gbrun::Options without;
    ASSERT_TRUE(gbrun::parse_options({"x.gb"}, without).ok);
    EXPECT_FALSE(without.registers);
    EXPECT_EQ(without.vram_path, "");
    // An empty path is refused just as a missing one is.
    for (const std::vector<std::string_view>& bad :
         {std::vector<std::string_view>{"--vram", "", "x.gb"}, {"x.gb", "--vram"}}) {
        gbrun::Options options;
        EXPECT_FALSE(gbrun::parse_options(bad, options).ok);
    }
}
} // namespace
