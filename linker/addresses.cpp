// Between the passes: user bases, address assignment, the room of the globals, user globals
// and undefined globals.
#include "linker.h"

#include "layout.h"

#include <algorithm>
#include <unordered_map>

namespace felvor {

namespace {

// Gives every contribution of the area its address and sets the area's size. The area's own
// address must be final before the call, because the pieces are placed relative to it.
void lay_out(Linker& linker, Area& area) {
    bool paged = (area.flags & kit::object::kAreaPaged) != 0;
    if (paged && (area.address & 0xFF) != 0)
        warn(linker, "\n?Ostlak-W-Paged Area %.8s Boundary Error\n", area.name.text().c_str());
    std::uint16_t size = 0;
    if ((area.flags & kit::object::kAreaOverlaid) != 0) {
        // Overlaid pieces all start at the area's address and share its bytes, so the largest one
        // sets the size: 0x10, 0x30 and 0x20 give 0x30.
        for (Contribution* piece = area.contributions; piece; piece = piece->next) {
            piece->address = area.address;
            if (piece->size > size) size = piece->size;
        }
    } else {
        // Other pieces follow one another in list order: sizes 0x10, 0x30 and 0x20 at base 0x200
        // land at 0x200, 0x210 and 0x240, and the size is 0x60.
        std::uint16_t address = area.address;
        for (Contribution* piece = area.contributions; piece; piece = piece->next) {
            piece->address = address;
            address = static_cast<std::uint16_t>(address + piece->size);
            size = static_cast<std::uint16_t>(size + piece->size);
        }
    }
    area.size = size;
    if (paged && area.size > 256)
        warn(linker, "\n?Ostlak-W-Paged Area %.8s Length Error\n", area.name.text().c_str());
}

} // namespace

// Handles each "area = expression" text from option -b. It has to run before assign_addresses(),
// which reads the bases stored here. A text without '=' or with an unknown area gets a warning and
// is skipped, and the rest still apply.
void apply_base_definitions(Linker& linker) {
    for (const char* text : linker.settings.base_definitions) {
        LineCursor cursor{text};
        Name name = read_name(cursor);
        if (cursor.get_nonblank() != '=') {
            warn(linker, "No '=' in base expression %s\n", text);
            continue;
        }
        std::uint16_t value = evaluate_expression(linker, cursor);
        Area* area = find_area(linker, name);
        if (area == nullptr) {
            warn(linker, "No definition of area %s\n", name.text().c_str());
            continue;
        }
        area->address = value;
    }
}

void assign_addresses(Linker& linker) {
    std::uint16_t running = 0;
    // Where the next area of each ROM bank begins: its code, then its data.
    std::vector<std::uint32_t> bank_next;
    for (Area* area = linker.first_area; area; area = area->next) {
        if ((area->flags & kit::object::kAreaAbsolute) != 0) {
            lay_out(linker, *area);
            continue;
        }
        if (area->kind == AreaKind::ram_bank || area->kind == AreaKind::rom_bank) {
            std::uint16_t address = kit::banks::kRamStart;
            if (area->kind == AreaKind::rom_bank) {
                if (bank_next.empty())
                    bank_next.assign(kit::banks::kRomBanks, kit::banks::kWindowStart);
                address = static_cast<std::uint16_t>(
                    std::min<std::uint32_t>(bank_next[area->bank], 0xFFFF));
                bank_next[area->bank] += area_extent(*area);
            }
            // A bank's areas have their own window; a base given for one cannot move it.
            if (area->address != 0 && area->address != address)
                warn(linker, "Base of area %s is not used: the area lies at %04X\n",
                     area->name.text().c_str(), static_cast<unsigned>(address));
            area->address = address;
            lay_out(linker, *area);
            continue;
        }
        if (area->address == 0) area->address = running;
        lay_out(linker, *area);
        running = static_cast<std::uint16_t>(area->address + area->size);
    }
}

// Handles each "symbol = expression" text from option -g. It sets symbol_defined, so it has to run
// before report_undefined_globals(), or the symbols it defines would be reported.
void apply_global_definitions(Linker& linker) {
    for (const char* text : linker.settings.global_definitions) {
        LineCursor cursor{text};
        Name name = read_name(cursor);
        if (cursor.get_nonblank() != '=') {
            warn(linker, "No '=' in global expression %s\n", text);
            continue;
        }
        std::uint16_t value = evaluate_expression(linker, cursor);
        Symbol* symbol = find_symbol(linker, name);
        if (symbol == nullptr) {
            warn(linker, "No definition of symbol %s\n", name.text().c_str());
            continue;
        }
        if ((symbol->flags & symbol_defined) != 0) {
            warn(linker, "Redefinition of symbol %s\n", name.text().c_str());
            // The new value no longer belongs to the piece that defined the symbol.
            // report_undefined_globals() later gives a symbol without a contribution the first one
            // of the first area.
            symbol->contribution = nullptr;
        }
        symbol->value = value;
        symbol->flags |= symbol_defined;
    }
}

void check_layout(Linker& linker) {
    // The modules that found no bank are still in bank 0, where they overlap what follows:
    // their own report says what is wrong.
    if (linker.placement_failed) return;
    constexpr std::uint32_t address_space = 0x10000;
    for (const Area* area = linker.first_area; area; area = area->next)
        if (std::uint32_t end = std::uint32_t{area->address} + area_extent(*area);
            end > address_space)
            image_error(linker, "\n?Ostlak-W-Area %s runs past FFFF (to %05X)\n",
                        area->name.text().c_str(), static_cast<unsigned>(end - 1));
    // Absolute areas are left out: their size is their highest address, not what they fill.
    // The areas of a bank have a window of their own, checked by check_banks.
    auto compared = [](const Area& area) {
        return (area.flags & kit::object::kAreaAbsolute) == 0 && area_extent(area) != 0 &&
               area.kind != AreaKind::rom_bank && area.kind != AreaKind::ram_bank;
    };
    for (const Area* a = linker.first_area; a; a = a->next) {
        if (!compared(*a)) continue;
        for (const Area* b = a->next; b; b = b->next) {
            if (!compared(*b)) continue;
            std::uint32_t a_end = std::uint32_t{a->address} + area_extent(*a);
            std::uint32_t b_end = std::uint32_t{b->address} + area_extent(*b);
            if (a->address < b_end && b->address < a_end)
                image_error(linker, "\n?Ostlak-W-Areas %s and %s overlap at %04X\n",
                            a->name.text().c_str(), b->name.text().c_str(),
                            std::max(a->address, b->address));
        }
    }
}

void check_globals(Linker& linker) {
    const Area* end_area = find_area(linker, make_name(globals_end_area));
    if (end_area == nullptr) return;
    // The globals are the areas laid one after another from the last base given before the
    // end area (_BSS at C000), counted without the 16-bit wrap so that an overflow past FFFF
    // still shows its size.
    std::vector<const Area*> globals;
    std::uint32_t start = 0, running = 0;
    for (const Area* area = linker.first_area; area; area = area->next) {
        if ((area->flags & kit::object::kAreaAbsolute) != 0 || area->kind == AreaKind::rom_bank ||
            area->kind == AreaKind::ram_bank)
            continue;
        if (area->address != static_cast<std::uint16_t>(running)) {
            globals.clear();
            start = running = area->address;
        }
        globals.push_back(area);
        running += area_extent(*area);
        if (area == end_area) break;
    }
    // Globals elsewhere than in work RAM belong to a link of its own making.
    const std::uint32_t limit = kit::layout::kOamShadow;
    if (globals.empty() || globals.back() != end_area || start < kit::layout::kBssBase ||
        start > limit)
        return;
    if (running > limit) {
        image_error(linker,
                    "\n?Ostlak-W-Globals too big: %s from %04X end at %04X, %u byte%s past %04X, "
                    "where the sprite table's copy and the stack lie\n",
                    sizes_of(globals).c_str(), static_cast<unsigned>(start),
                    static_cast<unsigned>(running), static_cast<unsigned>(running - limit),
                    running - limit == 1 ? "" : "s", static_cast<unsigned>(limit));
        return;
    }
    linker.heap = HeapRoom{static_cast<std::uint16_t>(std::min(limit, (running + 1) & ~1u)),
                           static_cast<std::uint16_t>(limit)};
}

unsigned report_undefined_globals(Linker& linker, TextSink& sink, bool editor_lines) {
    Contribution* absolute =
        linker.first_area != nullptr ? linker.first_area->contributions : nullptr;
    // The referencing modules of each undefined symbol, gathered in one walk over the slots so
    // that the report costs no more than the slots themselves.
    std::unordered_map<const Symbol*, std::vector<const Module*>> references;
    unsigned reports = 0;
    for (const Module* module = linker.first_module; module; module = module->next)
        for (std::int16_t i = 0; i < module->symbol_count; ++i) {
            const Symbol* symbol = module->symbol_slots[i];
            if (symbol != nullptr && (symbol->flags & symbol_defined) == 0)
                references[symbol].push_back(module);
        }
    for (Symbol* head : linker.buckets)
        for (Symbol* symbol = head; symbol; symbol = symbol->next) {
            if (symbol->contribution == nullptr) symbol->contribution = absolute;
            if ((symbol->flags & symbol_defined) != 0) continue;
            auto found = references.find(symbol);
            if (found == references.end()) continue;
            for (const Module* module : found->second) {
                print(sink, "\n?Ostlak-W-Undefined Global %8.8s referenced by module %8.8s\n",
                      symbol->name.text().c_str(), module->name.text().c_str());
                if (editor_lines)
                    print(sink, "%s: error: undefined symbol %s, referenced by module %s\n",
                          module_file(module).c_str(), symbol->name.text().c_str(),
                          module->name.text().c_str());
                ++reports;
            }
        }
    return reports;
}

} // namespace felvor
