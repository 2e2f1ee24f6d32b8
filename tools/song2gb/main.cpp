// song2gb [options] song.song: turns a song written as text into the music player's bytes.
#include "converter.h"
#include "messages.h"
#include "program_info.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (const auto request = kit::info_request(argc, argv))
        return kit::answer("song2gb", *request, song2gb::msg::usage());
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return song2gb::run(args, stdout, stderr);
}
