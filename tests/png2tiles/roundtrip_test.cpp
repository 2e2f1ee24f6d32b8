// Round trips through the real kit: a PNG made here, converted by png2tiles into an assembly
// module, linked with a C program that loads the tiles and the map (and for a colour image the
// attributes and palettes) into video RAM, run in the emulator; the screenshot must show the
// image pixel for pixel.
#include "png_maker.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <png.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr unsigned kWidth = 160;
constexpr unsigned kHeight = 144;

// The colour number (0 lightest to 3 darkest) drawn at each pixel: cells of 8x8 with one of
// 100 patterns each, so that many tiles repeat.
std::uint8_t colour_at(unsigned x, unsigned y) {
    const unsigned k = (x / 8 * 7 + y / 8 * 13) % 100;
    const unsigned px = x % 8;
    const unsigned py = y % 8;
    return static_cast<std::uint8_t>((px * (k % 5 + 1) + py * (k / 5 % 7 + 1) + k + px * py) % 4);
}

// The picture in one encoding.
PngImage picture(int colour_type, int depth) {
    const std::uint16_t greys[] = {0xFF, 0xAA, 0x55, 0x00};
    PngImage image = blank_image(kWidth, kHeight, colour_type, depth);
    for (unsigned y = 0; y < kHeight; ++y) {
        for (unsigned x = 0; x < kWidth; ++x) {
            const std::uint8_t c = colour_at(x, y);
            switch (colour_type) {
            case PNG_COLOR_TYPE_PALETTE:
                image.samples.push_back(static_cast<std::uint16_t>((c + 1) % 4)); // entry c+1
                break;
            case PNG_COLOR_TYPE_RGB:
                for (int i = 0; i < 3; ++i) image.samples.push_back(greys[c]);
                break;
            default: image.samples.push_back(greys[c]); break;
            }
        }
    }
    if (colour_type == PNG_COLOR_TYPE_PALETTE) {
        // Entry n shows colour number n - 1, in a green palette.
        image.palette = {0x0F, 0x38, 0x0F, 0x9B, 0xBC, 0x0F, 0x8B, 0xAC, 0x0F, 0x30, 0x62, 0x30};
    }
    return image;
}

// The program: display off, tiles to 8000 + 16 * first, map to 9800, BGP, display on.
constexpr const char* kShowProgram = R"(#include <gb.h>
#include "pic.h"

int main() {
    int i, r, c, n, base;
    wait_vbl();
    LCDC = 0;
    n = PIC_TILE_COUNT * 16;
    base = TILE_DATA + 16 * PIC_FIRST_TILE;
    for (i = 0; i < n; i++)
        memory[base + i] = pic_tiles[i];
    for (r = 0; r < PIC_MAP_HEIGHT; r++)
        for (c = 0; c < PIC_MAP_WIDTH; c++)
            memory[BG_MAP + 32 * r + c] = pic_map[PIC_MAP_WIDTH * r + c];
    SCX = 0;
    SCY = 0;
    BGP = 0xE4;
    LCDC = LCDC_ON | LCDC_TILES_8000 | LCDC_BG_ON;
    wait_vbl();
    wait_vbl();
    return 7;
}
)";

struct Case {
    const char* what;
    int colour_type;
    int depth;
    std::vector<std::string> options;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class RoundTrip : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "png2tiles-trip.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
    }

    // Runs a program of the kit in the scratch directory; arguments hold no quote.
    int run(const std::string& program, const std::vector<std::string>& args) {
        std::string command = "cd '" + dir_.string() + "' && '" KIT_DIR "/bin/" + program + "'";
        for (const std::string& arg : args) command += " '" + arg + "'";
        command += " >>log 2>&1 </dev/null";
        const int raw = std::system(command.c_str());
        return raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    std::string log() const {
        std::ifstream in(dir_ / "log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
};

TEST_P(RoundTrip, TheScreenShowsTheImage) {
    const Case& c = GetParam();
    write_file((dir_ / "pic.png").string(), encode_png(picture(c.colour_type, c.depth)));
    std::ofstream((dir_ / "show.c").string()) << kShowProgram;

    std::vector<std::string> args = c.options;
    for (const char* arg : {"-a", "-i", "pic.h", "pic.png"}) args.push_back(arg);
    ASSERT_EQ(run("png2tiles", args), 0) << log();
    ASSERT_EQ(run("tavrin", {"show.c", "pic.s"}), 0) << log();
    ASSERT_EQ(run("gbrun", {"--png", "shot.png", "cart.gb"}), 7) << log();

    unsigned width = 0;
    unsigned height = 0;
    const std::vector<std::uint32_t> shot =
        read_rgb_png((dir_ / "shot.png").string(), width, height);
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);

    // Each screen colour stands for one colour number, and each number has one screen colour.
    std::map<std::uint32_t, std::uint8_t> number_of;
    std::map<std::uint8_t, std::uint32_t> colour_of;
    unsigned wrong = 0;
    for (unsigned y = 0; y < kHeight; ++y) {
        for (unsigned x = 0; x < kWidth; ++x) {
            const std::uint32_t seen = shot[y * kWidth + x];
            const std::uint8_t drawn = colour_at(x, y);
            const auto [n, new_colour] = number_of.try_emplace(seen, drawn);
            const auto [s, new_number] = colour_of.try_emplace(drawn, seen);
            if (n->second != drawn || s->second != seen) {
                if (wrong++ < 5) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") drawn as colour "
                                  << int(drawn) << " shows 0x" << std::hex << seen;
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0u);
    ASSERT_EQ(colour_of.size(), 4u);
    // And the greys come out in their order: colour 0 the lightest, 3 the darkest.
    auto lightness = [](std::uint32_t rgb) {
        return (rgb >> 16 & 0xFF) * 299 + (rgb >> 8 & 0xFF) * 587 + (rgb & 0xFF) * 114;
    };
    for (std::uint8_t k = 0; k < 3; ++k) {
        EXPECT_GT(lightness(colour_of[k]), lightness(colour_of[k + 1])) << int(k);
    }
}

// A colour image: cell (column, row) in palette k = (column + 3 * row) % 8 of four colours,
// each colour's red telling apart its palette and entry; each channel an exact 5-bit level
// (v << 3 | v >> 2), so that the screen shows it as drawn.
std::uint32_t colour_image_at(unsigned x, unsigned y) {
    auto channel = [](unsigned v) { return (v % 32) << 3 | (v % 32) >> 2; };
    const unsigned k = (x / 8 + 3 * (y / 8)) % 8;
    const unsigned shape = (x / 8 * 5 + y / 8) % 3 + 1;
    const unsigned entry = (x % 8 * shape + y % 8 + k) % 4;
    const unsigned n = 4 * k + entry;
    return channel(n) << 16 | channel(n * 7 + 3) << 8 | channel(31 - n * 3);
}

constexpr const char* kShowColourProgram = R"(#include <gb.h>
#include "pic.h"

int main() {
    display_off();
    set_tiles(PIC_FIRST_TILE, PIC_TILE_COUNT, pic_tiles);
    set_bkg_map(0, 0, PIC_MAP_WIDTH, PIC_MAP_HEIGHT, pic_map);
    set_bkg_attrs(0, 0, PIC_MAP_WIDTH, PIC_MAP_HEIGHT, pic_attrs);
    set_bkg_palette(0, PIC_PALETTE_COUNT, pic_palettes);
    display_on();
    wait_vbl();
    wait_vbl();
    return PIC_PALETTE_COUNT;
}
)";

// The fixture's scratch directory and runs, for a case of its own.
class ColourRoundTrip : public RoundTrip {};

TEST_F(ColourRoundTrip, TheColourScreenShowsTheImage) {
    PngImage image = blank_image(kWidth, kHeight, PNG_COLOR_TYPE_RGB, 8);
    for (unsigned y = 0; y < kHeight; ++y) {
        for (unsigned x = 0; x < kWidth; ++x) {
            const std::uint32_t rgb = colour_image_at(x, y);
            for (int shift : {16, 8, 0}) {
                image.samples.push_back(static_cast<std::uint16_t>(rgb >> shift & 0xFF));
            }
        }
    }
    write_file((dir_ / "pic.png").string(), encode_png(image));
    std::ofstream((dir_ / "show.c").string()) << kShowColourProgram;
    ASSERT_EQ(run("png2tiles", {"-c", "-a", "-i", "pic.h", "pic.png"}), 0) << log();
    ASSERT_EQ(run("tavrin", {"--cgb=enhanced", "show.c", "pic.s"}), 0) << log();
    ASSERT_EQ(run("gbrun", {"--png", "shot.png", "cart.gb"}), 8) << log();

    unsigned width = 0;
    unsigned height = 0;
    const std::vector<std::uint32_t> shot =
        read_rgb_png((dir_ / "shot.png").string(), width, height);
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    unsigned wrong = 0;
    for (unsigned y = 0; y < kHeight; ++y) {
        for (unsigned x = 0; x < kWidth; ++x) {
            const std::uint32_t seen = shot[y * kWidth + x];
            if (seen != colour_image_at(x, y) && wrong++ < 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") drawn as 0x" << std::hex
                              << colour_image_at(x, y) << " shows 0x" << seen;
            }
        }
    }
    EXPECT_EQ(wrong, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, RoundTrip,
    ::testing::Values(Case{"grey8", PNG_COLOR_TYPE_GRAY, 8, {}},
                      Case{"indexed_from_128", PNG_COLOR_TYPE_PALETTE, 2, {"-f", "128"}},
                      Case{"rgb_8x16_order_from_16", PNG_COLOR_TYPE_RGB, 8, {"-s", "-f", "16"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

} // namespace
