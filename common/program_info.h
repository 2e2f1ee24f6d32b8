// --help and --version, which every program of the kit answers alike: the usage on standard
// output, or the program's name and the kit's version, and status 0.
//
// Either is an argument of its own, anywhere on the command line ("prendu --help",
// "felvor -imcy --version"); the first one given counts. A program whose options take values
// in the next argument reads them itself (tavrin, gbrun).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kit {

enum class InfoRequest { Help, Version };

// The request among argv[1] to argv[argc - 1], or nothing.
std::optional<InfoRequest> info_request(int argc, const char* const* argv);

// "prendu (gbkit) 0.1" and a line end.
std::string version_line(std::string_view program);

// Writes text on standard output: 0 when it was written, 1 otherwise (a closed or full
// stream), with a message on standard error.
int answer(std::string_view program, std::string_view text);

// What the program says to the request: its usage, or its version line; the exit status.
int answer(std::string_view program, InfoRequest request, std::string_view usage);

} // namespace kit
