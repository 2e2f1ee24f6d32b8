/*
 * Reads the text of a symbol file into a table sorted by address and finds the name an address
 * lies under. Parsing takes one line at a time and gives up at the first bad one; then it sorts
 * the symbols and keeps one per address. The lookup is a binary search that relies on that order.
 * The bank is checked for its form and then dropped, so symbols of all banks share one range of
 * addresses.
 */
#include "symbols.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace gbrun {
namespace {

// A name given to a ROM address says nothing about an address in RAM above it.
constexpr std::array<std::uint32_t, 6> kRegionEnds = {0x8000, 0xA000, 0xC000,
                                                      0xE000, 0xFE00, 0x10000};

std::size_t region_of(std::uint16_t address) {
    // The last end, 0x10000, is above every 16-bit address, so the loop stops before the index
    // leaves the array. 7FFF is in region 0, 8000 in region 1.
    std::size_t region = 0;
    while (address >= kRegionEnds.at(region)) ++region;
    return region;
}

bool parse_hex(std::string_view text, std::size_t digits, std::uint32_t& value) {
    if (text.size() != digits) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars succeeds on a valid beginning alone, so the end must be compared too: "01G0"
    // would otherwise read as 1.
    return error == std::errc() && end == text.data() + text.size();
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// One line without its comment: true and nothing in symbol for a blank one.
bool parse_line(std::string_view line, std::optional<Symbol>& symbol) {
    line = trim(line.substr(0, line.find(';')));
    symbol.reset();
    if (line.empty()) return true;
    std::size_t blank = line.find_first_of(" \t");
    if (blank == std::string_view::npos) return false;
    std::string_view place = line.substr(0, blank);
    // The trimmed line cannot end in a blank, so the name here has at least one character.
    std::string_view name = trim(line.substr(blank));
    std::uint32_t bank = 0;
    std::uint32_t address = 0;
    // The size is tested first; place[2] and the substr calls rely on it.
    if (place.size() != 7 || place[2] != ':' || !parse_hex(place.substr(0, 2), 2, bank) ||
        !parse_hex(place.substr(3), 4, address) ||
        name.find_first_of(" \t") != std::string_view::npos) {
        return false;
    }
    symbol = Symbol{static_cast<std::uint16_t>(address), std::string(name)};
    return true;
}

} // namespace

std::optional<SymbolTable> SymbolTable::parse(std::string_view text, std::size_t& bad_line) {
    SymbolTable table;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a newline, end + 1 would wrap to 0, nothing would be removed and the loop would
        // not end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::optional<Symbol> symbol;
        if (!parse_line(line, symbol)) {
            bad_line = number;
            return std::nullopt;
        }
        if (symbol) table.symbols_.push_back(std::move(*symbol));
    }
    // The sort must be stable: the loop below keeps the last of several symbols at one address,
    // which is the last listed only if equal addresses stay in file order.
    std::stable_sort(table.symbols_.begin(), table.symbols_.end(),
                     [](const Symbol& a, const Symbol& b) { return a.address < b.address; });
    // The linker lists names at one address in order, an area's base before the names in it.
    std::vector<Symbol> kept;
    for (Symbol& symbol : table.symbols_) {
        if (!kept.empty() && kept.back().address == symbol.address) kept.pop_back();
        kept.push_back(std::move(symbol));
    }
    table.symbols_ = std::move(kept);
    return table;
}

std::string SymbolTable::locate(std::uint16_t address) const {
    // Finds the first symbol above address, so the one before it is the nearest at or below. With
    // symbols at 0150 and 0200, address 0213 takes the second and gives "+0013".
    auto after =
        std::upper_bound(symbols_.begin(), symbols_.end(), address,
                         [](std::uint16_t a, const Symbol& symbol) { return a < symbol.address; });
    if (after == symbols_.begin()) return {};
    const Symbol& symbol = *(after - 1);
    if (region_of(symbol.address) != region_of(address)) return {};
    std::array<char, 8> offset{};
    std::snprintf(offset.data(), offset.size(), "+%04X",
                  static_cast<unsigned>(address - symbol.address));
    return symbol.name + offset.data();
}

std::string hex_address(std::uint16_t address) {
    std::array<char, 8> plain{};
    std::snprintf(plain.data(), plain.size(), "0x%04X", static_cast<unsigned>(address));
    return plain.data();
}

std::string describe_address(const SymbolTable& symbols, std::uint16_t address) {
    std::string where = symbols.locate(address);
    return where.empty() ? hex_address(address) : hex_address(address) + " " + where;
}

} // namespace gbrun
