// An instruction read back from the text the printer writes ("LD", "A,(HL+)"), for the passes
// that look at code the text rules have rewritten. Labels get ids of the reader's own, so that
// ".12" and ".12b" are told apart; names are kept by the reader.
#pragma once

#include "instructions.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace molvex {

class InstructionReader {
public:
    // The instruction of a mnemonic and its operands; nothing for text that is no instruction
    // of the processor's in the generator's form.
    std::optional<Instr> read(std::string_view mnemonic, std::string_view operands);
    // A label's definition (".12", ".12b", "_f") as the list holds it.
    Operand label(std::string_view name);

private:
    std::optional<Operand> operand(std::string_view text, Op op, bool first);
    std::optional<Operand> value(std::string_view text);
    const char* kept(std::string_view name);
    int label_id(std::string_view name);

    std::deque<std::string> names_;
    std::unordered_map<std::string, int> label_ids_;
};

} // namespace molvex
