// The kit's packed form of tile and map data, which the run-time's unpack() reads (README,
// "Packed data"): a word of the unpacked size, low byte first, then commands, each a control
// byte c:
//   00              the end
//   01-7F, c bytes  those bytes as they are
//   80-BF, b        b repeated c - 0x7E times (2-65)
//   C0-FF, o        c - 0xBE bytes (2-65) copied one by one from o + 1 bytes back (1-128)
// The output is cut into blocks of 128 bytes: no command crosses a block's end and no copy
// reaches back into an earlier block, so the GameBoy unpacks a block at a time into a buffer
// on its stack and copies it to video RAM in the display's windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace png2tiles {

inline constexpr std::size_t kPackBlock = 128;
inline constexpr std::size_t kPackLiteralMost = 127;
inline constexpr std::size_t kPackRepeatLeast = 2;
inline constexpr std::size_t kPackRepeatMost = 65;
inline constexpr std::uint8_t kPackRun = 0x80;  // + length - 2
inline constexpr std::uint8_t kPackCopy = 0xC0; // + length - 2, then the distance - 1
// The unpacked size is a word.
inline constexpr std::size_t kPackMostBytes = 0xFFFF;

// The shortest packed form of bytes (at most kPackMostBytes of them): each block parsed for
// the fewest bytes, every literal, run and copy length weighed.
std::vector<std::uint8_t> pack(const std::vector<std::uint8_t>& bytes);

} // namespace png2tiles
