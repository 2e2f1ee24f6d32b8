// The converter's parts: reading every kind of PNG into colour numbers, the numbering of
// colours, tiles and maps, the sources written, and the command line.
#include "colour_cells.h"
#include "converter.h"
#include "options.h"
#include "output.h"
#include "palette.h"
#include "png_maker.h"
#include "png_reader.h"
#include "tiles.h"

#include <gtest/gtest.h>
#include <png.h>

namespace png2tiles {
namespace {

// An 8x8 picture of colour numbers: 0 1 2 3 0 1 2 3 in row 0, shifted by one each row.
std::vector<std::uint8_t> diagonal_colours(unsigned width = 8, unsigned height = 8) {
    // Pixels are stored row after row, so pixel (x, y) is at y * width + x. Colour n first appears
    // at x = n in row 0, which gives the later tests their expected positions.
    std::vector<std::uint8_t> colours;
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x)
            colours.push_back(static_cast<std::uint8_t>((x + y) % 4));
    }
    return colours;
}

// The same picture in one encoding: the samples of colour number n are given by sample(n).
template <typename Sample>
PngImage encoded(int colour_type, int depth, Sample sample, unsigned width = 8,
                 unsigned height = 8) {
    // The samples follow the row order of diagonal_colours. The sample function must return one
    // value for each channel of colour_type: one for grey or an index, two for grey with alpha,
    // three for RGB, four for RGBA.
    PngImage image = blank_image(width, height, colour_type, depth);
    for (std::uint8_t colour : diagonal_colours(width, height)) {
        for (std::uint16_t s : sample(colour)) image.samples.push_back(s);
    }
    return image;
}

// Goes through a real encoding: encode_png makes the file's bytes and read_png reads them back. A
// failure is recorded without ending the test, and the empty picture returned then fails the
// caller's comparison too, under the trace of its case.
Picture decode(const PngImage& image) {
    // The span passed to read_png owns nothing, so the bytes need a name that outlives the call.
    std::vector<std::uint8_t> bytes = encode_png(image);
    auto result = read_png(std::span<const std::uint8_t>(bytes));
    if (auto* f = std::get_if<Failure>(&result)) {
        ADD_FAILURE() << "not read: " << message(*f);
        return {};
    }
    return std::get<Picture>(result);
}

// The counterpart of decode: here a picture that reads well is the error. The default Failure
// returned in that case lets the caller go on to its own checks.
Failure decode_failure(const std::vector<std::uint8_t>& bytes) {
    auto result = read_png(std::span<const std::uint8_t>(bytes));
    if (auto* f = std::get_if<Failure>(&result)) return *f;
    ADD_FAILURE() << "read without failure";
    return {};
}

using Samples = std::vector<std::uint16_t>;

TEST(ReadPng, EveryEncodingOfFourGreysGivesTheSameColourNumbers) {
    // Indexed by colour number, light to dark, so colour 0 is 0xFF and colour 3 is 0x00. grey2
    // holds the same four levels at two bits, where 3 is white.
    const std::uint16_t grey8[] = {0xFF, 0xAA, 0x55, 0x00};
    const std::uint16_t grey2[] = {3, 2, 1, 0};
    struct Case {
        const char* what;
        PngImage image;
    };
    // The index runs against the colour number: colour 0 is stored as entry 3, the white one. A
    // reader that passed the indices through would give 3 2 1 0 where 0 1 2 3 is expected.
    PngImage indexed = encoded(PNG_COLOR_TYPE_PALETTE, 2, [](std::uint8_t c) {
        return Samples{static_cast<std::uint16_t>(3 - c)}; // entries listed dark to light
    });
    indexed.palette = {0, 0, 0, 0x55, 0x55, 0x55, 0xAA, 0xAA, 0xAA, 0xFF, 0xFF, 0xFF};
    // At 24 x 16 the picture spans six of the 8x8 blocks that PNG interlacing works in. Pixels
    // left in the order of the passes would break the diagonal.
    PngImage interlaced = encoded(
        PNG_COLOR_TYPE_GRAY, 8, [&](std::uint8_t c) { return Samples{grey8[c]}; }, 24, 16);
    interlaced.interlaced = true;
    // The close levels 0x8003 down to 0x8000 share their high byte, so a reader that cut samples
    // to eight bits would see one colour instead of four.
    const std::vector<Case> cases = {
        {"grey, 2 bits",
         encoded(PNG_COLOR_TYPE_GRAY, 2, [&](std::uint8_t c) { return Samples{grey2[c]}; })},
        {"grey, 8 bits",
         encoded(PNG_COLOR_TYPE_GRAY, 8, [&](std::uint8_t c) { return Samples{grey8[c]}; })},
        {"grey, 16 bits, close levels",
         encoded(PNG_COLOR_TYPE_GRAY, 16,
                 [](std::uint8_t c) { return Samples{static_cast<std::uint16_t>(0x8003 - c)}; })},
        {"grey and alpha", encoded(PNG_COLOR_TYPE_GRAY_ALPHA, 8,
                                   [&](std::uint8_t c) {
                                       // Alpha at its maximum means opaque, so no pixel claims
                                       // colour 0 for transparency and the four greys keep the
                                       // numbers 0 to 3.
                                       return Samples{grey8[c], 0xFF};
                                   })},
        {"RGB", encoded(PNG_COLOR_TYPE_RGB, 8,
                        [&](std::uint8_t c) {
                            return Samples{grey8[c], grey8[c], grey8[c]};
                        })},
        {"RGBA, 16 bits", encoded(PNG_COLOR_TYPE_RGB_ALPHA, 16,
                                  [&](std::uint8_t c) {
                                      // Multiplying by 257 repeats the byte in both halves, 0xAA
                                      // becoming 0xAAAA, so 0xFF reaches the full 0xFFFF.
                                      const auto g = static_cast<std::uint16_t>(grey8[c] * 257);
                                      return Samples{g, g, g, 0xFFFF};
                                  })},
        {"indexed, 2 bits", indexed},
        {"interlaced", interlaced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture picture = decode(c.image);
        EXPECT_EQ(picture.width, c.image.width);
        EXPECT_EQ(picture.height, c.image.height);
        // The expected colours are built at the case's own size because the interlaced picture is
        // larger than the others.
        EXPECT_EQ(picture.pixels, diagonal_colours(c.image.width, c.image.height));
    }
}

TEST(ReadPng, IndexedColoursAreNumberedByLightnessNotByEntry) {
    // Colours 0, 1, 2 and 3 are stored as entries 2, 3, 0 and 1: pale yellow, silver, dark red,
    // navy. That is their order from light to dark, which neither the entry numbers nor the order
    // of the palette gives.
    PngImage image = encoded(PNG_COLOR_TYPE_PALETTE, 8, [](std::uint8_t c) {
        return Samples{static_cast<std::uint16_t>((c + 2) % 4)}; // entry 2 is colour 0 ...
    });
    // Entry 0 dark red, 1 navy (darker still), 2 pale yellow, 3 silver; two entries unused.
    image.palette = {0x80, 0,    0,    0x10, 0x10, 0x60, 0xF0, 0xF0, 0xA0,
                     0xC0, 0xC0, 0xC0, 0xFF, 0,    0,    0,    0xFF, 0};
    // The two unused entries must not count. With them the palette has six colours, more than the
    // four numbers there are.
    EXPECT_EQ(decode(image).pixels, diagonal_colours());
}

// Transparency is tested in both ways a PNG can carry it: as an alpha sample in every pixel, and
// as an alpha value belonging to a palette entry.
TEST(ReadPng, FullyTransparentPixelsAreColourZero) {
    // Transparent, then white, grey and black: the visible colours take 1 to 3.
    PngImage image = encoded(PNG_COLOR_TYPE_RGB_ALPHA, 8, [](std::uint8_t c) {
        // The transparent pixels carry grey 0x12, which by lightness alone would fall between 0x80
        // and 0x00 and be numbered 2. The expected 0 shows that alpha is looked at before the
        // level.
        const std::uint16_t grey[] = {0x12, 0xFF, 0x80, 0x00};
        return Samples{grey[c], grey[c], grey[c], static_cast<std::uint16_t>(c == 0 ? 0 : 0xFF)};
    });
    EXPECT_EQ(decode(image).pixels, diagonal_colours());

    PngImage indexed =
        encoded(PNG_COLOR_TYPE_PALETTE, 8, [](std::uint8_t c) { return Samples{c}; });
    // Entries 0 and 3 are both black, so alpha alone tells colour 0 from colour 3.
    indexed.palette = {0, 0, 0, 0xFF, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0, 0, 0};
    // One alpha value covers entry 0. PNG treats palette entries past the end of the alpha list as
    // opaque, so entries 1 to 3 stay visible.
    indexed.palette_alpha = {0};
    EXPECT_EQ(decode(indexed).pixels, diagonal_colours());
}

TEST(ReadPng, RefusesWhatHasNoColourNumbers) {
    // Every pixel is black and just the alpha differs. The first pixel of colour 3 in row 0 is at
    // x = 3, hence the position expected below.
    PngImage partly = encoded(PNG_COLOR_TYPE_GRAY_ALPHA, 8, [](std::uint8_t c) {
        return Samples{0, static_cast<std::uint16_t>(c == 3 ? 0x80 : 0xFF)};
    });
    Failure f = decode_failure(encode_png(partly));
    EXPECT_EQ(f.problem, Problem::PartlyTransparent);
    EXPECT_EQ(f.x, 3u);
    EXPECT_EQ(f.y, 0u);

    // Levels 0 to 3 use up the four numbers, so one pixel of level 200 is the fifth colour. The
    // failure must name that colour, 200 being 0xC8, and the place where it is met.
    PngImage five = encoded(PNG_COLOR_TYPE_GRAY, 8, [](std::uint8_t c) { return Samples{c}; });
    five.samples[8 * 5 + 2] = 200; // row 5, column 2
    f = decode_failure(encode_png(five));
    EXPECT_EQ(f.problem, Problem::TooManyColours);
    EXPECT_EQ(f.text, "#C8C8C8");
    EXPECT_EQ(f.x, 2u);
    EXPECT_EQ(f.y, 5u);

    // Four opaque greys fit by themselves, but a transparent pixel takes colour 0 and leaves three
    // numbers for them.
    PngImage four_and_transparent = encoded(PNG_COLOR_TYPE_GRAY_ALPHA, 8, [](std::uint8_t c) {
        return Samples{c, 0xFF};
    });
    // Grey and alpha alternate in the samples. Pixel (1, 1) is number 9 in row order, so its alpha
    // is sample 2 * 9 + 1 = 19. Other pixels still show the same grey, so the count of visible
    // greys stays four.
    four_and_transparent.samples[2 * 9 + 1] = 0; // pixel (1, 1)
    f = decode_failure(encode_png(four_and_transparent));
    EXPECT_EQ(f.problem, Problem::TooManyColours);
    EXPECT_EQ(f.text, "transparent");
}

TEST(ReadPng, AnIndexedPixelPastThePaletteIsAnErrorNamingIt) {
    struct Case {
        const char* what;
        int depth;
        unsigned entries;
        unsigned x, y, entry;
    };
    // Each bad entry fits the bit depth but not the palette: two bits can hold 3 where the entries
    // end at 2. The positions include the first pixel and the last one, so a check that skips
    // either end is caught.
    const Case cases[] = {
        {"2 bits, palette of 3", 2, 3, 5, 2, 3},
        {"4 bits, palette of 1", 4, 1, 0, 0, 9},
        {"8 bits, palette of 4, last pixel", 8, 4, 7, 7, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All pixels but the one at (c.x, c.y) are taken modulo the palette's size, so exactly one
        // index is out of range and the reported position can have no other cause.
        PngImage image = blank_image(8, 8, PNG_COLOR_TYPE_PALETTE, c.depth);
        for (unsigned y = 0; y < 8; ++y) {
            for (unsigned x = 0; x < 8; ++x) {
                image.samples.push_back(static_cast<std::uint16_t>(
                    x == c.x && y == c.y ? c.entry : (x + y) % c.entries));
            }
        }
        // Three equal bytes make one grey entry. With at most four entries the levels are 0, 60,
        // 120 and 180, distinct and within a byte.
        for (unsigned k = 0; k < c.entries; ++k) {
            for (int i = 0; i < 3; ++i) image.palette.push_back(static_cast<std::uint8_t>(k * 60));
        }
        const Failure f = decode_failure(encode_png(image));
        EXPECT_EQ(f.problem, Problem::EntryPastPalette);
        EXPECT_EQ(f.x, c.x);
        EXPECT_EQ(f.y, c.y);
        EXPECT_EQ(f.number, c.entry);
        EXPECT_EQ(f.entries, c.entries);
        // The message is searched for the wording instead of compared whole, so the rest of its
        // text can change without breaking this test.
        EXPECT_NE(message(f).find("entry " + std::to_string(c.entry) + " of a palette of " +
                                  std::to_string(c.entries)),
                  std::string::npos)
            << message(f);
    }
}

TEST(ReadPng, FilesThatAreNoWholePng) {
    const std::vector<std::uint8_t> good =
        encode_png(encoded(PNG_COLOR_TYPE_GRAY, 8, [](std::uint8_t c) { return Samples{c}; }));
    // Input without the PNG signature is NotPng. Once the signature is there, whatever goes wrong
    // in these cases is Damaged, even when nothing follows it, as with the first eight bytes of
    // the good file.
    EXPECT_EQ(decode_failure({}).problem, Problem::NotPng);
    EXPECT_EQ(decode_failure({'h', 'i', '\n'}).problem, Problem::NotPng);
    EXPECT_EQ(decode_failure(std::vector<std::uint8_t>(good.begin(), good.begin() + 8)).problem,
              Problem::Damaged);
    // The closing IEND chunk takes 12 bytes, so cutting 13 also takes a byte from the chunk before
    // it. The other cut ends the file halfway.
    for (std::size_t cut : {good.size() / 2, good.size() - 13}) {
        Failure f = decode_failure(std::vector<std::uint8_t>(good.begin(), good.begin() + cut));
        EXPECT_EQ(f.problem, Problem::Damaged) << cut;
        EXPECT_FALSE(f.text.empty());
    }
    std::vector<std::uint8_t> bad_crc = good;
    // The header chunk follows the 8 signature bytes with 4 of length, 4 of type and 13 of data,
    // so its checksum starts at byte 8 + 4 + 4 + 13 = 29.
    bad_crc[29] ^= 0xFF; // the header's checksum
    EXPECT_EQ(decode_failure(bad_crc).problem, Problem::Damaged);
}

TEST(ReadPng, TooManyPixelsAreRefusedBeforeTheyAreDecoded) {
    // Both sides are multiples of 8 and the picture has a single colour, so its size is the one
    // thing to refuse. The failure must report that size.
    PngImage big = blank_image(4096, 1024, PNG_COLOR_TYPE_GRAY, 1);
    big.samples.assign(4096u * 1024u, 0);
    Failure f = decode_failure(encode_png(big));
    EXPECT_EQ(f.problem, Problem::TooBig);
    EXPECT_EQ(f.width, 4096u);
    EXPECT_EQ(f.height, 1024u);
}

// number_colours returns one number for each colour, in the order of the list given. Lighter
// colours get lower numbers, and transparency keeps 0 for itself.
TEST(NumberColours, LighterIsLowerAndFewerColoursTakeTheNearestGreys) {
    auto grey = [](std::uint16_t level) { return Colour{level, level, level}; };
    struct Case {
        const char* what;
        std::vector<Colour> colours;
        bool transparent;
        std::vector<std::uint8_t> numbers;
    };
    // Four colours are simply ranked, however close they are. Fewer leave gaps: black and light
    // grey become 3 and 1, not 1 and 0. With transparency white moves to 1, since 0 is taken. In
    // the case of equal lightness the colour earlier in the list gets the lower number, 2 before
    // 3.
    const std::vector<Case> cases = {
        {"four, any order",
         {grey(0x5555), grey(0xFFFF), grey(0), grey(0xAAAA)},
         false,
         {2, 0, 3, 1}},
        {"four close greys",
         {grey(0x8000), grey(0x8001), grey(0x7FFF), grey(0x8002)},
         false,
         {2, 1, 3, 0}},
        {"light grey and black", {grey(0), grey(0xAAAA)}, false, {3, 1}},
        {"white and light grey", {grey(0xFFFF), grey(0xAAAA)}, false, {0, 1}},
        {"three greens",
         {{0x8B00, 0xAC00, 0x0F00}, {0x3000, 0x6200, 0x3000}, {0x0F00, 0x3800, 0x0F00}},
         false,
         {1, 2, 3}},
        {"one black", {grey(0)}, false, {3}},
        {"one white", {grey(0xFFFF)}, false, {0}},
        {"white with transparency", {grey(0xFFFF)}, true, {1}},
        {"three with transparency", {grey(0), grey(0x7000), grey(0xF000)}, true, {3, 2, 1}},
        {"equal lightness", {{0, 0, 0xFFFF}, grey(7470)}, false, {2, 3}},
        {"nothing visible", {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(number_colours(c.colours, c.transparent), c.numbers);
    }
}

Picture picture_of(unsigned width, unsigned height, std::vector<std::uint8_t> pixels) {
    // The pixels must number width times height, row after row; nothing here checks it. Sizes that
    // are no multiple of 8 are let through, because the failure cases need them.
    return Picture{width, height, std::move(pixels)};
}

// A picture of cells, each filled with one colour number, given cell by cell.
Picture cells(unsigned columns, unsigned rows, const std::vector<std::uint8_t>& colours) {
    // A cell has 64 pixels. The loop finds the cell of a pixel by whole division: with 3 columns,
    // pixel (17, 9) is in row 1, column 2, and takes colours[1 * 3 + 2].
    Picture p{columns * 8, rows * 8, std::vector<std::uint8_t>(columns * rows * 64u)};
    for (unsigned y = 0; y < p.height; ++y) {
        for (unsigned x = 0; x < p.width; ++x)
            p.pixels[y * p.width + x] = colours[(y / 8) * columns + x / 8];
    }
    return p;
}

// Unwraps make_tiles for tests that expect success. A failure is recorded with its message, and
// the empty Tiles returned has no map or data, so callers that index into it rely on success.
Tiles tiles_of(const Picture& picture, const Layout& layout) {
    auto made = make_tiles(picture, layout);
    if (auto* f = std::get_if<Failure>(&made)) {
        ADD_FAILURE() << message(*f);
        return {};
    }
    return std::get<Tiles>(made);
}

TEST(Tiles, TwoBitPlanesLeftmostPixelInBitSeven) {
    const Picture p = picture_of(8, 8, diagonal_colours());
    std::uint8_t tile[16];
    encode_tile(p, 0, 0, tile);
    // Row 0 is 0 1 2 3 0 1 2 3: low bits 01010101, high bits 00110011.
    EXPECT_EQ(tile[0], 0x55);
    // The two planes of a row are neighbours, low byte first, so row r is at bytes 2r and 2r + 1.
    // The high bit is set for colours 2 and 3: 00110011 is 0x33.
    EXPECT_EQ(tile[1], 0x33);
    // Row 1 is 1 2 3 0 1 2 3 0.
    EXPECT_EQ(tile[2], 0xAA);
    // The high bits of 1 2 3 0 1 2 3 0 are 01100110, which is 0x66.
    EXPECT_EQ(tile[3], 0x66);
    EXPECT_EQ(tile[15], 0x99); // row 7: 3 0 1 2 ...: high bits 10011001
}

TEST(Tiles, RepeatedTilesAreMergedAndTheMapNumbersThem) {
    // Cells of colours 1 2 1 / 3 1 2.
    const Tiles t = tiles_of(cells(3, 2, {1, 2, 1, 3, 1, 2}), {false, true, 0});
    // Tiles are numbered in the order they are first met, row after row: colour 1 gets tile 0,
    // colour 2 tile 1, colour 3 tile 2. Three tiles of 16 bytes make the 48 bytes of data.
    EXPECT_EQ(t.count, 3u);
    EXPECT_EQ(t.data.size(), 48u);
    EXPECT_EQ(t.columns, 3u);
    EXPECT_EQ(t.rows, 2u);
    EXPECT_EQ(t.map, (std::vector<std::uint8_t>{0, 1, 0, 2, 0, 1}));
    EXPECT_EQ(t.data[0], 0xFF); // colour 1: low plane set
    EXPECT_EQ(t.data[1], 0x00);
    EXPECT_EQ(t.data[16], 0x00); // colour 2: high plane set
    EXPECT_EQ(t.data[17], 0xFF);

    // The first tile number shifts the map's entries and nothing else: the tile data must stay the
    // same.
    const Tiles from_ten = tiles_of(cells(3, 2, {1, 2, 1, 3, 1, 2}), {false, true, 10});
    EXPECT_EQ(from_ten.map, (std::vector<std::uint8_t>{10, 11, 10, 12, 10, 11}));
    EXPECT_EQ(from_ten.data, t.data);
}

TEST(Tiles, WithoutMergingEveryCellKeepsItsTileInOrder) {
    // The first two cells are alike and would share a tile if merged. Here they keep tiles 4 and
    // 5, so the map is a plain count upwards from the first tile number.
    const Tiles t = tiles_of(cells(3, 1, {1, 1, 2}), {false, false, 4});
    EXPECT_EQ(t.count, 3u);
    EXPECT_EQ(t.map, (std::vector<std::uint8_t>{4, 5, 6}));
}

TEST(Tiles, SpriteOrderTakesColumnPairsTopThenBottom) {
    // Columns: (1 over 2), (3 over 0), (1 over 2) again, (1 over 3): pairs merge only whole.
    const Tiles t = tiles_of(cells(4, 2, {1, 3, 1, 1, 2, 0, 2, 3}), {true, true, 2});
    // The pairs take tiles 2 and 3, 4 and 5, then 6 and 7, while column 2 reuses 2 and 3. The top
    // of column 3 equals tile 2 but is stored again as tile 6, because its bottom differs and the
    // two tiles of a pair must be consecutive.
    EXPECT_EQ(t.count, 6u);
    EXPECT_EQ(t.map, (std::vector<std::uint8_t>{2, 4, 2, 6, 3, 5, 3, 7}));
    // The data starts at the first tile number, so tile t is at 16 * (t - 2). The added 1 in the
    // next lines picks the high plane of the tile's first row.
    EXPECT_EQ(t.data[16 * 0], 0xFF);     // tile 2: colour 1
    EXPECT_EQ(t.data[16 * 1 + 1], 0xFF); // tile 3: colour 2
    EXPECT_EQ(t.data[16 * 2 + 1], 0xFF); // tile 4: colour 3
    EXPECT_EQ(t.data[16 * 3], 0x00);     // tile 5: colour 0
}

TEST(Tiles, SizesAndTileNumbersThatDoNotFit) {
    struct Case {
        const char* what;
        Picture picture;
        Layout layout;
        Problem problem;
        unsigned number;
    };
    std::vector<std::uint8_t> distinct(257 * 64, 0);
    for (unsigned k = 0; k < 257; ++k) {
        for (unsigned bit = 0; bit < 9; ++bit) distinct[k * 8 + bit] = (k >> bit & 1u) ? 3 : 0;
    }
    // 257 cells in a row: cell k holds k in its first row's pixels and row 1's first pixel.
    Picture many{8 * 257, 8, std::vector<std::uint8_t>(8 * 257 * 8, 0)};
    // Bits 0 to 7 of k go to the eight pixels of row 0 and bit 8 to the first pixel of row 1,
    // which cell 256 alone needs. No two cells are alike, so merging cannot bring the count below
    // 257.
    for (unsigned k = 0; k < 257; ++k) {
        for (unsigned bit = 0; bit < 9; ++bit) {
            many.pixels[(bit / 8) * many.width + k * 8 + bit % 8] = (k >> bit & 1u) ? 3 : 0;
        }
    }
    // The number reported depends on the problem: the multiple a height must have (8, or 16 in
    // sprite order), or the count of tiles. Three tiles from 254 would end at 256, one past what a
    // byte of the map can hold.
    const std::vector<Case> cases = {
        {"width", picture_of(12, 8, std::vector<std::uint8_t>(96)), {}, Problem::BadWidth, 0},
        {"height", picture_of(8, 4, std::vector<std::uint8_t>(32)), {}, Problem::BadHeight, 8},
        {"8x16 height", cells(1, 1, {0}), {true, true, 0}, Problem::BadHeight, 16},
        {"257 tiles", many, {}, Problem::TooManyTiles, 257},
        {"past 255", cells(3, 1, {0, 1, 2}), {false, true, 254}, Problem::TilesPastEnd, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto made = make_tiles(c.picture, c.layout);
        // This has to stop the test, since std::get throws when the other alternative is held.
        ASSERT_TRUE(std::holds_alternative<Failure>(made));
        EXPECT_EQ(std::get<Failure>(made).problem, c.problem);
        EXPECT_EQ(std::get<Failure>(made).number, c.number);
    }
    // The same three tiles from 253 take 253, 254 and 255, the last set that fits.
    EXPECT_EQ(tiles_of(cells(3, 1, {0, 1, 2}), {false, true, 253}).map.back(), 255);
    // Drops the last cell of the 257, which leaves 64 pixels fewer and exactly the 256 tiles that
    // byte-sized numbers allow.
    Picture exactly{8 * 256, 8, std::vector<std::uint8_t>(many.pixels.size() - 64)};
    for (unsigned y = 0; y < 8; ++y) {
        // The dropped cell lies at the right end of every row, so the rows are copied one by one:
        // row y starts at y * 2056 in the source and at y * 2048 in the copy.
        std::copy_n(many.pixels.begin() + y * many.width, exactly.width,
                    exactly.pixels.begin() + y * exactly.width);
    }
    EXPECT_EQ(tiles_of(exactly, {}).count, 256u);
}

// A colour picture of cells: cell k drawn with the colours of sets[k], pixel (x, y) of a cell
// taking entry (x + y) % n of its n colours; kTransparentPixel for a transparent one.
ColourPicture colour_picture(unsigned columns, unsigned rows, const std::vector<Colour>& colours,
                             const std::vector<std::vector<std::uint32_t>>& sets) {
    ColourPicture p{columns * 8, rows * 8, colours, {}};
    p.pixels.resize(static_cast<std::size_t>(p.width) * p.height);
    for (unsigned y = 0; y < p.height; ++y) {
        for (unsigned x = 0; x < p.width; ++x) {
            const auto& set = sets[(y / 8) * columns + x / 8];
            // The sum uses coordinates of the whole picture. For sets of one, two or four colours
            // every cell starts at entry 0 in its top left corner; with three, the second cell
            // starts at 8 % 3 = 2. A cell covers 15 consecutive sums, so small sets are drawn
            // completely.
            p.pixels[y * p.width + x] = set[(x + y) % set.size()];
        }
    }
    return p;
}

// Leaves the first palette number and the sprite order at their defaults, which give palettes
// counted from 0 and cells of 8x8 on their own.
ColourCells cells_of(const ColourPicture& picture) {
    auto made = colour_cells(picture);
    if (auto* f = std::get_if<Failure>(&made)) {
        ADD_FAILURE() << message(*f);
        return {};
    }
    return std::get<ColourCells>(made);
}

// This value stands where an index into the colours would, but it is not one. Compare a pixel with
// it before looking its colour up.
constexpr std::uint32_t T = kTransparentPixel;

TEST(ColourCells, FiveBitChannelsRoundedToTheNearest) {
    EXPECT_EQ(colour15({0xFFFF, 0, 0}), 0x001F);
    EXPECT_EQ(colour15({0, 0xFFFF, 0}), 0x03E0);
    EXPECT_EQ(colour15({0, 0, 0xFFFF}), 0x7C00);
    // Each channel is scaled from 0..65535 to 0..31: 8 of 255 gives 0.97 and so 1, 132 gives 16.05
    // and so 16, 4 gives 0.49 and so 0. Cutting off instead of rounding would turn the first into
    // 0.
    EXPECT_EQ(colour15({0x0808, 0x8484, 0x0404}), 1 | 16 << 5 | 0 << 10); // 8, 132, 4 of 255
    EXPECT_EQ(colour15({0x0C0C, 0, 0}), 1);                               // 12 of 255 is 1.46
}

TEST(ColourCells, EachCellInAPaletteThatHoldsItsColours) {
    // Colours: 0-3 blues from light to dark, 4-7 reds from light to dark, 8 a green.
    const std::vector<Colour> colours = {
        {0xE000, 0xE000, 0xFFFF}, {0x8000, 0x8000, 0xFFFF}, {0x4000, 0x4000, 0xC000},
        {0, 0, 0x4000},           {0xFFFF, 0xE000, 0xE000}, {0xFFFF, 0x8000, 0x8000},
        {0xC000, 0x2000, 0x2000}, {0x4000, 0, 0},           {0, 0xFFFF, 0}};
    struct Case {
        const char* what;
        unsigned columns;
        std::vector<std::vector<std::uint32_t>> sets;
        std::vector<std::uint8_t> cell_palettes;
        std::vector<std::array<int, 4>> entries; // colour k, or -1 - n for the grey of number n
    };
    // In the second case {0, 1, 2, 3} is placed first and already holds {1, 3}; it is full, so {5,
    // 6} opens palette 1 with greys in its free entries 0 and 3. In the third, {5, 6, 7} adds just
    // colour 7 to {4, 5, 6}, which fills that palette and leaves {0, 1} a new one.
    const std::vector<Case> cases = {
        {"two palettes of four",
         2,
         {{0, 1, 2, 3}, {4, 5, 6, 7}},
         {0, 1},
         {{0, 1, 2, 3}, {4, 5, 6, 7}}},
        {"a cell of fewer colours in the palette that holds them, the largest set first",
         3,
         {{1, 3}, {0, 1, 2, 3}, {5, 6}},
         {0, 0, 1},
         {{0, 1, 2, 3}, {-1, 5, 6, -4}}},
        {"a set added to the palette it adds fewest colours to",
         3,
         {{0, 1}, {4, 5, 6}, {5, 6, 7}},
         {1, 0, 0},
         {{4, 5, 6, 7}, {0, 1, -3, -4}}},
        {"transparency is colour 0, its entry grey",
         2,
         {{T, 8}, {T, 0, 3}},
         {0, 0},
         {{-1, 0, 8, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ColourCells made = cells_of(colour_picture(c.columns, 1, colours, c.sets));
        EXPECT_EQ(made.cell_palettes, c.cell_palettes);
        std::vector<Palette> palettes;
        for (const auto& entries : c.entries) {
            Palette palette{};
            for (std::size_t n = 0; n < entries.size(); ++n) {
                // Negative entries stand for greys, with -1 meaning number 0 and -4 number 3. The
                // offset of one is needed because 0 is already a colour's index.
                palette[n] = entries[n] < 0
                                 ? kGreys[static_cast<std::size_t>(-1 - entries[n])]
                                 : colour15(colours[static_cast<std::size_t>(entries[n])]);
            }
            palettes.push_back(palette);
        }
        EXPECT_EQ(made.palettes, palettes);
        // Every pixel's colour number names its own colour in its cell's palette.
        const ColourPicture p = colour_picture(c.columns, 1, colours, c.sets);
        // This ties the parts of the result together: the pixel's number, looked up in the palette
        // its cell names, must give back the colour drawn. Right palettes with wrongly numbered
        // pixels would fail here.
        for (unsigned y = 0; y < p.height; ++y) {
            for (unsigned x = 0; x < p.width; ++x) {
                const std::uint32_t drawn = p.at(x, y);
                // The pictures are one cell high, so x / 8 is the cell's index. With more rows it
                // would need the row's offset as well.
                const Palette& palette = made.palettes.at(made.cell_palettes.at(x / 8));
                const std::uint8_t n = made.picture.at(x, y);
                if (drawn == T) {
                    EXPECT_EQ(n, 0) << x << "," << y;
                } else {
                    EXPECT_EQ(palette.at(n), colour15(colours[drawn])) << x << "," << y;
                }
            }
        }
    }
}

TEST(ColourCells, FourColoursGiveTheTilesOfTheGreyImage) {
    // The greys are evenly spaced, so ranking them by lightness and taking the nearest grey give
    // the same numbers 0 to 3.
    const std::vector<Colour> greys = {
        {0xFFFF, 0xFFFF, 0xFFFF}, {0xAAAA, 0xAAAA, 0xAAAA}, {0x5555, 0x5555, 0x5555}, {0, 0, 0}};
    const ColourPicture p = colour_picture(3, 1, greys, {{0, 1, 2, 3}, {3, 1}, {2}});
    auto grey = number_picture(p);
    ASSERT_TRUE(std::holds_alternative<Picture>(grey));
    const ColourCells made = cells_of(p);
    EXPECT_EQ(made.picture.pixels, std::get<Picture>(grey).pixels);
    // 0xAAAA scales to 20.67 and rounds to 21, and 21 in all three channels is 0x56B5. 0x5555
    // gives 10 and so 0x294A. The cells with fewer colours must share this palette instead of
    // adding one.
    EXPECT_EQ(made.palettes, (std::vector<Palette>{{0x7FFF, 0x56B5, 0x294A, 0x0000}}));
}

TEST(ColourCells, InSpriteOrderBothCellsOfAPairTakeOnePalette) {
    // Column 0: blue over red, each of two colours; column 1: red over red. As 8x8 cells the
    // blue and the red cells could share; as pairs the first needs all four in one palette.
    const std::vector<Colour> colours = {
        {0, 0, 0xFFFF}, {0, 0, 0x4000}, {0xFFFF, 0, 0}, {0x4000, 0, 0}, {0, 0xFFFF, 0}};
    const ColourPicture p = colour_picture(2, 2, colours, {{0, 1}, {2, 4}, {2, 3}, {2, 4}});
    const ColourCells flat = cells_of(p);
    auto made = colour_cells(p, 0, true);
    ASSERT_TRUE(std::holds_alternative<ColourCells>(made));
    const ColourCells& pairs = std::get<ColourCells>(made);
    // Cells are numbered row after row in two columns, so cells 0 and 2 are column 0, and cells 1
    // and 3 are column 1.
    EXPECT_EQ(pairs.cell_palettes[0], pairs.cell_palettes[2]);
    EXPECT_EQ(pairs.cell_palettes[1], pairs.cell_palettes[3]);
    // The picture has five colours, one more than a palette holds, so two palettes are needed with
    // or without pairing. What differs is which cells share: the pair keeps column 0 together, the
    // flat form splits it.
    EXPECT_EQ(flat.palettes.size(), 2u);
    EXPECT_EQ(pairs.palettes.size(), 2u);
    EXPECT_NE(flat.cell_palettes[0], flat.cell_palettes[2]);

    // A pair of five colours, and a height that holds no whole pair.
    const ColourPicture five = colour_picture(1, 2, colours, {{0, 1, 2}, {2, 3, 4}});
    made = colour_cells(five, 0, true);
    ASSERT_TRUE(std::holds_alternative<Failure>(made));
    EXPECT_EQ(std::get<Failure>(made).problem, Problem::CellColours);
    // One cell is 8 pixels high, half a pair. The failure's number is the multiple required, 16.
    made = colour_cells(colour_picture(1, 1, colours, {{0}}), 0, true);
    ASSERT_TRUE(std::holds_alternative<Failure>(made));
    EXPECT_EQ(std::get<Failure>(made).problem, Problem::BadHeight);
    EXPECT_EQ(std::get<Failure>(made).number, 16u);
}

TEST(ColourCells, CellsThatNoPalettesHold) {
    std::vector<Colour> colours;
    // Only the red channel varies. The largest value, 39 * 1600 = 62400, still fits in 16 bits, so
    // the 40 colours are distinct.
    for (std::uint16_t k = 0; k < 40; ++k) {
        colours.push_back({static_cast<std::uint16_t>(k * 1600), 0x1000, 0x2000});
    }
    // Five colours in the second cell, the fifth first met at pixel (12, 0).
    ColourPicture five = colour_picture(2, 1, colours, {{0, 1}, {0, 1, 2, 3}});
    // Index 12 is pixel (12, 0), the fifth pixel in the top row of the second cell. The four
    // before it show colours 0 to 3, so colour 4 is the one too many.
    five.pixels[12] = 4;
    auto made = colour_cells(five);
    ASSERT_TRUE(std::holds_alternative<Failure>(made));
    Failure f = std::get<Failure>(made);
    EXPECT_EQ(f.problem, Problem::CellColours);
    EXPECT_EQ(f.x, 12u);
    EXPECT_EQ(f.y, 0u);
    EXPECT_EQ(f.text, colour_text(colours[4], false));
    EXPECT_NE(message(f).find("column 1, row 0"), std::string::npos) << message(f);

    // Nine cells of four colours each, none shared: the ninth fits in no palette.
    std::vector<std::vector<std::uint32_t>> sets;
    // Set k holds colours 4k to 4k + 3, so each one fills a palette by itself. Nine need nine
    // palettes where eight is the limit, and the ninth cell of the 3 x 3 starts at pixel (16, 16).
    for (std::uint32_t k = 0; k < 9; ++k) sets.push_back({4 * k, 4 * k + 1, 4 * k + 2, 4 * k + 3});
    made = colour_cells(colour_picture(3, 3, colours, sets));
    ASSERT_TRUE(std::holds_alternative<Failure>(made));
    f = std::get<Failure>(made);
    EXPECT_EQ(f.problem, Problem::TooManyPalettes);
    EXPECT_EQ(f.x, 16u);
    EXPECT_EQ(f.y, 16u);

    // Eight of them fit, and from palette 6 on two.
    sets.pop_back();
    EXPECT_EQ(cells_of(colour_picture(4, 2, colours, sets)).palettes.size(), 8u);
    sets.resize(3);
    // Starting at palette 6 leaves palettes 6 and 7. Three full sets do not fit there, and the
    // failure's number says that two were available.
    made = colour_cells(colour_picture(3, 1, colours, sets), 6);
    ASSERT_TRUE(std::holds_alternative<Failure>(made));
    EXPECT_EQ(std::get<Failure>(made).problem, Problem::TooManyPalettes);
    EXPECT_EQ(std::get<Failure>(made).number, 2u);
    sets.resize(2);
    made = colour_cells(colour_picture(2, 1, colours, sets), 6);
    ASSERT_TRUE(std::holds_alternative<ColourCells>(made));
    // The cells carry the palette numbers with the first one added, so they are 6 and 7 and not
    // positions in the palettes vector.
    EXPECT_EQ(std::get<ColourCells>(made).cell_palettes, (std::vector<std::uint8_t>{6, 7}));
}

TEST(Output, NamesFromImagesAreCNames) {
    // The directory and the last suffix go, and other characters that C does not allow become
    // underscores. A leading digit gets one in front. A dot that starts the name begins no suffix,
    // and neither does one in a directory. The accented letter is two bytes in UTF-8 and so gives
    // two underscores.
    const std::pair<const char*, const char*> cases[] = {
        {"tiles.png", "tiles"},
        {"art/level-1.png", "level_1"},
        {"2x.png", "_2x"},
        {"a.b.png", "a_b"},
        {".png", "_png"},
        {"dir.d/pic", "pic"},
        {"caf\xC3\xA9.png", "caf__"},
    };
    for (auto [image, name] : cases) EXPECT_EQ(name_from_image(image), name) << image;
}

TEST(Output, EverySourceBearsTheMarkThatLetsItBeReplaced) {
    const Tiles t = tiles_of(cells(1, 1, {2}), {});
    Description d{"pic", "pic.png", 8, 8, false, true, 0};
    for (const std::string& text : {c_source(t, d), assembly_source(t, d), c_header(t, d)}) {
        // Cutting the text to kMarkLength shows that the mark lies wholly within that many
        // characters, so the start of a file is enough to recognise it.
        EXPECT_TRUE(made_by_png2tiles(text.substr(0, kMarkLength))) << text;
    }
    EXPECT_FALSE(made_by_png2tiles("int main() { return 0; }\n"));
    // Text shorter than the mark, down to none, must count as not made by the converter.
    EXPECT_FALSE(made_by_png2tiles(""));
}

TEST(Options, CommandLines) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        Problem problem;
    };
    // Letters cannot be bundled, so -ca is unknown although -c and -a exist. A value may be joined
    // to its letter or follow it, and -f takes the next argument even when it begins with a dash:
    // -1 is refused as a number, not as an option. An odd first tile is refused in sprite order,
    // where pairs start on even numbers.
    const std::vector<Case> cases = {
        {{"a.png"}, true, {}},
        {{"-a", "-s", "-t", "-f", "0x10", "-n", "x", "-o", "o.s", "-i", "h.h", "a.png"}, true, {}},
        {{"-c", "a.png"}, true, {}},
        {{"-ca", "a.png"}, false, Problem::UnknownOption},
        {{"-c", "-p", "7", "a.png"}, true, {}},
        {{"-p", "1", "a.png"}, false, Problem::PaletteNotColour},
        {{"-c", "-p8", "a.png"}, false, Problem::BadFirstPalette},
        {{"-f16", "-nx", "a.png", "-oout.c"}, true, {}},
        {{"--", "-a.png"}, true, {}},
        {{}, false, Problem::Usage},
        {{"a.png", "b.png"}, false, Problem::Usage},
        {{"-x", "a.png"}, false, Problem::UnknownOption},
        {{"-ab", "a.png"}, false, Problem::UnknownOption},
        {{"a.png", "-o"}, false, Problem::MissingValue},
        {{"-o", "", "a.png"}, false, Problem::MissingValue},
        {{"-f", "256", "a.png"}, false, Problem::BadFirstTile},
        {{"-f", "-1", "a.png"}, false, Problem::BadFirstTile},
        {{"-f", "0x", "a.png"}, false, Problem::BadFirstTile},
        {{"-s", "-f", "3", "a.png"}, false, Problem::OddFirstTile},
    };
    for (const Case& c : cases) {
        // A fresh Options for every case, so nothing set by one command line carries over to the
        // next.
        Options options;
        std::optional<Failure> f = parse_options(c.args, options);
        EXPECT_EQ(!f.has_value(), c.ok) << ::testing::PrintToString(c.args);
        // The problem is compared just when there is a failure; the empty one in the accepted
        // cases is a filler.
        if (f) {
            EXPECT_EQ(f->problem, c.problem) << ::testing::PrintToString(c.args);
        }
    }
    Options options;
    // A backslash in the output path becomes a slash, and the suffix .S selects assembly without
    // -a. After the double dash, an argument that begins with a dash is the image's name.
    ASSERT_FALSE(parse_options({"-f", "0x10", "-o", "dir\\out.S", "--", "-a.png"}, options));
    EXPECT_EQ(options.first_tile, 16u);
    EXPECT_EQ(options.output, "dir/out.S");
    EXPECT_TRUE(options.assembly);
    EXPECT_EQ(options.image, "-a.png");
    EXPECT_TRUE(options.with_map);
    EXPECT_FALSE(options.colour);
    ASSERT_FALSE(parse_options({"-c", "a.png"}, options));
    EXPECT_TRUE(options.colour);
}

} // namespace
} // namespace png2tiles
