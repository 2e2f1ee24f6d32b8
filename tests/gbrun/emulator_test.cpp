// Reading memory from the emulator at any point of the frame, as the reports do; the machine
// the cartridge's header chooses, and the colours of its picture.
#include "cartridge.h"
#include "emulator.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(EmulatorRead, VideoMemoryAndSpritesInEveryMode) {
    Cartridge c;
    c.clear_screen();
    c.store(0x9800, 'M');
    c.store(0x9FFF, 0x3C); // last byte of video RAM
    c.store(0xFE00, 0x5A); // first and last bytes of the sprite table
    c.store(0xFE9F, 0xA6);
    c.store(0xFF40, 0x91);   // screen on
    c.emit({0x18, 0xFE}, 0); // JR to itself: keeps stepping through the frame

    std::string dir = (fs::temp_directory_path() / "gbrun-emulator.XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    std::string path = dir + "/cart.gb";
    c.write(path);
    gbrun::Emulator emulator;
    std::string error;
    ASSERT_TRUE(emulator.load(path, error)) << error;
    emulator.run_frame();
    emulator.run_frame();

    // A frame of instructions, checked after each one in whatever mode it left the screen.
    std::set<int> modes;
    for (int step = 0; step < 70224 / 12 + 1; ++step) {
        emulator.step_instruction();
        int mode = emulator.read(0xFF41) & 3;
        modes.insert(mode);
        ASSERT_EQ(emulator.read(0x9800), 'M') << "mode " << mode;
        ASSERT_EQ(emulator.read(0x9FFF), 0x3C) << "mode " << mode;
        ASSERT_EQ(emulator.read(0xFE00), 0x5A) << "mode " << mode;
        ASSERT_EQ(emulator.read(0xFE9F), 0xA6) << "mode " << mode;
        ASSERT_EQ(emulator.read(0xFF40), 0x91) << "mode " << mode;
    }
    EXPECT_EQ(modes, (std::set<int>{0, 1, 2, 3}));
    fs::remove_all(dir);
}

// The picture after a few frames of a cartridge whose header bytes 0143 and 0146 are given
// (with 014B 33 for a 0146 of 03),
// which makes background colour 0 of palette 0 the colour 0x001F (pure red) and shows the
// blank map.
std::vector<std::uint32_t> picture_of_red_background(std::uint8_t colour_flag,
                                                     std::uint8_t sgb_flag) {
    Cartridge c;
    c.set(0x143, colour_flag);
    c.set(0x146, sgb_flag);
    if (sgb_flag == 0x03) c.set(0x14B, 0x33); // the Super GameBoy reads 0146 only with this
    c.clear_screen();
    c.store(0xFF68, 0x80); // BCPS: entry 0, counting up
    c.store(0xFF69, 0x1F); // BCPD: red 31, green 0, blue 0
    c.store(0xFF69, 0x00);
    c.store(0xFF47, 0xE4); // BGP: colour 0 white on the monochrome machine
    c.store(0xFF40, 0x91);
    c.loop_forever();

    std::string dir = (fs::temp_directory_path() / "gbrun-emulator.XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) return {};
    std::string path = dir + "/cart.gb";
    c.write(path);
    gbrun::Emulator emulator;
    std::string error;
    if (!emulator.load(path, error)) {
        ADD_FAILURE() << error;
        return {};
    }
    for (int frame = 0; frame < 4; ++frame) emulator.run_frame();
    fs::remove_all(dir);
    return emulator.picture();
}

TEST(EmulatorModel, TheColourFlagChoosesTheColourGameBoy) {
    struct Case {
        const char* what;
        std::uint8_t colour_flag;
        std::uint8_t sgb_flag;
        std::uint32_t pixel;
    };
    const Case cases[] = {
        {"monochrome", 0x00, 0x00, 0xFFFFFF},
        {"colour-enhanced", 0x80, 0x00, 0xFF0000},
        {"colour only", 0xC0, 0x00, 0xFF0000},
        {"Super GameBoy", 0x00, 0x03, 0xFFFFFF},
        {"Super GameBoy and colour", 0x80, 0x03, 0xFF0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint32_t> picture =
            picture_of_red_background(c.colour_flag, c.sgb_flag);
        ASSERT_EQ(picture.size(), gbrun::kScreenWidth * gbrun::kScreenHeight);
        // Every pixel, the corners too: a border would have moved the picture.
        EXPECT_EQ(std::set<std::uint32_t>(picture.begin(), picture.end()),
                  std::set<std::uint32_t>{c.pixel});
    }
}

} // namespace
