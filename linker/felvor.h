// The linker as a library: one call runs a whole link and gives its exit status.
#pragma once

#include "arena.h"
#include "io.h"

#include <string>
#include <vector>

namespace felvor {

// Runs the linker over `args` (the command line without the program name). Progress lines go
// to `out`, messages to `err`; files are read and created through `host`. Returns the exit
// status: 0 after a link (warnings included), 1 after the usage text or a fatal condition.
int run_linker(const std::vector<std::string>& args, Host& host, TextSink& out, TextSink& err,
               std::size_t pool_limit = Arena::default_limit);

// What --help writes on standard output: the usage text that a bad command line gets, with
// the program's name and the map radix spelt right, and the help options.
std::string usage();

} // namespace felvor
