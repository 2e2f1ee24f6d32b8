// Instruction lists for the optimiser's tests, written as the assembler's text: one item a
// line, without the tabs. "LD A,(HL+)", "JP NZ,.4", "CALL .gint", "JR NZ,$+4", ".3:" and
// "_f:" define labels, a line beginning ";" or "." is text, "asm: ..." is #asm text.
#pragma once

#include "instructions.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace list_text {

using namespace molvex;

inline const char* kept(std::string_view name) {
    static std::deque<std::string> names;
    return names.emplace_back(name).c_str();
}

inline Reg register_named(std::string_view s) {
    static const std::pair<const char*, Reg> kNames[] = {
        {"A", Reg::a},   {"F", Reg::f},   {"B", Reg::b},  {"C", Reg::c},   {"D", Reg::d},
        {"E", Reg::e},   {"H", Reg::h},   {"L", Reg::l},  {"AF", Reg::af}, {"BC", Reg::bc},
        {"DE", Reg::de}, {"HL", Reg::hl}, {"SP", Reg::sp}};
    for (const auto& [name, r] : kNames)
        if (s == name) return r;
    return Reg::none;
}

inline Cond condition_named(std::string_view s) {
    if (s == "Z") return Cond::z;
    if (s == "NZ") return Cond::nz;
    if (s == "C") return Cond::c;
    if (s == "NC") return Cond::nc;
    return Cond::none;
}

// A value: a number, _global, .12, .routine or $+n, with an offset after a name.
inline Operand value(std::string_view s) {
    if (s.starts_with("$+")) return imm_skip(std::stoi(std::string(s.substr(2))));
    if (s.starts_with('_') || s.starts_with('.')) {
        std::size_t sign = s.find_first_of("+-", 1);
        const int offset =
            sign == std::string_view::npos ? 0 : std::stoi(std::string(s.substr(sign)));
        const std::string_view name = s.substr(0, sign);
        if (name[0] == '_') return imm_global(kept(name.substr(1)), offset);
        if (name[1] >= '0' && name[1] <= '9')
            return imm_label(std::stoi(std::string(name.substr(1))), offset);
        return imm_ref(Base::routine, 0, kept(name), offset);
    }
    return imm(std::stoi(std::string(s)));
}

inline Operand operand(std::string_view s, Op op, bool first) {
    using Kind = Operand::Kind;
    if (Reg r = register_named(s); r != Reg::none) return reg(r);
    if (s.starts_with('#')) return value(s.substr(1));
    if (s == "(HL+)") return mem_inc();
    if (s == "(HL-)") return mem_dec();
    if (s == "(C)") return high_c();
    if (s.starts_with('(') && s.ends_with(')')) {
        const std::string_view inside = s.substr(1, s.size() - 2);
        if (Reg r = register_named(inside); r != Reg::none) return mem(r);
        Operand o = value(inside);
        o.kind = Kind::mem_abs;
        return o;
    }
    if (s.ends_with("(SP)")) return sp_plus(std::stoi(std::string(s.substr(0, s.size() - 4))));
    Operand o = value(s);
    const bool bits = op == Op::bit || op == Op::set || op == Op::res;
    o.kind = bits && first ? Kind::bit : Kind::target;
    return o;
}

inline Instr instruction(std::string_view line) {
    const std::size_t blank = line.find(' ');
    const std::string_view name = line.substr(0, blank);
    Instr instr;
    bool found = false;
    for (int k = 0; k <= static_cast<int>(Op::ei); ++k) {
        if (mnemonic(static_cast<Op>(k)) != name) continue;
        instr.op = static_cast<Op>(k);
        found = true;
    }
    if (!found) throw std::invalid_argument("no mnemonic " + std::string(name));
    if (blank == std::string_view::npos) return instr;
    std::vector<std::string_view> operands;
    std::string_view rest = line.substr(blank + 1);
    for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos;) {
        operands.push_back(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    operands.push_back(rest);
    const bool controls =
        instr.op == Op::jp || instr.op == Op::jr || instr.op == Op::call || instr.op == Op::ret;
    if (controls && (operands.size() == 2 || instr.op == Op::ret)) {
        instr.cond = condition_named(operands[0]);
        operands.erase(operands.begin());
    }
    if (!operands.empty()) instr.dst = operand(operands[0], instr.op, true);
    if (operands.size() > 1) instr.src = operand(operands[1], instr.op, false);
    return instr;
}

inline InstrList list(std::initializer_list<std::string_view> lines) {
    InstrList out;
    for (std::string_view line : lines) {
        if (line.starts_with(';') || (line.starts_with('.') && !line.ends_with(':'))) {
            out.write("\t" + std::string(line) + "\n");
        } else if (line.starts_with("asm: ")) {
            out.write_asm(std::string(line.substr(5)) + "\n");
        } else if (line.ends_with(':')) {
            Operand label = value(line.substr(0, line.size() - 1));
            label.kind = Operand::Kind::target;
            out.define(label);
        } else {
            out.add(instruction(line));
        }
    }
    return out;
}

// The list as text again, one item a line in the form list() reads.
inline std::string text(const InstrList& l) {
    std::string printed;
    print(l, printed);
    std::string out;
    std::size_t pos = 0;
    while (pos < printed.size()) {
        std::size_t end = printed.find('\n', pos);
        if (end == std::string::npos) end = printed.size();
        std::string line = printed.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty()) continue;
        if (line[0] == '\t') line.erase(0, line.find_first_not_of('\t'));
        for (char& c : line)
            if (c == '\t') c = ' ';
        out += line + "\n";
    }
    return out;
}

} // namespace list_text
