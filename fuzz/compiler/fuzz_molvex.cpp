// libFuzzer target: any source text, under any options, compiles without a crash, a hang or an
// access outside the compiler's tables.
#include "fuzz_input.h"
#include "molvex.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CompilerInput input = fuzz::compiler_input(data, size);
    input.options.optimise = (input.choice & 8) != 0;
    molvex::compile_text(input.options, "fuzz.c", input.source, false);
    return 0;
}
