// okrand [-l] [-o] [-lo] [--out=PATH.rel] [--] FILE.s: assembles FILE.s into FILE.rel (-o) and
// FILE.lst (-l), or PATH.rel and PATH.lst.
#include "names.h"
#include "okrand.hpp"
#include "program_info.h"

#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view kUsage = "usage: okrand [-l] [-o] [-lo] FILE.s\n";
constexpr std::string_view kHelp =
    "  -l          write the listing FILE.lst\n"
    "  -o          write the object FILE.rel (without -l: the default)\n"
    "  --out=PATH.rel  write the object PATH.rel and the listing PATH.lst\n"
    "  --          the next argument is the file, even if it begins with -\n"
    "  --help      show this text\n"
    "  --version   show the version\n";

} // namespace

// Arguments are read left to right, and a usage error ends the program with status 1 before any
// assembling starts.
int main(int argc, char** argv) {
    if (const auto request = kit::info_request(argc, argv))
        return kit::answer("okrand", *request, std::string(kUsage) + std::string(kHelp));
    okrand::RunOptions options;
    bool have_input = false;
    bool options_done = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Works once: after it, each argument counts as a file name, so in "-- -x.s" the file is
        // "-x.s", and a second "--" would be a file name too.
        if (!options_done && arg == "--") {
            options_done = true;
        } else if (!options_done && arg.starts_with("--out=")) {
            // 6 is the length of "--out=", so "--out=a.rel" leaves "a.rel".
            options.output = arg.substr(6);
            if (!kit::has_extension(options.output, "rel")) {
                std::cerr << "okrand: --out= takes a file name ending in .rel\n" << kUsage;
                return 1;
            }
        } else if (!options_done && arg.size() > 1 && arg[0] == '-') {
            // Letters may be joined: "-lo" sets both flags, just as "-l -o" does. A lone "-" is
            // too short to get here and is taken as the file name.
            for (char c : arg.substr(1)) {
                if (c == 'l')
                    options.listing = true;
                else if (c == 'o')
                    options.object = true;
                else {
                    std::cerr << "okrand: unknown option -" << c << '\n' << kUsage;
                    return 1;
                }
            }
        } else if (!have_input) {
            options.input = arg;
            have_input = true;
        } else {
            std::cerr << "okrand: only one source file at a time\n" << kUsage;
            return 1;
        }
    }
    if (!have_input) {
        std::cerr << kUsage;
        return 1;
    }
    // Without options the object is what a user wants.
    if (!options.listing && !options.object) options.object = true;
    return okrand::run(options, std::cerr);
}
