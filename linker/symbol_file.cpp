// The symbol file that emulator debuggers load: one "BB:AAAA name" line a symbol, sorted by
// address. The image is one 32 KB cartridge without bank switching, so every bank is 00.
#include "linker.h"

#include <algorithm>
#include <tuple>

namespace felvor {

namespace {

struct SymbolLine {
    std::uint16_t address;
    bool area; // an area's base label; it comes before the symbols at its address
    std::string name;
};

// A debugger reads a line as three fields; a name with a blank in it (the absolute area's
// ".  .ABS.") cannot be one.
bool fits_a_line(const std::string& name) {
    return !name.empty() && name.find_first_of(" \t") == std::string::npos;
}

} // namespace

void write_symbols(Linker& linker, TextSink& sink) {
    std::vector<SymbolLine> lines;
    for (const Area* area = linker.first_area; area; area = area->next)
        if (std::string name = area->name.text(); fits_a_line(name))
            lines.push_back({area->address, true, std::move(name)});
    for (const Symbol* head : linker.buckets)
        for (const Symbol* symbol = head; symbol; symbol = symbol->next)
            if ((symbol->flags & symbol_defined) != 0)
                if (std::string name = symbol->name.text(); fits_a_line(name))
                    lines.push_back({absolute_value(*symbol), false, std::move(name)});
    // At one address the area comes first, so that a reader that takes the last label at or
    // below an address names the routine rather than its area.
    std::sort(lines.begin(), lines.end(), [](const SymbolLine& a, const SymbolLine& b) {
        return std::tuple(a.address, !a.area, a.name) < std::tuple(b.address, !b.area, b.name);
    });
    print(sink, "; symbols linked by felvor %s\n", version);
    for (const SymbolLine& line : lines)
        print(sink, "00:%04X %s\n", line.address, line.name.c_str());
}

} // namespace felvor
