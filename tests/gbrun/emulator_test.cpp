// Reading memory from the emulator at any point of the frame, as the reports do.
#include "cartridge.h"
#include "emulator.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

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

} // namespace
