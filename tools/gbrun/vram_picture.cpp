/*
 * Draws the contents of video memory as one picture for debugging: the tiles in a grid at the
 * left, the two maps beside it, and a numbered row of the sprite table's entries below. Everything
 * is read through the caller's MemoryReader and painted on a Canvas, whose pixels are moved out as
 * the result at the end. Later drawing covers earlier drawing, so the outlines of the screen and
 * the window must follow the maps. Palettes are not consulted: colour numbers 0 to 3 become four
 * fixed greys.
 */
#include "vram_picture.h"

#include "video_registers.h"

#include <algorithm>
#include <array>

namespace gbrun {
namespace {

using namespace video;

constexpr std::uint8_t kFlipX = 0x20;
constexpr std::uint8_t kFlipY = 0x40;

constexpr int kTileCount = 384;
constexpr int kTilesPerRow = 16;
constexpr int kSpriteCount = 40;
constexpr int kScreenWidth = 160;
constexpr int kScreenHeight = 144;

// The picture's layout, in pixels.
constexpr int kMargin = 4;
constexpr int kGap = 8;
constexpr int kTileCell = kTileSide + 1; // a tile and the grid line after it
// The extra pixel is the grid line before the first tile: 16 * 9 + 1 = 145.
constexpr int kTileArea = kTilesPerRow * kTileCell + 1;
constexpr int kTileAreaHeight = kTileCount / kTilesPerRow * kTileCell + 1;
constexpr int kMapSide = kMapWidth * kTileSide;
constexpr int kFirstMapX = kMargin + kTileArea + kGap;
constexpr int kSecondMapX = kFirstMapX + kMapSide + kGap;
constexpr int kPictureWidth = kSecondMapX + kMapSide + kMargin;
// The sprite row starts below the maps, so the tile grid must be no taller than a map; the first
// assertion below keeps that true if the layout changes.
constexpr int kSpritesY = kMargin + kMapSide + kGap;
constexpr int kSpriteCell = 16;
constexpr int kDigitWidth = 3;
constexpr int kDigitHeight = 5;
constexpr int kNumberY = kSpritesY + 2 * kTileSide + 2;
constexpr int kPictureHeight = kNumberY + kDigitHeight + kMargin;
static_assert(kTileAreaHeight <= kMapSide);
static_assert(kMargin + kSpriteCount * kSpriteCell <= kPictureWidth);

constexpr std::uint32_t kBackdrop = 0x5A7A9A;
// Marks a sprite's pixels of colour number 0, which the display leaves see-through, so that they
// differ from a real white.
constexpr std::uint32_t kTransparent = 0xFFB0D0;
constexpr std::uint32_t kScreenOutline = 0xFF0000;
constexpr std::uint32_t kWindowOutline = 0x00C000;
constexpr std::uint32_t kNumberColour = 0xFFFFFF;
constexpr std::array<std::uint32_t, 4> kGreys = {0xFFFFFF, 0xAAAAAA, 0x555555, 0x000000};

// Digits of 3 x 5 pixels, a row in each 3 bits, the top row first, the leftmost pixel high.
constexpr std::array<std::uint16_t, 10> kDigits = {
    0b111'101'101'101'111, 0b010'110'010'010'111, 0b111'001'111'100'111, 0b111'001'111'001'111,
    0b101'101'111'001'001, 0b111'100'111'001'111, 0b111'100'111'101'111, 0b111'001'001'001'001,
    0b111'101'111'101'111, 0b111'101'111'001'111,
};

class Canvas {
public:
    Canvas() : pixels_(static_cast<std::size_t>(kPictureWidth) * kPictureHeight, kBackdrop) {}

    // Points outside the picture are dropped. The test has to come before the cast, which would
    // turn a negative coordinate into a huge index.
    void set(int x, int y, std::uint32_t colour) {
        if (x >= 0 && x < kPictureWidth && y >= 0 && y < kPictureHeight)
            pixels_[static_cast<std::size_t>(y) * kPictureWidth + x] = colour;
    }
    // Moves the pixels out, so nothing may be drawn on this canvas afterwards: set would still
    // index the moved-from vector.
    Picture take() { return {kPictureWidth, kPictureHeight, std::move(pixels_)}; }

private:
    std::vector<std::uint32_t> pixels_;
};

// The colour number of a pixel of tile (0-383), row and column 0-7 from the top left.
int colour_number(const MemoryReader& read, int tile, int row, int column) {
    // A tile takes 16 bytes, two for each row: tile 1, row 2 is at 8000 + 16 + 4 = 8014 (hex). The
    // first byte gives the low bit of each colour number, the second the high bit, with the
    // leftmost pixel in bit 7.
    const auto at = static_cast<std::uint16_t>(kTiles + 16 * tile + 2 * row);
    const int bit = 7 - column;
    return ((read(static_cast<std::uint16_t>(at + 1)) >> bit) & 1) << 1 | ((read(at) >> bit) & 1);
}

void draw_tile(Canvas& canvas, const MemoryReader& read, int tile, int x, int y) {
    for (int row = 0; row < kTileSide; ++row)
        for (int column = 0; column < kTileSide; ++column)
            canvas.set(x + column, y + row, kGreys[colour_number(read, tile, row, column)]);
}

void draw_map(Canvas& canvas, const MemoryReader& read, std::uint16_t map, bool tiles_from_8000,
              int x) {
    for (int row = 0; row < kMapWidth; ++row)
        for (int column = 0; column < kMapWidth; ++column) {
            const std::uint8_t entry =
                read(static_cast<std::uint16_t>(map + kMapWidth * row + column));
            draw_tile(canvas, read, tile_number(entry, tiles_from_8000), x + kTileSide * column,
                      kMargin + kTileSide * row);
        }
}

// A rectangle's edge on a map, wrapping at its sides as the screen's view of it does.
void outline(Canvas& canvas, int map_x, int left, int top, int width, int height,
             std::uint32_t colour) {
    // The remainder of a negative number is negative in C++, hence the second addition and
    // remainder. With a map side of 256, a screen starting at column 200 ends at 359, which is
    // marked at column 103.
    auto mark = [&](int x, int y) {
        canvas.set(map_x + (x % kMapSide + kMapSide) % kMapSide,
                   kMargin + (y % kMapSide + kMapSide) % kMapSide, colour);
    };
    for (int x = 0; x < width; ++x) {
        mark(left + x, top);
        mark(left + x, top + height - 1);
    }
    for (int y = 0; y < height; ++y) {
        mark(left, top + y);
        mark(left + width - 1, top + y);
    }
}

// Always two digits, so 7 is drawn as 07; number must be 0 to 99 to stay within kDigits.
void draw_number(Canvas& canvas, int number, int x, int y) {
    const std::array<int, 2> digits = {number / 10, number % 10};
    for (std::size_t d = 0; d < digits.size(); ++d)
        for (int row = 0; row < kDigitHeight; ++row)
            for (int column = 0; column < kDigitWidth; ++column) {
                // The top left pixel is the highest of the 15 bits: row 0, column 0 gives 4 * 3 +
                // 2 = 14.
                const int bit = (kDigitHeight - 1 - row) * kDigitWidth + (kDigitWidth - 1 - column);
                if ((kDigits[digits[d]] >> bit) & 1)
                    canvas.set(x + static_cast<int>(d) * (kDigitWidth + 1) + column, y + row,
                               kNumberColour);
            }
}

// Shows the entry in its own cell, not where it stands on the screen, so sprites that are hidden
// or overlap can be seen too.
void draw_sprite(Canvas& canvas, const MemoryReader& read, int number, bool tall) {
    const auto entry = static_cast<std::uint16_t>(kSpriteTable + 4 * number);
    int tile = read(static_cast<std::uint16_t>(entry + 2));
    const std::uint8_t flags = read(static_cast<std::uint16_t>(entry + 3));
    const int height = tall ? 2 * kTileSide : kTileSide;
    // A tall sprite is an even tile with the next one below it; the lowest bit of its tile number
    // is ignored.
    if (tall) tile &= 0xFE;
    const int x = kMargin + number * kSpriteCell + (kSpriteCell - kTileSide) / 2;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < kTileSide; ++column) {
            // The flip spans the full height, so in a tall sprite it also swaps the two tiles: row
            // 0 comes from source row 15, which is row 7 of the second tile.
            const int source_row = flags & kFlipY ? height - 1 - row : row;
            const int source_column = flags & kFlipX ? kTileSide - 1 - column : column;
            const int colour = colour_number(read, tile + source_row / kTileSide,
                                             source_row % kTileSide, source_column);
            canvas.set(x + column, kSpritesY + row, colour == 0 ? kTransparent : kGreys[colour]);
        }
    // Two digits and the column between them are 7 pixels wide, which centres the number in the
    // cell.
    draw_number(canvas, number, kMargin + number * kSpriteCell + (kSpriteCell - 7) / 2, kNumberY);
}

} // namespace

Picture vram_picture(const MemoryReader& read) {
    Canvas canvas;
    const std::uint8_t lcdc = read(kLcdc);
    for (int tile = 0; tile < kTileCount; ++tile)
        draw_tile(canvas, read, tile, kMargin + 1 + tile % kTilesPerRow * kTileCell,
                  kMargin + 1 + tile / kTilesPerRow * kTileCell);

    const bool tiles_from_8000 = (lcdc & kTilesFrom8000) != 0;
    draw_map(canvas, read, kScreenMap, tiles_from_8000, kFirstMapX);
    draw_map(canvas, read, kOtherMap, tiles_from_8000, kSecondMapX);
    // With the display off no part of a map is being shown, so neither outline is drawn.
    if (lcdc & kDisplayOn) {
        const int background_x = lcdc & kBackgroundMapOther ? kSecondMapX : kFirstMapX;
        outline(canvas, background_x, read(kScx), read(kScy), kScreenWidth, kScreenHeight,
                kScreenOutline);
        const int window_left = read(kWx) - kWindowXOffset;
        const int window_top = read(kWy);
        // A window that starts past the right or bottom edge shows nothing; skipping it also keeps
        // the width and height below positive.
        if ((lcdc & kWindowOn) && window_left < kScreenWidth && window_top < kScreenHeight) {
            const int window_x = lcdc & kWindowMapOther ? kSecondMapX : kFirstMapX;
            // The window shows its map from the top left corner wherever it stands on the screen,
            // so only its visible size varies: WX = 87 puts its left edge at 80 and leaves 80
            // columns. For WX below 7 the left edge is negative, and max keeps the width at 160.
            outline(canvas, window_x, 0, 0, kScreenWidth - std::max(window_left, 0),
                    kScreenHeight - window_top, kWindowOutline);
        }
    }
    const bool tall = (lcdc & kTallSprites) != 0;
    for (int number = 0; number < kSpriteCount; ++number) draw_sprite(canvas, read, number, tall);
    return canvas.take();
}

} // namespace gbrun
