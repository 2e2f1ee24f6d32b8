/*
 * Finds the members of a library text in one pass over its lines and records each one's place as
 * offsets, so no member's lines are copied and the offsets only mean something with the same text.
 * Both the head check and the member scan take their lines from next_line, which alone decides
 * where a line ends.
 */
#include "library_format.h"

namespace kit::library {

namespace {

// The next line from `pos`: its text and the position after its ending.
struct Line {
    std::string_view text;
    std::size_t next;
};

// A carriage return and line feed together are one ending: "ab\r\ncd" from 0 gives "ab" and next
// 4. With no ending left, next is text.size(), which ends the caller's loop.
Line next_line(std::string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    std::size_t next = end;
    if (next < text.size()) {
        if (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n') ++next;
        ++next;
    }
    return {text.substr(pos, end - pos), next};
}

} // namespace

bool is_library(std::string_view text) {
    const std::string_view first = next_line(text, 0).text;
    return first == kHead;
}

Contents read_library(std::string_view text) {
    Contents contents;
    if (!is_library(text)) {
        contents.error = "not a library (its first line is not \"" + std::string(kHead) + "\")";
        return contents;
    }
    std::size_t pos = next_line(text, 0).next;
    unsigned number = 1;
    while (pos < text.size()) {
        const Line line = next_line(text, pos);
        ++number;
        const bool needed = line.text.starts_with(kNeededMember);
        const bool always = line.text.starts_with(kAlwaysMember);
        if (needed || always) {
            // Both member prefixes are eight characters long, so the length of one cuts either.
            const std::string_view name = line.text.substr(kNeededMember.size());
            if (name.empty() || name.find('\0') != std::string_view::npos) {
                // Members read before the bad line stay in the result, so a caller must look at
                // error first.
                contents.error = "line " + std::to_string(number) + " names no member";
                return contents;
            }
            // A member's end is known only here, when the next member's line is met; the last one
            // is closed after the loop.
            if (!contents.members.empty()) contents.members.back().end = pos;
            contents.members.push_back({std::string(name), always, line.next, line.next, number});
        } else if (contents.members.empty() && !line.text.empty()) {
            contents.error = "line " + std::to_string(number) + " is in no member";
            return contents;
        }
        pos = line.next;
    }
    if (!contents.members.empty()) contents.members.back().end = text.size();
    return contents;
}

std::string member_line(std::string_view name, bool always) {
    return std::string(always ? kAlwaysMember : kNeededMember) + std::string(name) + "\n";
}

std::string member_name(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace kit::library
