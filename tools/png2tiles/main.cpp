// png2tiles [options] image.png: turns an image into GameBoy tiles and a tile map.
#include "converter.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return png2tiles::run(args, stdout, stderr);
}
