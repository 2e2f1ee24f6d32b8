// molvex: compiles preprocessed C files into GameBoy assembly files.
#include "molvex.h"
#include "program_info.h"

#include <string>
#include <vector>

// A request that info_request finds is answered before parse_command_line sees the arguments;
// otherwise the exit status is 1 for a bad command line or whatever run returns.
int main(int argc, char** argv) {
    if (const auto request = kit::info_request(argc, argv))
        return kit::answer("molvex", *request, molvex::usage());
    // Starts at argv + 1 to leave out the program's name, which would otherwise be read as a file
    // name.
    std::vector<std::string> args(argv + 1, argv + argc);
    molvex::Options options;
    std::vector<std::string> files;
    if (!molvex::parse_command_line(args, options, files)) {
        molvex::write_usage();
        return 1;
    }
    return molvex::run(options, files);
}
