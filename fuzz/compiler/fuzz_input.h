// The compiler's fuzz inputs: the first byte picks the options, the rest is the source.
#pragma once

#include "molvex.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

struct CompilerInput {
    molvex::Options options;
    std::uint8_t choice = 0; // the first byte, for the bits a target reads itself
    std::string_view source;
};

// Bit 1 echoes the source, bit 2 leaves out the argument count, bit 4 takes old-style
// definitions.
inline CompilerInput compiler_input(const std::uint8_t* data, std::size_t size) {
    CompilerInput input;
    if (size > 0) {
        input.choice = data[0];
        input.options.echo_source = (data[0] & 1) != 0;
        input.options.arg_count = (data[0] & 2) == 0;
        input.options.new_style = (data[0] & 4) == 0;
        ++data;
        --size;
    }
    input.source = std::string_view(reinterpret_cast<const char*>(data), size);
    return input;
}

} // namespace fuzz
