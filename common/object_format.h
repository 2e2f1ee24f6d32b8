// The relocatable object format as the assembler writes it and the linker reads it: the bits
// of an area's flags and of a relocation's mode, and how long a name may be.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kit::object {

// Area flags (the number after the A line's second keyword).
inline constexpr std::uint8_t kAreaOverlaid = 0x04; // every contribution starts at the base
inline constexpr std::uint8_t kAreaAbsolute = 0x08; // keeps its own address
inline constexpr std::uint8_t kAreaPaged = 0x10;    // one 256-byte page

// Relocation modes (the first number of each group of an R or P line).
inline constexpr std::uint8_t kRelByte = 0x01;       // a byte field, else a word
inline constexpr std::uint8_t kRelSymbol = 0x02;     // the reference is a symbol slot
inline constexpr std::uint8_t kRelPcRelative = 0x04; // measured from the end of the field
inline constexpr std::uint8_t kRelTwoItems = 0x08;   // a byte held as a word; its low byte kept
inline constexpr std::uint8_t kRelUnsigned = 0x10;   // a byte whose result must stay below 256
inline constexpr std::uint8_t kRelPageZero = 0x20;
inline constexpr std::uint8_t kRelPaged = 0x40;
// The word is the target of a CALL or JP: a banked link may send it through a trampoline.
// A link without banks takes it as a plain word.
inline constexpr std::uint8_t kRelCall = 0x80;
// With kRelSymbol: the field is the bank number of the symbol (plus the field's own value),
// not its address. A word (0x92) or a byte held as a word (0x9B, kept below 256).
inline constexpr std::uint8_t kRelBankOf = 0x90;

// The word after the value of an S line's definition that keeps the name to its module: the
// linker lists it in the symbol file but resolves no other module's reference by it. A reader
// that does not know the word takes the line as a global definition.
inline constexpr std::string_view kLocalMarker = "local";

// The longest area, symbol or module name: the assembler refuses a longer one, and the
// linker tells names apart on this many characters, so no two names merge on the way. It
// holds every name the compiler writes (63 characters and the leading '_') with room over.
inline constexpr std::size_t kNameLimit = 100;

} // namespace kit::object
