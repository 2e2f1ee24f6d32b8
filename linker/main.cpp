// felvor: links relocatable object files into Intel hex or S19 output and a map.
#include "felvor.h"
#include "program_info.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (const auto request = kit::info_request(argc, argv))
        return kit::answer("felvor", *request, felvor::usage());
    std::vector<std::string> args(argv + 1, argv + argc);
    felvor::PosixHost host;
    felvor::FileSink out(stdout, false);
    felvor::FileSink err(stderr, false);
    int status = felvor::run_linker(args, host, out, err);
    out.close();
    err.close();
    return status;
}
