/*
 * Hands out memory by moving a pointer through the newest block and takes another block when the
 * request does not fit; what was left in the older block is not used again.
 */
#include "arena.h"

#include <cstdint>

namespace felvor {

void* Arena::allocate(std::size_t size, std::size_t align) {
    // A request for no bytes still takes one, so that two results never share an address.
    if (size == 0) size = 1;
    auto padding = [&](std::byte* at) {
        auto address = reinterpret_cast<std::uintptr_t>(at);
        return static_cast<std::size_t>((align - address % align) % align);
    };
    if (next_ == nullptr || padding(next_) + size > left_) {
        // A request larger than a block gets a block of its own.
        std::size_t want = size + align > block_size ? size + align : block_size;
        if (want > limit_ - reserved_) return nullptr;
        std::unique_ptr<std::byte[]> block;
        try {
            block = std::make_unique<std::byte[]>(want); // value-initialised: zero-filled
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        next_ = block.get();
        left_ = want;
        reserved_ += want;
        blocks_.push_back(std::move(block));
    }
    // Computed afresh because next_ may now point into a new block; want included align, so the
    // padding fits.
    std::size_t pad = padding(next_);
    std::byte* result = next_ + pad;
    next_ = result + size;
    left_ -= pad + size;
    return result;
}

} // namespace felvor
