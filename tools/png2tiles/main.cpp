// png2tiles [options] image.png: turns an image into GameBoy tiles and a tile map.
#include "converter.h"
#include "messages.h"
#include "program_info.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (const auto request = kit::info_request(argc, argv))
        return kit::answer("png2tiles", *request, png2tiles::usage());
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return png2tiles::run(args, stdout, stderr);
}
