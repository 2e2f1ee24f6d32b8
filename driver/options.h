// The driver's command line.
#pragma once

#include "banks.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

// The cartridge as the user chose it with the long options; what is not given the driver
// chooses from the program (cartridge.h).
struct CartridgeRequest {
    std::optional<kit::banks::Controller> controller; // --mbc=none|mbc3|mbc5
    std::optional<unsigned> rom_kb;                   // --rom=KB
    std::optional<unsigned> ram_kb;                   // --ram=KB
    bool battery = false;                             // --battery
    // The header's options (--title=, --cgb=, --sgb, --licensee=, --rom-version=) as given,
    // for the image maker: one of each, the last one given, in the order given.
    std::vector<std::string> header;

    // Any of them given: the image maker is told.
    bool any() const { return controller || rom_kb || ram_kb || battery || !header.empty(); }
};

// How the driver converts every image of its command line with png2tiles; nothing given, it
// runs png2tiles -a alone.
struct ImageRequest {
    bool colour = false;                   // --png-colour (or --png-color): png2tiles -c
    std::optional<unsigned> first_palette; // --png-palette=N: -p N, with --png-colour
    bool packed = false;                   // --png-packed: -z
};

struct Options {
    int compile_only = 0;           // option c, any number of times
    int assemble_only = 0;          // option s
    bool optimise = false;          // option z: molvex -O, compiled code rewritten for speed
    bool line_table = false;        // option g: molvex -g, the link's line table OUT.lines
    bool source_comments = false;   // --verbose-asm: molvex -t, each C line a comment in X.s
    std::string output = "cart";    // output base name, already cut at its extension
    bool output_given = false;      // -o: with -c or -s it names the one file's outputs
    std::vector<std::string> files; // the file arguments, wherever they stood among the options
    // -Dname[=value], -Uname and -Idir/ for the preprocessor, in the order given.
    std::vector<std::string> preprocessor_options;
    bool quiet = false; // -q: no echo lines of the steps
    std::string objdir; // --objdir=DIR: the files made from C files and images go there
    // -MD: a make rule for each C file, of every file its preprocessing read; -MF FILE names
    // it (one C file), -MT TARGET its target, -MP adds an empty rule for each header. -MF, -MT
    // and -MP ask for the rule too.
    bool dependencies = false;
    std::string dependency_file;
    std::string dependency_target;
    bool phony_headers = false;
    std::size_t jobs = 1;  // -j N: the files whose steps may run at once
    std::string jobs_text; // -j's text as given, for the message that refuses it
    CartridgeRequest cartridge;
    ImageRequest images;
    std::string refusal; // why a long option is refused (ParseResult::BadOption)
};

// The most files -j builds at once: each running step holds two pipes open in the driver.
inline constexpr std::size_t kMostJobs = 256;

enum class ParseResult { Ok, Usage, OutputTooLong, BadJobs, BadOption, Help, Version };

// Reads the arguments of args (args[0] is the program's name): options wherever they stand,
// before the file names, among them and after them; after "--" every argument is a file.
ParseResult parse_options(const std::vector<std::string>& args, Options& options);

} // namespace tavrin
