/*
 * Keeps the cartridge image as eight separately allocated 4 KB blocks and maps a 16-bit address to
 * a block and an offset; allocate() has to succeed first, because the blocks start out empty.
 */
#include "image.h"

#include <new>

namespace ruskan {

std::optional<std::size_t> Image::allocate() {
    for (std::size_t k = 0; k < kBlockCount; ++k) {
        try {
            blocks_.at(k).assign(kBlockSize, 0x00);
        } catch (const std::bad_alloc&) {
            return k;
        }
    }
    return std::nullopt;
}

void Image::store(std::uint16_t address, std::uint8_t byte) {
    // 0x014E is offset 0x14E of block 0; 0x8000 would be block 8, where at() throws
    // std::out_of_range.
    blocks_.at(address / kBlockSize).at(address % kBlockSize) = byte;
}

std::uint8_t Image::at(std::uint16_t address) const {
    return blocks_.at(address / kBlockSize).at(address % kBlockSize);
}

void Image::fill_global_checksum() {
    store(kGlobalChecksumHigh, 0);
    store(kGlobalChecksumLow, 0);
    std::uint16_t sum = 0;
    for (const auto& block : blocks_) {
        for (std::uint8_t byte : block) sum = static_cast<std::uint16_t>(sum + byte);
    }
    store(kGlobalChecksumHigh, static_cast<std::uint8_t>(sum >> 8));
    store(kGlobalChecksumLow, static_cast<std::uint8_t>(sum & 0xFF));
}

} // namespace ruskan
