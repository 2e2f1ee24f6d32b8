/*
 * Splits a file name at its extension and derives the file's type and the compiler's output name
 * from it. extension_dot alone decides where an extension starts; cutting, renaming and
 * classifying rest on it. It knows only '/' as a separator, so a name with '\' has to go through
 * host_path first.
 */
#include "names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace tavrin {

std::string host_path(std::string_view name) {
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::size_t extension_dot(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = name.rfind('.');
    // a.d/x has start 4 and dot 1, a/.x has start 2 and dot 2: neither has an extension.
    if (dot == std::string_view::npos || dot <= start) return std::string_view::npos;
    return dot;
}

std::string cut_extension(std::string_view name) {
    // With no extension the length is npos, and substr then takes the whole name.
    return std::string(name.substr(0, extension_dot(name)));
}

std::string compiler_output(std::string_view name) {
    return cut_extension(name) + ".s";
}

namespace {

bool same_letters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

FileType classify_file(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, FileType>, 6> kTypes{{
        {"c", FileType::C},
        {"cpp", FileType::Cpp},
        {"s", FileType::Assembly},
        {"asm", FileType::Assembly},
        {"rel", FileType::Object},
        {"ihx", FileType::Hex},
    }};
    const std::size_t dot = extension_dot(name);
    // Without this test npos + 1 would wrap to 0, and a file called just "c" would pass for C
    // source.
    if (dot == std::string_view::npos) return FileType::Unknown;
    const std::string_view ext = name.substr(dot + 1);
    for (const auto& [text, type] : kTypes)
        if (same_letters(ext, text)) return type;
    return FileType::Unknown;
}

} // namespace tavrin
