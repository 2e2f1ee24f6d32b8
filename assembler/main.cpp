// okrand [-l] [-o] [-lo] [--] FILE.s: assembles FILE.s into FILE.rel (-o) and FILE.lst (-l).
#include "okrand.hpp"

#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    okrand::RunOptions options;
    bool have_input = false;
    bool options_done = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (!options_done && arg == "--") {
            // From here on an argument that begins with a dash is taken as the file name.
            options_done = true;
        } else if (!options_done && arg.size() > 1 && arg[0] == '-') {
            // Letters can be combined in one argument or spread over several, so -lo equals -l -o.
            // One unknown letter ends the program with status 1 before any file is processed.
            for (char c : arg.substr(1)) {
                if (c == 'l')
                    options.listing = true;
                else if (c == 'o')
                    options.object = true;
                else {
                    std::cerr << "okrand: unknown option -" << c << '\n'
                              << "usage: okrand [-l] [-o] [-lo] FILE.s\n";
                    return 1;
                }
            }
        } else if (!have_input) {
            options.input = arg;
            have_input = true;
        } else {
            std::cerr << "okrand: only one source file at a time\n"
                      << "usage: okrand [-l] [-o] [-lo] FILE.s\n";
            return 1;
        }
    }
    if (!have_input) {
        std::cerr << "usage: okrand [-l] [-o] [-lo] FILE.s\n";
        return 1;
    }
    // Without options the object is what a user wants.
    if (!options.listing && !options.object) options.object = true;
    // The result of the run becomes the exit status, and its messages go to standard error.
    return okrand::run(options, std::cerr);
}
