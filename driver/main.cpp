// tavrin: the build driver. Turns C, assembly and object files into a cartridge image.
#include "driver.h"
#include "posix_host.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    tavrin::PosixHost host;
    return tavrin::run_driver(args, host);
}
