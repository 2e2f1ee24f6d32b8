// Character classes and the small scanners shared by statements, operands and expressions.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace okrand {

inline bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}
inline bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
inline bool is_alpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool is_name_start(char c) {
    return is_alpha(c) || c == '_' || c == '.';
}
inline bool is_name_char(char c) {
    return is_name_start(c) || is_digit(c) || c == '$';
}
inline char to_upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

std::string_view trim(std::string_view s);

// Length of the name at the start of `s` (0 when it does not start with a name).
size_t name_length(std::string_view s);

// Upper-cases `s` into `out`; false when it is longer than the buffer can hold.
bool upper_into(std::string_view s, std::string& out, size_t limit);

// Case-blind comparison with an upper-case word.
bool equals_upper(std::string_view s, std::string_view upper);

// Reads a character constant body after its opening quote at `pos`; gives the code and moves
// `pos` behind the character and an optional closing quote. nullopt for a bad escape or a
// constant that ends with the text.
std::optional<int> read_char_constant(std::string_view s, size_t& pos);

// Reads a string after its opening double quote at `pos` up to the closing one into `out`.
// Returns false when the string is not closed or holds a bad escape; `pos` moves behind it.
bool read_string(std::string_view s, size_t& pos, std::string& out);

// The statement part of a line: everything before a ';' outside quotes. Sets `unclosed` when a
// string is left open.
std::string_view strip_comment(std::string_view line, bool& unclosed);

// Takes the next line of `source` at `pos` (ended by LF, CR or CR LF, or by the end of the
// text); false at the end of the text.
bool next_line(std::string_view source, size_t& pos, std::string_view& line);

// Splits operands at commas outside parentheses and quotes; the parts are trimmed.
void split_operands(std::string_view s, std::vector<std::string_view>& out);

} // namespace okrand
