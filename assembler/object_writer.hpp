// Text and relocation lines of the object file, built from pieces of code as pass 2 makes them.
#pragma once

#include "object_format.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace okrand {

using kit::object::kRelBankOf;
using kit::object::kRelByte;
using kit::object::kRelCall;
using kit::object::kRelPcRelative;
using kit::object::kRelSymbol;
using kit::object::kRelTwoItems;
using kit::object::kRelUnsigned;

struct Fixup {
    uint8_t mode = 0;
    uint8_t item = 0; // first item of the field within the piece
    int ref = 0;      // area slot, or symbol slot with kRelSymbol
    // A symbol defined in this module (by its number in the assembler's table): its slot is
    // known only once every reference has one, so the R line gets it at the end.
    int defined_symbol = -1;
};

// A few bytes that stay together on one text line: one instruction or one data item, with at
// most one relocated field.
struct Piece {
    std::array<uint8_t, 4> items{};
    uint8_t item_count = 0;
    uint8_t byte_count = 0; // bytes in the image; one less than items for a two-item field
    bool has_fixup = false;
    Fixup fixup;

    // Appends one item; false when the piece is full.
    bool push(uint8_t item) {
        if (item_count >= items.size()) return false;
        items[item_count++] = item;
        return true;
    }
};

class ObjectWriter {
public:
    void add(int area, uint32_t offset, const Piece& piece);
    void flush();
    // The T and R lines, with the slots of the symbols defined here that slot_of gives.
    std::string text(const std::function<int(int)>& slot_of) const;

private:
    static constexpr int kMaxData = 14; // items after the two address items

    std::string text_;
    std::vector<std::pair<size_t, int>> definition_slots_; // where in text_, which symbol
    int area_ = -1;
    uint32_t start_ = 0; // offset of the line's first byte
    uint32_t next_ = 0;  // offset just behind the line's last byte
    std::array<uint8_t, kMaxData> data_{};
    int count_ = 0;
    std::array<Fixup, kMaxData> fixups_{};
    int fixup_count_ = 0;
};

} // namespace okrand
