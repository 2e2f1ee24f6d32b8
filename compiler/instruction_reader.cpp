// Instructions read back from the generator's text.
#include "instruction_reader.h"

#include <charconv>
#include <iterator>

namespace molvex {

namespace {

// Turns assembler text in the printer's form back into instructions. The reading method looks up
// the mnemonic, cuts the operands at commas, takes a leading condition off jumps, calls and
// returns, and hands each remaining piece to the operand parser, which tries registers and fixed
// memory forms before numbers and symbols. A piece that does not parse, or a combination the
// instruction table has no row for, gives nothing for the whole instruction. Names and label ids
// are stored in the reader, so an operand that carries a name is valid only while its reader
// lives.
Reg register_named(std::string_view s) {
    // Read letter by letter: the reader meets a register in most operands.
    if (s.size() == 1) {
        switch (s[0]) {
        case 'A': return Reg::a;
        case 'F': return Reg::f;
        case 'B': return Reg::b;
        case 'C': return Reg::c;
        case 'D': return Reg::d;
        case 'E': return Reg::e;
        case 'H': return Reg::h;
        case 'L': return Reg::l;
        default: return Reg::none;
        }
    }
    if (s.size() != 2) return Reg::none;
    static constexpr std::pair<char, char> kPairs[] = {
        {'A', 'F'}, {'B', 'C'}, {'D', 'E'}, {'H', 'L'}, {'S', 'P'}};
    static constexpr Reg kRegs[] = {Reg::af, Reg::bc, Reg::de, Reg::hl, Reg::sp};
    for (std::size_t k = 0; k < std::size(kPairs); ++k)
        if (s[0] == kPairs[k].first && s[1] == kPairs[k].second) return kRegs[k];
    return Reg::none;
}

// "C" names a register as well as a flag, so read asks for a condition only where a control
// instruction has one.
Cond condition_named(std::string_view s) {
    if (s == "Z") return Cond::z;
    if (s == "NZ") return Cond::nz;
    if (s == "C") return Cond::c;
    if (s == "NC") return Cond::nc;
    return Cond::none;
}

std::optional<std::int32_t> number(std::string_view s) {
    // from_chars takes a minus sign but no plus.
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    std::int32_t n = 0;
    auto result = std::from_chars(s.data(), s.data() + s.size(), n);
    // All of the text must be used up: "12b" stops at the b and gives nothing, which is how
    // label_id tells ".12b" from ".12".
    if (s.empty() || result.ec != std::errc{} || result.ptr != s.data() + s.size())
        return std::nullopt;
    return n;
}

std::optional<Op> op_named(std::string_view s) {
    for (int k = 0; k <= static_cast<int>(Op::ei); ++k)
        if (mnemonic(static_cast<Op>(k)) == s) return static_cast<Op>(k);
    return std::nullopt;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// A deque does not move its strings when it grows at the end, so the pointers handed out stay
// good. Each call stores a new copy: equal names have different pointers and must be compared as
// text.
const char* InstructionReader::kept(std::string_view name) {
    return names_.emplace_back(name).c_str();
}

// A label ".12" keeps its number; any other gets one below zero of its own.
int InstructionReader::label_id(std::string_view name) {
    if (std::optional<std::int32_t> n = number(name.substr(1)); n && *n >= 0) return *n;
    auto [at, added] = label_ids_.try_emplace(std::string(name), 0);
    // The size already counts the new name, so the first gets -1 and the next -2; 0 stays free for
    // ".0".
    if (added) at->second = -static_cast<int>(label_ids_.size());
    return at->second;
}

Operand InstructionReader::label(std::string_view name) {
    Operand o =
        name.starts_with('_') ? imm_global(kept(name.substr(1))) : imm_label(label_id(name));
    o.kind = Operand::Kind::target;
    return o;
}

std::optional<Operand> InstructionReader::value(std::string_view s) {
    if (s.starts_with("$+")) {
        std::optional<std::int32_t> n = number(s.substr(2));
        if (!n) return std::nullopt;
        return imm_skip(*n);
    }
    if (s.starts_with("bank(_") && s.ends_with(')'))
        return imm_ref(Base::bank, 0, kept(s.substr(6, s.size() - 7)), 0);
    // The text rules' "(_x)+2": the name in parentheses, the offset after them.
    if (s.starts_with('(')) {
        const std::size_t close = s.find(')');
        if (close == std::string_view::npos || close + 1 >= s.size()) return std::nullopt;
        std::optional<Operand> base = value(s.substr(1, close - 1));
        std::optional<std::int32_t> n = number(s.substr(close + 1));
        // An offset may follow only a symbol, so "(5)+2" is refused. Offsets add up: "(_x+1)+2"
        // gives _x with 3.
        if (!base || !n || base->base == Base::number) return std::nullopt;
        base->value += *n;
        return base;
    }
    if (s.starts_with('_') || s.starts_with('.')) {
        const std::size_t sign = s.find_first_of("+-", 1);
        std::int32_t offset = 0;
        if (sign != std::string_view::npos) {
            std::optional<std::int32_t> n = number(s.substr(sign));
            if (!n) return std::nullopt;
            offset = *n;
        }
        // Without a sign the npos makes this the whole text; "_tab-3" is cut into "_tab" and -3.
        const std::string_view name = s.substr(0, sign);
        if (name.size() < 2) return std::nullopt;
        // The printer writes the underscore of a global itself but a routine's name as it stands,
        // so only the global loses its first character here.
        if (name[0] == '_') return imm_global(kept(name.substr(1)), offset);
        if (is_digit(name[1])) return imm_label(label_id(name), offset);
        return imm_ref(Base::routine, 0, kept(name), offset);
    }
    std::optional<std::int32_t> n = number(s);
    if (!n) return std::nullopt;
    return imm(*n);
}

std::optional<Operand> InstructionReader::operand(std::string_view s, Op op, bool first) {
    using Kind = Operand::Kind;
    if (s.empty()) return std::nullopt;
    if (Reg r = register_named(s); r != Reg::none) return reg(r);
    if (s[0] == '#') return value(s.substr(1));
    if (s == "(HL+)") return mem_inc();
    if (s == "(HL-)") return mem_dec();
    // This must come before the register test below, which would make it memory at C, a form no
    // row of the table takes.
    if (s == "(C)") return high_c();
    if (s.starts_with('(') && s.ends_with(')')) {
        const std::string_view inside = s.substr(1, s.size() - 2);
        if (Reg r = register_named(inside); r != Reg::none) return mem(r);
        std::optional<Operand> o = value(inside);
        if (!o) return std::nullopt;
        o->kind = Kind::mem_abs;
        return o;
    }
    if (s.ends_with("(SP)")) {
        std::optional<std::int32_t> n = number(s.substr(0, s.size() - 4));
        if (!n) return std::nullopt;
        return sp_plus(*n);
    }
    std::optional<Operand> o = value(s);
    if (!o) return std::nullopt;
    // Bare text is a jump target, except for the first operand of BIT, SET and RES. "LD A,5",
    // lacking its '#', thus becomes a target and find_info refuses it.
    const bool bits = op == Op::bit || op == Op::set || op == Op::res;
    o->kind = bits && first ? Kind::bit : Kind::target;
    return o;
}

std::optional<Instr> InstructionReader::read(std::string_view name, std::string_view operands) {
    std::optional<Op> op = op_named(name);
    if (!op) return std::nullopt;
    Instr instr;
    instr.op = *op;
    std::string_view parts[3];
    std::size_t count = 0;
    if (!operands.empty()) {
        for (std::size_t comma; (comma = operands.find(',')) != std::string_view::npos;) {
            if (count == 2) return std::nullopt;
            parts[count++] = operands.substr(0, comma);
            operands.remove_prefix(comma + 1);
        }
        if (count == 3) return std::nullopt;
        parts[count++] = operands;
    }
    std::size_t first = 0;
    const bool controls =
        instr.op == Op::jp || instr.op == Op::jr || instr.op == Op::call || instr.op == Op::ret;
    // The operand count shows whether there is a condition: "JP C,.5" has one, "JP (HL)" has none.
    if (controls && (count == 2 || (instr.op == Op::ret && count == 1))) {
        instr.cond = condition_named(parts[0]);
        if (instr.cond == Cond::none) return std::nullopt;
        first = 1;
    }
    if (count - first > 2) return std::nullopt;
    if (first < count) {
        std::optional<Operand> dst = operand(parts[first], instr.op, true);
        if (!dst) return std::nullopt;
        instr.dst = *dst;
    }
    if (first + 1 < count) {
        std::optional<Operand> src = operand(parts[first + 1], instr.op, false);
        if (!src) return std::nullopt;
        instr.src = *src;
    }
    if (find_info(instr) == nullptr) return std::nullopt;
    return instr;
}

} // namespace molvex
