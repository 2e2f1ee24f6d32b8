// The loops of instruction lists: dominators, each loop's blocks, latches, exits and preheader,
// how loops nest, and the registers a loop steps once per iteration or leaves alone.
#include "list_text.h"
#include "loops.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace molvex;
using list_text::list;

// A block by its first item: the label it begins with, else "@" and the item's place.
std::string block_name(const FlowGraph& graph, std::size_t b) {
    const std::size_t begin = graph.blocks()[b].begin;
    const ListItem& first = graph.list().items()[begin];
    if (first.kind == ListItem::Kind::label) {
        std::string out;
        print_operand(first.instr.dst, out);
        return out;
    }
    // Places count from 0 over all items of the list, labels included.
    return "@" + std::to_string(begin);
}

std::string block_names(const FlowGraph& graph, const std::vector<std::size_t>& blocks) {
    // In the order given, with one blank between; an empty list gives an empty string, which is
    // why a loop without exits reads "exits , preheader".
    std::string out;
    for (std::size_t b : blocks) {
        if (!out.empty()) out += ' ';
        out += block_name(graph, b);
    }
    return out;
}

// A loop as text: "header .2, blocks .2 @5, latches @5, exits .3, preheader @0, depth 1",
// with "parent .7" for a nested one and "opaque" for one no rewrite may look into.
std::string described(const LoopForest& forest, const Loop& loop) {
    // npos stands for no preheader, written "-", and for no parent, left out. The parent is an
    // index into the forest's loops, while header, latches and exits are blocks of the graph.
    const FlowGraph& graph = forest.graph();
    std::string out =
        "header " + block_name(graph, loop.header) + ", blocks " + block_names(graph, loop.blocks) +
        ", latches " + block_names(graph, loop.latches) + ", exits " +
        block_names(graph, loop.exits) + ", preheader " +
        (loop.preheader == FlowGraph::npos ? "-" : block_name(graph, loop.preheader)) + ", depth " +
        std::to_string(loop.depth);
    if (loop.parent != FlowGraph::npos)
        out += ", parent " + block_name(graph, forest.loops()[loop.parent].header);
    if (loop.opaque) out += ", opaque";
    return out;
}

// The inductions of a loop as text: "BC+1@8".
std::string stepped(const LoopForest& forest, std::size_t loop) {
    std::string out;
    // The item is the place of the INC or DEC itself in the list, not of its block: in the first
    // case below BC+1@8 is INC BC, the ninth item.
    for (const Induction& induction : inductions(forest, loop)) {
        if (!out.empty()) out += ' ';
        print_operand(reg(induction.reg), out);
        out += induction.step > 0 ? "+1@" : "-1@";
        out += std::to_string(induction.item);
    }
    return out;
}

struct LoopCase {
    const char* name;
    InstrList code;
    // One text for each loop, in the forest's order; both vectors are compared whole, so a loop
    // too many or in another order fails.
    std::vector<std::string> loops;      // outer loops first
    // A loop without inductions has an empty string here; a list without loops has no strings.
    std::vector<std::string> inductions; // of each loop
};

ItemFacts nothing_returned() {
    // These lists hand back no value at their RET, and the analyses are told so.
    ItemFacts facts;
    facts.value_returned = false;
    return facts;
}

TEST(Loops, FoundWithTheirBlocksAndInductions) {
    // In the first case JR NC at place 4 ends the block begun by .2, so the next one is @5, and
    // its JR back makes it the latch. A list that opens with the loop's label has no block before
    // it and so no preheader; the opaque loop has none either, though @0 runs into it. In the list
    // entered in its middle, JR Z,.2 reaches the jump back without passing .1, so .1 is no header.
    const LoopCase cases[] = {
        {"a counted loop: tested at its head, the counter stepped at its end",
         list({"LD BC,#0", ".2:", "LD A,C", "CP #16", "JR NC,.3", "LD HL,#_buf", "ADD HL,BC",
               "LD (HL),#0", "INC BC", "JR .2", ".3:", "RET"}),
         {"header .2, blocks .2 @5, latches @5, exits .3, preheader @0, depth 1"},
         {"BC+1@8"}},
        {"a loop of one block, tested at its end",
         list({"LD C,#8", ".5:", "LD (HL+),A", "DEC C", "JR NZ,.5", "RET"}),
         {"header .5, blocks .5, latches .5, exits @5, preheader @0, depth 1"},
         {"C-1@3"}},
        {"nested loops: the inner one's parent and depth, each its own counter",
         list({"LD DE,#0", ".1:", "LD A,E", "CP #4", "JR NC,.9", "LD BC,#0", ".2:", "LD A,C",
               "CP #8", "JR NC,.3", "INC BC", "JR .2", ".3:", "INC DE", "JR .1", ".9:", "RET"}),
         {"header .1, blocks .1 @5 .2 @10 .3, latches .3, exits .9, preheader @0, depth 1",
          "header .2, blocks .2 @10, latches @10, exits .3, preheader @5, depth 2, parent .1"},
         {"DE+1@13", "BC+1@10"}},
        {"a step on one path of the body only is no induction",
         list({".1:", "LD A,(HL)", "OR A", "JR Z,.2", "INC DE", ".2:", "DEC C", "JR NZ,.1", "RET"}),
         {"header .1, blocks .1 @4 .2, latches .2, exits @8, preheader -, depth 1"},
         {"C-1@6"}},
        {"a register stepped twice, or written by another instruction too, is no induction",
         list({"LD C,#8", ".1:", "INC DE", "INC DE", "INC HL", "LD L,A", "DEC C", "JR NZ,.1",
               "RET"}),
         {"header .1, blocks .1, latches .1, exits @8, preheader @0, depth 1"},
         {"C-1@6"}},
        {"a C function called in the loop may change every register",
         list({"LD C,#8", ".1:", "INC BC", "CALL _f", "JR .1"}),
         {"header .1, blocks .1, latches .1, exits , preheader @0, depth 1"},
         {""}},
        {"the fetch routines keep BC, so it stays the loop's counter",
         list({"LD BC,#0", ".1:", "LD HL,#2", "ADD HL,SP", "CALL .gint", "INC BC", "LD A,C",
               "CP #9", "JR C,.1", "RET"}),
         {"header .1, blocks .1, latches .1, exits @9, preheader @0, depth 1"},
         {"BC+1@5"}},
        {"a loop entered in its middle too has no header that dominates it: no loop",
         list({"OR A", "JR Z,.2", ".1:", "INC C", ".2:", "DEC B", "JR NZ,.1", "RET"}),
         {},
         {}},
        {"#asm text in a loop makes it opaque",
         list({"LD C,#8", ".1:", "asm: nop", "DEC C", "JR NZ,.1", "RET"}),
         {"header .1, blocks .1 @3, latches @3, exits @5, preheader -, depth 1, opaque"},
         {""}},
        {"code after a RET that nothing reaches holds no loop",
         list({"RET", ".4:", "INC C", "JR .4"}),
         {},
         {}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ItemFacts facts = nothing_returned();
        const FlowGraph graph(c.code, facts);
        // The forest hands the graph back through graph(), so both have to live until the last
        // text is made.
        const LoopForest forest(graph);
        std::vector<std::string> loops, stepping;
        // The index is what inductions() takes and what a parent refers to, hence no range loop.
        for (std::size_t l = 0; l < forest.loops().size(); ++l) {
            loops.push_back(described(forest, forest.loops()[l]));
            stepping.push_back(stepped(forest, l));
        }
        EXPECT_EQ(loops, c.loops);
        EXPECT_EQ(stepping, c.inductions);
    }
}

TEST(Loops, DominatorsFollowEveryPath) {
    // @0 branches to .1 or falls to @2; both go on to .3, which neither one dominates.
    const InstrList code =
        list({"OR A", "JR Z,.1", "INC C", "JR .3", ".1:", "DEC C", ".3:", "RET", ".4:", "RET"});
    const ItemFacts facts = nothing_returned();
    const FlowGraph graph(code, facts);
    const LoopForest forest(graph);
    // The checks name blocks by any item in them: 0 is the branching block, 2 and 4 its two ways
    // on, 7 the RET in the block begun by .3, and 8 the label .4.
    auto block = [&](std::size_t item) { return graph.block_of(item); };
    EXPECT_TRUE(forest.dominates(block(0), block(7)));
    // A reached block dominates itself; the unreached .4 below does not even do that.
    EXPECT_TRUE(forest.dominates(block(7), block(7)));
    // Each way round avoids the other: by .1 the path never sees @2, and by @2 never .1.
    EXPECT_FALSE(forest.dominates(block(2), block(7)));
    EXPECT_FALSE(forest.dominates(block(4), block(7)));
    EXPECT_FALSE(forest.dominates(block(7), block(0)));
    // .4 is never reached: it dominates nothing and nothing dominates it.
    EXPECT_FALSE(forest.dominates(block(0), block(8)));
    EXPECT_FALSE(forest.dominates(block(8), block(8)));
}

TEST(Loops, InvariantRegistersAreThoseNothingInTheLoopWrites) {
    using namespace regs;
    // The names in the table come from regs; the loop variable c further down hides regs::c, so
    // the sets must be written before it.
    struct Case {
        const char* name;
        InstrList code;
        // What is left after everything written in the loop is taken out; the flags count singly.
        RegSet invariant;
    };
    // In the copy loop DEC C sets the zero flag and leaves the carry alone, and nothing else there
    // touches flags, so flag_c remains beside B and SP. In the .gint loop ADD HL,SP writes the
    // carry, DEC B takes B, and A goes with the routine, which leaves C, DE and SP.
    const Case cases[] = {
        {"a copy loop writes A, its pointers, its counter and the flags DEC sets",
         list({"LD C,#8", ".1:", "LD A,(DE)", "LD (HL+),A", "INC DE", "DEC C", "JR NZ,.1", "RET"}),
         b | sp | flag_c},
        {"a run-time routine's clobbers count as written",
         list({".1:", "LD HL,#0", "ADD HL,SP", "CALL .gint", "DEC B", "JR NZ,.1", "RET"}),
         c | de | sp},
        {"a C function's call leaves only SP invariant", list({".1:", "CALL _f", "JR .1"}), sp},
        {"#asm text leaves nothing invariant",
         list({".1:", "asm: nop", "DEC C", "JR NZ,.1", "RET"}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ItemFacts facts = nothing_returned();
        const FlowGraph graph(c.code, facts);
        const LoopForest forest(graph);
        // invariant_registers takes an index, so loop 0 has to exist before it is asked about.
        ASSERT_EQ(forest.loops().size(), 1u);
        EXPECT_EQ(invariant_registers(forest, 0), c.invariant);
    }
}

} // namespace

namespace {

using namespace molvex;
using list_text::list;

// The list with the edits made, as text.
std::string edited(const InstrList& code, const std::vector<ListEdit>& edits) {
    // Each edit replaces the items from first up to but not including last with its code; first
    // equal to last inserts before that item. next only moves forward, so the edits have to come
    // in order of their places and must not overlap.
    InstrList out;
    std::size_t next = 0;
    const std::vector<ListItem>& items = code.items();
    // Runs one past the last item, so that code inserted at the very end is still placed.
    for (std::size_t i = 0; i <= items.size(); ++i) {
        // Insertions first: several may share a place, and they go before a replacement that
        // starts at the same item.
        while (next < edits.size() && edits[next].first == i && edits[next].last == i)
            for (const Instr& in : edits[next++].code) out.add(in);
        if (i == items.size()) break;
        if (next < edits.size() && edits[next].first == i) {
            for (const Instr& in : edits[next].code) out.add(in);
            // Stands on the last replaced item, and the loop's ++i goes on to the first kept one:
            // an edit from 2 to 5 sets i to 4 and continues at 5.
            i = edits[next++].last - 1;
            continue;
        }
        // Copies instructions and labels, the only kinds of item the lists of this test hold.
        if (items[i].kind == ListItem::Kind::instr)
            out.add(items[i].instr);
        else if (items[i].kind == ListItem::Kind::label)
            out.define(items[i].instr.dst);
    }
    return list_text::text(out);
}

// A loop of a counter in BC over a pointer at 4(SP) loaded into DE, body, stepped by one; the
// code before the loop first.
InstrList walk(std::initializer_list<std::string_view> body,
               std::string_view before = "LD BC,#16") {
    // Loads the pointer low byte first: A takes the byte at 4(SP), D the one at 5(SP), and E then
    // gets A. body starts with the pointer in DE and its low byte still in A.
    std::vector<std::string_view> lines{before,       ".2:",       "LDA HL,4(SP)",
                                        "LD A,(HL+)", "LD D,(HL)", "LD E,A"};
    lines.insert(lines.end(), body.begin(), body.end());
    // The step of a 16-bit word in memory: when the low byte does not wrap to 0, JR NZ,$+4 passes
    // over INC HL and INC (HL), 2 bytes of jump and 1 of each INC. So 0x12FF becomes 0x1300, while
    // 0x1234 only changes its low byte. DEC BC sets no flags, hence the LD A,B and OR C before the
    // test.
    for (std::string_view l : {"LDA HL,4(SP)", "INC (HL)", "JR NZ,$+4", "INC HL", "INC (HL)",
                               "DEC BC", "LD A,B", "OR C", "JR NZ,.2", "RET"})
        lines.push_back(l);
    return list_text::list_of(lines);
}

struct PairCase {
    const char* name;
    InstrList code;
    // Passed on as stack_address_taken: a pointer may then point at the slot itself, so a write
    // through it can change the pointer's own bytes.
    bool address_taken;
    // A step down in memory is SUB #1 on the low byte, with JR NC,$+3 passing the one-byte DEC
    // (HL) unless it borrowed, so 0x1300 becomes 0x12FF; here all of it shows as one DEC DE.
    InstrList expected; // the same as code where nothing changes
};

// The pointer's word on the stack is loaded and stepped in memory on every round. The pass loads
// it once ahead of the loop's label, drops the loads inside and turns the step into INC or DEC of
// the pair. DE is taken if free, BC otherwise, and a load that went to another pair may become two
// register copies, such as LD D,B and LD E,C.
TEST(PointerInPair, KeptInAFreePairThroughItsLoop) {
    // The slot still needs its step in memory when something reads it later, in the loop or after
    // it. LDA SP,6(SP) ends that need: it lifts SP over 4(SP) and 5(SP), so the 0(SP) read next is
    // the old 6(SP). JR Z,$+7 counts bytes, 2 of its own and 2, 1, 1 and 1 of the load behind it;
    // taking that load out would send the jump past its mark, so the list stays as it is.
    const PairCase cases[] = {
        {"a fill: the pointer read each round kept in DE; the slot, read by no code after, is not "
         "stepped",
         list({"LDA HL,4(SP)", "LD C,(HL)",  "INC HL",       "LD B,(HL)", "BIT 7,B",
               "JR NZ,.3",     ".2:",        "LD A,B",       "OR C",      "JR Z,.3",
               "LDA HL,6(SP)", "LD A,(HL+)", "LD D,(HL)",    "LD E,A",    "LDA HL,2(SP)",
               "LD A,(HL)",    "LD (DE),A",  "LDA HL,6(SP)", "INC (HL)",  "JR NZ,$+4",
               "INC HL",       "INC (HL)",   "DEC BC",       "BIT 7,B",   "JR Z,.2",
               ".3:",          "RET"}),
         false,
         list({"LDA HL,4(SP)", "LD C,(HL)",  "INC HL",       "LD B,(HL)", "BIT 7,B",   "JR NZ,.3",
               "LDA HL,6(SP)", "LD A,(HL+)", "LD D,(HL)",    "LD E,A",    ".2:",       "LD A,B",
               "OR C",         "JR Z,.3",    "LDA HL,2(SP)", "LD A,(HL)", "LD (DE),A", "INC DE",
               "DEC BC",       "BIT 7,B",    "JR Z,.2",      ".3:",       "RET"})},
        {"the pair loaded with the word before the loop already: no second load",
         list({"LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)",    "LD E,A",     "LD A,#1",   "LD (DE),A",
               "LD C,#8",      ".2:",        "LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)", "LD E,A",
               "LD A,#7",      "LD (DE),A",  "LDA HL,4(SP)", "INC (HL)",   "JR NZ,$+4", "INC HL",
               "INC (HL)",     "DEC C",      "JR NZ,.2",     "RET"}),
         false,
         list({"LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)", "LD E,A", "LD A,#1", "LD (DE),A",
               "LD C,#8", ".2:", "LD A,#7", "LD (DE),A", "INC DE", "DEC C", "JR NZ,.2", "RET"})},
        {"the word written between that load and the loop: loaded again",
         list({"LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)", "LD E,A",       "LDA HL,4(SP)",
               "LD (HL),#0",   "LD C,#8",    ".2:",       "LDA HL,4(SP)", "LD A,(HL+)",
               "LD D,(HL)",    "LD E,A",     "LD A,#7",   "LD (DE),A",    "LDA HL,4(SP)",
               "INC (HL)",     "JR NZ,$+4",  "INC HL",    "INC (HL)",     "DEC C",
               "JR NZ,.2",     "RET"}),
         false,
         list({"LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)", "LD E,A", "LDA HL,4(SP)", "LD (HL),#0",
               "LD C,#8", "LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)", "LD E,A", ".2:", "LD A,#7",
               "LD (DE),A", "INC DE", "DEC C", "JR NZ,.2", "RET"})},
        {"a load that a $+n skip counts over: unchanged",
         walk({"LD (DE),A", "LD HL,#_t", "OR A", "JR Z,$+7", "LDA HL,4(SP)", "LD A,(HL+)",
               "LD H,(HL)", "LD L,A", "LD A,(HL)", "LD (_g),A"}),
         false,
         walk({"LD (DE),A", "LD HL,#_t", "OR A", "JR Z,$+7", "LDA HL,4(SP)", "LD A,(HL+)",
               "LD H,(HL)", "LD L,A", "LD A,(HL)", "LD (_g),A"})},
        {"a write through the pointer after a $+n skip of a flag's value",
         walk({"LD A,(DE)", "OR A", "LD A,#0", "JR Z,$+3", "INC A", "LD (DE),A"}), false,
         list({"LD BC,#16", "LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)", "LD E,A", ".2:", "LD A,(DE)",
               "OR A", "LD A,#0", "JR Z,$+3", "INC A", "LD (DE),A", "INC DE", "DEC BC", "LD A,B",
               "OR C", "JR NZ,.2", "RET"})},
        {"the pointer read after the loop: its slot stepped too",
         list({"LD C,#8",      ".2:",        "LDA HL,4(SP)", "LD A,(HL+)",   "LD D,(HL)",
               "LD E,A",       "LD A,#7",    "LD (DE),A",    "LDA HL,4(SP)", "INC (HL)",
               "JR NZ,$+4",    "INC HL",     "INC (HL)",     "DEC C",        "JR NZ,.2",
               "LDA HL,4(SP)", "LD A,(HL+)", "LD H,(HL)",    "LD L,A",       "RET"}),
         false, list({"LD C,#8",  "LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)", "LD E,A",
                      ".2:",      "LD A,#7",      "LD (DE),A",  "INC DE",    "LDA HL,4(SP)",
                      "INC (HL)", "JR NZ,$+4",    "INC HL",     "INC (HL)",  "DEC C",
                      "JR NZ,.2", "LDA HL,4(SP)", "LD A,(HL+)", "LD H,(HL)", "LD L,A",
                      "RET"})},
        {"the slot freed after the loop before anything reads it: not stepped",
         list({"LD C,#8", ".2:", "LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)", "LD E,A", "LD A,#7",
               "LD (DE),A", "LDA HL,4(SP)", "INC (HL)", "JR NZ,$+4", "INC HL", "INC (HL)", "DEC C",
               "JR NZ,.2", "LDA SP,6(SP)", "LDA HL,0(SP)", "LD A,(HL)", "RET"}),
         false,
         list({"LD C,#8", "LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)", "LD E,A", ".2:", "LD A,#7",
               "LD (DE),A", "INC DE", "DEC C", "JR NZ,.2", "LDA SP,6(SP)", "LDA HL,0(SP)",
               "LD A,(HL)", "RET"})},
        {"a load of the slot that stays in the loop: the slot stepped too",
         list({"LD C,#8",  ".2:",        "LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)", "LD E,A",
               "LD A,#7",  "LD (DE),A",  "LDA HL,4(SP)", "LD A,(HL+)", "LD H,(HL)", "LD L,A",
               "OR A",     "LD (HL),#0", "LDA HL,4(SP)", "INC (HL)",   "JR NZ,$+4", "INC HL",
               "INC (HL)", "DEC C",      "JR NZ,.2",     "RET"}),
         false, list({"LD C,#8",      "LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)",    "LD E,A",
                      ".2:",          "LD A,#7",      "LD (DE),A",  "LDA HL,4(SP)", "LD A,(HL+)",
                      "LD H,(HL)",    "LD L,A",       "OR A",       "LD (HL),#0",   "INC DE",
                      "LDA HL,4(SP)", "INC (HL)",     "JR NZ,$+4",  "INC HL",       "INC (HL)",
                      "DEC C",        "JR NZ,.2",     "RET"})},
        {"a pointer in a pair from before the loop written through: the other kept in BC, read "
         "through it",
         list({"LDA HL,6(SP)", "LD A,(HL+)", "LD D,(HL)",    "LD E,A",   ".2:",
               "LDA HL,4(SP)", "LD A,(HL+)", "LD H,(HL)",    "LD L,A",   "LD A,(HL)",
               "LD (DE),A",    "INC DE",     "LDA HL,4(SP)", "INC (HL)", "JR NZ,$+4",
               "INC HL",       "INC (HL)",   "LDA HL,2(SP)", "DEC (HL)", "JR NZ,.2",
               "LDA HL,6(SP)", "LD A,(HL+)", "LD H,(HL)",    "LD L,A",   "RET"}),
         false, list({"LDA HL,6(SP)", "LD A,(HL+)",   "LD D,(HL)",  "LD E,A",       "LDA HL,4(SP)",
                      "LD A,(HL+)",   "LD B,(HL)",    "LD C,A",     ".2:",          "LD A,(BC)",
                      "LD (DE),A",    "INC DE",       "INC BC",     "LDA HL,2(SP)", "DEC (HL)",
                      "JR NZ,.2",     "LDA HL,6(SP)", "LD A,(HL+)", "LD H,(HL)",    "LD L,A",
                      "RET"})},
        {"a loop that calls a function: unchanged", walk({"LD A,#7", "LD (DE),A", "CALL _f"}),
         false, walk({"LD A,#7", "LD (DE),A", "CALL _f"})},
        {"a write through the pointer where a stack address was taken: unchanged",
         walk({"LD A,#7", "LD (DE),A"}), true, walk({"LD A,#7", "LD (DE),A"})},
        {"a write through an address made from SP: unchanged",
         walk({"LDA HL,0(SP)", "ADD HL,DE", "LD (HL),#0"}), false,
         walk({"LDA HL,0(SP)", "ADD HL,DE", "LD (HL),#0"})},
        {"the slot written by other code than its step: unchanged",
         walk({"LDA HL,4(SP)", "LD (HL),E"}), false, walk({"LDA HL,4(SP)", "LD (HL),E"})},
        {"a byte of the slot written through a pair that holds its address: unchanged",
         walk({"LDA HL,4(SP)", "LD D,H", "LD E,L", "INC DE", "LD A,#1", "LD (DE),A"}), false,
         walk({"LDA HL,4(SP)", "LD D,H", "LD E,L", "INC DE", "LD A,#1", "LD (DE),A"})},
        {"DE taken by other code of the loop: the pointer kept in BC",
         list({".1:",       "LD HL,#0",  ".2:",          "LDA HL,4(SP)", "LD A,(HL+)",
               "LD D,(HL)", "LD E,A",    "LD A,(DE)",    "LD HL,#_t",    "LD DE,#9",
               "ADD HL,DE", "LD (HL),A", "LDA HL,4(SP)", "INC (HL)",     "JR NZ,$+4",
               "INC HL",    "INC (HL)",  "OR A",         "JR NZ,.2",     "RET"}),
         false,
         list({".1:", "LD HL,#0", "LDA HL,4(SP)", "LD A,(HL+)", "LD B,(HL)", "LD C,A",
               ".2:", "LD D,B", "LD E,C", "LD A,(DE)", "LD HL,#_t", "LD DE,#9", "ADD HL,DE",
               "LD (HL),A", "INC BC", "OR A", "JR NZ,.2", "RET"})},
        {"both pairs taken: unchanged", walk({"LD A,(DE)", "LD DE,#9", "ADD HL,DE", "LD (HL),A"}),
         false, walk({"LD A,(DE)", "LD DE,#9", "ADD HL,DE", "LD (HL),A"})},
        {"a load into HL becomes a copy of the pair",
         list({"LD C,#8", ".2:", "LDA HL,4(SP)", "LD A,(HL+)", "LD H,(HL)", "LD L,A", "LD (HL),#1",
               "LDA HL,4(SP)", "INC (HL)", "JR NZ,$+4", "INC HL", "INC (HL)", "DEC C", "JR NZ,.2",
               "RET"}),
         false,
         list({"LD C,#8", "LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)", "LD E,A", ".2:", "LD H,D",
               "LD L,E", "LD (HL),#1", "INC DE", "DEC C", "JR NZ,.2", "RET"})},
        {"a pointer stepped down",
         list({"LD C,#8", ".2:", "LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)", "LD E,A", "LD A,#0",
               "LD (DE),A", "LDA HL,4(SP)", "LD A,(HL)", "SUB #1", "LD (HL+),A", "JR NC,$+3",
               "DEC (HL)", "DEC C", "JR NZ,.2", "RET"}),
         false,
         list({"LD C,#8", "LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)", "LD E,A", ".2:", "LD A,#0",
               "LD (DE),A", "DEC DE", "DEC C", "JR NZ,.2", "RET"})},
        {"the value a load leaves in A read after it: the load stays, and nothing changes",
         walk({"OR D", "LD (DE),A"}), false, walk({"OR D", "LD (DE),A"})},
        {"the old pointer read after its step: unchanged",
         list({"LD C,#8", ".2:", "LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)", "LD E,A",
               "LDA HL,4(SP)", "INC (HL)", "JR NZ,$+4", "INC HL", "INC (HL)", "XOR A", "LD (DE),A",
               "DEC C", "JR NZ,.2", "RET"}),
         false,
         list({"LD C,#8", ".2:", "LDA HL,4(SP)", "LD A,(HL+)", "LD D,(HL)", "LD E,A",
               "LDA HL,4(SP)", "INC (HL)", "JR NZ,$+4", "INC HL", "INC (HL)", "XOR A", "LD (DE),A",
               "DEC C", "JR NZ,.2", "RET"})},
    };
    // Where the list must stay as it is, some value could come out different: OR D after the load
    // uses the low byte left in A, and a write through DE after the step in memory still needs the
    // old pointer, which INC DE at the step would have lost. A called function may change every
    // register, so no pair can be counted on to live through it.
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        ItemFacts facts;
        facts.value_returned = false;
        facts.stack_address_taken = c.address_taken;
        // The edits refer to places in c.code, so they are made on that same list. Both sides go
        // through text(), so only items and their order count, and no edits at all gives the list
        // back.
        EXPECT_EQ(edited(c.code, pointer_in_pair(c.code, facts)), list_text::text(c.expected));
    }
}

} // namespace
