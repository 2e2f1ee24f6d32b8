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
    return "@" + std::to_string(begin);
}

std::string block_names(const FlowGraph& graph, const std::vector<std::size_t>& blocks) {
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
    std::vector<std::string> loops;      // outer loops first
    std::vector<std::string> inductions; // of each loop
};

ItemFacts nothing_returned() {
    ItemFacts facts;
    facts.value_returned = false;
    return facts;
}

TEST(Loops, FoundWithTheirBlocksAndInductions) {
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
        const LoopForest forest(graph);
        std::vector<std::string> loops, stepping;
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
    auto block = [&](std::size_t item) { return graph.block_of(item); };
    EXPECT_TRUE(forest.dominates(block(0), block(7)));
    EXPECT_TRUE(forest.dominates(block(7), block(7)));
    EXPECT_FALSE(forest.dominates(block(2), block(7)));
    EXPECT_FALSE(forest.dominates(block(4), block(7)));
    EXPECT_FALSE(forest.dominates(block(7), block(0)));
    // .4 is never reached: it dominates nothing and nothing dominates it.
    EXPECT_FALSE(forest.dominates(block(0), block(8)));
    EXPECT_FALSE(forest.dominates(block(8), block(8)));
}

TEST(Loops, InvariantRegistersAreThoseNothingInTheLoopWrites) {
    using namespace regs;
    struct Case {
        const char* name;
        InstrList code;
        RegSet invariant;
    };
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
        ASSERT_EQ(forest.loops().size(), 1u);
        EXPECT_EQ(invariant_registers(forest, 0), c.invariant);
    }
}

} // namespace
