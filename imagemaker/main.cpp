// ruskan OUTFILE FILE.ihx: turns the linker's Intel hex file into a 32 KB cartridge image.
#include "image_maker.h"

#include <cstdio>

int main(int argc, char** argv) {
    std::string program = argc > 0 && argv[0] ? argv[0] : "ruskan";
    if (argc != 3) return ruskan::report_usage(program, stdout);
    return ruskan::make_image({program, argv[1], argv[2]}, stdout);
}
