#include "report.h"

#include <array>
#include <cstdio>

namespace gbrun {

std::string screen_text(const MemoryReader& read) {
    std::string text;
    for (int row = 0; row < kTextRows; ++row) {
        std::string line;
        for (int column = 0; column < kTextColumns; ++column) {
            auto address = static_cast<std::uint16_t>(kScreenMap + kMapWidth * row + column);
            std::uint8_t byte = read(address);
            line.push_back(byte >= 0x20 && byte <= 0x7E ? static_cast<char>(byte) : '?');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text += line;
        text += '\n';
    }
    return text;
}

std::string memory_dump(const MemoryReader& read, std::uint16_t address, std::uint32_t length) {
    constexpr std::uint32_t kPerLine = 16;
    std::string dump;
    std::array<char, 8> field{};
    for (std::uint32_t offset = 0; offset < length; ++offset) {
        std::uint32_t at = address + offset;
        if (at > 0xFFFF) break;
        if (offset % kPerLine == 0) {
            if (offset != 0) dump += '\n';
            std::snprintf(field.data(), field.size(), "%04X:", static_cast<unsigned>(at));
            dump += field.data();
        }
        std::snprintf(field.data(), field.size(), " %02x",
                      static_cast<unsigned>(read(static_cast<std::uint16_t>(at))));
        dump += field.data();
    }
    if (!dump.empty()) dump += '\n';
    return dump;
}

} // namespace gbrun
