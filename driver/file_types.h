// File types as the driver takes them, by the kit's name rule (common/names.h).
#pragma once

#include <string_view>

namespace tavrin {

enum class FileType {
    Unknown = 0,  // no steps, "Unknown file type"
    C = 1,        // preprocess, compile, assemble, list
    Cpp = 2,      // compile, assemble, list
    Assembly = 3, // assemble, list
    Object = 4,   // list
    Hex = 5,      // nothing, silently
    Image = 6,    // convert to tiles, assemble, list
    Library = 7,  // list: the linker takes the members it needs
    Song = 8,     // convert to the music player's bytes, assemble, list
};

// The file's type by its extension, compared without regard to case.
FileType classify_file(std::string_view name);

} // namespace tavrin
