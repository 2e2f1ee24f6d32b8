// The flow of one item's instruction list: its basic blocks, where each goes next, which are
// reached at all, and the registers and flags live before and after every item, found by one
// backward pass that asks only the table of instruction forms and the table of calls below.
//
// Text that holds no code (comments, .line marks, directives and data) stands between
// instructions without effect; #asm text, or any text that is not plainly free of code, is
// opaque: everything is live around it, and when a list holds any, every label counts as
// reached from outside.
#pragma once

#include "instructions.h"
#include "optimiser.h"

#include <cstddef>
#include <vector>

namespace molvex {

// What a call reads, and what it may leave changed. killed is what no code may expect to
// survive it: a routine of unknown contract kills nothing, but may clobber everything.
struct CallContract {
    RegSet reads = 0;
    RegSet killed = 0;
    RegSet clobbers = 0;
    int removes = 0; // bytes of stack operands the routine takes off the stack
};

// The contract of a CALL (or a JP that leaves the item) to target: a C function takes its
// arguments on the stack and A as their count and keeps no register; the run-time's routines
// follow runtime/README.md.
CallContract call_contract(const Operand& target);

// Whether the text holds no code: blank lines, comments, .line marks and other directives.
bool text_without_code(std::string_view text);

// Whether fits holds for every line of the text, given the line and the place of its first
// character that is no blank or tab (npos for a blank line).
bool every_line(std::string_view text, bool (*fits)(std::string_view line, std::size_t first));

struct Block {
    std::size_t begin = 0; // the items [begin, end) of the list
    std::size_t end = 0;
    std::vector<std::size_t> successors;
    // What is live where the block leaves the item: at a RET, what the caller is handed; at a
    // jump out of the item or one whose destination is unknown, everything.
    RegSet live_on_exit = 0;
    bool opaque = false; // holds #asm or other opaque text
    bool entry = false;  // may be entered from outside: the first, a function, an address taken
    bool reached = false;
};

class FlowGraph {
public:
    FlowGraph(const InstrList& list, const ItemFacts& facts);

    const std::vector<Block>& blocks() const { return blocks_; }
    // The block holding the item.
    std::size_t block_of(std::size_t item) const { return block_of_[item]; }
    // The item a jump at item jumps to (a label's definition, or the instruction a $+n skip
    // lands on); npos when it is not in the list.
    std::size_t jump_target(std::size_t item) const;
    bool has_opaque() const { return has_opaque_; }
    const InstrList& list() const { return list_; }
    const ItemFacts& facts() const { return facts_; }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    void find_targets();
    void split_blocks();
    void link_blocks();
    void mark_reached();

    const InstrList& list_;
    const ItemFacts& facts_;
    std::vector<Block> blocks_;
    std::vector<std::size_t> block_of_;
    std::vector<std::size_t> target_; // per item: the jump's destination item, or npos
    std::vector<bool> address_taken_; // per item: a label or place whose address is used
    bool has_opaque_ = false;
};

// The registers and flags live before and after each item of the graph's list.
class Liveness {
public:
    // kept_across_calls: what every call is taken to keep (a pass that saves it around them).
    explicit Liveness(const FlowGraph& graph, RegSet kept_across_calls = 0);

    RegSet live_in(std::size_t item) const { return in_[item]; }
    RegSet live_out(std::size_t item) const { return out_[item]; }

private:
    // What is live before an item or a run of them: what is live after it, but what it
    // writes, and what it reads.
    struct Transfer {
        RegSet gen = 0;
        RegSet kill = 0;
        RegSet apply(RegSet after) const { return static_cast<RegSet>((after & ~kill) | gen); }
    };
    Transfer transfer(std::size_t item) const;

    const FlowGraph& graph_;
    RegSet kept_across_calls_;
    std::vector<RegSet> in_;
    std::vector<RegSet> out_;
};

// What a RET hands back to the caller.
RegSet returned_registers(const ItemFacts& facts);

} // namespace molvex
