// What an object file declares, read without linking it: its modules and the areas each one
// declares with their sizes. The driver reads this to choose the cartridge; the linker has a
// reader of its own for everything else.
//
// Only the lines that the kit's assembler writes count: a radix line first (XL, XH, DL, DH, QL
// or QH), then H, M, A, S, T, R, P and L lines, empty lines and comments (';'). A file that holds
// anything else, or an H, A or S line that is not whole ("A _CODE size 12 flags 0": a name, a
// word, a number, a word, a number, in the line's radix; "S _f Def0012", "S _g Ref0000",
// "S _h Def0003 local"), is no object file of the kit: it
// reads as nothing known, whatever came before. So do a line longer than kLongestLine, a
// number past FFFF, a name longer than kit::object::kNameLimit, an M or A line before the
// first H line, and more A lines than the module's H line declared.
//
//   XL
//   H 2 areas 1 global symbols          -> module "main": _CODE of 0x12 bytes,
//   M main                                             _DATA_3 of 0x400 bytes
//   A _CODE size 12 flags 0                         defining _f, taking _g
//   S _f Def0000
//   S _g Ref0000
//   A _DATA_3 size 400 flags 0
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit::object {

struct DeclaredArea {
    std::string name;
    std::uint16_t size = 0;
    std::uint8_t flags = 0; // kAreaAbsolute and the other bits of object_format.h

    bool operator==(const DeclaredArea&) const = default;
};

// One module: an H line, its M line's name (empty without one), its A lines in order, and
// the names of its S lines: those it defines for every module (a local one is its own) and
// those it takes from another, each in the order of its lines.
struct ModuleAreas {
    std::string name;
    std::vector<DeclaredArea> areas;
    std::vector<std::string> defines = {};
    std::vector<std::string> references = {};

    bool operator==(const ModuleAreas&) const = default;
};

// Longer lines are no lines the assembler writes (its longest, an S or A line with the longest
// name, stays far below).
inline constexpr std::size_t kLongestLine = 1024;

// Reads one object file given in pieces of any size, in order.
class ModuleAreaReader {
public:
    // Takes the next piece; false once the file is known to be no object file of the kit, so
    // that the rest need not be read.
    bool take(std::string_view piece);

    // After the last piece: the modules in the order of their H lines, or nothing when the
    // file is not an object file of the kit.
    std::optional<std::vector<ModuleAreas>> finish();

private:
    void line(std::string_view text);

    std::string line_;
    bool foreign_ = false;
    bool radix_seen_ = false;
    unsigned radix_ = 10;
    std::size_t areas_declared_ = 0; // by the current module's H line
    std::vector<ModuleAreas> modules_;
};

// The whole text of an object file at once.
std::optional<std::vector<ModuleAreas>> read_module_areas(std::string_view text);

} // namespace kit::object
