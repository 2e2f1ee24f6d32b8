// The image maker's work: one Intel hex file in, one cartridge image out.
#pragma once

#include "cartridge.h"

#include <cstdio>
#include <optional>
#include <string>

namespace ruskan {

// Everything a run is asked to do.
struct Invocation {
    std::string program;    // the name the program was started by, for its messages
    std::string image_path; // replaced only by a whole image
    std::string hex_path;
    // Nothing: the plain 32 KB image, its header as the hex file has it. Any cartridge option:
    // the image of the cartridge they describe, its header written.
    std::optional<CartridgeOptions> cartridge;
};

// Gives the exit status: 0 when the image was written, 1 after a message on the console.
int make_image(const Invocation& invocation, std::FILE* console);

} // namespace ruskan
