/*
 * Converts between characters and their codes by arithmetic on the digits; octal_escape is the one
 * function that moves a position in the text.
 */
#include "char_codes.h"

namespace kit {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void append_hex_byte(std::string& out, unsigned byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // Masking keeps both indexes within the table, so bits above the low eight are ignored.
    out += digits[(byte >> 4) & 0xF];
    out += digits[byte & 0xF];
}

std::optional<unsigned> letter_escape(char letter) {
    switch (letter) {
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    default: return std::nullopt;
    }
}

// first must be an octal digit, as it is not checked. For \777 the value reaches 511 and is cut to
// 255.
unsigned octal_escape(char first, std::string_view text, std::size_t& pos) {
    unsigned value = static_cast<unsigned>(first - '0');
    for (int more = 0; more < 2 && pos < text.size() && is_octal_digit(text[pos]); ++more)
        value = value * 8 + static_cast<unsigned>(text[pos++] - '0');
    return value & 0xFF;
}

} // namespace kit
