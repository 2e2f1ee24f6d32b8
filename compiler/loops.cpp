// Dominators, natural loops and the registers a loop steps or keeps.
#include "loops.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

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

bool is_skip(const Instr& instr) {
    return instr.op == Op::jr && instr.dst.base == Base::skip;
}

// Where code put into block from runs on the way to header and on no other: before its last
// instruction where that jumps to header and nowhere else, at its end where it falls through
// to header and jumps, if at all, elsewhere; npos for a block that goes both ways, or whose
// $+n skip counts over the place.
std::size_t entry_place(const FlowGraph& graph, std::size_t from, std::size_t header) {
    const Block& block = graph.blocks()[from];
    const std::vector<ListItem>& items = graph.list().items();
    std::size_t last = block.end;
    for (std::size_t i = block.end; i-- > block.begin;) {
        if (items[i].kind == ListItem::Kind::instr) {
            last = i;
            break;
        }
    }
    const bool jumps = last != block.end && !is_skip(items[last].instr) &&
                       (items[last].instr.op == Op::jp || items[last].instr.op == Op::jr);
    std::size_t place = npos;
    if (jumps && items[last].instr.cond == Cond::none) {
        if (block.successors.size() == 1) place = last;
    } else if (header == from + 1) {
        const std::size_t to = jumps ? graph.jump_target(last) : npos;
        if (!jumps || (to != npos && graph.block_of(to) != header)) place = block.end;
    }
    if (place == npos) return npos;
    for (std::size_t i = block.begin; i < place; ++i)
        if (items[i].kind == ListItem::Kind::instr && is_skip(items[i].instr) &&
            graph.jump_target(i) > place)
            return npos;
    return place;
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
        if (entering == 1 && !blocks[loop.header].entry) {
            loop.enter_at = entry_place(graph_, outside, loop.header);
            if (loop.enter_at != npos) loop.preheader = outside;
        }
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

// ---- a pointer kept in a pair through its loop

namespace molvex {

namespace {

using Kind = ListItem::Kind;

Reg high_of(Reg pair) {
    return pair == Reg::bc ? Reg::b : pair == Reg::de ? Reg::d : Reg::h;
}
Reg low_of(Reg pair) {
    return pair == Reg::bc ? Reg::c : pair == Reg::de ? Reg::e : Reg::l;
}

// The address register of a memory operand: HL for (HL), (HL+), (HL-).
Reg address_register(const Operand& o) {
    using OK = Operand::Kind;
    if (o.kind == OK::mem_reg) return o.reg;
    if (o.kind == OK::mem_inc || o.kind == OK::mem_dec) return Reg::hl;
    return Reg::none;
}

// Where the value of a register came from, as far as a block's code shows: a byte of SP +
// offset; a value of no stack address (a constant, a byte read from memory, what is made of
// those); or anything, a stack address too (at the block's start, or made of one).
struct Tag {
    enum class Origin : std::uint8_t { anything, not_stack, stack };
    Origin origin = Origin::anything;
    bool high = false;
    int offset = 0;
    bool operator==(const Tag&) const = default;
};

// The registers A to L as the code of one block leaves them.
class StackAddresses {
public:
    void forget() { tags_ = {}; }
    bool operator==(const StackAddresses&) const = default;
    // What either this or other may hold, where they differ anything.
    void merge(const StackAddresses& other) {
        for (std::size_t i = 0; i < tags_.size(); ++i)
            if (!(tags_[i] == other.tags_[i])) tags_[i] = {};
    }
    // SP + offset where the pair holds that.
    std::optional<int> stack_address(Reg r) const {
        const Tag& h = tags_[slot(high_of(r))];
        const Tag& l = tags_[slot(low_of(r))];
        if (h.origin != Tag::Origin::stack || l.origin != Tag::Origin::stack || !h.high || l.high ||
            h.offset != l.offset)
            return std::nullopt;
        return h.offset;
    }
    // Whether the pair holds no address of the stack.
    bool not_stack(Reg r) const {
        return tags_[slot(high_of(r))].origin == Tag::Origin::not_stack &&
               tags_[slot(low_of(r))].origin == Tag::Origin::not_stack;
    }
    // After the instruction.
    void step(const Instr& instr) {
        using OK = Operand::Kind;
        const bool to_reg = instr.dst.kind == OK::reg;
        if (instr.op == Op::lda && to_reg && instr.dst.reg == Reg::hl) {
            set_pair(Reg::hl, instr.src.value);
            return;
        }
        if ((instr.op == Op::inc || instr.op == Op::dec) && to_reg && is_pair(instr.dst.reg)) {
            if (const std::optional<int> at = stack_address(instr.dst.reg)) {
                set_pair(instr.dst.reg, *at + (instr.op == Op::inc ? 1 : -1));
                return;
            }
        }
        if (instr.op == Op::ld && to_reg && instr.src.kind == OK::reg && slot(instr.dst.reg) >= 0 &&
            slot(instr.src.reg) >= 0) {
            tags_[slot(instr.dst.reg)] = tags_[slot(instr.src.reg)];
            return;
        }
        const std::optional<int> hl = stack_address(Reg::hl);
        // What the instruction makes may be of the stack where what it reads may be; a
        // load's address is not what it makes.
        const bool load = instr.op == Op::ld && address_register(instr.src) != Reg::none;
        bool from_stack =
            instr.op == Op::lda || (instr.src.kind == OK::reg && instr.src.reg == Reg::sp);
        const RegSet read = load ? 0 : reads(instr);
        for (Reg r : kTracked)
            if ((read & regs_of(r)) && tags_[slot(r)].origin != Tag::Origin::not_stack)
                from_stack = true;
        const RegSet written = changed_by(instr);
        for (Reg r : kTracked)
            if (written & regs_of(r))
                tags_[slot(r)] = from_stack ? Tag{} : Tag{Tag::Origin::not_stack};
        // (HL+) and (HL-) move HL on.
        if (hl && (instr.dst.kind == OK::mem_inc || instr.src.kind == OK::mem_inc))
            set_pair(Reg::hl, *hl + 1);
        if (hl && (instr.dst.kind == OK::mem_dec || instr.src.kind == OK::mem_dec))
            set_pair(Reg::hl, *hl - 1);
    }

private:
    static constexpr Reg kTracked[] = {Reg::a, Reg::b, Reg::c, Reg::d, Reg::e, Reg::h, Reg::l};
    static bool is_pair(Reg r) { return r == Reg::bc || r == Reg::de || r == Reg::hl; }
    static int slot(Reg r) {
        for (int i = 0; i < 7; ++i)
            if (kTracked[i] == r) return i;
        return -1;
    }
    void set_pair(Reg r, int offset) {
        tags_[slot(high_of(r))] = {Tag::Origin::stack, true, offset};
        tags_[slot(low_of(r))] = {Tag::Origin::stack, false, offset};
    }
    std::array<Tag, 7> tags_{};
};

bool is_instr(const InstrList& list, std::size_t i, Op op, Operand::Kind dst, Reg dst_reg,
              Operand::Kind src, Reg src_reg) {
    const std::vector<ListItem>& items = list.items();
    if (i >= items.size() || items[i].kind != Kind::instr) return false;
    const Instr& in = items[i].instr;
    return in.op == op && in.cond == Cond::none && in.dst.kind == dst &&
           (dst_reg == Reg::none || in.dst.reg == dst_reg) && in.src.kind == src &&
           (src_reg == Reg::none || in.src.reg == src_reg);
}

// LDA HL,n(SP) at item i: n, or nothing.
std::optional<int> slot_address(const InstrList& list, std::size_t i) {
    using OK = Operand::Kind;
    if (!is_instr(list, i, Op::lda, OK::reg, Reg::hl, OK::sp_plus, Reg::none)) return std::nullopt;
    return list.items()[i].instr.src.value;
}

// LDA HL,n(SP) / LD A,(HL+) / LD r,(HL) / LD s,A at item i, the word at n loaded into the
// pair of r and s: the pair, or none.
Reg word_load(const InstrList& list, std::size_t i) {
    using OK = Operand::Kind;
    if (!slot_address(list, i) ||
        !is_instr(list, i + 1, Op::ld, OK::reg, Reg::a, OK::mem_inc, Reg::none))
        return Reg::none;
    for (Reg pair : {Reg::bc, Reg::de, Reg::hl})
        if (is_instr(list, i + 2, Op::ld, OK::reg, high_of(pair), OK::mem_reg, Reg::hl) &&
            is_instr(list, i + 3, Op::ld, OK::reg, low_of(pair), OK::reg, Reg::a))
            return pair;
    return Reg::none;
}

// The word at n stepped in place at item i: LDA HL,n(SP) / INC (HL) / JR NZ,$+4 / INC HL /
// INC (HL) is +1, LDA HL,n(SP) / LD A,(HL) / SUB #1 / LD (HL+),A / JR NC,$+3 / DEC (HL) is -1;
// 0 for any other code. count is its instructions.
int word_step(const InstrList& list, std::size_t i, std::size_t& count) {
    using OK = Operand::Kind;
    const std::vector<ListItem>& items = list.items();
    auto skip = [&](std::size_t k, Cond cond, int bytes) {
        if (k >= items.size() || items[k].kind != Kind::instr) return false;
        const Instr& in = items[k].instr;
        return in.op == Op::jr && in.cond == cond && in.dst.base == Base::skip &&
               in.dst.value == bytes;
    };
    if (!slot_address(list, i)) return 0;
    if (is_instr(list, i + 1, Op::inc, OK::mem_reg, Reg::hl, OK::none, Reg::none) &&
        skip(i + 2, Cond::nz, 4) &&
        is_instr(list, i + 3, Op::inc, OK::reg, Reg::hl, OK::none, Reg::none) &&
        is_instr(list, i + 4, Op::inc, OK::mem_reg, Reg::hl, OK::none, Reg::none)) {
        count = 5;
        return 1;
    }
    if (is_instr(list, i + 1, Op::ld, OK::reg, Reg::a, OK::mem_reg, Reg::hl) &&
        is_instr(list, i + 2, Op::sub, OK::imm, Reg::none, OK::none, Reg::none) &&
        items[i + 2].instr.dst.base == Base::number && items[i + 2].instr.dst.value == 1 &&
        is_instr(list, i + 3, Op::ld, OK::mem_inc, Reg::none, OK::reg, Reg::a) &&
        skip(i + 4, Cond::nc, 3) &&
        is_instr(list, i + 5, Op::dec, OK::mem_reg, Reg::hl, OK::none, Reg::none)) {
        count = 6;
        return -1;
    }
    return 0;
}

// What one loop's code does with the stack's bytes.
struct SlotUse {
    std::vector<std::pair<std::size_t, int>> writes; // item and byte offset
    bool through_pointer = false;                    // a write through an address of no stack slot
    bool maybe_stack = false;                       // a write through an address that may be a slot
    bool leaves = false;                            // moves SP or calls: not a loop for this
    std::vector<std::pair<std::size_t, int>> reads; // of bytes of the stack
    bool maybe_stack_read = false;                  // a read through an address that may be a slot
};

// What one instruction of the loop does with the stack, noted into use.
void note_use(const Instr& instr, std::size_t i, const StackAddresses& addresses, SlotUse& use) {
    const OpInfo& row = info(instr);
    if (instr.op == Op::call || instr.op == Op::rst || instr.op == Op::ret ||
        instr.op == Op::reti || (row.effects & (kMovesSp | kCallsRuntime)) != 0 ||
        (writes(instr) & regs::sp) != 0)
        use.leaves = true;
    if (row.effects & kReadsMemory) {
        const Reg at = address_register(instr.src) != Reg::none ? address_register(instr.src)
                                                                : address_register(instr.dst);
        const std::optional<int> offset =
            at == Reg::none ? std::nullopt : addresses.stack_address(at);
        if (offset)
            use.reads.push_back({i, *offset});
        else if (at != Reg::none && !addresses.not_stack(at))
            use.maybe_stack_read = true;
    }
    if (row.effects & kWritesMemory) {
        const Reg at = address_register(instr.dst);
        const std::optional<int> offset =
            at == Reg::none ? std::nullopt : addresses.stack_address(at);
        if (offset)
            use.writes.push_back({i, *offset});
        else if (at != Reg::none && addresses.not_stack(at))
            use.through_pointer = true;
        else if (at != Reg::none || (instr.dst.kind != Operand::Kind::mem_abs &&
                                     instr.dst.kind != Operand::Kind::high_c))
            use.maybe_stack = true;
    }
}

// What the loop does with the stack's bytes. What the registers hold is followed through the
// loop's blocks until it settles: at the header what the way in and every latch leave, at
// another block what its predecessors leave.
SlotUse stack_use(const LoopForest& forest, const Loop& loop) {
    const FlowGraph& graph = forest.graph();
    const std::vector<ListItem>& items = graph.list().items();
    SlotUse use;
    auto run = [&](std::size_t begin, std::size_t end, StackAddresses addresses, bool record) {
        for (std::size_t i = begin; i < end; ++i) {
            if (items[i].kind == Kind::text || items[i].kind == Kind::label) continue;
            if (items[i].kind != Kind::instr) {
                addresses.forget();
                continue;
            }
            const Instr& instr = items[i].instr;
            if (record) note_use(instr, i, addresses, use);
            addresses.step(instr);
        }
        return addresses;
    };
    const std::vector<Block>& blocks = graph.blocks();
    const StackAddresses way_in = run(blocks[loop.preheader].begin, loop.enter_at, {}, false);
    std::vector<std::optional<StackAddresses>> in(blocks.size()), out(blocks.size());
    for (int round = 0; round < 32; ++round) {
        bool changed = false;
        for (std::size_t b : loop.blocks) {
            std::optional<StackAddresses> entry;
            auto meet = [&](const StackAddresses& state) {
                if (entry)
                    entry->merge(state);
                else
                    entry = state;
            };
            if (b == loop.header) meet(way_in);
            for (std::size_t p : forest.predecessors(b))
                if (loop.contains(p) && out[p]) meet(*out[p]);
            if (!entry || (in[b] && *in[b] == *entry)) continue;
            in[b] = entry;
            out[b] = run(blocks[b].begin, blocks[b].end, *entry, false);
            changed = true;
        }
        if (!changed) break;
    }
    for (std::size_t b : loop.blocks)
        run(blocks[b].begin, blocks[b].end, in[b].value_or(StackAddresses{}), true);
    return use;
}

// The first instruction of the block.
std::size_t first_instruction(const FlowGraph& graph, std::size_t b) {
    const Block& block = graph.blocks()[b];
    for (std::size_t i = block.begin; i < block.end; ++i)
        if (graph.list().items()[i].kind == Kind::instr) return i;
    return block.end;
}

Instr copy_pair(Reg to, Reg from, bool high) {
    return instr(Op::ld, reg(high ? high_of(to) : low_of(to)),
                 reg(high ? high_of(from) : low_of(from)));
}

// Whether the pair holds the word at n(SP) at item end of the block: loaded from there by the
// block's code, and neither it nor the word changed after.
bool holds_word(const FlowGraph& graph, std::size_t b, std::size_t end, int n, Reg pair,
                bool stack_address_taken) {
    const InstrList& list = graph.list();
    const std::vector<ListItem>& items = list.items();
    const RegSet own = regs_of(pair);
    StackAddresses addresses;
    bool holds = false;
    for (std::size_t i = graph.blocks()[b].begin; i < end; ++i) {
        if (items[i].kind == Kind::text || items[i].kind == Kind::label) continue;
        if (items[i].kind != Kind::instr) return false;
        std::size_t count = 0;
        if (word_step(list, i, count) != 0) {
            if (*slot_address(list, i) >= n - 1 && *slot_address(list, i) <= n + 1) holds = false;
            addresses.forget();
            i += count - 1;
            continue;
        }
        if (word_load(list, i) == pair && *slot_address(list, i) == n && i + 4 <= end) {
            for (std::size_t k = i; k < i + 4; ++k) addresses.step(items[k].instr);
            holds = true;
            i += 3;
            continue;
        }
        const Instr& instr = items[i].instr;
        if (changed_by(instr) & own) holds = false;
        if (info(instr).effects & kWritesMemory) {
            const Reg at = address_register(instr.dst);
            const std::optional<int> offset =
                at == Reg::none ? std::nullopt : addresses.stack_address(at);
            const bool elsewhere = offset ? (*offset < n || *offset > n + 1)
                                   : at == Reg::none
                                       ? instr.dst.kind == Operand::Kind::mem_abs ||
                                             instr.dst.kind == Operand::Kind::high_c
                                       : addresses.not_stack(at) && !stack_address_taken;
            if (!elsewhere) holds = false;
        }
        addresses.step(instr);
    }
    return holds;
}

// Whether the word at n(SP) is read by no code after the loop: each exit goes on, without a
// branch, through code that reads no memory to where the slot is freed or the function
// returns.
bool slot_dead_after(const FlowGraph& graph, const Loop& loop, int n, bool stack_address_taken) {
    const std::vector<ListItem>& items = graph.list().items();
    for (std::size_t exit : loop.exits) {
        int freed = 0; // the bytes of the stack taken back since
        StackAddresses addresses;
        std::size_t i = graph.blocks()[exit].begin;
        for (int steps = 0;; ++steps) {
            if (i >= items.size() || steps > 64) return false;
            if (items[i].kind == Kind::text || items[i].kind == Kind::label) {
                ++i;
                continue;
            }
            if (items[i].kind != Kind::instr) return false;
            const Instr& in = items[i].instr;
            if (in.op == Op::ret || in.op == Op::reti) {
                if (in.cond != Cond::none) return false;
                break;
            }
            if (in.op == Op::lda && in.dst.kind == Operand::Kind::reg && in.dst.reg == Reg::sp &&
                in.src.kind == Operand::Kind::sp_plus) {
                freed += in.src.value;
                if (freed > n + 1) break;
                addresses.forget();
                ++i;
                continue;
            }
            if ((in.op == Op::jp || in.op == Op::jr) && in.cond == Cond::none && !is_skip(in)) {
                i = graph.jump_target(i);
                if (i == FlowGraph::npos) return false;
                addresses.forget();
                continue;
            }
            const OpInfo& row = info(in);
            const bool address_of_slot =
                in.op == Op::lda && in.dst.kind == Operand::Kind::reg && in.dst.reg == Reg::hl;
            if ((row.effects & (kMovesSp | kTransfers | kCallsRuntime)) != 0 ||
                (!address_of_slot && ((reads(in) | writes(in)) & regs::sp) != 0))
                return false;
            // A read of another slot, or through a pointer that reaches none.
            if (row.effects & kReadsMemory) {
                const Reg at = address_register(in.src) != Reg::none ? address_register(in.src)
                                                                     : address_register(in.dst);
                const std::optional<int> offset =
                    at == Reg::none ? std::nullopt : addresses.stack_address(at);
                const bool elsewhere = offset ? *offset < n - freed || *offset > n - freed + 1
                                       : at == Reg::none
                                           ? in.src.kind == Operand::Kind::mem_abs ||
                                                 in.dst.kind == Operand::Kind::mem_abs
                                           : addresses.not_stack(at) && !stack_address_taken;
                if (!elsewhere) return false;
            }
            addresses.step(in);
            ++i;
        }
    }
    return true;
}

// The edits that keep slot n in pair through the loop, or none where it does not pay.
std::vector<ListEdit> keep_slot(const FlowGraph& graph, const Liveness& live, const Loop& loop,
                                const SlotUse& use, int n, Reg pair, bool stack_address_taken) {
    using namespace regs;
    const InstrList& list = graph.list();
    const std::vector<ListItem>& items = list.items();
    const RegSet own = regs_of(pair);
    // Entering the loop, the pair, A, HL and the flags are free for the load.
    const std::size_t head = first_instruction(graph, loop.header);
    if (head >= items.size() || (live.live_in(head) & (own | a | hl | flags)) != 0) return {};
    std::vector<ListEdit> edits;
    int loads_dropped = 0, loads_kept = 0;
    std::vector<std::size_t> steps; // the edits of the steps
    RegSet after_steps = 0;         // what a step writes that is read after it
    std::vector<bool> covered(items.size(), false);
    for (std::size_t b : loop.blocks) {
        const Block& block = graph.blocks()[b];
        for (std::size_t i = block.begin; i < block.end; ++i) {
            if (items[i].kind != Kind::instr || covered[i]) continue;
            std::size_t count = 0;
            if (const int step = word_step(list, i, count);
                step != 0 && *slot_address(list, i) == n) {
                // The pair stepped with the slot (whose $+n skip may end a block); nothing
                // reads the pair's old value after.
                if ((live.live_out(i + count - 1) & own) != 0) return {};
                RegSet written = 0;
                for (std::size_t k = i; k < i + count; ++k) written |= changed_by(items[k].instr);
                after_steps |= live.live_out(i + count - 1) & written;
                steps.push_back(edits.size());
                edits.push_back({i, i + count, {instr(step > 0 ? Op::inc : Op::dec, reg(pair))}});
                for (std::size_t k = i; k < i + count; ++k) covered[k] = true;
                continue;
            }
            const Reg loaded = word_load(list, i);
            if (loaded != Reg::none && *slot_address(list, i) == n && i + 4 <= block.end) {
                for (std::size_t k = i; k < i + 4; ++k) covered[k] = true;
                const RegSet after = live.live_out(i + 3);
                // A, the flags and HL (of another pair's load) are left as the load left
                // them where they are read; else the load stays, and loads the same word.
                if ((after & (a | flags)) != 0 || (loaded != Reg::hl && (after & hl) != 0)) {
                    ++loads_kept;
                    continue;
                }
                ++loads_dropped;
                // A byte read through the address, and HL read no more: through the pair.
                if (loaded == Reg::hl && i + 5 <= block.end &&
                    is_instr(list, i + 4, Op::ld, Operand::Kind::reg, Reg::a,
                             Operand::Kind::mem_reg, Reg::hl) &&
                    (live.live_out(i + 4) & hl) == 0) {
                    covered[i + 4] = true;
                    edits.push_back({i, i + 5, {instr(Op::ld, reg(Reg::a), mem(pair))}});
                    continue;
                }
                std::vector<Instr> code;
                if (loaded != pair)
                    code = {copy_pair(loaded, pair, true), copy_pair(loaded, pair, false)};
                edits.push_back({i, i + 4, code});
                continue;
            }
            // Any other writer of the pair, or reader of it before the loop loads it.
            if (changed_by(items[i].instr) & own) return {};
        }
    }
    // Every write of the slot's bytes is a step of it.
    for (const auto& [item, offset] : use.writes)
        if ((offset == n || offset == n + 1) && !covered[item]) return {};
    if (loads_dropped == 0) return {};
    // Where the loop reads the slot only by the loads that the pair replaces, and nothing
    // reads it after the loop, the pair alone is stepped; else the slot is stepped too, and
    // holds the pointer wherever the loop is left.
    bool pair_alone = loads_kept == 0 && !use.maybe_stack_read && after_steps == 0 &&
                      slot_dead_after(graph, loop, n, stack_address_taken);
    for (const auto& [item, offset] : use.reads)
        if ((offset == n || offset == n + 1) && !covered[item]) pair_alone = false;
    for (std::size_t e : steps)
        if (!pair_alone) edits[e].last = edits[e].first;
    // The load before the loop, where the preheader goes on to the header, unless the pair
    // holds the word there already.
    const std::size_t at = loop.enter_at;
    if (holds_word(graph, loop.preheader, at, n, pair, stack_address_taken)) return edits;
    edits.push_back(
        {at,
         at,
         {instr(Op::lda, reg(Reg::hl), sp_plus(n)), instr(Op::ld, reg(Reg::a), mem_inc()),
          instr(Op::ld, reg(high_of(pair)), mem(Reg::hl)),
          instr(Op::ld, reg(low_of(pair)), reg(Reg::a))}});
    return edits;
}

// Whether an edit changes the bytes that a $+n skip counts over: code put after the skip and
// before where it lands, or an instruction between replaced.
bool counted_over(const FlowGraph& graph, const std::vector<ListEdit>& edits) {
    const std::vector<ListItem>& items = graph.list().items();
    for (std::size_t s = 0; s < items.size(); ++s) {
        if (items[s].kind != Kind::instr || !is_skip(items[s].instr)) continue;
        const std::size_t lands = graph.jump_target(s);
        for (const ListEdit& edit : edits) {
            if (edit.first <= s && s < edit.last) continue; // the skip is replaced too
            const std::size_t last = edit.first == edit.last ? edit.first : edit.last - 1;
            if (lands == FlowGraph::npos ? edit.first > s : edit.first > s && edit.first < lands)
                return true;
            if (lands != FlowGraph::npos && last > s && last < lands) return true;
        }
    }
    return false;
}

} // namespace

std::vector<ListEdit> pointer_in_pair(const InstrList& list, const ItemFacts& facts) {
    const FlowGraph graph(list, facts);
    if (graph.has_opaque()) return {};
    const Liveness live(graph);
    const LoopForest forest(graph);
    const std::vector<ListItem>& items = list.items();
    std::vector<ListEdit> edits;
    std::vector<bool> changed(graph.blocks().size(), false);
    // Inner loops first: the later loops of the forest are the smaller.
    for (std::size_t l = forest.loops().size(); l-- > 0;) {
        const Loop& loop = forest.loops()[l];
        if (loop.opaque || loop.preheader == FlowGraph::npos) continue;
        if (changed[loop.preheader] || std::any_of(loop.blocks.begin(), loop.blocks.end(),
                                                   [&](std::size_t b) { return changed[b]; }))
            continue;
        const SlotUse use = stack_use(forest, loop);
        if (use.leaves || use.maybe_stack || (use.through_pointer && facts.stack_address_taken))
            continue;
        // The slots the loop loads as words, each tried with each free pair.
        std::vector<int> slots;
        for (std::size_t b : loop.blocks)
            for (std::size_t i = graph.blocks()[b].begin; i < graph.blocks()[b].end; ++i)
                if (items[i].kind == Kind::instr && word_load(list, i) != Reg::none &&
                    std::find(slots.begin(), slots.end(), *slot_address(list, i)) == slots.end())
                    slots.push_back(*slot_address(list, i));
        std::vector<ListEdit> found;
        for (int n : slots) {
            for (Reg pair : {Reg::de, Reg::bc}) {
                found = keep_slot(graph, live, loop, use, n, pair, facts.stack_address_taken);
                if (!found.empty()) break;
            }
            if (!found.empty()) break;
        }
        if (found.empty() || counted_over(graph, found)) continue;
        for (std::size_t b : loop.blocks) changed[b] = true;
        changed[loop.preheader] = true;
        edits.insert(edits.end(), found.begin(), found.end());
    }
    std::sort(edits.begin(), edits.end(), [](const ListEdit& x, const ListEdit& y) {
        return x.first != y.first ? x.first < y.first : x.last < y.last;
    });
    return edits;
}

} // namespace molvex
