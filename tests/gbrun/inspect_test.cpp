// What gbrun shows of the machine when a run ends: the registers (--regs) and its picture of
// video memory (--vram).
#include "cartridge.h"
#include "run_fixture.h"

#include <fstream>
#include <png.h>
#include <string>
#include <vector>

namespace {

using namespace gbrun_test;

struct Image {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(unsigned x, unsigned y) const { return pixels.at(y * width + x); }
};

Image read_png(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
    Image result{image.width, image.height, {}};
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
        result.pixels.push_back(std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 |
                                bytes[i + 2]);
    }
    return result;
}

TEST_F(GbrunTest, PrintsTheRegistersAtTheEnd) {
    Cartridge c;
    c.emit({0x01, 0x34, 0x12}, 12); // LD BC,1234
    c.emit({0x11, 0x78, 0x56}, 12); // LD DE,5678
    c.emit({0x21, 0xBC, 0x9A}, 12); // LD HL,9ABC
    c.emit({0xF3, 0xAF}, 8);        // DI; XOR A: A 0, Z set
    const std::uint16_t spin = c.here();
    c.emit({0x18, 0xFE}, 0); // JR to itself
    const std::string cart = save(c);
    std::ofstream(path("cart.sym")) << "00:0150 _main\n";
    char expected[128];
    std::snprintf(
        expected, sizeof expected,
        "AF=0080 BC=1234 DE=5678 HL=9ABC SP=FFFE flags=Z--- IME=0 PC=00:%04X _main+%04X\n", spin,
        spin - 0x150);
    Result r = run({"--frames", "2", "--regs", cart});
    EXPECT_EQ(r.status, 124);
    EXPECT_EQ(r.out, expected);

    // After the dumps and the cycles, before the trace.
    r = run({"--frames", "2", "--trace", "1", "--regs", "--dump", "C000:1", cart});
    ASSERT_EQ(r.status, 124);
    const std::size_t dump = r.out.find("C000:");
    const std::size_t registers = r.out.find("AF=0080");
    const std::size_t trace = r.out.rfind("_main+");
    EXPECT_LT(dump, registers) << r.out;
    EXPECT_LT(registers, trace) << r.out;
    EXPECT_NE(r.out.substr(trace).find('\n'), std::string::npos);
}

// Tile 80: its first row colour 1, its second colour 2, the rest 0. The background map's first
// entry shows it, sprite 0 is it flipped, sprite 1 is tile 0 (all transparent).
Cartridge video_cartridge() {
    Cartridge c;
    c.clear_screen();
    c.fill(0x8000, 0x00, 16);
    c.fill(0x8800, 0x00, 16);
    c.store(0x8800, 0xFF); // row 0: low plane
    c.store(0x8803, 0xFF); // row 1: high plane
    c.store(0x9800, 0x80);
    c.store(0xFE02, 0x80); // sprite 0: tile 80
    c.store(0xFE03, 0x20); // flipped left to right
    c.store(0xFE06, 0x00); // sprite 1: tile 0
    c.store(0xFF42, 0x10); // SCY
    c.store(0xFF40, 0x91); // display on, tiles from 8000, background on
    c.exit_with(7);
    return c;
}

TEST_F(GbrunTest, DrawsVideoMemory) {
    const std::string cart = save(video_cartridge());
    Result r = run({"--vram", path("vram.png"), cart});
    ASSERT_EQ(r.status, 7) << r.err;
    EXPECT_EQ(r.out, "");
    const Image image = read_png(path("vram.png"));
    ASSERT_EQ(image.width, 681u);
    ASSERT_EQ(image.height, 295u);
    constexpr std::uint32_t kWhite = 0xFFFFFF, kLight = 0xAAAAAA, kDark = 0x555555;
    constexpr std::uint32_t kBackdrop = 0x5A7A9A, kPink = 0xFFB0D0, kRed = 0xFF0000;
    // The tiles: a grid from (4, 4), 9 pixels a tile, 16 a row; tile 80 begins row 8.
    EXPECT_EQ(image.at(4, 4), kBackdrop);
    EXPECT_EQ(image.at(5, 5), kWhite);     // tile 0
    EXPECT_EQ(image.at(5, 77), kLight);    // tile 80, row 0
    EXPECT_EQ(image.at(12, 78), kDark);    // tile 80, row 1
    EXPECT_EQ(image.at(5, 79), kWhite);    // tile 80, row 2
    EXPECT_EQ(image.at(4, 77), kBackdrop); // the grid
    // The map at 9800 from (157, 4): its first entry is tile 80; the screen's outline starts at
    // SCY = 16, the top of the map's third row.
    EXPECT_EQ(image.at(158, 4), kLight);
    EXPECT_EQ(image.at(158, 5), kDark);
    EXPECT_EQ(image.at(158, 4 + 16), kRed);
    EXPECT_EQ(image.at(157 + 159, 4 + 16 + 143), kRed);
    EXPECT_EQ(image.at(157 + 160, 4 + 16 + 10), kWhite);
    // gbrun draws sprite n at (8 + 16n, 268) and writes its number under it from (8 + 16n, 286).
    EXPECT_EQ(image.at(8, 268), kLight);
    EXPECT_EQ(image.at(8, 269), kDark);
    EXPECT_EQ(image.at(8, 270), kPink);
    EXPECT_EQ(image.at(24, 268), kPink);
    EXPECT_EQ(image.at(8, 286), kWhite);                 // "00": the first 0's top row
    EXPECT_EQ(image.at(9, 287), kBackdrop);              // ... its middle
    EXPECT_EQ(image.at(4 + 16 + 4 + 4, 286), kBackdrop); // "01": the 1's top row is 010
    EXPECT_EQ(image.at(4 + 16 + 4 + 5, 286), kWhite);

    // Never over the cartridge or another output.
    r = run({"--vram", cart, cart});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("picture of video memory"), std::string::npos) << r.err;
    r = run({"--vram", path("same.png"), "--png", path("same.png"), cart});
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(fs::exists(path("same.png")));
    r = run({"--vram", path("no/such/dir/v.png"), cart});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("v.png"), std::string::npos) << r.err;
}

} // namespace
