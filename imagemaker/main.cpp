// ruskan [options] OUTFILE FILE.ihx: turns the linker's Intel hex file into a cartridge image.
#include "command_line.h"
#include "image_maker.h"
#include "program_info.h"

#include <cstdio>
#include <string_view>
#include <variant>
#include <vector>

// Answers a version or help request first, then parses the arguments after the program name and
// hands the resulting Invocation to make_image. Usage and problem messages go to standard output,
// and what report or make_image returns becomes the exit status. The argument views point into
// argv, which outlives them.
int main(int argc, char** argv) {
    std::string program = argc > 0 && argv[0] ? argv[0] : "ruskan";
    if (const auto request = kit::info_request(argc, argv)) {
        if (*request == kit::InfoRequest::Version) return kit::answer("ruskan", *request, "");
        ruskan::report(stdout, program, ruskan::Failure::Usage);
        return kit::answer("ruskan", "");
    }
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    auto parsed = ruskan::parse_command_line(program, args);
    if (const auto* problem = std::get_if<ruskan::Problem>(&parsed)) {
        return ruskan::report(stdout, program, *problem);
    }
    return ruskan::make_image(std::get<ruskan::Invocation>(parsed), stdout);
}
