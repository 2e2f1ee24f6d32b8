/*
 * Gathers pieces of code into text lines, each followed by its relocation line. Pieces collect
 * while they follow one another in one area and fit in the line; otherwise the pending pair is
 * written out first. The caller must flush once more before asking for the text, which holds only
 * what was written. Slots of symbols defined here stay placeholders until then.
 */
#include "object_writer.hpp"

#include "char_codes.h"

namespace okrand {

namespace {

void append_hex(std::string& out, unsigned byte) {
    out += ' ';
    kit::append_hex_byte(out, byte);
}

} // namespace

void ObjectWriter::add(int area, uint32_t offset, const Piece& piece) {
    if (area != area_ || offset != next_ || count_ + piece.item_count > kMaxData) {
        flush();
        area_ = area;
        start_ = offset;
        next_ = offset;
    }
    if (piece.has_fixup && fixup_count_ < kMaxData) {
        Fixup f = piece.fixup;
        // The two address items count too: with 3 items pending, a field at item 1 of the piece
        // becomes 2 + 3 + 1 = 6.
        f.item = static_cast<uint8_t>(2 + count_ + f.item);
        fixups_[fixup_count_++] = f;
    }
    for (int i = 0; i < piece.item_count && count_ < kMaxData; ++i)
        data_[count_++] = piece.items[i];
    // Counts image bytes, not items, since a two-item field fills one byte.
    next_ += piece.byte_count;
}

void ObjectWriter::flush() {
    if (area_ < 0 || count_ == 0) {
        count_ = 0;
        fixup_count_ = 0;
        return;
    }
    text_ += 'T';
    append_hex(text_, start_ & 0xFF);
    append_hex(text_, (start_ >> 8) & 0xFF);
    for (int i = 0; i < count_; ++i) append_hex(text_, data_[i]);
    text_ += "\nR 00 00";
    append_hex(text_, area_ & 0xFF);
    append_hex(text_, (area_ >> 8) & 0xFF);
    for (int i = 0; i < fixup_count_; ++i) {
        const Fixup& f = fixups_[i];
        append_hex(text_, f.mode);
        append_hex(text_, f.item);
        // The + 1 steps over the space that append_hex writes before the first digit.
        if (f.defined_symbol >= 0)
            definition_slots_.emplace_back(text_.size() + 1, f.defined_symbol);
        append_hex(text_, f.ref & 0xFF);
        append_hex(text_, (f.ref >> 8) & 0xFF);
    }
    text_ += '\n';
    count_ = 0;
    fixup_count_ = 0;
}

std::string ObjectWriter::text(const std::function<int(int)>& slot_of) const {
    std::string out = text_;
    for (const auto& [at, symbol] : definition_slots_) {
        std::string slot;
        int n = slot_of(symbol);
        append_hex(slot, n & 0xFF);
        append_hex(slot, (n >> 8) & 0xFF);
        out.replace(at, 5, slot.substr(1)); // "LL HH" over the placeholder
    }
    return out;
}

} // namespace okrand
