// prendu: the kit's C preprocessor. Only the command line and the host are handled here.
#include "files.h"
#include "layout.h"
#include "prendu.h"
#include "program_info.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Answered before the run, which would read standard input.
    if (const auto request = kit::info_request(argc, argv))
        return kit::answer("prendu", *request, prendu::usage());
    std::vector<std::string> args(argv + 1, argv + argc);
    prendu::Host host;
    // The kit's headers, in the kit that holds this program.
    if (const auto kit = kit::own_kit())
        host.kit_include = *kit + "/" + std::string(kit::layout::kHeadersDir) + "/";
    return prendu::run(args, host);
}
