// The assembler's public interface: assemble a source text in memory, or run the whole program
// over a file as the command line asks.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace okrand {

struct AssembleResult {
    bool ok = false;
    std::string object;      // the relocatable object text, complete only when ok
    std::string listing;     // the listing text, when asked for
    std::string diagnostics; // "FILE:LINE: error: TEXT" lines
};

// Assembles `source`; `file_name` is the name used in messages and for the default module name.
AssembleResult assemble(std::string_view source, std::string_view file_name, bool want_listing);

struct RunOptions {
    // --out=PATH.rel: the object there and the listing as PATH.lst; empty: beside the source.
    std::string output;
    std::string input;
    bool object = false;
    bool listing = false;
};

// The program: reads the input, writes FILE.rel and FILE.lst as asked, reports on `err`.
// Returns the exit status (0 success, 1 failure). Never throws, never exits.
int run(const RunOptions& options, std::ostream& err);

} // namespace okrand
