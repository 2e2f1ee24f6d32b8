// Feeds the driver's reader of object files arbitrary bytes, whole and in pieces of a size
// the first byte gives: both must read the same, and a file read as known must be one the
// reader's rules allow.
#include "module_areas.h"
#include "object_format.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = data[0] % 17 + 1;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const auto whole = kit::object::read_module_areas(text);
    kit::object::ModuleAreaReader reader;
    for (std::size_t at = 0; at < text.size(); at += piece)
        if (!reader.take(text.substr(at, piece))) break;
    if (reader.finish() != whole) std::abort();
    if (!whole) return 0;
    for (const kit::object::ModuleAreas& module : *whole) {
        if (module.name.size() > kit::object::kNameLimit) std::abort();
        for (const kit::object::DeclaredArea& area : module.areas)
            if (area.name.empty() || area.name.size() > kit::object::kNameLimit) std::abort();
    }
    return 0;
}
