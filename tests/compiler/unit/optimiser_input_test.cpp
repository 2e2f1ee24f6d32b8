// How molvex -O reads an item's list: each instruction as it is, the text beside the
// instructions split into its lines (a line begun in text may end in an instruction), #asm text
// kept apart. What no rule changes comes out as the list printed, less an empty last line.
#include "instructions.h"
#include "optimiser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace molvex;

std::string optimised(const InstrList& list) {
    return optimise_code(list, ItemFacts{});
}

TEST(OptimiserInput, TheLinesOfTheListAsPrinted) {
    InstrList list;
    list.write("; f\n\t.area\t_CODE\n");
    list.define(target_global("f"));
    list.add(Op::call, target_global("g"));
    list.write_asm("\tld\ta,b\n");
    list.write("\t.line\t3,\"f.c\"\n");
    list.add(Op::ret);
    EXPECT_EQ(optimised(list), "; f\n\t.area\t_CODE\n_f:\n\n\tCALL\t_g\n\tld\ta,b\n"
                               "\t.line\t3,\"f.c\"\n\tRET\n");
}

TEST(OptimiserInput, TheEndOfTheText) {
    const struct {
        const char* name;
        InstrList list;
        const char* expected;
    } cases[] = {
        {"nothing", InstrList{}, ""},
        // The empty line after a label at the end is taken for the end of the label's line.
        {"a label last",
         [] {
             InstrList l;
             l.add(Op::call, target_global("g"));
             l.define(target_label(3));
             return l;
         }(),
         "\tCALL\t_g\n.3:\n"},
        {"text without its end of line",
         [] {
             InstrList l;
             l.add(Op::call, target_global("g"));
             l.write("; end");
             return l;
         }(),
         "\tCALL\t_g\n; end"},
        // A line mark rides on the line after it; after the last one it stays where it was.
        {"a line mark last",
         [] {
             InstrList l;
             l.add(Op::call, target_global("g"));
             l.write("\t.line\t7,\"f.c\"\n");
             return l;
         }(),
         "\tCALL\t_g\n\t.line\t7,\"f.c\"\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(optimised(c.list), c.expected) << c.name;
}

TEST(OptimiserInput, ALineBegunInTextEndsInTheInstruction) {
    InstrList list;
    list.write("; x");
    list.add(Op::call, target_global("g"));
    list.add(Op::ret);
    // The line is a comment: no rule reads the call in it.
    EXPECT_EQ(optimised(list), "; x\tCALL\t_g\n\tRET\n");
}

} // namespace
