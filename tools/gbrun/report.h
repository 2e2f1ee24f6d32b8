// What gbrun prints about a finished run: the text screen and memory dumps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace gbrun {

using MemoryReader = std::function<std::uint8_t(std::uint16_t)>;

inline constexpr std::uint16_t kScreenMap = 0x9800;
inline constexpr int kTextRows = 18;
inline constexpr int kTextColumns = 20;
inline constexpr int kMapWidth = 32;

// The 18 visible rows of the background map, one line each, printable ASCII as itself and any
// other byte as '?', trailing blanks removed.
std::string screen_text(const MemoryReader& read);

// Lines "XXXX: xx xx ...", 16 bytes a line, from address for length bytes.
std::string memory_dump(const MemoryReader& read, std::uint16_t address, std::uint32_t length);

} // namespace gbrun
