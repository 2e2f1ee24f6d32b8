// The symbol file beside a cartridge, read to say where in the program an address lies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gbrun {

struct Symbol {
    std::uint16_t address = 0;
    std::string name;
};

class SymbolTable {
public:
    // Lines "BB:AAAA name" (bank and address in hex), blank lines and ';' comments. Gives
    // nothing, and the first line that is none of these in bad_line, for any other text.
    static std::optional<SymbolTable> parse(std::string_view text, std::size_t& bad_line);

    bool empty() const { return symbols_.empty(); }

    // "name+XXXX" from the nearest symbol at or below address in the same region of memory
    // (ROM, video RAM, cartridge RAM, work RAM, its echo, or the top page); empty when there
    // is none.
    std::string locate(std::uint16_t address) const;

private:
    std::vector<Symbol> symbols_; // by address; of several at one address, the last listed
};

// The address as "0x0213".
std::string hex_address(std::uint16_t address);

// The address as "0x0213", followed by " name+XXXX" when the table places it.
std::string describe_address(const SymbolTable& symbols, std::uint16_t address);

} // namespace gbrun
