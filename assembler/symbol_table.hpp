// Names to symbol numbers: an open-addressing hash table over the assembler's symbol list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace okrand {

class SymbolTable {
public:
    // The number stored for `name`, or -1. `name_of` gives the name of a stored number.
    template <typename NameOf> int find(std::string_view name, NameOf name_of) const {
        if (slots_.empty()) return -1;
        size_t mask = slots_.size() - 1;
        for (size_t i = hash(name) & mask;; i = (i + 1) & mask) {
            int index = slots_[i];
            if (index < 0) return -1;
            if (name_of(index) == name) return index;
        }
    }

    // Stores a number for a name that is not in the table yet.
    template <typename NameOf> void insert(std::string_view name, int index, NameOf name_of) {
        if ((count_ + 1) * 2 > slots_.size()) grow(name_of);
        place(name, index);
        ++count_;
    }

private:
    std::vector<int> slots_;
    size_t count_ = 0;

    static uint64_t hash(std::string_view s) {
        uint64_t h = 14695981039346656037ull; // FNV-1a
        for (char c : s) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
        return h ^ (h >> 29);
    }

    void place(std::string_view name, int index) {
        size_t mask = slots_.size() - 1;
        size_t i = hash(name) & mask;
        while (slots_[i] >= 0) i = (i + 1) & mask;
        slots_[i] = index;
    }

    template <typename NameOf> void grow(NameOf name_of) {
        std::vector<int> old = std::move(slots_);
        slots_.assign(old.empty() ? 256 : old.size() * 2, -1);
        for (int index : old)
            if (index >= 0) place(name_of(index), index);
    }
};

} // namespace okrand
