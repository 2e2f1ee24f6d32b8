// Names to symbol numbers: an open-addressing hash table. It keeps its own dense copy of the
// names, so a lookup touches little memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace okrand {

class SymbolTable {
public:
    // The number stored for `name`, or -1.
    int find(std::string_view name) const {
        if (slots_.empty()) return -1;
        uint32_t h = hash(name);
        size_t mask = slots_.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.index < 0) return -1;
            if (s.hash == h && names_[static_cast<size_t>(s.index)] == name) return s.index;
        }
    }

    // Stores the next number, the count of names so far, for a name that is not in the table.
    int insert(std::string_view name) {
        if ((names_.size() + 1) * 2 > slots_.size()) grow();
        int index = static_cast<int>(names_.size());
        names_.emplace_back(name);
        place(hash(name), index);
        return index;
    }

private:
    struct Slot {
        uint32_t hash = 0;
        int32_t index = -1;
    };
    std::vector<Slot> slots_;
    std::vector<std::string> names_;

    static uint32_t hash(std::string_view s) {
        uint64_t h = 14695981039346656037ull; // FNV-1a
        for (char c : s) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
        return static_cast<uint32_t>(h ^ (h >> 32));
    }

    void place(uint32_t h, int index) {
        size_t mask = slots_.size() - 1;
        size_t i = h & mask;
        while (slots_[i].index >= 0) i = (i + 1) & mask;
        slots_[i] = Slot{h, index};
    }

    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 256 : old.size() * 2, Slot{});
        for (const Slot& s : old)
            if (s.index >= 0) place(s.hash, s.index);
    }
};

} // namespace okrand
