/*
 * Finds the form of an operand by trying patterns in a fixed order, where the first match wins:
 * '#', register names, text wholly in parentheses, k(SP), SP+k, then a bare expression.
 * Expressions are cut out but not evaluated. Both expr and text are views into the caller's text,
 * which has to outlive the Operand.
 */
#include "operand.hpp"
#include "text.hpp"

namespace okrand {

namespace {

int reg8_code(std::string_view s) {
    if (s.size() != 1) return -1;
    switch (to_upper(s[0])) {
    case 'B': return kRegB;
    case 'C': return kRegC;
    case 'D': return kRegD;
    case 'E': return kRegE;
    case 'H': return kRegH;
    case 'L': return kRegL;
    case 'A': return kRegA;
    default: return -1;
    }
}

int reg16_code(std::string_view s) {
    if (equals_upper(s, "BC")) return kRegBC;
    if (equals_upper(s, "DE")) return kRegDE;
    if (equals_upper(s, "HL")) return kRegHL;
    if (equals_upper(s, "SP")) return kRegSP;
    if (equals_upper(s, "AF")) return kRegAF;
    return -1;
}

// Whether the '(' at the start of `s` is closed by its last character.
bool wholly_parenthesised(std::string_view s) {
    // Matching ends are not enough: "(A)+(B)" has them too, but its depth is back to 0 at index 2,
    // so the result is false.
    if (s.size() < 2 || s.front() != '(' || s.back() != ')') return false;
    int depth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // A quoted parenthesis must not count. In "(')')" the constant moves i from 2 to 4, --i
        // makes up for the loop's ++i, and the ')' at index 4 closes the whole.
        if (c == '\'') {
            ++i;
            if (!read_char_constant(s, i)) return false;
            --i;
            continue;
        }
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0)
            return i == s.size() - 1;
    }
    return false;
}

} // namespace

Operand parse_operand(std::string_view text) {
    Operand op;
    op.text = text;
    if (!text.empty() && text[0] == '#') {
        op.kind = OperandKind::Immediate;
        op.hash = true;
        op.expr = trim(text.substr(1));
        return op;
    }
    if (int r = reg8_code(text); r >= 0) {
        op.kind = OperandKind::Reg8;
        op.reg = r;
        return op;
    }
    if (int r = reg16_code(text); r >= 0) {
        op.kind = OperandKind::Reg16;
        op.reg = r;
        return op;
    }
    if (wholly_parenthesised(text)) {
        std::string_view inner = trim(text.substr(1, text.size() - 2));
        // "(HL +)" and "(HL+)" alike: look at the inner text without blanks.
        std::string_view compact = inner;
        std::string squeezed;
        // Six characters leave room for a three-letter form and three blanks. squeezed is declared
        // outside this block because compact views it.
        if (inner.size() <= 6) {
            for (char c : inner)
                if (!is_blank(c)) squeezed += c;
            compact = squeezed;
        }
        if (equals_upper(compact, "HL")) {
            op.kind = OperandKind::Reg8;
            op.reg = kRegHLIndirect;
        } else if (equals_upper(compact, "BC"))
            op.kind = OperandKind::IndirectBC;
        else if (equals_upper(compact, "DE"))
            op.kind = OperandKind::IndirectDE;
        else if (equals_upper(compact, "C"))
            op.kind = OperandKind::IndirectC;
        else if (equals_upper(compact, "SP"))
            op.kind = OperandKind::IndirectSP;
        else if (equals_upper(compact, "HL+") || equals_upper(compact, "HLI"))
            op.kind = OperandKind::HLIncrement;
        else if (equals_upper(compact, "HL-") || equals_upper(compact, "HLD"))
            op.kind = OperandKind::HLDecrement;
        else {
            op.kind = OperandKind::Memory;
            // Takes inner, not compact: compact may view the local squeezed and would dangle after
            // the return.
            op.expr = inner;
        }
        return op;
    }
    // k(SP): an offset from the stack pointer.
    if (text.size() > 4 && text.back() == ')') {
        // The last '(' counts, so "(A+1)(SP)" gives the expression "(A+1)".
        size_t open = text.rfind('(');
        if (open != std::string_view::npos && open > 0) {
            std::string_view inner = trim(text.substr(open + 1, text.size() - open - 2));
            if (equals_upper(inner, "SP")) {
                op.kind = OperandKind::SPIndexed;
                op.expr = trim(text.substr(0, open));
                if (!op.expr.empty() && op.expr[0] == '#') op.expr = trim(op.expr.substr(1));
                return op;
            }
        }
    }
    // SP+k, SP-k
    if (text.size() > 2 && equals_upper(text.substr(0, 2), "SP")) {
        std::string_view rest = trim(text.substr(2));
        // The sign test keeps a name such as SPEED out of this form. A minus stays in the
        // expression: "SP-4" gives "-4", "SP+4" gives "4".
        if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
            op.kind = OperandKind::SPPlus;
            op.expr = rest[0] == '+' ? trim(rest.substr(1)) : rest;
            if (!op.expr.empty() && op.expr[0] == '#') op.expr = trim(op.expr.substr(1));
            return op;
        }
    }
    op.kind = OperandKind::Immediate;
    // hash stays false, which tells a bare 5 from #5.
    op.expr = text;
    return op;
}

// parse_operand reads the text C as a register, so the caller must know from the instruction which
// meaning applies.
int condition_code(std::string_view text) {
    if (equals_upper(text, "NZ")) return 0;
    if (equals_upper(text, "Z")) return 1;
    if (equals_upper(text, "NC")) return 2;
    if (equals_upper(text, "C")) return 3;
    return -1;
}

} // namespace okrand
