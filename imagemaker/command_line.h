// The command line: `ruskan [options] outfile file.ihx`. An argument that begins with "--" is
// an option, until an argument "--" itself; every other argument is a file name.
#pragma once

#include "image_maker.h"
#include "messages.h"

#include <string_view>
#include <variant>
#include <vector>

namespace ruskan {

// The run the arguments (the program name not among them) ask for, or what is wrong with
// them: a usage error, an unknown option, a bad value, options that do not fit together.
std::variant<Invocation, Problem> parse_command_line(std::string_view program,
                                                     const std::vector<std::string_view>& args);

} // namespace ruskan
