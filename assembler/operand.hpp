// Operands of instructions, classified by their form; values stay as expression text until the
// instruction asks for them.
#pragma once

#include <string_view>

namespace okrand {

enum class OperandKind {
    Reg8,        // B C D E H L A, and (HL) as code 6
    Reg16,       // BC DE HL SP AF
    IndirectBC,  // (BC)
    IndirectDE,  // (DE)
    IndirectC,   // (C)
    IndirectSP,  // (SP)
    HLIncrement, // (HL+) (HLI)
    HLDecrement, // (HL-) (HLD)
    Memory,      // (expression)
    Immediate,   // #expression, or a bare expression
    SPIndexed,   // expression(SP)
    SPPlus,      // SP+expression, SP-expression
};

inline constexpr int kRegB = 0, kRegC = 1, kRegD = 2, kRegE = 3, kRegH = 4, kRegL = 5,
                     kRegHLIndirect = 6, kRegA = 7;
inline constexpr int kRegBC = 0, kRegDE = 1, kRegHL = 2, kRegSP = 3, kRegAF = 4;

struct Operand {
    OperandKind kind = OperandKind::Immediate;
    int reg = 0;           // register code for Reg8 and Reg16
    bool hash = false;     // an immediate written with '#'
    std::string_view expr; // the expression of Memory, Immediate, SPIndexed and SPPlus
    std::string_view text; // the operand as written
};

// Classifies one trimmed, non-empty operand.
Operand parse_operand(std::string_view text);

// Condition code of a jump, call or return: NZ 0, Z 1, NC 2, C 3; -1 if none.
int condition_code(std::string_view text);

} // namespace okrand
