// libFuzzer target: any source text, under any options, compiles without a crash, a hang or an
// access outside the compiler's tables.
#include "molvex.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    molvex::Options options;
    if (size > 0) {
        // The first byte picks the options, the rest is the source.
        options.echo_source = (data[0] & 1) != 0;
        options.arg_count = (data[0] & 2) == 0;
        options.new_style = (data[0] & 4) == 0;
        options.optimise = (data[0] & 8) != 0;
        ++data;
        --size;
    }
    std::string_view source(reinterpret_cast<const char*>(data), size);
    molvex::compile_text(options, "fuzz.c", source, false);
    return 0;
}
