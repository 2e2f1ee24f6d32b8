// How the linker tells file names from the rest of its command line and of its list files, so
// that the driver hands it every name in a form it takes as one.
#pragma once

#include <string_view>

namespace kit::link {

// Whether a command-line argument that begins with c names a file (the output, then the
// inputs); any other argument that is no option or list file is passed over.
inline bool names_file(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '$' ||
           c == '.' || c == '_' || c == '/' || c == '\\';
}

// Whether a line of a list file is a comment rather than a name.
inline bool is_list_comment(std::string_view line) {
    return line.starts_with('#');
}

// The characters that end a line of a list file: a name that holds one cannot be listed.
inline constexpr std::string_view kListLineEnds = "\n\r";

} // namespace kit::link
