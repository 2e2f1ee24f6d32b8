// The 32 KB cartridge image that the hex records are loaded into.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ruskan {

inline constexpr std::size_t kBlockSize = 4096;
inline constexpr std::size_t kBlockCount = 8;
inline constexpr std::uint32_t kImageSize = kBlockSize * kBlockCount;
inline constexpr std::uint16_t kGlobalChecksumHigh = 0x014E;
inline constexpr std::uint16_t kGlobalChecksumLow = 0x014F;

class Image {
public:
    // Allocates and clears the blocks in order; gives the number of the first block that could
    // not be allocated, or nothing when all are there.
    std::optional<std::size_t> allocate();

    bool contains(std::uint32_t address) const { return address < kImageSize; }
    void store(std::uint16_t address, std::uint8_t byte);
    std::uint8_t at(std::uint16_t address) const;

    // Fills in the header's global checksum: the 16-bit sum of every byte, with the checksum's
    // own two bytes counted as 0, stored high byte first.
    void fill_global_checksum();

    const std::vector<std::uint8_t>& block(std::size_t k) const { return blocks_.at(k); }

private:
    std::array<std::vector<std::uint8_t>, kBlockCount> blocks_;
};

} // namespace ruskan
