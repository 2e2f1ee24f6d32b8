// The passes of the instruction list, rule by rule: each row a list in, the facts of its item,
// and the list that the pass leaves.
#include "list_text.h"
#include "passes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace molvex;
using list_text::list;

ItemFacts returning(bool value) {
    ItemFacts facts;
    facts.value_returned = value;
    return facts;
}

using Pass = bool (*)(InstrList&, const ItemFacts&);

struct Row {
    const char* rule;
    Pass pass;
    InstrList in;
    ItemFacts facts;
    InstrList out;
};

void check(const Row& row) {
    SCOPED_TRACE(row.rule);
    InstrList code = row.in;
    const bool changed = row.pass(code, row.facts);
    EXPECT_EQ(list_text::text(code), list_text::text(row.out));
    EXPECT_EQ(changed, list_text::text(row.in) != list_text::text(row.out));
}

TEST(ListPasses, OneRowPerRule) {
    const Row rows[] = {
        {"code after a jump, up to a label, is removed", remove_unreachable,
         list({"_f:", "JP .2", "LD A,B", "LD L,A", ".2:", "RET"}), returning(false),
         list({"_f:", "JP .2", ".2:", "RET"})},
        {"a block that nothing reaches goes with its label", remove_unreachable,
         list({"_f:", "OR A", "JR Z,.2", "RET", ".3:", "INC BC", "JP .2", ".2:", "RET"}),
         returning(false), list({"_f:", "OR A", "JR Z,.2", "RET", ".2:", "RET"})},
        {"a loop that only itself reaches is removed", remove_unreachable,
         list({"_f:", "RET", ".4:", "DEC B", "JR NZ,.4", "RET"}), returning(false),
         list({"_f:", "RET"})},
        {"a label whose address is loaded is reached", remove_unreachable,
         list({"_f:", "LD HL,#.4", "RET", ".4:", "LD A,B", "RET"}), returning(true),
         list({"_f:", "LD HL,#.4", "RET", ".4:", "LD A,B", "RET"})},
        {"a case named by the switch's table is reached", remove_unreachable,
         list({"_f:", "JP .case", ".5:", "LD HL,#1", "RET", ".area _DATA", ".6:", ".dw 1,.5",
               ".area _CODE"}),
         returning(true),
         list({"_f:", "JP .case", ".5:", "LD HL,#1", "RET", ".area _DATA", ".6:", ".dw 1,.5",
               ".area _CODE"})},
        {"text in code nothing reaches is kept, and data's labels", remove_unreachable,
         list({"_f:", "RET", "; x = 1", ".line 4,\"f.c\"", "LD HL,#1", ".7:", ".db 0"}),
         returning(false), list({"_f:", "RET", "; x = 1", ".line 4,\"f.c\"", ".7:", ".db 0"})},
        {"with #asm every label may be jumped to", remove_unreachable,
         list({"_f:", "asm: jp .2", "RET", ".2:", "INC A", "RET"}), returning(false),
         list({"_f:", "asm: jp .2", "RET", ".2:", "INC A", "RET"})},
        {"what a skip counts is kept", remove_unreachable, list({"_f:", "JR $+3", "INC A", "RET"}),
         returning(false), list({"_f:", "JR $+3", "INC A", "RET"})},
        {"the place a call through HL returns to is reached", remove_unreachable,
         list({"_f:", "LD HL,#$+5", "EX (SP),HL", "JP (HL)", "LD H,B", "RET"}), returning(true),
         list({"_f:", "LD HL,#$+5", "EX (SP),HL", "JP (HL)", "LD H,B", "RET"})},
        {"a jump to the next instruction goes, and the label nothing names", drop_jumps_to_next,
         list({"_f:", "LD HL,#0", "JP .1", ".1:", "RET"}), returning(true),
         list({"_f:", "LD HL,#0", "RET"})},
        {"a conditional jump to the next instruction goes", drop_jumps_to_next,
         list({"_f:", "OR A", "JP Z,.2", ".2:", "LD A,B", "RET"}), returning(false),
         list({"_f:", "OR A", "LD A,B", "RET"})},
        {"across other labels and notes, a label still named stays", drop_jumps_to_next,
         list({"_f:", "JR NZ,.3", "JP .3", ".2:", "; note", ".3:", "RET"}), returning(false),
         list({"_f:", "JR NZ,.3", "; note", ".3:", "RET"})},
        {"no jump is dropped across a directive", drop_jumps_to_next,
         list({"_f:", "JP .3", ".area _DATA", ".db 1", ".area _CODE", ".3:", "RET"}),
         returning(false),
         list({"_f:", "JP .3", ".area _DATA", ".db 1", ".area _CODE", ".3:", "RET"})},
        {"a jump back to itself stays", drop_jumps_to_next, list({"_f:", ".1:", "JR .1"}),
         returning(false), list({"_f:", ".1:", "JR .1"})},
    };
    for (const Row& row : rows) check(row);
}

TEST(ListPasses, InTheirOrderUntilNoneApplies) {
    const struct {
        InstrList in;
        InstrList out;
    } cases[] = {
        // The code removed leaves a jump to the next instruction.
        {list({"_f:", "LD HL,#1", "JP .1", "LD HL,#2", "JP .1", ".1:", "RET"}),
         list({"_f:", "LD HL,#1", "RET"})},
        // A jump dropped leaves another one to the next.
        {list({"_f:", "JR NZ,.3", "JP .3", ".3:", "RET"}), list({"_f:", "RET"})},
    };
    for (const auto& c : cases) {
        InstrList code = c.in;
        optimise_list(code, returning(true));
        EXPECT_EQ(list_text::text(code), list_text::text(c.out));
    }
}

} // namespace
