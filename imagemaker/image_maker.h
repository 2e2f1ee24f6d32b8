// The image maker's work: one Intel hex file in, one 32 KB cartridge image out.
#pragma once

#include <cstdio>
#include <string>

namespace ruskan {

struct Invocation {
    std::string program;    // the name the program was started by, for its messages
    std::string image_path; // replaced only by a whole image
    std::string hex_path;
};

// Gives the exit status: 0 when the image was written, 1 after a message on the console.
int make_image(const Invocation& invocation, std::FILE* console);

// The usage message, for a command line without exactly two file names.
int report_usage(const std::string& program, std::FILE* console);

} // namespace ruskan
