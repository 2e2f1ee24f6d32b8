// The passes of the instruction list, rule by rule: each row a list in, the facts of its item,
// and the list that the pass leaves.
#include "list_text.h"
#include "passes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace molvex;
using list_text::list;

// Builds the facts of an item from the one thing the rows vary, whether its value is returned.
// With `true`, HL still counts as read at `RET`, so `LD L,B`, `LD H,#0` before it must stay; with
// `false`, a load of HL that nothing else reads may go. A row with the wrong flag would therefore
// expect the wrong list, even where its rule is not about the returned value.
ItemFacts returning(bool value) {
    ItemFacts facts;
    facts.value_returned = value;
    return facts;
}

using Pass = bool (*)(InstrList&, const ItemFacts&);

// One case of a pass. The rows are written as plain brace lists, so the order of these fields is
// the order of the values in each row; a field added or moved here means every row must follow.
struct Row {
    const char* rule;
    // Takes the list by reference and edits it in place, and returns whether it changed it. The
    // facts are const, so a pass that also writes facts needs a wrapper such as `registers`.
    Pass pass;
    InstrList in;
    ItemFacts facts;
    // Where a rule says that something stays, this repeats `in`, which also makes `check` demand
    // that the pass returns false.
    InstrList out;
};

// Runs one row and tests two things: the list left behind and the pass's own report of whether it
// changed anything. Lists are compared by their text, so two instructions that print alike count
// as equal. Both expectations are non-fatal, so a wrong list does not hide a wrong report.
void check(const Row& row) {
    SCOPED_TRACE(row.rule);
    // The pass works on a copy, because `row.in` is needed again below to tell whether a change
    // was due.
    InstrList code = row.in;
    const bool changed = row.pass(code, row.facts);
    EXPECT_EQ(list_text::text(code), list_text::text(row.out));
    // The expected report comes from the row alone, not from what the pass did: for `_f:`, `.1:`,
    // `JR .1` both lists are the same, so true fails even if the code came out right. A pass that
    // changes the list and returns false fails as well.
    EXPECT_EQ(changed, list_text::text(row.in) != list_text::text(row.out));
}

// The rows go by pass: first `remove_unreachable`, then `drop_jumps_to_next`, then
// `work_bytes_in_place`. Many rows guard a limit of a rule rather than the rule itself. Those with
// `$+n` depend on instruction sizes: `JR $+3` is 2 bytes and `INC A` 1, so it lands on `RET`, and
// removing `INC A` would send it past it. Likewise `LD HL,#$+5` is 3 bytes, `EX (SP),HL` and `JP
// (HL)` 1 each, so the address is that of `LD H,B`, which is reached though no label stands there.
TEST(ListPasses, OneRowPerRule) {
    // In the byte rows a value goes through HL and back. Counting C up from 255 makes HL 256 and C
    // 0, just as `INC C` does, so the short form holds as long as H is not read; `LD A,H` in a
    // later row forbids it. For `LD HL,#4660` followed by `LD B,H`, 4660 is 18 * 256 + 52, so the
    // high byte gives `LD B,#18`. `DEC L` may become `DEC B` before `JR NZ` because both set the
    // zero flag from the same result.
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
        {"a byte in C counted up in place", work_bytes_in_place,
         list({"_f:", ".2:", "LD L,C", "LD H,#0", "INC HL", "LD C,L", "LD A,C", "CP #20", "JR C,.2",
               "RET"}),
         returning(false), list({"_f:", ".2:", "INC C", "LD A,C", "CP #20", "JR C,.2", "RET"})},
        {"a byte in B counted down, its flags tested", work_bytes_in_place,
         list({"_f:", ".2:", "LD L,B", "DEC L", "LD B,L", "JR NZ,.2", "RET"}), returning(false),
         list({"_f:", ".2:", "DEC B", "JR NZ,.2", "RET"})},
        {"INC HL stays where its high byte is read", work_bytes_in_place,
         list({"_f:", ".2:", "LD L,C", "LD H,#0", "INC HL", "LD C,L", "LD A,H", "LD (_g),A",
               "JR .2"}),
         returning(true),
         list({"_f:", ".2:", "LD L,C", "LD H,#0", "INC HL", "LD C,L", "LD A,H", "LD (_g),A",
               "JR .2"})},
        {"a byte compared straight from C", work_bytes_in_place,
         list({"_f:", ".2:", "LD L,C", "LD H,#0", "LD A,L", "CP #3", "JR NZ,.2", "RET"}),
         returning(false), list({"_f:", ".2:", "LD A,C", "CP #3", "JR NZ,.2", "RET"})},
        {"a byte of memory or of A loaded straight into C", work_bytes_in_place,
         list({"_f:", "LDA HL,2(SP)", "LD L,(HL)", "LD C,L", "LD A,(_g)", "LD L,A", "LD B,L",
               "PUSH BC", "RET"}),
         returning(false),
         list({"_f:", "LDA HL,2(SP)", "LD C,(HL)", "LD A,(_g)", "LD B,A", "PUSH BC", "RET"})},
        {"a constant byte set without HL", work_bytes_in_place,
         list({"_f:", "LD HL,#1", "LD C,L", "LD HL,#4660", "LD B,H", "PUSH BC", "RET"}),
         returning(false), list({"_f:", "LD C,#1", "LD B,#18", "PUSH BC", "RET"})},
        {"the index widened to HL stays", work_bytes_in_place,
         list({"_f:", "LD DE,#_row", "LD L,C", "LD H,#0", "ADD HL,DE", "LD A,(HL)", "RET"}),
         returning(false),
         list({"_f:", "LD DE,#_row", "LD L,C", "LD H,#0", "ADD HL,DE", "LD A,(HL)", "RET"})},
        {"what the returned HL holds stays", work_bytes_in_place,
         list({"_f:", "LD L,B", "LD H,#0", "RET"}), returning(true),
         list({"_f:", "LD L,B", "LD H,#0", "RET"})},
        {"nothing moves across a label", work_bytes_in_place,
         list({"_f:", "LD L,C", ".2:", "INC L", "LD C,L", "JR NZ,.2", "PUSH BC", "RET"}),
         returning(false),
         list({"_f:", "LD L,C", ".2:", "INC L", "LD C,L", "JR NZ,.2", "PUSH BC", "RET"})},
        {"nor into what a skip counts", work_bytes_in_place,
         list({"_f:", "JR Z,$+4", "LD L,C", "LD C,L", "PUSH BC", "RET"}), returning(false),
         list({"_f:", "JR Z,$+4", "LD L,C", "LD C,L", "PUSH BC", "RET"})},
        {"two bytes compared straight from C and B", work_bytes_in_place,
         list({"_f:", ".2:", "LD L,C", "LD H,#0", "PUSH HL", "LD L,B", "POP DE", "LD A,E", "CP L",
               "JR C,.2", "RET"}),
         returning(false), list({"_f:", ".2:", "LD A,C", "CP B", "JR C,.2", "RET"})},
        {"a push and pop of registers kept apart become loads", work_bytes_in_place,
         list({"_f:", "LD HL,#_row", "PUSH HL", "LD L,C", "LD H,#0", "POP DE", "ADD HL,DE",
               "LD A,(HL)", "RET"}),
         returning(false),
         list({"_f:", "LD HL,#_row", "LD D,H", "LD E,L", "LD L,C", "LD H,#0", "ADD HL,DE",
               "LD A,(HL)", "RET"})},
        {"a push and pop stay around memory, or where the popped pair is used", work_bytes_in_place,
         list({"_f:", "PUSH HL", "LD A,(HL)", "POP DE", "PUSH HL", "LD A,E", "POP DE", "PUSH AF",
               "PUSH DE", "RET"}),
         returning(false),
         list({"_f:", "PUSH HL", "LD A,(HL)", "POP DE", "PUSH HL", "LD A,E", "POP DE", "PUSH AF",
               "PUSH DE", "RET"})},
        {"OR A reads A twice: C is not read in its place", work_bytes_in_place,
         list({"_f:", ".2:", "LD L,C", "LD H,#0", "LD A,L", "OR A", "JR NZ,.2", "RET"}),
         returning(false), list({"_f:", ".2:", "LD A,C", "OR A", "JR NZ,.2", "RET"})},
        {"a push stays where SP is read before the pop", work_bytes_in_place,
         list({"_f:", "PUSH HL", "LDA HL,2(SP)", "POP DE", "PUSH DE", "PUSH HL", "RET"}),
         returning(false),
         list({"_f:", "PUSH HL", "LDA HL,2(SP)", "POP DE", "PUSH DE", "PUSH HL", "RET"})},
        {"a pushed operand of a routine stays pushed", work_bytes_in_place,
         list({"_f:", "PUSH HL", "LD HL,#3", "POP DE", "CALL .asl", "RET"}), returning(true),
         list({"_f:", "PUSH HL", "LD HL,#3", "POP DE", "CALL .asl", "RET"})},
        {"what changes no register stays: DI, HALT, EI", work_bytes_in_place,
         list({"_f:", "DI", "HALT", "NOP", "EI", "RET"}), returning(false),
         list({"_f:", "DI", "HALT", "NOP", "EI", "RET"})},
        {"a source kept where it changes before the use", work_bytes_in_place,
         list({"_f:", ".2:", "LD E,C", "INC C", "LD A,E", "CP B", "JR C,.2", "RET"}),
         returning(false),
         list({"_f:", ".2:", "LD E,C", "INC C", "LD A,E", "CP B", "JR C,.2", "RET"})},
        {"a register result read nowhere goes, a load from memory stays", work_bytes_in_place,
         list({"_f:", "LD D,#0", "LD E,(HL)", "LD HL,#2", "RET"}), returning(true),
         list({"_f:", "LD E,(HL)", "LD HL,#2", "RET"})},
    };
    // Each row starts from its own list, so the order of rows does not matter, and a failing row
    // does not stop those after it.
    for (const Row& row : rows) check(row);
}

// Gives `keep_locals_in_registers` the signature of `Pass`, so that its rows can go through
// `check` too. That pass takes its facts by non-const reference and records in them whether BC now
// holds locals.
bool registers(InstrList& code, const ItemFacts& facts) {
    // The row's facts are const, so the pass writes into this copy, which is dropped after
    // `bc_kept` has been checked.
    ItemFacts kept = facts;
    const bool changed = keep_locals_in_registers(code, kept);
    // The recorded fact must agree with the returned flag both ways: set when a local moved into
    // BC, and clear in the rows where every local keeps its slot. As `check` compares the flag
    // with the lists, all three have to tell the same story.
    EXPECT_EQ(kept.bc_kept, changed);
    return changed;
}

// Word x at level -2 of a frame of 2 bytes: stored and read.
#define STORE_X_5 "LD HL,@-2/-2/2", "ADD HL,SP", "PUSH HL", "LD HL,#5", "POP DE", "CALL .pint"
// The operand `@level/SP/size` names a slot by its level, the level of SP at that point and its
// bytes; the offset is level less SP, here -2 - -2 = 0. Expected lists may therefore write the
// same operand as `#0`. Once x lives in BC, these three instructions become `LD H,B`, `LD L,C`.
// Each macro expands to several strings with commas between them, so it fits only inside the
// braces of a list.
#define READ_X "LD HL,@-2/-2/2", "ADD HL,SP", "CALL .gint"

// A push changes the offsets while it lasts. In the second row `@-4/-6/2` is offset 2 with the
// store's address on the stack; the store to BC needs no address, so the push goes, SP is at -4
// and the offset becomes 0. The frame itself is still opened and closed in the expected lists, and
// the slot serves to save BC around `CALL _g`. Around `.mul` a push and pop of BC do instead, and
// neither is expected where the local is not read afterwards.
TEST(ListPasses, LocalsInRegistersOneRowPerRule) {
    // In the byte row the slot at -1 has a store and two reads, the one at -2 a store and one
    // read, so the first gets C. Its `.gchar` reads must keep the sign: `ADD A,A` moves bit 7 into
    // carry and `SBC A,A` turns that into 0 or 255 for H, so 3 gives H 0 and 131 gives H 255. The
    // slot read with `LD H,#0` stays unsigned from B. A parameter at level 2 already has its value
    // on entry, so BC is loaded from the slot before the first read.
    const Row rows[] = {
        {"a word local's stores and reads made of BC", registers,
         list({"_f:", "LDA SP,-2(SP)", STORE_X_5, READ_X, "LDA SP,2(SP)", "RET"}), returning(true),
         list({"_f:", "LDA SP,-2(SP)", "LD HL,#5", "LD B,H", "LD C,L", "LD H,B", "LD L,C",
               "LDA SP,2(SP)", "RET"})},
        {"a slot read while the store's address was pushed is 2 bytes nearer", registers,
         list({"_f:", "LDA SP,-4(SP)", "LD HL,@-2/-4/2", "ADD HL,SP", "PUSH HL", "LD HL,@-4/-6/2",
               "ADD HL,SP", "CALL .gint", "POP DE", "CALL .pint", "LD HL,@-2/-4/2", "ADD HL,SP",
               "CALL .gint", "LDA SP,4(SP)", "RET"}),
         returning(true),
         list({"_f:", "LDA SP,-4(SP)", "LD HL,#0", "ADD HL,SP", "CALL .gint", "LD B,H", "LD C,L",
               "LD H,B", "LD L,C", "LDA SP,4(SP)", "RET"})},
        {"two byte locals in C and B, the busier in C", registers,
         list({"_f:",
               "LDA SP,-2(SP)",
               "LD HL,@-1/-2/1",
               "ADD HL,SP",
               "PUSH HL",
               "LD HL,#3",
               "POP DE",
               "CALL .pchar",
               "LD HL,@-2/-2/1",
               "ADD HL,SP",
               "PUSH HL",
               "LD HL,#7",
               "POP DE",
               "CALL .pchar",
               "LD HL,@-1/-2/1",
               "ADD HL,SP",
               "CALL .gchar",
               "LD HL,@-1/-2/1",
               "ADD HL,SP",
               "CALL .gchar",
               "LD HL,@-2/-2/1",
               "ADD HL,SP",
               "LD L,(HL)",
               "LD H,#0",
               "LDA SP,2(SP)",
               "RET"}),
         returning(true), list({"_f:",    "LDA SP,-2(SP)", "LD HL,#3", "LD C,L",       "LD HL,#7",
                                "LD B,L", "LD A,C",        "LD L,A",   "ADD A,A",      "SBC A,A",
                                "LD H,A", "LD A,C",        "LD L,A",   "ADD A,A",      "SBC A,A",
                                "LD H,A", "LD L,B",        "LD H,#0",  "LDA SP,2(SP)", "RET"})},
        {"a local whose address goes elsewhere stays", registers,
         list({"_f:", "LDA SP,-2(SP)", READ_X, READ_X, "LD HL,@-2/-2/2", "ADD HL,SP", "PUSH HL",
               "CALL _g", "LDA SP,4(SP)", "RET"}),
         returning(true),
         list({"_f:", "LDA SP,-2(SP)", READ_X, READ_X, "LD HL,#0", "ADD HL,SP", "PUSH HL",
               "CALL _g", "LDA SP,4(SP)", "RET"})},
        {"saved in its slot around a C function after which it is read", registers,
         list({"_f:", "LDA SP,-2(SP)", STORE_X_5, "CALL _g", READ_X, READ_X, READ_X, "LDA SP,2(SP)",
               "RET"}),
         returning(true),
         list({"_f:",       "LDA SP,-2(SP)", "LD HL,#5", "LD B,H",    "LD C,L",       "LD HL,#0",
               "ADD HL,SP", "LD (HL),C",     "INC HL",   "LD (HL),B", "CALL _g",      "LD HL,#0",
               "ADD HL,SP", "LD C,(HL)",     "INC HL",   "LD B,(HL)", "LD H,B",       "LD L,C",
               "LD H,B",    "LD L,C",        "LD H,B",   "LD L,C",    "LDA SP,2(SP)", "RET"})},
        {"pushed around a routine that changes BC", registers,
         list({"_f:", "LDA SP,-2(SP)", STORE_X_5, "LD DE,#3", "CALL .mul", READ_X, "LDA SP,2(SP)",
               "RET"}),
         returning(true),
         list({"_f:", "LDA SP,-2(SP)", "LD HL,#5", "LD B,H", "LD C,L", "LD DE,#3", "PUSH BC",
               "CALL .mul", "POP BC", "LD H,B", "LD L,C", "LDA SP,2(SP)", "RET"})},
        {"not saved where it is not read again", registers,
         list({"_f:", "LDA SP,-2(SP)", READ_X, STORE_X_5, "CALL .mul", "LDA SP,2(SP)", "RET"}),
         returning(true),
         list({"_f:", "LDA SP,-2(SP)", "LD H,B", "LD L,C", "LD HL,#5", "LD B,H", "LD C,L",
               "CALL .mul", "LDA SP,2(SP)", "RET"})},
        {"a parameter loaded from its slot on entry", registers,
         list({"_f:", "LD HL,@2/0/2", "ADD HL,SP", "CALL .gint", "LD HL,@2/0/2", "ADD HL,SP",
               "CALL .gint", "RET"}),
         returning(true),
         list({"_f:", "LD HL,#2", "ADD HL,SP", "LD C,(HL)", "INC HL", "LD B,(HL)", "LD H,B",
               "LD L,C", "LD H,B", "LD L,C", "RET"})},
        {"nothing where a $+n skip counts over the local's access", registers,
         list({"_f:", "LDA SP,-2(SP)", "OR A", "JR Z,$+5", READ_X, READ_X, "LDA SP,2(SP)", "RET"}),
         returning(true),
         list({"_f:", "LDA SP,-2(SP)", "OR A", "JR Z,$+5", READ_X, READ_X, "LDA SP,2(SP)", "RET"})},
        {"a word pushed and read in place keeps its slot (a copied call's argument)", registers,
         list({"_f:", "LD HL,#5", "PUSH HL", "LD HL,@-2/-2/2", "ADD HL,SP", "CALL .gint",
               "LD HL,@-2/-2/2", "ADD HL,SP", "CALL .gint", "LDA SP,2(SP)", "RET"}),
         returning(true),
         list({"_f:", "LD HL,#5", "PUSH HL", "LD HL,#0", "ADD HL,SP", "CALL .gint", "LD HL,#0",
               "ADD HL,SP", "CALL .gint", "LDA SP,2(SP)", "RET"})},
        {"nothing where the function uses BC itself", registers,
         list({"_f:", "LDA SP,-2(SP)", READ_X, READ_X, "LD B,#1", "LDA SP,2(SP)", "RET"}),
         returning(true),
         list({"_f:", "LDA SP,-2(SP)", READ_X, READ_X, "LD B,#1", "LDA SP,2(SP)", "RET"})},
    };
    // The same `check` as for the other passes; through `registers` each row also tests `bc_kept`.
    for (const Row& row : rows) check(row);
}

// Tests the passes together, on lists where one removal makes the next possible. In the second
// case `JP .3` stands before its label and goes; then `JR NZ,.3` stands there and goes too; then
// nothing names `.3`, so the label goes and `_f:`, `RET` remain. A single sweep that did not look
// again would leave the `JR`.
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
        // The value is returned, so `LD HL,#1` has a reader at `RET` and belongs in the first
        // expected list. `LD HL,#2` goes for another reason: it lies after a jump with no label
        // before it.
        optimise_list(code, returning(true));
        // Only the final text is compared, so a change in how many rounds are run does not matter
        // here as long as the end is the same.
        EXPECT_EQ(list_text::text(code), list_text::text(c.out));
    }
}

} // namespace
