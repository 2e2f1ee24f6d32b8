// The linker's one memory pool: zero-filled blocks handed out and never freed, with a hard
// upper bound so that running out is a message, not a crash.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace felvor {

class Arena {
public:
    static constexpr std::size_t default_limit = std::size_t{256} << 20;

    explicit Arena(std::size_t limit = default_limit) : limit_(limit) {}
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // A zero-filled block of `size` bytes aligned to `align`, or nullptr once the pool would
    // grow beyond its limit.
    void* allocate(std::size_t size, std::size_t align);

    // `count` zero-filled objects of a type that is valid when all its bytes are zero.
    template <class T> T* make(std::size_t count = 1) {
        static_assert(std::is_trivially_destructible_v<T> && std::is_trivially_copyable_v<T>);
        if (count > limit_ / sizeof(T)) return nullptr;
        void* block = allocate(sizeof(T) * count, alignof(T));
        if (block == nullptr) return nullptr;
        T* first = static_cast<T*>(block);
        for (std::size_t i = 0; i < count; ++i) ::new (static_cast<void*>(first + i)) T{};
        return first;
    }

    // Bytes that may still be handed out.
    std::size_t remaining() const { return limit_ - reserved_ + left_; }

private:
    static constexpr std::size_t block_size = std::size_t{64} << 10;

    std::size_t limit_;
    std::size_t reserved_ = 0; // bytes of all blocks taken from the system
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0; // bytes still free in the newest block
};

} // namespace felvor
