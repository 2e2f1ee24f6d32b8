// The symbol file that emulator debuggers load: one "BB:AAAA name" line a symbol, sorted by
// bank and address. Without banks the image is one 32 KB cartridge, so every bank is 00; a
// banked link gives the ROM bank of 4000-7FFF and the RAM bank of cartridge RAM.
#include "linker.h"

#include <algorithm>
#include <tuple>

namespace felvor {

namespace {

struct SymbolLine {
    unsigned bank;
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
            lines.push_back({shown_bank(*area), area->address, true, std::move(name)});
    for (const Symbol* head : linker.buckets)
        for (const Symbol* symbol = head; symbol; symbol = symbol->next)
            if ((symbol->flags & symbol_defined) != 0)
                if (std::string name = symbol->name.text(); fits_a_line(name))
                    lines.push_back({symbol->contribution != nullptr
                                         ? shown_bank(*symbol->contribution->area)
                                         : 0,
                                     absolute_value(*symbol), false, std::move(name)});
    // At one address the area comes first, so that a reader that takes the last label at or
    // below an address names the routine rather than its area.
    std::sort(lines.begin(), lines.end(), [](const SymbolLine& a, const SymbolLine& b) {
        return std::tuple(a.bank, a.address, !a.area, a.name) <
               std::tuple(b.bank, b.address, !b.area, b.name);
    });
    print(sink, "; symbols linked by felvor %s\n", version);
    for (const SymbolLine& line : lines)
        print(sink, "%s %s\n", kit::banks::bank_address(line.bank, line.address).c_str(),
              line.name.c_str());
}

} // namespace felvor
