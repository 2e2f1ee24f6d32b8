// The symbol file beside a cartridge, read to say where in the program an address lies.
#pragma once

#include "place.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gbrun {

class SymbolTable {
public:
    // How a name ends: a symbol's at a blank or a ';' comment; a line table's "FILE:LINE" at
    // the line's end, since a file's name may hold both (a comment is then a line of its own).
    enum class Names { words, to_line_end };

    // Lines "BB:AAAA name" (bank in two or three hex digits, address in four), blank lines and
    // ';' comments. Gives nothing, and the first line that is none of these in bad_line, for
    // any other text.
    static std::optional<SymbolTable> parse(std::string_view text, std::size_t& bad_line,
                                            Names names = Names::words);

    bool empty() const { return symbols_.empty(); }

    // "name+XXXX" from the nearest symbol at or below the place in the same stretch of memory,
    // empty when there is none. A stretch is ROM banks 0 and 1 together (the 32 KB cartridge
    // without banks), each further ROM bank, each cartridge RAM bank, video RAM, work RAM, its
    // echo, or the top page. A symbol of bank 00 in 4000-7FFF lies in bank 1: the linker writes
    // 00 for every symbol of a cartridge without banks.
    std::string locate(Place place) const;

    // The nearest name at or below the place in its stretch, and how far below it lies.
    struct Nearest {
        std::string name;
        std::uint32_t distance = 0;
    };
    std::optional<Nearest> nearest(Place place) const;

    // Every place listed under exactly this name.
    std::vector<Place> places_of(std::string_view name) const;

    // The place of the symbol called name, or of _name (the C name) when there is none, or for
    // module.name of a module's static module._name: the last listed of that name.
    std::optional<Place> find(std::string_view name) const;

private:
    struct Symbol {
        std::uint64_t key = 0; // the stretch in the high half, the offset in it in the low
        std::string name;
    };
    std::vector<Symbol> symbols_; // by key; of several at one key, the last listed
    std::vector<std::pair<std::string, Place>> places_; // every line, in the file's order
};

// "BB:AAAA", followed by " name+XXXX" when the table places it.
std::string describe_place(const SymbolTable& symbols, Place place);
// The same followed by " FILE:LINE" when the line table has a line that begins at or below the
// place and not below its symbol (code of the run-time after a C function is none of its lines).
std::string describe_place(const SymbolTable& symbols, const SymbolTable& lines, Place place);

} // namespace gbrun
