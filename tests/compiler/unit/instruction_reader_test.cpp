// Instructions read back from the printer's text: each form the generator writes reads back
// as what prints the same line, and text that is no instruction in its form reads as nothing.
#include "instruction_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace molvex;

TEST(InstructionReader, ReadsBackWhatThePrinterWrites) {
    const char* const lines[] = {
        "LD\tA,H",          "LD\tHL,#-3",  "LD\tDE,#_x+2", "LD\tHL,#_x-1",   "LD\tHL,#.12",
        "LD\tHL,#bank(_f)", "LD\tHL,#$+5", "LD\tA,(DE)",   "LD\tA,(HL+)",    "LD\t(HL-),A",
        "LD\t(_v+3),A",     "LD\t(C),A",   "LDH\tA,(64)",  "LDA\tSP,-6(SP)", "LDA\tHL,2(SP)",
        "JP\tNZ,.7",        "JP\t(HL)",    "JR\tNZ,$+4",   "CALL\t_main",    "CALL\t.gchar",
        "RET\tC",           "RET",         "BIT\t7,H",     "EX\t(SP),HL",    "PUSH\tAF",
        "ADD\tHL,SP",       "SUB\t#1",     "OR\t(HL)",     "INC\t(HL)",      "RST\t56",
    };
    InstructionReader reader;
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const std::string_view text = line;
        const std::size_t tab = text.find('\t');
        // A line without a tab, such as RET, is all mnemonic: the find gives npos, substr(0, npos)
        // takes the whole line, and the operands are an empty view.
        const std::string_view operands =
            tab == std::string_view::npos ? std::string_view{} : text.substr(tab + 1);
        std::optional<Instr> instr = reader.read(text.substr(0, tab), operands);
        // ASSERT and not EXPECT, as the next lines take the value out of the optional.
        ASSERT_TRUE(instr.has_value());
        std::string printed;
        print(*instr, printed);
        EXPECT_EQ(printed, "\t" + std::string(line) + "\n");
    }
}

TEST(InstructionReader, NothingForWhatIsNoInstruction) {
    // Each pair fails for a reason of its own: in order, an unknown mnemonic, a register the
    // processor lacks, memory on both sides, a condition it lacks too, a third operand, # before a
    // bare name, an offset that is no number, and a missing operand.
    const std::pair<const char*, const char*> cases[] = {
        {"MOV", "A,B"},   {"LD", "A,(IX+2)"}, {"LD", "(HL),(HL)"}, {"JP", "PE,.3"},
        {"LD", "A,#1,2"}, {"LD", "A,#x"},     {"LD", "A,#_x+y"},   {"INC", ""},
    };
    InstructionReader reader;
    for (const auto& [op, operands] : cases) {
        SCOPED_TRACE(std::string(op) + " " + operands);
        EXPECT_FALSE(reader.read(op, operands).has_value());
    }
}

TEST(InstructionReader, LabelsOfTheRulesGetIdsOfTheirOwn) {
    InstructionReader reader;
    const Operand numbered = reader.label(".12");
    const Operand body = reader.label(".12b");
    // Digits alone are the id itself; .12b must not fall back to 12, or a jump to one label would
    // reach the other.
    EXPECT_EQ(numbered.id, 12);
    EXPECT_NE(body.id, 12);
    EXPECT_EQ(reader.label(".12b").id, body.id);
    // An operand read from text finds the same id as label() gave, so jumps and definitions of one
    // name meet.
    EXPECT_EQ(reader.read("JP", ".12b")->dst.id, body.id);
    EXPECT_EQ(reader.label("_f").base, Base::global);
}

} // namespace
