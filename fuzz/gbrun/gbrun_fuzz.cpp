// Feeds arbitrary bytes to what gbrun reads besides the cartridge: the symbol file (first byte
// even) and, as memory, the screen that --text prints (first byte odd). Checks what each
// promises: a place (in one of a few banks) names a listed symbol at or below the address; the
// screen is 18 lines of at most 20 printable characters.
#include "report.h"
#include "symbols.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check_symbols(std::string_view text) {
    std::size_t bad_line = 0;
    auto table = gbrun::SymbolTable::parse(text, bad_line);
    if (!table) {
        if (bad_line == 0) std::abort();
        return;
    }
    for (std::uint32_t address = 0; address < 0x10000; address += 0x101) {
        const gbrun::Place place{static_cast<std::uint16_t>(address % 7),
                                 static_cast<std::uint16_t>(address)};
        const std::string where = table->locate(place);
        if (where.empty()) continue;
        const std::size_t plus = where.rfind('+');
        if (plus == std::string::npos || where.size() - plus != 5) std::abort();
        if (text.find(where.substr(0, plus)) == std::string_view::npos) std::abort();
        const auto offset = std::stoul(where.substr(plus + 1), nullptr, 16);
        if (offset > address) std::abort();
    }
}

void check_screen(const std::uint8_t* data, std::size_t size) {
    const gbrun::MemoryReader read = [data, size](std::uint16_t address) {
        return data[address % size];
    };
    const std::string text = gbrun::screen_text(read);
    std::size_t lines = 0;
    std::size_t length = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            length = 0;
            continue;
        }
        if (c < 0x20 || c > 0x7E || ++length > 20) std::abort();
    }
    if (lines != 18 || text.back() != '\n') std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    if ((data[0] & 1) == 0) {
        check_symbols(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    } else {
        check_screen(data + 1, size - 1);
    }
    return 0;
}
