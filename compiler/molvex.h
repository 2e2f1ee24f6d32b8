// molvex: one-pass compiler from preprocessed C to GameBoy assembly. The interface main uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace molvex {

struct Options {
    bool echo_source = false;  // -t: source lines as comments in the output
    bool arg_count = true;     // cleared by -a: no argument count in A before a call
    bool new_style = true;     // cleared by -f: old-style function definitions
    bool optimise = false;     // -O: the code of each item rewritten for speed
    bool line_records = false; // -g: a .line directive where each statement's code begins
    std::string output;        // --out=PATH.s: the one file's assembly there, not beside it
};

// Reads the option arguments; the rest are file names. False when the usage text is due.
bool parse_command_line(const std::vector<std::string>& args, Options& options,
                        std::vector<std::string>& files);
// The usage text of a bad command line, on standard error; usage() is what --help writes.
void write_usage();
std::string usage();

// Compiles each selected file into its own assembly file. Returns the exit status.
int run(const Options& options, const std::vector<std::string>& files);

// Compiles one source text in memory (tests and fuzzing). The name is used as for a file.
struct MemoryResult {
    std::string assembly;
    std::string console;
    std::string diagnostics; // the FILE:LINE lines of standard error
    int errors = 0;
};
MemoryResult compile_text(const Options& options, std::string_view name, std::string_view source,
                          bool keep_output = true);

} // namespace molvex
