// The kit's one rule for file names, shared by every program: where a name's directory part
// ends, which part of its last component is the extension, and how a name is given another.
//
// The extension is what follows the last '.' of the last path component. A '.' that begins
// the component does not count, so ".hidden" has no extension and ".hidden.c" has "c";
// "level.v2.c" has "c" and the stem "level.v2". A '\' is a directory separator like '/'.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kit {

// The name with every '\' turned into '/', so that DOS-style names still work.
std::string host_path(std::string_view name);

// Where the last path component begins ('/' only; call host_path first for DOS names).
std::size_t component_start(std::string_view name);

// The position of the extension's '.', or npos when the name has no extension.
std::size_t extension_dot(std::string_view name);

// The extension without its '.', empty when there is none.
std::string_view extension(std::string_view name);

// The name without its extension and its '.'.
std::string_view stem(std::string_view name);

// The name with its extension replaced by ext (given without the '.'), or ext added.
std::string with_extension(std::string_view name, std::string_view ext);

// Whether the name's extension is ext, in any letter case.
bool has_extension(std::string_view name, std::string_view ext);

// Whether two texts are equal when letter case is ignored.
bool same_letters(std::string_view a, std::string_view b);

// The longest path the host takes, and so the longest name a program accepts.
inline constexpr std::size_t kPathLimit = 4095;

} // namespace kit
