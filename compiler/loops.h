// The loops of one item's flow graph, for the rewrites that move work out of a loop or walk a
// pointer through it: which block dominates which, the natural loop of every back edge (a jump
// to a block that dominates the jumping one), how the loops nest, where each is entered and
// left, and the registers a loop steps by a constant once per iteration or never writes.
//
// Only blocks that are reached take part. A loop that holds opaque text is found like any
// other but marked, so that no rewrite looks into it.
#pragma once

#include "flow.h"

#include <cstddef>
#include <vector>

namespace molvex {

struct Loop {
    std::size_t header = 0;           // the block every iteration begins with
    std::vector<std::size_t> blocks;  // the loop's blocks in list order, the header too
    std::vector<std::size_t> latches; // the blocks that jump back to the header
    std::vector<std::size_t> exits;   // the blocks outside that the loop goes on to
    // The one block outside that enters the header, where code put runs on that way only;
    // enter_at is the place of that code, an item of the preheader or the header's first.
    std::size_t preheader = FlowGraph::npos;
    std::size_t enter_at = FlowGraph::npos;
    std::size_t parent = FlowGraph::npos; // the innermost loop around this one
    int depth = 1;                        // 1 for a loop that no other holds
    bool opaque = false;                  // holds #asm or other opaque text

    bool contains(std::size_t block) const;
};

class LoopForest {
public:
    explicit LoopForest(const FlowGraph& graph);

    // Outer loops before the loops they hold.
    const std::vector<Loop>& loops() const { return loops_; }
    // The reached blocks that go on to block b.
    const std::vector<std::size_t>& predecessors(std::size_t b) const { return predecessors_[b]; }
    // Whether every way from an entry to block b passes through block a (a block dominates
    // itself); false for a block not reached.
    bool dominates(std::size_t a, std::size_t b) const;
    // The loop of the fewest blocks that holds the block, or npos.
    std::size_t innermost(std::size_t block) const { return innermost_[block]; }
    const FlowGraph& graph() const { return graph_; }

private:
    void find_dominators();
    void find_loops();

    const FlowGraph& graph_;
    std::vector<std::vector<std::size_t>> predecessors_;
    std::vector<std::size_t> idom_;  // the immediate dominator; npos for an entry
    std::vector<std::size_t> order_; // a block's place in reverse postorder
    std::vector<Loop> loops_;
    std::vector<std::size_t> innermost_;
};

// A register or pair that the loop changes by one INC or DEC and nothing else, at an item run
// once in every iteration that goes round: its block dominates every latch and lies in no
// loop inside this one.
struct Induction {
    Reg reg = Reg::none;
    int step = 0;         // +1 or -1
    std::size_t item = 0; // the INC or DEC
};

std::vector<Induction> inductions(const LoopForest& forest, std::size_t loop);

// The registers and flags that nothing in the loop writes, a call's clobbers counted; none
// for an opaque loop.
RegSet invariant_registers(const LoopForest& forest, std::size_t loop);

} // namespace molvex

namespace molvex {

// One change of a list: the items [first, last) replaced by code; with first == last, code put
// before item first.
struct ListEdit {
    std::size_t first = 0;
    std::size_t last = 0;
    std::vector<Instr> code;
};

// A word of the stack that a loop reads as a pointer and steps by one (a pointer walked
// through an array, `*to = v; to++`) kept in a pair, BC or DE, that the loop leaves free: the
// pair loaded from the slot before the loop, stepped with it, and read in place of the slot.
// The slot is still stepped, so it holds the pointer wherever the loop is left. Only for a
// loop that leaves SP alone and calls nothing, whose slot no other code of the loop writes,
// and, where the loop writes memory through a pointer not known, in a function that takes
// no stack object's address. The edits of every loop changed, in the list's order.
std::vector<ListEdit> pointer_in_pair(const InstrList& list, const ItemFacts& facts);

} // namespace molvex
