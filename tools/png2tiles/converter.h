// png2tiles's work: one PNG image in, its tiles and map out as a C or assembly source.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace png2tiles {

// The compiler tells names apart by their first 63 characters, so name_tiles must fit in them.
inline constexpr std::size_t kCompilerNameLimit = 63;
inline constexpr std::size_t kNameLimit = kCompilerNameLimit - 6;

// The C identifier made from an image's name: its last component without the extension,
// every character that C does not take in a name made '_', and a '_' before a leading digit.
std::string name_from_image(const std::string& image);

// args without the program's name. Gives the exit status: 0 when every output was written,
// 1 after a message on err (the usage on out when there are no arguments at all).
int run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

} // namespace png2tiles
