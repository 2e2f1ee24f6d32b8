#include "symbols.h"

#include "c_symbols.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace gbrun {
namespace {

using kit::banks::kWindowEnd;
using kit::banks::kWindowStart;
constexpr std::uint32_t kCartridgeRamEnd = kit::banks::kRamStart + kit::banks::kRamBankSize;

// Stretches: the ROM's are numbered by bank (0 for banks 0 and 1), cartridge RAM's from
// kFirstRamStretch by bank, the rest by the end of their memory.
constexpr std::uint32_t kFirstRamStretch = 0x10000;
constexpr std::uint32_t kFirstOtherStretch = 0x20000;
constexpr std::array<std::uint32_t, 4> kOtherEnds = {0xA000, 0xE000, 0xFE00, 0x10000};

std::uint64_t key(std::uint32_t stretch, std::uint32_t offset) {
    return std::uint64_t{stretch} << 32 | offset;
}

std::uint32_t stretch_of(std::uint64_t key) {
    return static_cast<std::uint32_t>(key >> 32);
}

// ROM by its offset in the image, so that banks 0 and 1 follow each other as in a cartridge
// without banks; bank 0 switched in at 4000 is the image's first 16 KB again.
std::uint64_t key_of(Place place) {
    const std::uint16_t address = place.address;
    if (address < kWindowStart) return key(0, address);
    if (address < kWindowEnd) {
        const std::uint32_t offset =
            place.bank == 0 ? address - kWindowStart : kit::banks::rom_offset(place.bank, address);
        return key(offset < kWindowEnd ? 0 : place.bank, offset);
    }
    if (address >= kit::banks::kRamStart && address < kCartridgeRamEnd) {
        return key(kFirstRamStretch + place.bank, address);
    }
    std::uint32_t other = 0;
    while (address >= kOtherEnds.at(other)) ++other;
    return key(kFirstOtherStretch + other, address);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A symbol's place: bank 00 in 4000-7FFF is the bank a cartridge without banks maps there.
Place as_mapped(kit::banks::BankAddress written) {
    Place place{static_cast<std::uint16_t>(written.bank), written.address};
    if (place.address >= kWindowStart && place.address < kWindowEnd && place.bank == 0) {
        place.bank = 1;
    }
    return place;
}

struct Line {
    Place place;
    std::string_view name;
};

// One line without its comment: true and nothing in line for a blank one.
bool parse_line(std::string_view text, std::optional<Line>& line, SymbolTable::Names names) {
    const bool whole = names == SymbolTable::Names::to_line_end;
    text = trim(whole && trim(text).starts_with(';') ? std::string_view{}
                : whole                              ? text
                                                     : text.substr(0, text.find(';')));
    line.reset();
    if (text.empty()) return true;
    std::size_t blank = text.find_first_of(" \t");
    if (blank == std::string_view::npos) return false;
    std::string_view name = trim(text.substr(blank));
    const auto written = kit::banks::parse_bank_address(text.substr(0, blank));
    if (!written || (!whole && name.find_first_of(" \t") != std::string_view::npos)) return false;
    line = Line{as_mapped(*written), name};
    return true;
}

} // namespace

std::optional<SymbolTable> SymbolTable::parse(std::string_view text, std::size_t& bad_line,
                                              Names names) {
    SymbolTable table;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        std::size_t end = text.find('\n');
        std::string_view line_text = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::optional<Line> line;
        if (!parse_line(line_text, line, names)) {
            bad_line = number;
            return std::nullopt;
        }
        if (!line) continue;
        table.symbols_.push_back({key_of(line->place), std::string(line->name)});
        table.places_.emplace_back(std::string(line->name), line->place);
    }
    std::stable_sort(table.symbols_.begin(), table.symbols_.end(),
                     [](const Symbol& a, const Symbol& b) { return a.key < b.key; });
    // The linker lists names at one address in order, an area's base before the names in it.
    std::vector<Symbol> kept;
    for (Symbol& symbol : table.symbols_) {
        if (!kept.empty() && kept.back().key == symbol.key) kept.pop_back();
        kept.push_back(std::move(symbol));
    }
    table.symbols_ = std::move(kept);
    return table;
}

std::optional<SymbolTable::Nearest> SymbolTable::nearest(Place place) const {
    const std::uint64_t wanted = key_of(place);
    auto after =
        std::upper_bound(symbols_.begin(), symbols_.end(), wanted,
                         [](std::uint64_t k, const Symbol& symbol) { return k < symbol.key; });
    if (after == symbols_.begin()) return std::nullopt;
    const Symbol& symbol = *(after - 1);
    if (stretch_of(symbol.key) != stretch_of(wanted)) return std::nullopt;
    return Nearest{symbol.name, static_cast<std::uint32_t>(wanted - symbol.key)};
}

std::string SymbolTable::locate(Place place) const {
    const std::optional<Nearest> found = nearest(place);
    if (!found) return {};
    std::array<char, 12> offset{};
    std::snprintf(offset.data(), offset.size(), "+%04X", static_cast<unsigned>(found->distance));
    return found->name + offset.data();
}

std::vector<Place> SymbolTable::places_of(std::string_view name) const {
    std::vector<Place> found;
    for (const auto& [listed, place] : places_)
        if (listed == name) found.push_back(place);
    return found;
}

std::optional<Place> SymbolTable::find(std::string_view name) const {
    // A module's static is listed as "module._name": "module.name" is its C name. A function's
    // static is "module._f._name", named by "module.f.name" too (after a name of the module's
    // that the first form makes, such as a trampoline's "module._f.far").
    const std::size_t dot = name.find('.');
    const bool has_module = dot != std::string_view::npos && dot != 0;
    const std::string module = has_module ? std::string(name.substr(0, dot + 1)) : std::string();
    const std::string_view rest = has_module ? name.substr(dot + 1) : std::string_view();
    const std::string in_module = has_module ? module + "_" + std::string(rest) : std::string();
    const std::string in_function =
        has_module ? module + kit::symbols::of_c_path(rest) : std::string();
    for (const std::string& wanted :
         {std::string(name), "_" + std::string(name), in_module, in_function}) {
        if (wanted.empty()) continue;
        for (auto it = places_.rbegin(); it != places_.rend(); ++it)
            if (it->first == wanted) return it->second;
    }
    return std::nullopt;
}

std::string describe_place(const SymbolTable& symbols, Place place) {
    std::string where = symbols.locate(place);
    return where.empty() ? place_text(place) : place_text(place) + " " + where;
}

std::string describe_place(const SymbolTable& symbols, const SymbolTable& lines, Place place) {
    std::string text = describe_place(symbols, place);
    const std::optional<SymbolTable::Nearest> line = lines.nearest(place);
    if (!line) return text;
    const std::optional<SymbolTable::Nearest> symbol = symbols.nearest(place);
    if (symbol && symbol->distance < line->distance) return text;
    return text + " " + line->name;
}

} // namespace gbrun
