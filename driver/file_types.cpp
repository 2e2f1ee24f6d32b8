/*
 * Finds a file's type by trying its name against a table of extensions, first match first.
 */
#include "file_types.h"

#include "names.h"

#include <array>
#include <utility>

namespace tavrin {

FileType classify_file(std::string_view name) {
    // The 9 counts the rows; one more row needs it raised to compile.
    static constexpr std::array<std::pair<std::string_view, FileType>, 9> kTypes{{
        {"c", FileType::C},
        {"cpp", FileType::Cpp},
        {"s", FileType::Assembly},
        {"asm", FileType::Assembly},
        {"rel", FileType::Object},
        {"ihx", FileType::Hex},
        {"png", FileType::Image},
        {"song", FileType::Song},
        {"lib", FileType::Library},
    }};
    for (const auto& [ext, type] : kTypes)
        if (kit::has_extension(name, ext)) return type;
    // plan_steps() turns this into a failure of that file alone.
    return FileType::Unknown;
}

} // namespace tavrin
