// The value of an expression: a constant, an offset in one of this module's areas, an offset
// from a name that another module defines, or the bank of a global name (plus a constant),
// which only the linker knows.
#pragma once

#include <cstdint>

namespace okrand {

enum class ValueKind { Constant, AreaRelative, External, BankOf };

struct Value {
    ValueKind kind = ValueKind::Constant;
    int index = 0;      // area number, or symbol number of an external name or of BankOf's name
    int64_t addend = 0; // the constant, or the offset; never wrapped
    // The global label of a code area that named an offset: the linker is told of it by name,
    // since a banked link may have to reach it through a bank switch.
    int label = -1;
};

// Whether a value can be written as a word, signed or unsigned.
inline bool fits_word(int64_t v) {
    return v >= -32768 && v <= 0xFFFF;
}

inline bool is_constant(const Value& v) {
    return v.kind == ValueKind::Constant;
}

} // namespace okrand
