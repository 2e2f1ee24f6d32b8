// The flow graph and liveness of instruction lists: blocks, their successors and which are
// reached, the jumps' destinations ($+n skips too), and the registers live around each item,
// with the facts at a RET and the contracts of calls.
#include "flow.h"
#include "list_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace molvex;
using list_text::list;

// A set of registers as text, for readable failures: "A BC HL z c sp".
std::string named(RegSet set) {
    // The order here is the order of the text, which some tests compare with literals such as "B
    // C". A bit without an entry is dropped, so two sets that differ only in that bit would read
    // as equal.
    static const std::pair<RegSet, const char*> kNames[] = {
        {regs::a, "A"},      {regs::b, "B"},      {regs::c, "C"},      {regs::d, "D"},
        {regs::e, "E"},      {regs::h, "H"},      {regs::l, "L"},      {regs::flag_z, "z"},
        {regs::flag_n, "n"}, {regs::flag_h, "h"}, {regs::flag_c, "c"}, {regs::sp, "sp"}};
    std::string out;
    for (const auto& [bit, name] : kNames) {
        if ((set & bit) == 0) continue;
        // The space goes before each name but the first, so an empty set gives an empty string.
        if (!out.empty()) out += ' ';
        out += name;
    }
    return out;
}

// Without a value nothing is live at a RET but what the function must keep; a value makes HL live,
// and a wide one DE as well.
ItemFacts returning(bool value, bool wide = false) {
    ItemFacts facts;
    facts.value_returned = value;
    facts.wide_value_returned = wide;
    return facts;
}

using namespace regs;

// Each case: a list, the facts, and the registers live before each of its items (flags and
// SP left out where the case is not about them).
struct LiveCase {
    const char* name;
    InstrList code;
    ItemFacts facts;
    // Masks the computed set but not the expected one, so live_in must name nothing outside it.
    RegSet shown;
    // One entry per item of the list; labels and #asm text count as items too.
    std::vector<RegSet> live_in;
};

TEST(Liveness, BeforeEachItem) {
    const RegSet registers = a | bc | de | hl;
    // The expected sets follow from reading each list backwards. In the loop case, B is live
    // before the JR because the jump back leads to DEC B, and z because the JR tests it; past the
    // loop neither is needed. In the last case, $+5 is the address after the LD (3 bytes), the EX
    // (1) and the JP (1), so the call comes back to LD H,B.
    const LiveCase cases[] = {
        {"a value returned in HL",
         list({"LD HL,#1", "LD D,H", "LD E,L", "RET"}),
         returning(true),
         registers,
         {0, hl, hl, hl}},
        {"nothing returned", list({"LD HL,#1", "RET"}), returning(false), registers, {0, 0}},
        {"a long returned in DE:HL",
         list({"LD DE,#0", "LD HL,#1", "RET"}),
         returning(true, true),
         registers,
         {0, de, de | hl}},
        {"a C function keeps no register, and reads A",
         list({"LD BC,#5", "LD A,#0", "CALL _g", "LD H,B", "LD L,C", "RET"}),
         returning(true),
         registers,
         {0, 0, a, bc, c | h, hl}},
        {"the fetch routines keep BC and DE",
         list({"LD BC,#5", "CALL .gint", "ADD HL,BC", "ADD HL,DE", "RET"}),
         returning(true),
         registers,
         {de | hl, bc | de | hl, bc | de | hl, de | hl, hl}},
        {"a routine of two words reads DE and HL",
         list({"LD A,#3", "CALL .mul", "RET"}),
         returning(true),
         registers,
         {de | hl, de | hl, hl}},
        {"a routine not in the table reads everything and kills nothing",
         list({"LD BC,#1", "CALL .unknown", "LD H,B", "LD L,C", "RET"}),
         returning(true),
         registers,
         {registers & ~bc, registers, bc, c | h, hl}},
        {"a loop keeps its counter live round the jump back",
         list({"LD B,#8", ".1:", "DEC B", "JR NZ,.1", "RET"}),
         returning(false),
         registers | flag_z,
         {0, b, b, flag_z | b, 0}},
        {"a condition's flag is read by its RET",
         list({"LD A,H", "OR L", "RET Z", "LD HL,#0", "RET"}),
         returning(true),
         registers | flags,
         {hl, a | hl, flag_z | hl, 0, hl}},
        {"the x++ in memory skips over the high byte",
         list({"INC (HL)", "JR NZ,$+4", "INC HL", "INC (HL)", "LD A,B", "RET"}),
         returning(false),
         registers,
         {b | hl, b | hl, b | hl, b | hl, b, 0}},
        {"#asm keeps everything live in its block",
         list({"LD BC,#1", "asm: ld a,b", "LD HL,#0", "RET"}),
         returning(true),
         registers,
         {registers, registers, 0, hl}},
        {"comments and directives change nothing",
         list({"LD HL,#1", "; a note", ".line 3,\"f.c\"", "RET"}),
         returning(true),
         registers,
         {0, hl, hl}},
        {"a jump out of the item needs everything",
         list({"LD BC,#1", "JP .case"}),
         returning(false),
         registers,
         {registers & ~bc, registers}},
        {"a call through HL needs everything",
         list({"LD HL,#$+5", "EX (SP),HL", "JP (HL)", "LD H,B", "LD L,C", "RET"}),
         returning(true),
         registers,
         {registers & ~hl, registers, registers, bc, c | h, hl}},
    };
    for (const LiveCase& c : cases) {
        // Names the case in a failure, since all cases share the same expectations.
        SCOPED_TRACE(c.name);
        const FlowGraph graph(c.code, c.facts);
        const Liveness live(graph);
        // Stops before the loop can index past the items. An ASSERT leaves the whole test, so the
        // cases after a mismatch do not run.
        ASSERT_EQ(c.code.items().size(), c.live_in.size());
        for (std::size_t i = 0; i < c.live_in.size(); ++i)
            EXPECT_EQ(named(live.live_in(i) & c.shown), named(c.live_in[i])) << "item " << i;
    }
}

// The list has no jumps, so each item has a single way on, and what is live after it must equal
// what is live before the next.
TEST(Liveness, OutOfOneIsInOfTheNext) {
    const InstrList code = list({"LD A,B", "ADD A,C", "LD L,A", "LD H,#0", "RET"});
    const FlowGraph graph(code, returning(true));
    const Liveness live(graph);
    // Written as i + 1 < size, so that the last item, which has no next, is left to the check
    // below.
    for (std::size_t i = 0; i + 1 < code.items().size(); ++i)
        EXPECT_EQ(live.live_out(i), live.live_in(i + 1));
    // After the RET the caller still needs the value in HL, and the stack pointer.
    EXPECT_EQ(named(live.live_out(4)), named(hl | sp));
}

// Covers the ways a block comes to be reached: by falling through, by a jump, or by its label's
// address being named in an instruction or a table. The item and block numbers beside the list are
// the ones the checks use, so an inserted item shifts them all.
TEST(FlowGraph, BlocksSuccessorsAndWhatIsReached) {
    const InstrList code = list({
        "_f:",       // 0   block 0: the function
        "LD A,B",    // 1
        "OR A",      // 2
        "JP Z,.2",   // 3
        "JP .3",     // 4   block 1
        "LD A,C",    // 5   block 2: nothing reaches it
        ".2:",       // 6   block 3
        "LD HL,#.4", // 7
        "RET",       // 8
        ".3:",       // 9   block 4
        "RET",       // 10
        ".4:",       // 11  block 5: its address is taken
        ".dw .5",    // 12
        ".5:",       // 13  block 6: a table names it
        "RET",       // 14
    });
    const FlowGraph graph(code, returning(true));
    const std::vector<Block>& blocks = graph.blocks();
    // Blocks start at items 0, 4, 5, 6, 9, 11 and 13: at labels and after jumps.
    ASSERT_EQ(blocks.size(), 7u);
    EXPECT_EQ(graph.block_of(3), 0u);
    EXPECT_EQ(graph.block_of(5), 2u);
    // The jump's destination comes first and the fall-through second; the comparison depends on
    // that order.
    EXPECT_EQ(blocks[0].successors, (std::vector<std::size_t>{3, 1}));
    EXPECT_EQ(blocks[1].successors, (std::vector<std::size_t>{4}));
    // The block ends in a RET, and loading the address of .4 adds no successor.
    EXPECT_TRUE(blocks[3].successors.empty());
    // Takes the index of the jump and gives the index of the label it goes to, counted in items
    // and not in blocks.
    EXPECT_EQ(graph.jump_target(3), 6u);
    EXPECT_EQ(graph.jump_target(4), 9u);
    std::vector<bool> reached;
    for (const Block& b : blocks) reached.push_back(b.reached);
    // Only block 2 is unreached: it follows an unconditional JP and has no label. Blocks 5 and 6
    // have no jump to them but count as reached, as .4 is loaded into HL and .5 stands in a .dw.
    EXPECT_EQ(reached, (std::vector<bool>{true, true, false, true, true, true, true}));
}

TEST(FlowGraph, SkipsLandOnTheInstructionTheyCount) {
    // $ is the address of the jump itself. The first JR takes 2 bytes and the two INCs 1 each, so
    // $+4 is the RET, item 4. The second JR also takes 2, so $+3 falls one byte into the 3-byte
    // LD.
    const InstrList code =
        list({"INC (HL)", "JR NZ,$+4", "INC HL", "INC (HL)", "RET", "JR Z,$+3", "LD HL,#1"});
    const FlowGraph graph(code, returning(false));
    EXPECT_EQ(graph.jump_target(1), 4u);
    // A skip into the middle of an instruction has no destination in the list.
    EXPECT_EQ(graph.jump_target(5), FlowGraph::npos);
}

TEST(FlowGraph, OpaqueTextMakesEveryLabelAnEntry) {
    // No jump in the list goes to .1, and the JP passes over it; only the #asm text names it. Its
    // block must still count as reached.
    const InstrList code = list({"JP .2", ".1:", "LD A,B", "asm: jp .1", ".2:", "RET"});
    const FlowGraph graph(code, returning(false));
    EXPECT_TRUE(graph.has_opaque());
    for (const Block& b : graph.blocks()) EXPECT_TRUE(b.reached);
}

// Checks what a call reads and what it kills, by kind of target: a C function, routines of the
// table, a name not in it and a bare number.
TEST(CallContract, TheRoutinesOfEachKind) {
    struct Case {
        Operand target;
        RegSet reads;
        RegSet killed;
    };
    // What a call may overwrite at most among these cases; SP is not part of it.
    const RegSet scratch = a | bc | de | hl | flags;
    // Subtracting bc marks the routines that leave BC alone. The last two rows are the cautious
    // answer for an unknown target: it reads everything, so nothing is dropped before it, and
    // kills nothing, so no register counts as dead because of it.
    const Case cases[] = {
        {target_global("main"), a | sp, scratch},
        {target_routine(".gchar"), hl, a | hl | flags},
        {target_routine(".pint"), de | hl, a | de | flags},
        {target_routine(".div"), de | hl, scratch},
        {target_routine(".lt"), de | hl, scratch & ~bc},
        {target_routine(".neg"), hl, scratch & ~bc},
        {target_routine(".ladd"), de | hl | sp, scratch},
        {target_routine(".lput"), de | hl | sp, a | bc | flags},
        {target_routine(".something"), all, 0},
        {target_number(0x28), all, 0},
    };
    for (const Case& c : cases) {
        // A target given by number may have no name, so the trace needs a text of its own.
        SCOPED_TRACE(c.target.name != nullptr ? c.target.name : "number");
        const CallContract contract = call_contract(c.target);
        EXPECT_EQ(named(contract.reads), named(c.reads));
        EXPECT_EQ(named(contract.killed), named(c.killed));
        // Clobbers may hold more than killed but never less. For the unknown targets killed is
        // empty, so this line checks nothing there.
        EXPECT_EQ(contract.clobbers & c.killed, c.killed);
    }
}

// removes counts bytes of stack: 4 for .ladd, as many as DE:HL holds, and 2 for .lput. The other
// two targets leave the stack as it was.
TEST(CallContract, TheLongRoutinesOfTwoOperandsTakeTheLeftOffTheStack) {
    EXPECT_EQ(call_contract(target_routine(".ladd")).removes, 4);
    EXPECT_EQ(call_contract(target_routine(".lput")).removes, 2);
    EXPECT_EQ(call_contract(target_routine(".lcom")).removes, 0);
    EXPECT_EQ(call_contract(target_global("f")).removes, 0);
}

TEST(Liveness, WhatCallsAreTakenToKeep) {
    // BC is loaded before the call and read after it, so whether it is live before the call
    // depends on whether the call is taken to keep it.
    const InstrList code = list({"LD BC,#1", "CALL .mul", "LD H,B", "LD L,C", "RET"});
    const FlowGraph graph(code, returning(true));
    // By its contract .mul kills BC, so the value loaded earlier cannot reach the reads and BC is
    // dead before the call.
    EXPECT_EQ(named(Liveness(graph).live_in(1) & bc), "");
    // The second argument names registers that calls are taken to keep, so the later reads of B
    // and C make both live before the call.
    EXPECT_EQ(named(Liveness(graph, bc).live_in(1) & bc), "B C");
}

TEST(TextWithoutCode, CommentsAndDirectivesOnly) {
    EXPECT_TRUE(text_without_code(""));
    // Blank lines and data such as .dw also count as no code.
    EXPECT_TRUE(text_without_code("; note\n\n\t.line\t3,\"a.c\"\n\t.dw\t1,.4\n"));
    EXPECT_FALSE(text_without_code("\tld\ta,b\n"));
    // A label alone is enough to count as code, although it stands for no instruction.
    EXPECT_FALSE(text_without_code("; note\n.9:\n"));
}

} // namespace
