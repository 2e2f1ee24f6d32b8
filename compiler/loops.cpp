// Dominators, natural loops and the registers a loop steps or keeps.
#include "loops.h"

#include <algorithm>

namespace molvex {

namespace {

constexpr std::size_t npos = FlowGraph::npos;

// What the instruction may leave changed: its own writes, or a call's clobbers.
RegSet changed_by(const Instr& instr) {
    if (instr.op == Op::call) return call_contract(instr.dst).clobbers;
    if (instr.op == Op::rst) return regs::all;
    return writes(instr);
}

// The register an INC or DEC of one register operand steps; none for any other instruction.
Reg stepped(const Instr& instr) {
    if (instr.op != Op::inc && instr.op != Op::dec) return Reg::none;
    if (instr.dst.kind != Operand::Kind::reg || instr.dst.reg == Reg::sp) return Reg::none;
    return instr.dst.reg;
}

} // namespace

bool Loop::contains(std::size_t block) const {
    return std::binary_search(blocks.begin(), blocks.end(), block);
}

LoopForest::LoopForest(const FlowGraph& graph) : graph_(graph) {
    const std::vector<Block>& blocks = graph.blocks();
    predecessors_.assign(blocks.size(), {});
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (!blocks[b].reached) continue;
        for (std::size_t next : blocks[b].successors) predecessors_[next].push_back(b);
    }
    find_dominators();
    find_loops();
}

// The immediate dominators by the iteration over reverse postorder (each block's dominator
// the nearest common one of its processed predecessors), the entries under one root above
// them all.
void LoopForest::find_dominators() {
    const std::vector<Block>& blocks = graph_.blocks();
    const std::size_t count = blocks.size();
    const std::size_t root = count;
    // A postorder from every entry, without recursion.
    std::vector<std::size_t> postorder;
    std::vector<bool> seen(count, false);
    for (std::size_t start = 0; start < count; ++start) {
        if (!blocks[start].entry || seen[start]) continue;
        std::vector<std::pair<std::size_t, std::size_t>> stack{{start, 0}};
        seen[start] = true;
        while (!stack.empty()) {
            auto& [b, next] = stack.back();
            if (next < blocks[b].successors.size()) {
                const std::size_t s = blocks[b].successors[next++];
                if (!seen[s]) {
                    seen[s] = true;
                    stack.push_back({s, 0});
                }
                continue;
            }
            postorder.push_back(b);
            stack.pop_back();
        }
    }
    // Places in reverse postorder from 1; the root's is 0, before every block.
    order_.assign(count + 1, 0);
    for (std::size_t i = 0; i < postorder.size(); ++i) order_[postorder[i]] = postorder.size() - i;
    std::vector<std::size_t> idom(count + 1, npos);
    idom[root] = root;
    auto common = [&](std::size_t a, std::size_t b) {
        while (a != b) {
            while (order_[a] > order_[b]) a = idom[a];
            while (order_[b] > order_[a]) b = idom[b];
        }
        return a;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = postorder.rbegin(); it != postorder.rend(); ++it) {
            const std::size_t b = *it;
            std::size_t found = blocks[b].entry ? root : npos;
            for (std::size_t p : predecessors_[b]) {
                if (idom[p] == npos) continue;
                found = found == npos ? p : common(found, p);
            }
            if (found != npos && idom[b] != found) {
                idom[b] = found;
                changed = true;
            }
        }
    }
    idom_.assign(count, npos);
    for (std::size_t b = 0; b < count; ++b)
        if (idom[b] != root) idom_[b] = idom[b];
}

bool LoopForest::dominates(std::size_t a, std::size_t b) const {
    const std::vector<Block>& blocks = graph_.blocks();
    if (!blocks[a].reached || !blocks[b].reached) return false;
    for (std::size_t at = b; at != npos; at = idom_[at])
        if (at == a) return true;
    return false;
}

void LoopForest::find_loops() {
    const std::vector<Block>& blocks = graph_.blocks();
    // Every back edge's loop, one loop for each header.
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (!blocks[b].reached) continue;
        for (std::size_t header : blocks[b].successors) {
            if (!dominates(header, b)) continue;
            auto same = std::find_if(loops_.begin(), loops_.end(),
                                     [&](const Loop& l) { return l.header == header; });
            if (same == loops_.end()) {
                loops_.push_back(Loop{});
                same = loops_.end() - 1;
                same->header = header;
                same->blocks = {header};
            }
            same->latches.push_back(b);
            // The blocks that reach the latch without passing the header.
            std::vector<std::size_t> work{b};
            while (!work.empty()) {
                const std::size_t at = work.back();
                work.pop_back();
                if (std::find(same->blocks.begin(), same->blocks.end(), at) != same->blocks.end())
                    continue;
                same->blocks.push_back(at);
                for (std::size_t p : predecessors_[at]) work.push_back(p);
            }
        }
    }
    for (Loop& loop : loops_) std::sort(loop.blocks.begin(), loop.blocks.end());
    // Outer loops first: a loop holds every loop of fewer blocks whose header it holds.
    std::stable_sort(loops_.begin(), loops_.end(), [](const Loop& x, const Loop& y) {
        return x.blocks.size() > y.blocks.size();
    });
    innermost_.assign(blocks.size(), npos);
    for (std::size_t l = 0; l < loops_.size(); ++l) {
        Loop& loop = loops_[l];
        for (std::size_t outer = l; outer-- > 0;) {
            if (loops_[outer].contains(loop.header)) {
                loop.parent = outer;
                loop.depth = loops_[outer].depth + 1;
                break;
            }
        }
        for (std::size_t b : loop.blocks) {
            innermost_[b] = l;
            if (blocks[b].opaque) loop.opaque = true;
            for (std::size_t next : blocks[b].successors)
                if (!loop.contains(next) &&
                    std::find(loop.exits.begin(), loop.exits.end(), next) == loop.exits.end())
                    loop.exits.push_back(next);
        }
        std::sort(loop.exits.begin(), loop.exits.end());
        std::size_t outside = npos;
        int entering = 0;
        for (std::size_t p : predecessors_[loop.header]) {
            if (loop.contains(p)) continue;
            outside = p;
            ++entering;
        }
        if (entering == 1 && !blocks[loop.header].entry && blocks[outside].successors.size() == 1)
            loop.preheader = outside;
    }
}

std::vector<Induction> inductions(const LoopForest& forest, std::size_t index) {
    const Loop& loop = forest.loops()[index];
    std::vector<Induction> found;
    if (loop.opaque) return found;
    const FlowGraph& graph = forest.graph();
    const std::vector<ListItem>& items = graph.list().items();
    struct Seen {
        Reg reg;
        std::size_t item;
        int writes;
    };
    std::vector<Seen> candidates;
    for (std::size_t b : loop.blocks) {
        const Block& block = graph.blocks()[b];
        for (std::size_t i = block.begin; i < block.end; ++i) {
            if (items[i].kind != ListItem::Kind::instr) continue;
            const Reg r = stepped(items[i].instr);
            if (r == Reg::none) continue;
            auto same = std::find_if(candidates.begin(), candidates.end(),
                                     [&](const Seen& s) { return s.reg == r; });
            if (same == candidates.end())
                candidates.push_back({r, i, 1});
            else
                ++same->writes;
        }
    }
    for (const Seen& candidate : candidates) {
        if (candidate.writes != 1) continue;
        // Nothing else in the loop writes the register or either half of the pair.
        const RegSet own = regs_of(candidate.reg);
        bool alone = true;
        for (std::size_t b : loop.blocks) {
            const Block& block = graph.blocks()[b];
            for (std::size_t i = block.begin; i < block.end && alone; ++i) {
                if (i == candidate.item || items[i].kind != ListItem::Kind::instr) continue;
                if (changed_by(items[i].instr) & own) alone = false;
            }
        }
        if (!alone) continue;
        const std::size_t home = graph.block_of(candidate.item);
        if (forest.innermost(home) != index) continue;
        const bool every_round =
            std::all_of(loop.latches.begin(), loop.latches.end(),
                        [&](std::size_t l) { return forest.dominates(home, l); });
        if (!every_round) continue;
        const int step = items[candidate.item].instr.op == Op::inc ? 1 : -1;
        found.push_back(Induction{candidate.reg, step, candidate.item});
    }
    return found;
}

RegSet invariant_registers(const LoopForest& forest, std::size_t index) {
    const Loop& loop = forest.loops()[index];
    if (loop.opaque) return 0;
    const FlowGraph& graph = forest.graph();
    const std::vector<ListItem>& items = graph.list().items();
    RegSet written = 0;
    for (std::size_t b : loop.blocks) {
        const Block& block = graph.blocks()[b];
        for (std::size_t i = block.begin; i < block.end; ++i)
            if (items[i].kind == ListItem::Kind::instr) written |= changed_by(items[i].instr);
    }
    return regs::all & ~written;
}

} // namespace molvex
