// Hexadecimal digits and the backslash escapes of character constants, as the assembler and
// the linker read and write them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

// The value of a hexadecimal digit in either case, or -1.
int hex_digit(char c);

// Appends a byte as two upper-case hexadecimal digits.
void append_hex_byte(std::string& out, unsigned byte);

// The code of a one-letter escape that every reader of the kit knows: \b \f \n \r \t.
std::optional<unsigned> letter_escape(char letter);

// Reads the rest of an octal escape whose first digit `first` is already taken: up to two
// more digits at pos. The value is cut to 8 bits.
unsigned octal_escape(char first, std::string_view text, std::size_t& pos);

inline bool is_octal_digit(char c) {
    return c >= '0' && c <= '7';
}

} // namespace kit
