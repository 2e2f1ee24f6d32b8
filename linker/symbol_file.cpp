// The symbol file that emulator debuggers load: one "BB:AAAA name" line a symbol, sorted by
// bank and address; a module's local name as "module.name", so that two modules' stay apart.
// Without banks the image is one 32 KB cartridge, so every bank is 00; a banked link gives the
// ROM bank of 4000-7FFF and the RAM bank of cartridge RAM.
#include "linker.h"

#include <algorithm>
#include <tuple>

namespace felvor {

namespace {

constexpr std::string_view lines_head = "; source lines linked by felvor ";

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
    auto add = [&](const Symbol& symbol) {
        if ((symbol.flags & symbol_defined) == 0) return;
        if (std::string name = shown_name(symbol); fits_a_line(name))
            lines.push_back(
                {symbol.contribution != nullptr ? shown_bank(*symbol.contribution->area) : 0,
                 absolute_value(symbol), false, std::move(name)});
    };
    for (const Symbol* head : linker.buckets)
        for (const Symbol* symbol = head; symbol; symbol = symbol->next) add(*symbol);
    for (const Symbol* symbol : linker.local_symbols) add(*symbol);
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

// "L <area slot> <offset> <line> <file>": the slot and offset in the object's radix, the line
// in decimal, the file's name to the end of the line. A record that names no area of its
// module, or no line, is passed over: the table is a help, never a reason to fail a link.
void source_line(Linker& linker, LineCursor& cursor) {
    const Module* module = linker.current_module;
    std::uint16_t slot = read_number(linker, cursor);
    std::uint16_t offset = read_number(linker, cursor);
    cursor.skip_blanks();
    unsigned long line = 0;
    bool digits = false;
    while (cursor.peek() >= '0' && cursor.peek() <= '9' && line < 100000000) {
        line = line * 10 + static_cast<unsigned long>(cursor.get() - '0');
        digits = true;
    }
    cursor.skip_blanks();
    std::string file(cursor.text.substr(std::min(cursor.pos, cursor.text.size())));
    if (module == nullptr || slot >= module->areas_filled || !digits || file.empty()) return;
    const Contribution* piece = module->area_slots[slot];
    linker.source_lines.push_back({shown_bank(*piece->area),
                                   static_cast<std::uint16_t>(piece->address + offset),
                                   std::move(file), line});
}

// A line table of an earlier link with line records would name lines of code that has changed;
// it goes, when its head line shows that felvor wrote it.
void remove_stale_lines(Linker& linker) {
    const std::string path = complete_name(linker, linker.settings.output_name, "lines");
    if (path.empty()) return;
    std::unique_ptr<ByteSource> source = linker.host.open_read(path);
    if (!source) return;
    std::string head(lines_head.size(), '\0');
    std::size_t got = 0;
    while (got < head.size()) {
        std::size_t n = source->read(head.data() + got, head.size() - got);
        if (n == 0) break;
        got += n;
    }
    source.reset();
    if (got == head.size() && head == lines_head) linker.host.remove(path);
}

// The line table: one "BB:AAAA FILE:LINE" line where the code of a source line begins, sorted
// by bank and address, in the form of the symbol file.
void write_lines(Linker& linker, TextSink& sink) {
    std::stable_sort(linker.source_lines.begin(), linker.source_lines.end(),
                     [](const SourceLine& a, const SourceLine& b) {
                         return std::tuple(a.bank, a.address) < std::tuple(b.bank, b.address);
                     });
    print(sink, "%s%s\n", std::string(lines_head).c_str(), version);
    for (const SourceLine& line : linker.source_lines)
        print(sink, "%s %s:%lu\n", kit::banks::bank_address(line.bank, line.address).c_str(),
              line.file.c_str(), line.line);
}

} // namespace felvor
