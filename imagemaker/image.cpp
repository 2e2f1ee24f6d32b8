/*
 * Holds the image as separate 4096-byte blocks: an address divided by the block size picks the
 * block, and the remainder the byte within it. allocate must succeed before the bytes are used,
 * since the constructor leaves each block empty. Blocks are looked up with at, which throws
 * std::out_of_range beyond the image.
 */
#include "image.h"

#include <algorithm>
#include <new>

namespace ruskan {

std::optional<std::size_t> Image::allocate() {
    for (std::size_t k = 0; k < blocks_.size(); ++k) {
        try {
            blocks_.at(k).assign(kBlockSize, 0x00);
        } catch (const std::bad_alloc&) {
            return k;
        }
    }
    return std::nullopt;
}

void Image::store(std::uint32_t address, std::uint8_t byte) {
    blocks_.at(address / kBlockSize).at(address % kBlockSize) = byte;
    data_end_ = std::max(data_end_, address + 1);
}

std::uint8_t Image::at(std::uint32_t address) const {
    return blocks_.at(address / kBlockSize).at(address % kBlockSize);
}

void Image::fill(std::uint32_t start, std::uint32_t end, std::uint8_t byte) {
    // Each pass stops at the end of a block: 0x1FF0 to 0x2010 takes 16 bytes in block 1, then 16
    // in block 2. Nothing happens when start is not below end.
    for (std::uint32_t address = start; address < end;) {
        auto& block = blocks_.at(address / kBlockSize);
        const std::uint32_t offset = address % kBlockSize;
        const std::uint32_t count =
            std::min<std::uint32_t>(end - address, static_cast<std::uint32_t>(kBlockSize) - offset);
        std::fill_n(block.begin() + offset, count, byte);
        address += count;
    }
}

void Image::fill_global_checksum(std::uint32_t size) {
    if (size == 0) size = capacity();
    // Cleared first so that a checksum already in the hex data does not enter the sum.
    blocks_.at(0).at(kGlobalChecksumHigh) = 0;
    blocks_.at(0).at(kGlobalChecksumLow) = 0;
    std::uint16_t sum = 0;
    for (std::size_t k = 0; k < size / kBlockSize; ++k) {
        for (std::uint8_t byte : blocks_.at(k)) sum = static_cast<std::uint16_t>(sum + byte);
    }
    blocks_.at(0).at(kGlobalChecksumHigh) = static_cast<std::uint8_t>(sum >> 8);
    blocks_.at(0).at(kGlobalChecksumLow) = static_cast<std::uint8_t>(sum & 0xFF);
}

bool Image::write(std::FILE* file, std::uint32_t size) const {
    // The division drops a remainder, so size has to be a multiple of 4096 for all its bytes to be
    // written.
    for (std::size_t k = 0; k < size / kBlockSize; ++k) {
        const auto& block = blocks_.at(k);
        if (std::fwrite(block.data(), 1, block.size(), file) != block.size()) return false;
    }
    return true;
}

} // namespace ruskan
