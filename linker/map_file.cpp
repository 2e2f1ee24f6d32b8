// The map listing: areas with their symbols, the files linked, the user's definitions and the
// undefined globals.
#include "linker.h"

#include <algorithm>
#include <unordered_map>

namespace felvor {

namespace {

constexpr std::uint16_t lines_per_page = 60;

void page_line(Linker& linker, TextSink& map) {
    ++linker.pager.page;
    print(map, "\fBrevik Linker %s,  page %u.\n", version, linker.pager.page);
    linker.pager.counter = 1;
}

// Accounts for the line about to be written: below the limit it only counts it, and at the limit
// it starts a new page with the column titles first. It must therefore be called after the newline
// that ended the previous line and before the text of the next.
void page_check(Linker& linker, TextSink& map) {
    if (linker.pager.counter < lines_per_page) {
        ++linker.pager.counter;
        return;
    }
    page_line(linker, map);
    switch (linker.settings.map_radix) {
    case Radix::hexadecimal: map.write("Hexidecimal\n\n"); break;
    case Radix::octal: map.write("Octal\n\n"); break;
    case Radix::decimal: map.write("Decimal\n\n"); break;
    }
    map.write("Area       Addr   Size   Decimal Bytes (Attributes)\n");
    for (int i = 0; i < 4; ++i) map.write("      Value--Global");
    map.write("\n\n");
    // The title and the headings take six lines, so 1 + 6 makes the line about to be written the
    // seventh.
    linker.pager.counter = static_cast<std::uint16_t>(linker.pager.counter + 6);
}

// A banked link shows every address with its bank: "03:" and the address in the map radix.
std::string bank_prefix(const Linker& linker, const Area* area) {
    if (!linker.settings.banked) return "";
    return format_text("%02X:", area != nullptr ? shown_bank(*area) : 0);
}

std::string area_numbers(const Linker& linker, const Area& area) {
    const std::string bank = bank_prefix(linker, &area);
    switch (linker.settings.map_radix) {
    case Radix::octal: return format_text(" %s%06o %06o", bank.c_str(), area.address, area.size);
    case Radix::decimal:
        return format_text("  %s%05u  %05u", bank.c_str(), area.address, area.size);
    default: return format_text("   %s%04X   %04X", bank.c_str(), area.address, area.size);
    }
}

std::string symbol_number(const Linker& linker, const Symbol& symbol) {
    const std::string bank =
        bank_prefix(linker, symbol.contribution != nullptr ? symbol.contribution->area : nullptr);
    const std::uint16_t value = absolute_value(symbol);
    switch (linker.settings.map_radix) {
    case Radix::octal: return format_text("%s%06o  ", bank.c_str(), value);
    case Radix::decimal: return format_text(" %s%05u  ", bank.c_str(), value);
    default: return format_text("  %s%04X  ", bank.c_str(), value);
    }
}

void write_area(Linker& linker, TextSink& map, const Area& area,
                const std::vector<std::vector<const Symbol*>>& by_contribution) {
    map.write("\n");
    page_check(linker, map);
    map.write(area.name.padded());
    map.write(area_numbers(linker, area));
    print(map, " = %6u. bytes ", area.size);
    map.write((area.flags & kit::object::kAreaAbsolute) != 0 ? "(ABS" : "(REL");
    map.write((area.flags & kit::object::kAreaOverlaid) != 0 ? ",OVR" : ",CON");
    bool paged = (area.flags & kit::object::kAreaPaged) != 0;
    if (paged) map.write(",PAG");
    map.write(")");
    if (paged) {
        bool boundary = (area.address & 0xFF) != 0;
        bool length = area.size > 256;
        if (boundary || length) {
            map.write("  ");
            if (boundary) map.write(" Boundary");
            if (boundary && length) map.write(" /");
            if (length) map.write(" Length");
            map.write(" Error");
        }
    }

    std::size_t count = 0;
    for (const Contribution* piece = area.contributions; piece; piece = piece->next)
        count += by_contribution[piece->id].size();
    if (count == 0) {
        map.write("\n");
    } else if (count > linker.pool.remaining() / sizeof(const Symbol*)) {
        // The list is working space taken against the pool's limit.
        map.write("\nInsufficient space to build Map Segment.\n");
    } else {
        std::vector<const Symbol*> list;
        list.reserve(count);
        for (const Contribution* piece = area.contributions; piece; piece = piece->next)
            list.insert(list.end(), by_contribution[piece->id].begin(),
                        by_contribution[piece->id].end());
        std::stable_sort(list.begin(), list.end(), [](const Symbol* a, const Symbol* b) {
            return absolute_value(*a) < absolute_value(*b);
        });
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i % 4 == 0) {
                map.write("\n");
                page_check(linker, map);
                map.write("     ");
            }
            map.write(symbol_number(linker, *list[i]));
            map.write(list[i]->name.padded());
            if ((i + 1) % 4 != 0 && i + 1 < list.size()) map.write(" | ");
        }
        map.write("\n");
    }
    page_check(linker, map);
}

void write_files(Linker& linker, TextSink& map) {
    // A library's members come after every file, in the order they were needed.
    std::unordered_map<const InputFile*, std::vector<const Module*>> by_file;
    for (const Module* module = linker.first_module; module; module = module->next)
        by_file[module->file].push_back(module);
    for (const InputFile* file = linker.first_file; file; file = file->next) {
        print(map, "%-16s", file->name);
        unsigned listed = 0;
        for (const Module* module : by_file[file]) {
            std::string name = module->name.text();
            if (listed == 0)
                print(map, "  [ %8.8s", name.c_str());
            else if (listed % 5 == 0)
                print(map, ",\n%20s%8.8s", "", name.c_str());
            else
                print(map, ", %8.8s", name.c_str());
            ++listed;
        }
        if (listed > 0) map.write(" ]");
        map.write("\n");
    }
    write_library_members(linker, map);
}

// A banked link's fill of each bank: bank 0 up to its last byte in use, the other banks by
// their areas' sizes.
void write_banks(Linker& linker, TextSink& map) {
    std::uint32_t bank_zero_end = 0;
    std::vector<std::uint32_t> rom(kit::banks::kRomBanks, 0), ram(kit::banks::kRamBanks, 0);
    std::vector<bool> rom_used(kit::banks::kRomBanks, false),
        ram_used(kit::banks::kRamBanks, false);
    for (const Area* area = linker.first_area; area; area = area->next) {
        const std::uint32_t extent = area_extent(*area);
        if (area->kind == AreaKind::rom_bank) {
            rom[area->bank] += extent;
            rom_used[area->bank] = true;
        } else if (area->kind == AreaKind::ram_bank) {
            ram[area->bank] += extent;
            ram_used[area->bank] = true;
        } else if (area->address < kit::banks::kWindowStart && extent > 0) {
            bank_zero_end = std::max(bank_zero_end, area->address + extent);
        }
    }
    page_line(linker, map);
    map.write("\nBanks            Bytes used    Bytes free\n\n");
    auto line = [&](const char* kind, unsigned bank, std::uint32_t used, std::uint32_t size) {
        print(map, "%s bank %-3s   %10u    %10d\n", kind, format_text("%02X", bank).c_str(),
              static_cast<unsigned>(used), static_cast<int>(size) - static_cast<int>(used));
    };
    line("ROM", 0, bank_zero_end, kit::banks::kWindowStart);
    for (unsigned bank = 1; bank < kit::banks::kRomBanks; ++bank)
        if (rom_used[bank]) line("ROM", bank, rom[bank], kit::banks::kRomBankSize);
    for (unsigned bank = 0; bank < kit::banks::kRamBanks; ++bank)
        if (ram_used[bank]) line("RAM", bank, ram[bank], kit::banks::kRamBankSize);
}

} // namespace

std::string radix_number(const Linker& linker, std::uint16_t value) {
    switch (linker.settings.map_radix) {
    case Radix::octal: return format_text("%06o\n", value);
    case Radix::decimal: return format_text("%05u\n", value);
    default: return format_text("%04X\n", value);
    }
}

void write_map(Linker& linker, TextSink& map) {
    linker.pager = MapPager{0, lines_per_page};
    page_check(linker, map);

    // The symbols bound to each contribution, in bucket order and newest first within a
    // bucket: the order in which an area's list is gathered before it is sorted.
    std::vector<std::vector<const Symbol*>> by_contribution(linker.contribution_total);
    for (const Symbol* head : linker.buckets)
        for (const Symbol* symbol = head; symbol; symbol = symbol->next)
            if (symbol->contribution != nullptr)
                by_contribution[symbol->contribution->id].push_back(symbol);

    for (const Area* area = linker.first_area; area; area = area->next)
        write_area(linker, map, *area, by_contribution);
    if (linker.heap) {
        map.write("\n");
        page_check(linker, map);
        print(map, "Heap: %u bytes from %04X to %04X\n", linker.heap->end - linker.heap->start,
              linker.heap->start, linker.heap->end);
        page_check(linker, map);
    }

    if (linker.settings.banked) write_banks(linker, map);
    page_line(linker, map);
    map.write("\nFiles Linked      [ module(s) ]\n\n");
    write_files(linker, map);
    if (!linker.settings.base_definitions.empty()) {
        page_line(linker, map);
        map.write("\nUser Base Address Definitions\n\n");
        for (const char* text : linker.settings.base_definitions) print(map, "%s\n", text);
    }
    if (!linker.settings.global_definitions.empty()) {
        page_line(linker, map);
        map.write("\nUser Global Definitions\n\n");
        for (const char* text : linker.settings.global_definitions) print(map, "%s\n", text);
    }
    map.write("\n\f");
    report_undefined_globals(linker, map, false);
}

} // namespace felvor
