// A library of object modules: one text file that holds object files whole, each one a member.
// The linker takes a member only when it defines a name that the link still needs; `vestal`
// makes and lists libraries.
//
// The first line is the head; every member begins with a line that names it, and its lines
// (the object file as the assembler wrote it) follow up to the next member's line or the end.
// A member begun by ";always" is linked wherever the library is (a start-up module); one begun
// by ";module" only when needed. There is no separate index: the names a member defines are
// read from its own S lines, so nothing can disagree with them. Every line a library adds
// begins with ';', which the object reader takes for a comment.
//
//   ;gbkit library
//   ;always crt0.rel
//   XL
//   H 9 areas 12 global symbols
//   ...
//   ;module printf.rel
//   XL
//   ...
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit::library {

inline constexpr std::string_view kHead = ";gbkit library";
inline constexpr std::string_view kNeededMember = ";module ";
inline constexpr std::string_view kAlwaysMember = ";always ";

// One member: its name, whether it is always linked, and its lines' place in the library text.
struct Member {
    std::string name;
    bool always = false;
    std::size_t begin = 0;   // the first character after the member's own line
    std::size_t end = 0;     // the character after its last line
    unsigned first_line = 0; // the line number of its own line

    bool operator==(const Member&) const = default;
};

// Whether a text begins with a library's head line.
bool is_library(std::string_view text);

// The members of a library text, or the message that says what is wrong: a text without the
// head line, a member line without a name, or anything but empty lines between the head and the
// first member. Lines end at a line feed, a carriage return or both.
struct Contents {
    std::vector<Member> members;
    std::string error; // empty when the text is a library
};
Contents read_library(std::string_view text);

// A member's own line, ending with a line feed.
std::string member_line(std::string_view name, bool always);

// A member's name: the last component of the file it was made of (after '/' or '\').
std::string member_name(std::string_view path);

} // namespace kit::library
