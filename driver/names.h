// File names as the driver sees them: extensions and file types.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrin {

// Longest name the driver takes: the host's path limit.
inline constexpr std::size_t kNameLimit = 4095;

enum class FileType {
    Unknown = 0,  // no steps, "Unknown file type"
    C = 1,        // preprocess, compile, assemble, list
    Cpp = 2,      // compile, assemble, list
    Assembly = 3, // assemble, list
    Object = 4,   // list
    Hex = 5,      // nothing, silently
};

// The name with each '\' turned into '/': a name written with DOS separators names the same
// file.
std::string host_path(std::string_view name);

// Position of the dot that starts the extension, or npos. Only the last path component counts,
// and a dot that is its first character does not.
std::size_t extension_dot(std::string_view name);

// The name without its extension and dot (unchanged when it has none).
std::string cut_extension(std::string_view name);

// The assembly file the compiler writes for the preprocessed file `name`: its extension
// replaced by "s" (game.v2.cpp gives game.v2.s).
std::string compiler_output(std::string_view name);

// The file's type by its extension, compared without regard to case.
FileType classify_file(std::string_view name);

} // namespace tavrin
