// Instruction lists for the optimiser's tests, written as the assembler's text: one item a
// line, without the tabs. "LD A,(HL+)", "JP NZ,.4", "CALL .gint", "JR NZ,$+4", ".3:" and
// "_f:" define labels, a line beginning ";" or "." is text, "asm: ..." is #asm text, and
// "LD HL,@-2/-4/2" loads the offset of a stack slot: its level, the depth there, its width.
#pragma once

#include "instruction_reader.h"
#include "instructions.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace list_text {

using namespace molvex;

// The reader outlives every list of a test: the lists' names point into it.
inline InstructionReader& reader() {
    static InstructionReader instance;
    return instance;
}

inline Instr instruction(std::string_view line) {
    // "LD HL,@level/depth/width": the offset of a stack slot into HL.
    if (const std::size_t at = line.find('@'); at != std::string_view::npos) {
        int level = 0, depth = 0, width = 0;
        if (line.substr(0, at) != "LD HL," || std::sscanf(std::string(line.substr(at + 1)).c_str(),
                                                          "%d/%d/%d", &level, &depth, &width) != 3)
            throw std::invalid_argument("no slot in " + std::string(line));
        return Instr{Op::ld, Cond::none, false, reg(Reg::hl), slot(level, depth, width)};
    }
    const std::size_t blank = line.find(' ');
    const std::string_view operands =
        blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
    std::optional<Instr> instr = reader().read(line.substr(0, blank), operands);
    if (!instr) throw std::invalid_argument("no instruction " + std::string(line));
    return *instr;
}

template <typename Lines> InstrList list_of(const Lines& lines) {
    InstrList out;
    for (std::string_view line : lines) {
        if (line.starts_with(';') || (line.starts_with('.') && !line.ends_with(':'))) {
            out.write("\t" + std::string(line) + "\n");
        } else if (line.starts_with("asm: ")) {
            out.write_asm(std::string(line.substr(5)) + "\n");
        } else if (line.ends_with(':')) {
            out.define(reader().label(line.substr(0, line.size() - 1)));
        } else {
            out.add(instruction(line));
        }
    }
    return out;
}

inline InstrList list(std::initializer_list<std::string_view> lines) {
    return list_of(lines);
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
