// Feeds arbitrary text to the assembler: it must report or assemble, never crash or hang.
#include "okrand.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view source(reinterpret_cast<const char*>(data), size);
    okrand::AssembleResult result = okrand::assemble(source, "fuzz.s", true);
    // A successful run always makes an object that begins with its radix line.
    if (result.ok && result.object.compare(0, 3, "XL\n") != 0) __builtin_trap();
    return 0;
}
