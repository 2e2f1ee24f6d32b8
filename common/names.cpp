/*
 * Splits file names by plain text search, without asking the host; extension, stem, with_extension
 * and has_extension all rest on the dot that extension_dot finds, so they agree on every name.
 */
#include "names.h"

#include <algorithm>
#include <cctype>

namespace kit {

std::string host_path(std::string_view name) {
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::size_t component_start(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    // A name ending in '/' gives its own length, an empty last component.
    return slash == std::string_view::npos ? 0 : slash + 1;
}

std::size_t extension_dot(std::string_view name) {
    const std::size_t start = component_start(name);
    const std::size_t dot = name.rfind('.');
    // A dot in a directory part, or the dot that begins a hidden name, is no extension's.
    if (dot == std::string_view::npos || dot <= start) return std::string_view::npos;
    return dot;
}

std::string_view extension(std::string_view name) {
    const std::size_t dot = extension_dot(name);
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
}

std::string_view stem(std::string_view name) {
    // With no extension the length is npos, which substr cuts to the whole name.
    return name.substr(0, extension_dot(name));
}

std::string with_extension(std::string_view name, std::string_view ext) {
    std::string result(stem(name));
    result += '.';
    result += ext;
    return result;
}

bool same_letters(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // A negative char would be undefined for tolower, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool has_extension(std::string_view name, std::string_view ext) {
    // The dot test keeps "x" from matching an empty ext, which "x." does match.
    return extension_dot(name) != std::string_view::npos && same_letters(extension(name), ext);
}

} // namespace kit
