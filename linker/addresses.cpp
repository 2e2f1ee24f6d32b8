// Between the passes: user bases, address assignment, user globals and undefined globals.
#include "linker.h"

#include <unordered_map>

namespace felvor {

namespace {

void lay_out(Linker& linker, Area& area) {
    bool paged = (area.flags & kit::object::kAreaPaged) != 0;
    if (paged && (area.address & 0xFF) != 0)
        warn(linker, "\n?Ostlak-W-Paged Area %.8s Boundary Error\n", area.name.text().c_str());
    std::uint16_t size = 0;
    if ((area.flags & kit::object::kAreaOverlaid) != 0) {
        for (Contribution* piece = area.contributions; piece; piece = piece->next) {
            piece->address = area.address;
            if (piece->size > size) size = piece->size;
        }
    } else {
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
    for (Area* area = linker.first_area; area; area = area->next) {
        if ((area->flags & kit::object::kAreaAbsolute) != 0) {
            lay_out(linker, *area);
            continue;
        }
        if (area->address == 0) area->address = running;
        lay_out(linker, *area);
        running = static_cast<std::uint16_t>(area->address + area->size);
    }
}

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
            symbol->contribution = nullptr;
        }
        symbol->value = value;
        symbol->flags |= symbol_defined;
    }
}

void report_undefined_globals(Linker& linker, TextSink& sink) {
    Contribution* absolute =
        linker.first_area != nullptr ? linker.first_area->contributions : nullptr;
    // The referencing modules of each undefined symbol, gathered in one walk over the slots so
    // that the report costs no more than the slots themselves.
    std::unordered_map<const Symbol*, std::vector<const Module*>> references;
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
            for (const Module* module : found->second)
                print(sink, "\n?Ostlak-W-Undefined Global %8.8s referenced by module %8.8s\n",
                      symbol->name.text().c_str(), module->name.text().c_str());
        }
}

} // namespace felvor
