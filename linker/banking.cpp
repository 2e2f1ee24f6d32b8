// A link of switchable ROM banks (-r): each placeable module's _CODE and _DATA move into the
// lowest bank with room, calls into a bank from elsewhere go through trampolines in bank 0,
// and every bank is checked for overflow. Also the cartridge RAM areas, which every link lays
// at A000.
#include "linker.h"

#include <algorithm>
#include <tuple>

namespace felvor {

namespace banks = kit::banks;
using namespace kit::object;

namespace {

Area* area_named(Linker& linker, std::string_view name) {
    return find_area(linker, make_name(name));
}

// Bank n's code or data area; a new one takes the flags of the area its content comes from.
Area* bank_area(Linker& linker, unsigned bank, bool code, std::uint8_t flags) {
    Area* area = find_or_create_area(
        linker, make_name(code ? banks::code_area(bank) : banks::data_area(bank)));
    if (area == nullptr) return nullptr;
    if (area->contributions == nullptr) area->flags = flags;
    area->kind = AreaKind::rom_bank;
    area->bank = static_cast<std::uint16_t>(bank);
    area->code = code;
    return area;
}

void append(Area& area, Contribution* piece) {
    piece->area = &area;
    piece->next = nullptr;
    if (area.last_contribution != nullptr)
        area.last_contribution->next = piece;
    else
        area.contributions = piece;
    area.last_contribution = piece;
}

// Keeps in the area's list only the contributions that still name it.
void drop_moved(Area* area) {
    if (area == nullptr) return;
    Contribution* first = nullptr;
    Contribution* last = nullptr;
    for (Contribution* piece = area->contributions; piece;) {
        Contribution* next = piece->next;
        if (piece->area == area) {
            piece->next = nullptr;
            (last != nullptr ? last->next : first) = piece;
            last = piece;
        }
        piece = next;
    }
    area->contributions = first;
    area->last_contribution = last;
}

// The ROM bank a field's text lies in: 0 for everything outside the switchable banks.
unsigned rom_bank(const Area& area) {
    return area.kind == AreaKind::rom_bank ? area.bank : 0;
}

// CALL nn and CALL cc,nn: a site the linker may send through a stub of its own.
bool is_call_opcode(unsigned opcode) {
    return opcode == 0xCD || opcode == 0xC4 || opcode == 0xCC || opcode == 0xD4 || opcode == 0xDC;
}

bool banked_code(const Symbol& symbol) {
    return (symbol.flags & symbol_defined) != 0 && symbol.contribution != nullptr &&
           symbol.contribution->area->kind == AreaKind::rom_bank && symbol.contribution->area->code;
}

// A stub's bytes. The function's bank is mapped (the variable first, the controller after
// it, so that an interrupt finds the bank being mapped in the variable and maps it itself; the
// high byte only when it differs from the caller's), the function called with A as the caller
// left it (its argument count; C keeps it meanwhile), the caller's bank mapped again in the
// same order, and the stub jumps back to the instruction after the call.
std::vector<std::uint8_t> stub_bytes(bool high_page, std::uint16_t variable, unsigned from,
                                     unsigned to, std::uint16_t target, std::uint16_t back) {
    std::vector<std::uint8_t> bytes;
    auto word = [&](std::uint8_t opcode, unsigned value) {
        bytes.insert(bytes.end(), {opcode, static_cast<std::uint8_t>(value & 0xFF),
                                   static_cast<std::uint8_t>((value >> 8) & 0xFF)});
    };
    auto store_variable = [&](unsigned byte) {
        const unsigned address = variable + byte;
        if (high_page)
            bytes.insert(bytes.end(), {0xE0, static_cast<std::uint8_t>(address & 0xFF)});
        else
            word(0xEA, address); // LD (nn),A
    };
    auto map = [&](unsigned bank, unsigned other) {
        bytes.insert(bytes.end(), {0x3E, static_cast<std::uint8_t>(bank & 0xFF)}); // LD A,#n
        store_variable(0);
        if (bank >> 8 != other >> 8) {
            bytes.insert(bytes.end(), {0x3E, static_cast<std::uint8_t>(bank >> 8)});
            store_variable(1);
            word(0xEA, banks::kRomBankHighRegister);
            bytes.insert(bytes.end(), {0x3E, static_cast<std::uint8_t>(bank & 0xFF)});
        }
        word(0xEA, banks::kRomBankLowRegister);
    };
    bytes.push_back(0x4F); // LD C,A
    map(to, from);
    bytes.push_back(0x79); // LD A,C
    word(0xCD, target);
    map(from, to);
    word(0xC3, back);
    return bytes;
}

// Where bank 0's areas end before _BANKCALLS: they lie together from the first one's base.
std::uint32_t bank_zero_bytes(Linker& linker) {
    std::uint32_t start = 0, bytes = 0;
    for (std::string_view name : banks::kBankZeroAreas)
        if (const Area* area = area_named(linker, name)) {
            if (start == 0) start = area->address;
            bytes += area_extent(*area);
        }
    return start + bytes;
}

std::string file_of(const Module& module) {
    return module.file != nullptr ? module.file->name : "";
}

void check_bank_zero(Linker& linker) {
    std::vector<const Area*> areas;
    std::uint32_t start = banks::kWindowStart, end = 0;
    for (const Area* area = linker.first_area; area; area = area->next) {
        if (area->kind == AreaKind::rom_bank || area->kind == AreaKind::ram_bank) continue;
        if ((area->flags & kAreaAbsolute) != 0 || area->address >= banks::kWindowStart) continue;
        std::uint32_t extent = area_extent(*area);
        if (area->kind == AreaKind::trampolines) extent = linker.bank_calls_size;
        if (extent == 0) continue;
        areas.push_back(area);
        start = std::min<std::uint32_t>(start, area->address);
        end = std::max(end, area->address + extent);
    }
    if (end > banks::kWindowStart)
        image_error(linker, "\n?Ostlak-W-Bank 0 overflows: %s from %04X end at %05X, past 3FFF\n",
                    sizes_of(areas).c_str(), static_cast<unsigned>(start),
                    static_cast<unsigned>(end));
}

void check_rom_banks(Linker& linker) {
    // The banks' areas follow one another in bank order (order_banked_areas).
    for (const Area* area = linker.first_area; area;) {
        if (area->kind != AreaKind::rom_bank) {
            area = area->next;
            continue;
        }
        const unsigned bank = area->bank;
        std::vector<const Area*> areas;
        std::uint32_t total = 0;
        for (; area && area->kind == AreaKind::rom_bank && area->bank == bank; area = area->next) {
            areas.push_back(area);
            total += area_extent(*area);
        }
        if (total == 0) continue;
        if (bank > linker.settings.last_bank)
            image_error(linker, "\n?Ostlak-W-Bank %u of %s is past the last bank %u\n", bank,
                        sizes_of(areas).c_str(), linker.settings.last_bank);
        if (total > banks::kRomBankSize)
            image_error(linker, "\n?Ostlak-W-Bank %u overflows: %s take %u bytes, more than %u\n",
                        bank, sizes_of(areas).c_str(), static_cast<unsigned>(total),
                        static_cast<unsigned>(banks::kRomBankSize));
    }
}

// The trampoline's or a stub's symbol of a function: its name and the suffix (which must
// survive the cut to the longest name), global or local as the function is. nullptr when the
// pool is exhausted.
Symbol* companion(Linker& linker, const Symbol& function, std::string_view suffix) {
    std::string name = function.name.text();
    name.resize(std::min(name.size(), kNameLimit - suffix.size()));
    name += suffix;
    if (function.owner != nullptr)
        return make_local_symbol(linker, make_name(name), function.owner);
    return find_or_create_symbol(linker, make_name(name));
}

} // namespace

std::uint32_t area_extent(const Area& area) {
    if ((area.flags & kAreaOverlaid) != 0) return area.size;
    std::uint32_t total = 0;
    for (const Contribution* piece = area.contributions; piece; piece = piece->next)
        total += piece->size;
    return total;
}

void classify_areas(Linker& linker) {
    for (Area* area = linker.first_area; area; area = area->next) {
        if ((area->flags & kAreaAbsolute) != 0) continue;
        const std::string name = area->name.text();
        if (auto ram = banks::ram_bank_of_area(name)) {
            area->kind = AreaKind::ram_bank;
            area->bank = static_cast<std::uint16_t>(*ram);
        } else if (auto rom = banks::rom_bank_of_area(name); rom && linker.settings.banked) {
            area->kind = AreaKind::rom_bank;
            area->bank = static_cast<std::uint16_t>(rom->bank);
            area->code = rom->content == banks::Content::code;
        }
    }
}

void note_text(Linker& linker, LineCursor& cursor) {
    TextBuffer& text = linker.noted_text;
    text = TextBuffer{};
    while (more_items(cursor) && text.count < text_capacity) {
        const std::size_t before = cursor.pos;
        text.value[text.count] = read_number(linker, cursor);
        if (cursor.pos == before) break;
        ++text.count;
    }
    text.pending = true;
}

void note_references(Linker& linker, LineCursor& cursor) {
    Module* module = linker.current_module;
    TextBuffer& text = linker.noted_text;
    if (!text.pending) return; // pass 2 reports the line
    text.pending = false;
    read_number(linker, cursor);
    read_number(linker, cursor);
    const std::uint16_t area_number = read_word(linker, cursor);
    Contribution* from = area_slot(*module, area_number);
    if (from == nullptr) return;
    // A module names the same places many times: each is kept once.
    if (linker.noted_module != module) {
        linker.noted_module = module;
        linker.noted_places.clear();
    }
    auto note = [&](std::uint16_t slot, std::uint16_t offset, bool area, bool call) {
        const std::uint64_t place = std::uint64_t{area_number} << 34 | std::uint64_t{slot} << 18 |
                                    std::uint64_t{offset} << 2 | (area ? 2u : 0u) |
                                    (call ? 1u : 0u);
        if (linker.noted_places.insert(place).second)
            linker.symbol_references.push_back({module, from, slot, offset, area, call});
    };
    auto word_at = [&](std::uint16_t index) {
        const unsigned first = text.value[index], second = text.value[index + 1];
        return static_cast<std::uint16_t>(linker.byte_order == ByteOrder::high_first
                                              ? first * 256 + second
                                              : first + second * 256);
    };
    const std::uint16_t line_offset = text.count >= 2 ? word_at(0) : 0;
    unsigned skipped = 2; // items before a field that stand for no byte, as pass 2 counts them
    while (more_items(cursor)) {
        const std::size_t before = cursor.pos;
        const unsigned mode = read_number(linker, cursor);
        const std::uint16_t index = read_number(linker, cursor);
        const std::uint16_t slot = read_word(linker, cursor);
        if (cursor.pos == before) return;
        const auto field = static_cast<std::uint16_t>(line_offset + index - skipped);
        if ((mode & kRelByte) != 0 && (mode & kRelTwoItems) != 0) ++skipped;
        if (is_bank_of_field(mode) || (mode & kRelPcRelative) != 0) continue;
        const bool symbol = (mode & kRelSymbol) != 0;
        if (!symbol && is_call_field(mode) && area_slot(*module, slot) == from)
            continue; // a jump within one contribution never leaves its bank
        if (!symbol && ((mode & kRelByte) != 0 || index < 2 || index + 1u >= text.count)) continue;
        // A symbol's field holds its addend; an area's the offset in the area that it names.
        const std::uint16_t offset = index >= 2 && index + 1u < text.count ? word_at(index) : 1;
        if (is_call_field(mode) && index >= 3 && index - 1u < text.count &&
            is_call_opcode(text.value[index - 1]) && (!symbol || offset == 0)) {
            linker.call_sites.push_back(
                {module, from, slot, symbol ? std::uint16_t{0} : offset, field, !symbol});
            continue;
        }
        note(slot, symbol ? std::uint16_t{0} : offset, !symbol, is_call_field(mode));
    }
}

Symbol* banked_entry(const Linker& linker, const Contribution* piece, std::uint16_t offset) {
    if (piece == nullptr || linker.banked_entries.empty()) return nullptr;
    auto found = linker.banked_entries.find(std::uint64_t{piece->id} << 16 | offset);
    return found == linker.banked_entries.end() ? nullptr : found->second;
}

bool place_modules(Linker& linker) {
    std::vector<std::uint32_t> used(banks::kRomBanks, 0);
    for (const Area* area = linker.first_area; area; area = area->next)
        if (area->kind == AreaKind::rom_bank) used[area->bank] += area_extent(*area);
    Area* code = area_named(linker, banks::kCodeArea);
    Area* data = area_named(linker, banks::kDataArea);
    if (code == nullptr && data == nullptr) return true;

    struct Move {
        Contribution* piece;
        Area* to;
    };
    std::vector<Move> moves;
    bool out_of_banks = false;
    for (Module* module = linker.first_module; module; module = module->next) {
        std::uint32_t size = 0;
        for (std::int16_t i = 0; i < module->areas_filled; ++i) {
            const Contribution* piece = module->area_slots[i];
            if (banks::is_home_marker(piece->area->name.text())) module->home = true;
            if (piece->area == code || piece->area == data) size += piece->size;
        }
        if (module->home || size == 0) continue;
        if (size > banks::kRomBankSize) {
            linker.placement_failed = true;
            image_error(linker,
                        "\n?Ostlak-W-Module %s of %s has %u bytes of _CODE and _DATA, more than "
                        "a bank of %u\n",
                        module->name.text().c_str(), file_of(*module).c_str(),
                        static_cast<unsigned>(size), static_cast<unsigned>(banks::kRomBankSize));
            continue;
        }
        unsigned bank = 1;
        while (bank <= linker.settings.last_bank && used[bank] + size > banks::kRomBankSize) ++bank;
        if (bank > linker.settings.last_bank) {
            // Every later module would say the same.
            if (!out_of_banks)
                image_error(linker,
                            "\n?Ostlak-W-Bank %u is past the last bank %u: module %s of %s "
                            "(%u bytes) has no room in banks 1 to %u\n",
                            bank, linker.settings.last_bank, module->name.text().c_str(),
                            file_of(*module).c_str(), static_cast<unsigned>(size),
                            linker.settings.last_bank);
            out_of_banks = linker.placement_failed = true;
            continue;
        }
        used[bank] += size;
        for (std::int16_t i = 0; i < module->areas_filled; ++i) {
            Contribution* piece = module->area_slots[i];
            if (piece->area != code && piece->area != data) continue;
            const bool is_code = piece->area == code;
            Area* to = bank_area(linker, bank, is_code, piece->area->flags);
            if (to == nullptr) return fatal(linker, "Out of space!\n");
            moves.push_back({piece, to});
        }
    }
    // The old lists are walked before any piece is linked into its new one.
    for (const Move& move : moves) move.piece->area = move.to;
    drop_moved(code);
    drop_moved(data);
    for (const Move& move : moves) append(*move.to, move.piece);
    return true;
}

bool make_trampolines(Linker& linker) {
    Area* area = find_or_create_area(linker, make_name(banks::kTrampolineArea));
    Contribution* piece = area != nullptr ? linker.pool.make<Contribution>() : nullptr;
    if (piece == nullptr) return fatal(linker, "Out of space!\n");
    area->kind = AreaKind::trampolines;
    piece->id = linker.contribution_total++;
    append(*area, piece);
    linker.trampoline_area = area;

    auto note_entry = [&](Symbol* symbol) {
        if (banked_code(*symbol))
            linker.banked_entries.emplace(
                std::uint64_t{symbol->contribution->id} << 16 | symbol->value, symbol);
    };
    for (Symbol* head : linker.buckets)
        for (Symbol* symbol = head; symbol; symbol = symbol->next) note_entry(symbol);
    for (Symbol* symbol : linker.local_symbols) note_entry(symbol);

    std::vector<Symbol*> targets;
    auto need = [&](Symbol* symbol) {
        if ((symbol->flags & symbol_trampolined) != 0) return;
        symbol->flags |= symbol_trampolined;
        targets.push_back(symbol);
    };
    auto function_named = [&](const Module& module, std::uint16_t slot, std::uint16_t offset,
                              bool area) {
        return area ? banked_entry(linker, area_slot(module, slot), offset)
                    : symbol_slot(module, slot);
    };
    // A CALL from one switchable bank into another knows the bank to map again and the place
    // to return to: its own stub, no trampoline and no frame of the bank stack.
    std::vector<SiteStub> stubs;
    for (const CallSite& site : linker.call_sites) {
        Symbol* symbol = function_named(*site.module, site.slot, site.offset, site.area);
        if (symbol == nullptr || !banked_code(*symbol)) continue;
        const unsigned from = rom_bank(*site.from->area);
        if (from == symbol->contribution->area->bank) continue;
        if (from == 0)
            need(symbol);
        else
            stubs.push_back({symbol, nullptr, site.from, site.field, from});
    }
    linker.call_sites = {};
    for (const SymbolReference& reference : linker.symbol_references) {
        Symbol* symbol =
            function_named(*reference.module, reference.slot, reference.offset, reference.area);
        if (symbol == nullptr || !banked_code(*symbol)) continue;
        // A call within one bank stays a plain call; a function's address is good anywhere
        // only as its trampoline's.
        if (reference.call && rom_bank(*reference.from->area) == symbol->contribution->area->bank)
            continue;
        need(symbol);
    }
    linker.symbol_references = {};
    linker.noted_places = {};

    const Symbol* variable = find_symbol(linker, make_name(banks::kRomBankVariable));
    const std::uint16_t variable_address =
        variable != nullptr && (variable->flags & symbol_defined) != 0 ? absolute_value(*variable)
                                                                       : 0;
    linker.rom_bank_high_page = variable_address >= 0xFF00 && variable_address <= 0xFFFE;
    auto stub_size = [&](const SiteStub& stub) {
        return static_cast<std::uint32_t>(stub_bytes(linker.rom_bank_high_page, variable_address,
                                                     stub.caller_bank,
                                                     stub.target->contribution->area->bank, 0, 0)
                                              .size());
    };
    // Bank 0 keeps the stubs that fit, in link order; the calls of the rest go through their
    // function's trampoline, as a link of calls that bank 0 could not hold did before.
    std::uint32_t total = static_cast<std::uint32_t>(targets.size()) * banks::kTrampolineSize;
    for (const SiteStub& stub : stubs) total += stub_size(stub);
    const std::uint32_t room =
        banks::kWindowStart - std::min<std::uint32_t>(bank_zero_bytes(linker), banks::kWindowStart);
    const std::size_t wanted = stubs.size();
    while (total > room && !stubs.empty()) {
        total -= stub_size(stubs.back());
        if ((stubs.back().target->flags & symbol_trampolined) == 0) total += banks::kTrampolineSize;
        need(stubs.back().target);
        stubs.pop_back();
    }
    if (stubs.size() < wanted)
        warn(linker,
             "\n?Ostlak-W-Bank 0 has room for the stubs of %zu of the %zu calls across banks; the "
             "others go through trampolines\n",
             stubs.size(), wanted);

    std::sort(targets.begin(), targets.end(), [](const Symbol* a, const Symbol* b) {
        return std::tuple(a->contribution->area->bank, a->contribution->id, a->value) <
               std::tuple(b->contribution->area->bank, b->contribution->id, b->value);
    });

    std::uint32_t offset = 0;
    std::vector<Symbol*> made;
    for (Symbol* target : targets) {
        Symbol* far = companion(linker, *target, banks::kTrampolineSuffix);
        if (far == nullptr) return fatal(linker, "Out of space!\n");
        if ((far->flags & symbol_defined) != 0) {
            // Another definition of that name, or two long names alike in their first 96
            // characters: the trampoline cannot be named, and the function keeps its address.
            image_error(linker, "Multiple definition of %.8s\n", far->name.text().c_str());
            continue;
        }
        far->flags |= symbol_defined;
        far->contribution = piece;
        far->value = static_cast<std::uint16_t>(offset);
        target->trampoline = far;
        made.push_back(target);
        offset += banks::kTrampolineSize;
    }
    linker.trampoline_targets = std::move(made);
    std::unordered_map<const Symbol*, unsigned> numbers;
    for (SiteStub& stub : stubs) {
        const std::string suffix = banks::site_stub_suffix(++numbers[stub.target]);
        Symbol* symbol = companion(linker, *stub.target, suffix);
        if (symbol == nullptr) return fatal(linker, "Out of space!\n");
        if ((symbol->flags & symbol_defined) != 0) {
            image_error(linker, "Multiple definition of %.8s\n", symbol->name.text().c_str());
            continue;
        }
        symbol->flags |= symbol_defined;
        symbol->contribution = piece;
        symbol->value = static_cast<std::uint16_t>(offset);
        stub.symbol = symbol;
        linker.site_stub_at.emplace(std::uint64_t{stub.from->id} << 16 | stub.field,
                                    linker.site_stubs.size());
        linker.site_stubs.push_back(stub);
        offset += stub_size(stub);
    }
    // More than fit in 64 KB overflow bank 0 anyway; check_banks counts them all.
    linker.bank_calls_size = offset;
    piece->size = static_cast<std::uint16_t>(std::min<std::uint32_t>(offset, 0xFFFF));
    return true;
}

const SiteStub* site_stub(const Linker& linker, const Contribution& piece, std::uint16_t field) {
    if (linker.site_stub_at.empty()) return nullptr;
    auto found = linker.site_stub_at.find(std::uint64_t{piece.id} << 16 | field);
    return found == linker.site_stub_at.end() ? nullptr : &linker.site_stubs[found->second];
}

std::uint8_t jump_for_call(std::uint8_t call) {
    return call == 0xCD ? 0xC3 : static_cast<std::uint8_t>(call - 2);
}

void order_banked_areas(Linker& linker) {
    std::vector<Area*> ordinary, rom, ram;
    std::vector<Area*> bank_zero;
    for (std::string_view name : banks::kBankZeroAreas)
        if (Area* area = area_named(linker, name)) bank_zero.push_back(area);
    bank_zero.push_back(linker.trampoline_area);
    bool zero_placed = false;
    for (Area* area = linker.first_area; area; area = area->next) {
        if (area->kind == AreaKind::rom_bank) {
            rom.push_back(area);
        } else if (area->kind == AreaKind::ram_bank) {
            ram.push_back(area);
        } else if (std::find(bank_zero.begin(), bank_zero.end(), area) != bank_zero.end()) {
            // Bank 0's areas stand together where the first of them stood.
            if (!zero_placed) ordinary.insert(ordinary.end(), bank_zero.begin(), bank_zero.end());
            zero_placed = true;
        } else {
            ordinary.push_back(area);
        }
    }
    std::stable_sort(rom.begin(), rom.end(), [](const Area* a, const Area* b) {
        return std::tuple(a->bank, !a->code) < std::tuple(b->bank, !b->code);
    });
    std::stable_sort(ram.begin(), ram.end(),
                     [](const Area* a, const Area* b) { return a->bank < b->bank; });
    ordinary.insert(ordinary.end(), rom.begin(), rom.end());
    ordinary.insert(ordinary.end(), ram.begin(), ram.end());
    linker.first_area = ordinary.front();
    for (std::size_t i = 0; i + 1 < ordinary.size(); ++i) ordinary[i]->next = ordinary[i + 1];
    ordinary.back()->next = nullptr;
    linker.last_area = ordinary.back();
}

void check_banks(Linker& linker) {
    for (const Area* area = linker.first_area; area; area = area->next)
        if (area->kind == AreaKind::ram_bank && area_extent(*area) > banks::kRamBankSize)
            image_error(
                linker, "\n?Ostlak-W-RAM bank %u overflows: %s takes %u bytes, more than %u\n",
                area->bank, area->name.text().c_str(), static_cast<unsigned>(area_extent(*area)),
                static_cast<unsigned>(banks::kRamBankSize));
    if (!linker.settings.banked) return;
    // The modules that found no bank are still in bank 0: its size would say nothing.
    if (!linker.placement_failed) check_bank_zero(linker);
    check_rom_banks(linker);
    auto defined = [&](std::string_view name) {
        const Symbol* symbol = find_symbol(linker, make_name(name));
        return symbol != nullptr && (symbol->flags & symbol_defined) != 0;
    };
    if (!linker.trampoline_targets.empty() && !defined(banks::kBankCallRoutine))
        image_error(linker,
                    "\n?Ostlak-W-Undefined Global %s, which the trampolines of %zu banked "
                    "function(s) jump to\n",
                    std::string(banks::kBankCallRoutine).c_str(), linker.trampoline_targets.size());
    if (!linker.site_stubs.empty() && !defined(banks::kRomBankVariable))
        image_error(linker,
                    "\n?Ostlak-W-Undefined Global %s, which the stubs of %zu call(s) across "
                    "banks write\n",
                    std::string(banks::kRomBankVariable).c_str(), linker.site_stubs.size());
}

namespace {

// Bytes of _BANKCALLS from `at` on, in records of at most 14 bytes as the assembler writes them.
void write_bank_calls(Linker& linker, std::uint16_t at, const std::vector<std::uint8_t>& bytes) {
    const bool high_first = linker.byte_order == ByteOrder::high_first;
    for (std::size_t first = 0; first < bytes.size(); first += text_capacity - 2) {
        const auto address = static_cast<std::uint16_t>(at + first);
        TextBuffer& text = linker.text;
        text = TextBuffer{};
        text.value[0] = high_first ? address >> 8 : address & 0xFF;
        text.value[1] = high_first ? address & 0xFF : address >> 8;
        text.count = 2;
        for (std::size_t i = first; i < bytes.size() && text.count < text_capacity; ++i)
            text.value[text.count++] = bytes[i];
        text.keep.fill(true);
        write_data_record(linker, *linker.trampoline_area);
    }
}

} // namespace

void write_trampolines(Linker& linker) {
    if (!linker.output || linker.trampoline_area == nullptr) return;
    const Symbol* routine = find_symbol(linker, make_name(banks::kBankCallRoutine));
    const std::uint16_t routine_address = routine != nullptr ? absolute_value(*routine) : 0;
    for (const Symbol* target : linker.trampoline_targets) {
        const std::uint16_t to = absolute_value(*target);
        const unsigned bank = target->contribution->area->bank;
        // LD DE,#bank; LD HL,#target; JP .bank_call (operands low byte first).
        write_bank_calls(linker, absolute_value(*target->trampoline),
                         {0x11, static_cast<std::uint8_t>(bank & 0xFF),
                          static_cast<std::uint8_t>(bank >> 8), 0x21,
                          static_cast<std::uint8_t>(to & 0xFF), static_cast<std::uint8_t>(to >> 8),
                          0xC3, static_cast<std::uint8_t>(routine_address & 0xFF),
                          static_cast<std::uint8_t>(routine_address >> 8)});
    }
    const Symbol* variable = find_symbol(linker, make_name(banks::kRomBankVariable));
    const std::uint16_t variable_address = variable != nullptr ? absolute_value(*variable) : 0;
    if (linker.rom_bank_high_page && variable_address < 0xFF00) {
        // Moved by -g after the stubs were laid for LDH.
        image_error(linker, "\n?Ostlak-W-%s moved out of the high page after the stubs were laid\n",
                    std::string(banks::kRomBankVariable).c_str());
        return;
    }
    for (const SiteStub& stub : linker.site_stubs) {
        const auto back = static_cast<std::uint16_t>(stub.from->address + stub.field + 2);
        write_bank_calls(linker, absolute_value(*stub.symbol),
                         stub_bytes(linker.rom_bank_high_page, variable_address, stub.caller_bank,
                                    stub.target->contribution->area->bank,
                                    absolute_value(*stub.target), back));
    }
}

unsigned bank_of(const Linker& linker, const Contribution* piece, std::uint16_t address) {
    if (piece != nullptr && piece->area != nullptr &&
        (piece->area->kind == AreaKind::rom_bank || piece->area->kind == AreaKind::ram_bank))
        return piece->area->bank;
    // What the 32 KB cartridge maps at 4000-7FFF is its second bank.
    if (!linker.settings.banked && address >= banks::kWindowStart && address < banks::kWindowEnd)
        return 1;
    return 0;
}

unsigned bank_of(const Linker& linker, const Symbol& symbol) {
    return bank_of(linker, symbol.contribution, absolute_value(symbol));
}

unsigned shown_bank(const Area& area) {
    // Cartridge RAM has its banks in every link; ROM areas only in a banked one.
    return area.kind == AreaKind::rom_bank || area.kind == AreaKind::ram_bank ? area.bank : 0;
}

bool uses_trampoline(unsigned mode, const Area& field_area, const Symbol& target) {
    if (target.trampoline == nullptr || is_bank_of_field(mode) || (mode & kRelPcRelative) != 0)
        return false;
    return !is_call_field(mode) || rom_bank(field_area) != target.contribution->area->bank;
}

bool crosses_banks(unsigned mode, const Area& field_area, const Area* target_area) {
    if (target_area == nullptr || target_area->kind != AreaKind::rom_bank) return false;
    if (!is_call_field(mode) && (mode & kRelPcRelative) == 0) return false;
    return rom_bank(field_area) != target_area->bank;
}

} // namespace felvor
