// The preprocessor's public entry: one call runs a whole preprocessing job.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace prendu {

// What the run may touch on the host. Streams that are null are silent sinks (output and
// messages) or an empty input.
struct Host {
    std::FILE* in = stdin;   // read when no input name (or "-") is given
    std::FILE* out = stdout; // written when no output name (or "-") is given
    std::FILE* err = stderr; // messages
    // The kit's own include directory, searched after the -I directories ("" for none); it ends
    // with a separator.
    std::string kit_include;
    // Opens a file for reading; the default uses fopen. Tests and the fuzzer replace it.
    std::function<std::FILE*(const std::string& path)> open_read;
    // Limits for the fuzzer, whose inputs may ask for endless work (0: none). Reaching one is a
    // fatal error.
    std::size_t output_limit = 0;
    unsigned long expansion_limit = 0;
};

// Runs the preprocessor over the command-line arguments (without the program name) and gives
// the exit status: 0 for a clean run, 1 otherwise. Never exits, aborts or throws.
int run(const std::vector<std::string>& args, const Host& host);

// What --help writes: the command line and every option.
std::string usage();

} // namespace prendu
