/*
 * Cuts source text into lines, statements and operands, mostly as views into the caller's buffer,
 * so that buffer must stay alive. Scanners that take pos move it past what they read. Character
 * constants and strings share one escape reader, and strip_comment and split_operands use it to
 * step over quoted text, so a ';' or ',' inside quotes does not split anything.
 */
#include "text.hpp"

#include "char_codes.h"

namespace okrand {

std::string_view trim(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && is_blank(s[b])) ++b;
    // The second loop stops at b, so text of blanks alone gives an empty view.
    size_t e = s.size();
    while (e > b && is_blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

size_t name_length(std::string_view s) {
    // Digits and '$' count after the first character: "A1+2" gives 2, "1A" gives 0.
    if (s.empty() || !is_name_start(s[0])) return 0;
    size_t n = 1;
    while (n < s.size() && is_name_char(s[n])) ++n;
    return n;
}

bool upper_into(std::string_view s, std::string& out, size_t limit) {
    // Too long a text leaves out as it was.
    if (s.size() > limit) return false;
    out.clear();
    for (char c : s) out += to_upper(c);
    return true;
}

bool equals_upper(std::string_view s, std::string_view upper) {
    if (s.size() != upper.size()) return false;
    // Folds s but not upper, so a lower-case letter in upper can't match.
    for (size_t i = 0; i < s.size(); ++i)
        if (to_upper(s[i]) != upper[i]) return false;
    return true;
}

namespace {

// Reads one character of a constant or string at `pos`, escapes included: the kit's common
// ones and C's \a \v \e \xHH besides.
std::optional<int> read_one(std::string_view s, size_t& pos) {
    if (pos >= s.size()) return std::nullopt;
    char c = s[pos++];
    // The cast gives codes 128 to 255 for high bytes instead of negative ones.
    if (c != '\\') return static_cast<unsigned char>(c);
    if (pos >= s.size()) return std::nullopt;
    char e = s[pos++];
    if (auto code = kit::letter_escape(e)) return static_cast<int>(*code);
    if (kit::is_octal_digit(e)) return static_cast<int>(kit::octal_escape(e, s, pos));
    switch (e) {
    case 'a': return 7;
    case 'v': return 11;
    case 'e': return 27;
    case 'x': {
        int value = 0, digits = 0;
        // Takes two digits at most: \x414 gives 4 * 16 + 1 = 65 and leaves the last 4 unread.
        while (digits < 2 && pos < s.size() && kit::hex_digit(s[pos]) >= 0) {
            value = value * 16 + kit::hex_digit(s[pos++]);
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        return value;
    }
    // Any other character stands for itself, which is how an escaped quote or backslash gets into
    // a string.
    default: return static_cast<unsigned char>(e);
    }
}

} // namespace

std::optional<int> read_char_constant(std::string_view s, size_t& pos) {
    auto c = read_one(s, pos);
    if (!c) return std::nullopt;
    // The closing quote may be missing: 'A and 'A' both give 65.
    if (pos < s.size() && s[pos] == '\'') ++pos;
    return c;
}

bool read_string(std::string_view s, size_t& pos, std::string& out) {
    // Appends to out without clearing it. An escaped quote is consumed by read_one, so it does not
    // end the loop.
    while (pos < s.size() && s[pos] != '"') {
        auto c = read_one(s, pos);
        if (!c) return false;
        out += static_cast<char>(*c);
    }
    if (pos >= s.size()) return false;
    ++pos;
    return true;
}

std::string_view strip_comment(std::string_view line, bool& unclosed) {
    unclosed = false;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ';') return line.substr(0, i);
        if (c == '\'') {
            ++i;
            if (!read_char_constant(line, i)) {
                unclosed = true;
                return line;
            }
        } else if (c == '"') {
            ++i;
            std::string ignored;
            if (!read_string(line, i, ignored)) {
                unclosed = true;
                return line;
            }
        } else {
            ++i;
        }
    }
    return line;
}

// "A\r\nB" gives "A" and moves pos from 0 to 3, so CR LF ends one line, not two. A line end at the
// very end of the text adds no empty line.
bool next_line(std::string_view source, size_t& pos, std::string_view& line) {
    if (pos >= source.size()) return false;
    size_t end = pos;
    const char* data = source.data();
    while (end < source.size() && data[end] != '\n' && data[end] != '\r') ++end;
    line = source.substr(pos, end - pos);
    pos = end;
    if (pos < source.size() && source[pos] == '\r') {
        ++pos;
        if (pos < source.size() && source[pos] == '\n') ++pos;
    } else if (pos < source.size()) {
        ++pos; // the line feed
    }
    return true;
}

void split_operands(std::string_view s, std::vector<std::string_view>& out) {
    out.clear();
    s = trim(s);
    if (s.empty()) return;
    int depth = 0;
    size_t start = 0, i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '\'') {
            ++i;
            // On a bad constant the loop stops, and everything from start becomes the last
            // operand.
            if (!read_char_constant(s, i)) break;
            continue;
        }
        if (c == '"') {
            ++i;
            std::string ignored;
            if (!read_string(s, i, ignored)) break;
            continue;
        }
        if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        else if (c == ',' && depth == 0) {
            out.push_back(trim(s.substr(start, i - start)));
            start = i + 1;
        }
        ++i;
    }
    // Empty parts are kept: "A," gives "A" and an empty operand, while blank input gives none.
    out.push_back(trim(s.substr(start)));
}

} // namespace okrand
