// Leaf functions copied into their calls: which bodies are kept (a list in, the item's facts,
// kept or not), and what a copy made at a call's stack depth looks like.
#include "inline.h"
#include "list_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace molvex;
using list_text::list;

// LD HL,#slot; ADD HL,SP: the address of a word of the frame, as the generator writes it.
InstrList with_slot_read(InstrList code, int level, int depth) {
    code.add(Op::ld, reg(Reg::hl), slot(level, depth, 2));
    code.add(Op::add, reg(Reg::hl), reg(Reg::sp));
    return code;
}

InstrList then(InstrList code, const InstrList& rest) {
    code.append(rest);
    return code;
}

ItemFacts address_taken() {
    ItemFacts facts;
    facts.stack_address_taken = true;
    return facts;
}

struct KeptRow {
    const char* rule;
    InstrList item;
    ItemFacts facts;
    int bytes; // of the body kept, -1 when none is
};

TEST(InlineBody, KeptOnlyForLeaves) {
    const InstrList reads_parameter =
        then(with_slot_read(list({".area _CODE", "_f:"}), 2, 0), list({"CALL .gint", "RET"}));
    const KeptRow rows[] = {
        {"an accessor of its parameter is kept", reads_parameter, {}, 7},
        {"comments and line marks stay behind, and the jump to the exit before the RET",
         then(with_slot_read(list({"_f:", "; return p->x", ".line 3,\"a.c\""}), 2, 0),
              list({"CALL .gint", "JP .1", ".1:", "RET"})),
         {},
         7},
        {"a call of a C function is no leaf", list({"_f:", "CALL _g", "RET"}), {}, -1},
        {"a routine of unknown contract is no leaf", list({"_f:", "CALL .case", "RET"}), {}, -1},
        {"#asm text is never copied", list({"_f:", "asm: nop", "RET"}), {}, -1},
        {"nor a directive", list({"_f:", ".area _DATA", ".db 1", ".area _CODE", "RET"}), {}, -1},
        {"a stack object's address taken", reads_parameter, address_taken(), -1},
        {"a jump out of the function", list({"_f:", "JP _g"}), {}, -1},
        {"a conditional return", list({"_f:", "OR A", "RET Z", "INC A", "RET"}), {}, -1},
        {"two returns", list({"_f:", "OR A", "JR Z,.2", "RET", ".2:", "RET"}), {}, -1},
        {"a local of its own", list({"_f:", "LDA SP,-2(SP)", "LDA SP,2(SP)", "RET"}), {}, -1},
        {"a loop of its own", list({"_f:", ".2:", "DEC A", "JR NZ,.2", "RET"}), {}, -1},
        {"a jump to the exit from a branch counts",
         list({"_f:", "OR A", "JR Z,.2", "LD HL,#1", "JP .1", ".2:", "LD HL,#2", ".1:", "RET"}),
         {},
         12},
        {"a jump ahead is no loop", list({"_f:", "OR A", "JR Z,.2", "INC A", ".2:", "RET"}), {}, 4},
        {"an item without the function's label", list({"_g:", "RET"}), {}, -1},
        {"code before the label", list({"LD A,B", "_f:", "RET"}), {}, -1},
    };
    for (const KeptRow& row : rows) {
        SCOPED_TRACE(row.rule);
        const std::optional<InlineBody> body = inline_body(row.item, "f", row.facts);
        EXPECT_EQ(body ? body->bytes : -1, row.bytes);
    }
}

TEST(InlineBody, SizeLimitFromTheTableOfForms) {
    // Loads of 3 bytes and increments of 1 up to the limit exactly, then one byte more.
    InstrList code = list({"_f:"});
    int bytes = 0;
    for (; bytes + 3 <= kInlineBytesMax; bytes += 3) code.add(Op::ld, reg(Reg::hl), imm(bytes));
    for (; bytes < kInlineBytesMax; ++bytes) code.add(Op::inc, reg(Reg::a));
    InstrList at_limit = code;
    at_limit.add(Op::ret);
    const std::optional<InlineBody> kept = inline_body(at_limit, "f", {});
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->bytes, kInlineBytesMax);
    code.add(Op::inc, reg(Reg::a));
    code.add(Op::ret);
    EXPECT_FALSE(inline_body(code, "f", {}));
}

TEST(InlineBody, WorthItWhereSmallerOrInALoop) {
    const std::optional<InlineBody> tiny = inline_body(list({"_f:", "LD HL,#1", "RET"}), "f", {});
    const std::optional<InlineBody> larger =
        inline_body(list({"_f:", "LD HL,#1", "INC HL", "RET"}), "f", {});
    ASSERT_TRUE(tiny && larger);
    EXPECT_TRUE(worth_inlining(*tiny, false));
    EXPECT_FALSE(worth_inlining(*larger, false));
    EXPECT_TRUE(worth_inlining(*larger, true));
}

// The copy at depth -6 of a caller (two words pushed below a local of 2 bytes): the callee's
// parameter at level 4, read at its depth 0, is the word pushed first, 2 bytes from SP; read
// again under a word of its own (depth -2), 4 bytes; labels are new and RET jumps past.
TEST(InlineBody, CopiedWithSlotsMovedAndLabelsRenamed) {
    InstrList item = with_slot_read(list({"_f:"}), 4, 0);
    item = then(item, list({"CALL .gint", "JR Z,.3", "INC HL", ".3:", "PUSH HL"}));
    item = with_slot_read(item, 4, -2);
    item = then(item, list({"POP DE", "CALL .pint", "LD HL,#.3", "JP .1", ".1:", "RET"}));
    const std::optional<InlineBody> body = inline_body(item, "f", {});
    ASSERT_TRUE(body);
    EXPECT_EQ(labels_defined(*body), 2);
    InstrList out;
    append_inlined(*body, -6, {40, 41}, 42, out);
    EXPECT_EQ(
        list_text::text(out),
        list_text::text(list({"LD HL,#2", "ADD HL,SP", "CALL .gint", "JR Z,.40", "INC HL",
                              ".40:", "PUSH HL", "LD HL,#4", "ADD HL,SP", "POP DE", "CALL .pint",
                              "LD HL,#.40", "JP .41", ".41:", "JP .42", ".42:"})));
    // The slots keep the caller's frame: level and depth both moved.
    const Operand& first = out.items()[0].instr.src;
    EXPECT_EQ(first.id, -6 - 2 + 4);
    EXPECT_EQ(first.value, -6);
    const Operand& second = out.items()[7].instr.src;
    EXPECT_EQ(second.id, -6 - 2 + 4);
    EXPECT_EQ(second.value, -6 - 2);
}

TEST(InlineBody, EachCopyHasLabelsOfItsOwn) {
    const std::optional<InlineBody> body =
        inline_body(list({"_f:", "OR A", "JR Z,.2", "INC A", ".2:", "RET"}), "f", {});
    ASSERT_TRUE(body);
    int next = 10;
    InstrList out;
    append_inlined(
        *body, 0, [&next] { return next++; }, out);
    append_inlined(
        *body, 0, [&next] { return next++; }, out);
    EXPECT_EQ(list_text::text(out),
              list_text::text(list({"OR A", "JR Z,.10", "INC A", ".10:", "JP .11", ".11:", "OR A",
                                    "JR Z,.12", "INC A", ".12:", "JP .13", ".13:"})));
}

} // namespace
