// The cartridge image that the hex records are loaded into: 32 KB, or with the cartridge
// options up to the largest ROM a controller addresses.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace ruskan {

inline constexpr std::size_t kBlockSize = 4096;
// The plain image: 32 KB in eight blocks.
inline constexpr std::size_t kBlockCount = 8;
inline constexpr std::uint32_t kImageSize = kBlockSize * kBlockCount;
inline constexpr std::uint16_t kGlobalChecksumHigh = 0x014E;
inline constexpr std::uint16_t kGlobalChecksumLow = 0x014F;

class Image {
public:
    // An image of `capacity` bytes, a multiple of the block size.
    explicit Image(std::uint32_t capacity = kImageSize) : blocks_(capacity / kBlockSize) {}

    // Allocates and clears the blocks in order; gives the number of the first block that could
    // not be allocated, or nothing when all are there.
    std::optional<std::size_t> allocate();

    std::uint32_t capacity() const {
        return static_cast<std::uint32_t>(blocks_.size() * kBlockSize);
    }
    bool contains(std::uint32_t address) const { return address < capacity(); }
    void store(std::uint32_t address, std::uint8_t byte);
    std::uint8_t at(std::uint32_t address) const;

    // One past the highest address a store has set; 0 before any.
    std::uint32_t data_end() const { return data_end_; }

    // Sets the bytes from `start` up to `end` (exclusive) to `byte`, not counting as data.
    void fill(std::uint32_t start, std::uint32_t end, std::uint8_t byte);

    // Fills in the header's global checksum: the 16-bit sum of every byte of the first `size`
    // bytes (the whole image when 0), with the checksum's own two bytes counted as 0, stored
    // high byte first.
    void fill_global_checksum(std::uint32_t size = 0);

    // Writes the first `size` bytes; false when the file does not take them all.
    bool write(std::FILE* file, std::uint32_t size) const;

    std::size_t block_count() const { return blocks_.size(); }
    const std::vector<std::uint8_t>& block(std::size_t k) const { return blocks_.at(k); }

private:
    std::vector<std::vector<std::uint8_t>> blocks_;
    std::uint32_t data_end_ = 0;
};

} // namespace ruskan
