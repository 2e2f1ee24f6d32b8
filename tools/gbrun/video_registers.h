// The display's registers and memory as the reports read them.
#pragma once

#include <cstdint>

namespace gbrun::video {

inline constexpr std::uint16_t kTiles = 0x8000;
inline constexpr std::uint16_t kOtherMap =
    0x9C00; // the other map; the first is kScreenMap (report.h)
inline constexpr std::uint16_t kSpriteTable = 0xFE00;

inline constexpr std::uint16_t kLcdc = 0xFF40;
inline constexpr std::uint16_t kScy = 0xFF42;
inline constexpr std::uint16_t kScx = 0xFF43;
inline constexpr std::uint16_t kWy = 0xFF4A;
inline constexpr std::uint16_t kWx = 0xFF4B;

// LCDC's bits.
inline constexpr std::uint8_t kDisplayOn = 0x80;
inline constexpr std::uint8_t kWindowMapOther = 0x40;
inline constexpr std::uint8_t kWindowOn = 0x20;
inline constexpr std::uint8_t kTilesFrom8000 = 0x10;
inline constexpr std::uint8_t kBackgroundMapOther = 0x08;
inline constexpr std::uint8_t kTallSprites = 0x04;
inline constexpr std::uint8_t kBackgroundOn = 0x01;

inline constexpr int kTileSide = 8;      // pixels
inline constexpr int kWindowXOffset = 7; // WX = 7 puts the window's left edge at the screen's

} // namespace gbrun::video
