// Basic blocks, reachability and liveness of an instruction list.
#include "flow.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace molvex {

namespace {

using namespace regs;

// What any code may use but SP's value: the registers and flags.
constexpr RegSet kScratch = a | bc | de | hl | flags;
// BC is taken out for routines that leave it alone, so a value held there stays live across a call
// to them.
constexpr RegSet kKeepsBc = kScratch & ~bc;

// One table row; the name must match the call's operand exactly, leading dot included.
struct RoutineContract {
    std::string_view name;
    CallContract contract;
};

// The run-time's routines whose contract is narrower than the rule of their kind: the fetches
// and stores keep BC (and the fetches DE), and a few take one operand only and keep BC.
constexpr RoutineContract kRoutines[] = {
    {".gint", {hl, a | hl, a | hl | flags}},
    {".gchar", {hl, a | hl | flags, a | hl | flags}},
    {".sxt", {a, a | hl | flags, a | hl | flags}},
    {".pchar", {de | hl, a | de | flags, a | de | flags}},
    {".pint", {de | hl, a | de | flags, a | de | flags}},
    {".neg", {hl, kKeepsBc, kKeepsBc}},
    {".com", {hl, kKeepsBc, kKeepsBc}},
    {".bool", {hl, kKeepsBc, kKeepsBc}},
    {".lneg", {hl, kKeepsBc, kKeepsBc}},
    // The long routines of one operand that change less than the others.
    {".lminus", {de | hl, a | de | hl | flags, a | de | hl | flags}},
    {".lput", {de | hl | sp, a | bc | flags, a | bc | flags, 2}},
    {".lsxt", {hl, kScratch, kScratch}},
    {".lzxt", {hl, kScratch, kScratch}},
    {".lget", {hl, kScratch, kScratch}},
};

// The run-time's routines of the two contracts in runtime/README.md: of 16 bits (DE and HL in,
// HL out) and of 32 bits (DE:HL in, the left long on the stack for the routines of two). Of
// the 16-bit ones, those that need no more registers keep BC.
constexpr std::string_view kWordRoutines[] = {".mul", ".div", ".udiv", ".asr", ".lsr"};
constexpr std::string_view kWordRoutinesKeepingBc[] = {
    ".sub", ".or", ".and", ".xor", ".asl", ".eq",  ".ne",  ".lt",
    ".le",  ".gt", ".ge",  ".ult", ".ule", ".ugt", ".uge",
};
// The long routines of two operands, whose left one they take off the stack, and of one.
constexpr std::string_view kLongPairRoutines[] = {
    ".ladd", ".lsub", ".lmul", ".ldiv", ".lmod", ".ludiv", ".lumod", ".land",
    ".lor",  ".lxor", ".lasl", ".lasr", ".llsr", ".leq",   ".lne",   ".llt",
    ".lle",  ".lgt",  ".lge",  ".lult", ".lule", ".lugt",  ".luge",
};
constexpr std::string_view kLongRoutines[] = {".lcom", ".linc", ".ldec", ".llneg", ".lbool"};

bool listed(std::string_view name, const auto& names) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Conditional forms count too, since control may part there. A call does not, because control
// comes back to the next instruction.
bool ends_block(const Instr& instr) {
    switch (instr.op) {
    case Op::jp:
    case Op::jr:
    case Op::ret:
    case Op::reti: return true;
    default: return false;
    }
}

// Lets labels_named tell a label reference from a dot and digits inside a longer name.
bool is_identifier_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '$';
}

// The compiler labels (".12") that text names, as in a switch's table of cases.
template <typename Found> void labels_named(std::string_view text, Found found) {
    // The bound i + 1 < size lets the body look one character ahead, and skips empty text, where
    // size() - 1 would wrap.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '.' || text[i + 1] < '0' || text[i + 1] > '9') continue;
        // In "x.12" the dot belongs to a longer name, so it names no label.
        if (i > 0 && is_identifier_char(text[i - 1])) continue;
        int id = 0;
        std::size_t k = i + 1;
        // The cap on id keeps the sum within a 32-bit int: the last step allowed takes at most
        // 99999999 to 999999999.
        while (k < text.size() && text[k] >= '0' && text[k] <= '9' && id < 100000000)
            id = id * 10 + (text[k++] - '0');
        found(id);
        // The loop's own ++i then lands on the first character after the number. For ".12,.13" k
        // stops at 3, i becomes 2, and the scan resumes at the comma.
        i = k - 1;
    }
}

} // namespace

// Looks the callee up by kind, then by name. Whatever is not recognised gets the unknown contract,
// which reads everything, so no register counts as dead before such a call.
CallContract call_contract(const Operand& target) {
    constexpr CallContract unknown{all, 0, kScratch};
    // An operand with an offset does not enter the routine at its start, so the contract of the
    // name cannot be relied on.
    if (target.kind != Operand::Kind::target || target.name == nullptr || target.value != 0)
        return unknown;
    if (target.base == Base::global) return {a | sp, kScratch, kScratch};
    if (target.base != Base::routine) return unknown;
    const std::string_view name = target.name;
    // The table goes first, so that a routine's own narrower contract wins over that of its kind.
    for (const RoutineContract& routine : kRoutines)
        if (routine.name == name) return routine.contract;
    if (listed(name, kWordRoutinesKeepingBc)) return {de | hl, kKeepsBc, kKeepsBc};
    if (listed(name, kWordRoutines) || listed(name, kLongRoutines))
        return {de | hl, kScratch, kScratch};
    // The 4 is the size in bytes of the left long taken off the stack; SP is read for the same
    // reason.
    if (listed(name, kLongPairRoutines)) return {de | hl | sp, kScratch, kScratch, 4};
    return unknown;
}

// Calls fits on each line without its newline, along with the index of the first character that is
// no blank or tab, or npos for a blank line. Stops at the first line refused; empty text passes.
bool every_line(std::string_view text, bool (*fits)(std::string_view line, std::size_t first)) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        if (!fits(line, line.find_first_not_of(" \t"))) return false;
        // A last line without a newline has end == size, and remove_prefix must not go past the
        // end: for "ab" end + 1 is 3 and is cut to 2.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return true;
}

// Accepts blank lines, comments and indented directives. A dot in the first column is refused,
// since a label such as ".12:" may stand there. The npos test has to come first, as it guards the
// indexing of line.
bool text_without_code(std::string_view text) {
    return every_line(text, [](std::string_view line, std::size_t first) {
        return first == std::string_view::npos || line[first] == ';' ||
               (first > 0 && line[first] == '.');
    });
}

// SP is live at every return. A wide value lies in DE:HL, so it adds both pairs, while a plain one
// adds HL alone.
RegSet returned_registers(const ItemFacts& facts) {
    RegSet live = sp;
    if (facts.value_returned || facts.wide_value_returned) live |= hl;
    if (facts.wide_value_returned) live |= de;
    return live;
}

// ---- the graph

FlowGraph::FlowGraph(const InstrList& list, const ItemFacts& facts) : list_(list), facts_(facts) {
    // The order is fixed: splitting needs the jump targets and taken addresses, linking needs the
    // block of each item, and marking follows the successors that linking made.
    find_targets();
    split_blocks();
    link_blocks();
    mark_reached();
}

// Gives npos for an item that is no jump, or whose destination was not found in the list. The
// index is not checked.
std::size_t FlowGraph::jump_target(std::size_t item) const {
    return target_[item];
}

void FlowGraph::find_targets() {
    const std::vector<ListItem>& items = list_.items();
    target_.assign(items.size(), npos);
    address_taken_.assign(items.size(), false);
    // Labels are gathered in a pass of their own, so that forward jumps resolve in the later one.
    // If an id occurs twice, emplace keeps the first place.
    std::unordered_map<int, std::size_t> label_at;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ListItem& item = items[i];
        if (item.kind == ListItem::Kind::label && item.instr.dst.base == Base::label)
            label_at.emplace(item.instr.dst.id, i);
        if (item.kind == ListItem::Kind::asm_text ||
            (item.kind == ListItem::Kind::text && !text_without_code(list_.text_of(item))))
            has_opaque_ = true;
    }
    // The place n bytes on from the start of the instruction at i, when an instruction starts
    // there and only labels and text without code lie between.
    auto skip_target = [&](std::size_t i, int n) -> std::size_t {
        // With a two-byte jump at i, a one-byte instruction after it and n = 3, bytes goes 2, 3
        // and the result is i + 2. If n falls inside an instruction, bytes overshoots and the
        // result is npos, as it is for a negative n.
        int bytes = 0;
        std::size_t k = i;
        for (; k < items.size() && bytes < n; ++k) {
            const ListItem& item = items[k];
            if (item.kind == ListItem::Kind::instr) {
                bytes += byte_count(item.instr);
            } else if (item.kind != ListItem::Kind::label &&
                       !(item.kind == ListItem::Kind::text &&
                         text_without_code(list_.text_of(item)))) {
                // The length of opaque text is not known, so no distance can be counted across it.
                return npos;
            }
        }
        return bytes == n && k < items.size() ? k : npos;
    };
    auto place_of = [&](std::size_t i, const Operand& o) -> std::size_t {
        if (o.base == Base::skip) return skip_target(i, o.value);
        if (o.base != Base::label) return npos;
        auto found = label_at.find(o.id);
        return found == label_at.end() ? npos : found->second;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ListItem& item = items[i];
        if (item.kind == ListItem::Kind::text || item.kind == ListItem::Kind::asm_text) {
            // A mention in a comment counts as well. That errs on the careful side: the label's
            // block is merely kept as an entry.
            labels_named(list_.text_of(item), [&](int id) {
                auto found = label_at.find(id);
                if (found != label_at.end()) address_taken_[found->second] = true;
            });
            continue;
        }
        if (item.kind != ListItem::Kind::instr) continue;
        const Instr& instr = item.instr;
        // JP (HL) has an operand of another kind and keeps npos.
        if ((instr.op == Op::jp || instr.op == Op::jr) && instr.dst.kind == Operand::Kind::target)
            target_[i] = place_of(i, instr.dst);
        // An instruction that holds a label's address as an immediate or absolute operand may lead
        // to an indirect jump there, so the place must count as reachable from anywhere.
        for (const Operand* o : {&instr.dst, &instr.src}) {
            if (o->kind != Operand::Kind::imm && o->kind != Operand::Kind::mem_abs) continue;
            const std::size_t at = place_of(i, *o);
            if (at != npos) address_taken_[at] = true;
        }
    }
}

void FlowGraph::split_blocks() {
    const std::vector<ListItem>& items = list_.items();
    // One slot more than there are items, so that leader[i + 1] is valid for the last item and
    // leader[0] for an empty list.
    std::vector<bool> leader(items.size() + 1, false);
    // The first item must lead a block, or blocks_.back() below would be called on an empty
    // vector.
    leader[0] = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ListItem& item = items[i];
        if (item.kind == ListItem::Kind::label || address_taken_[i]) leader[i] = true;
        if (target_[i] != npos) leader[target_[i]] = true;
        const bool opaque =
            item.kind == ListItem::Kind::asm_text ||
            (item.kind == ListItem::Kind::text && !text_without_code(list_.text_of(item)));
        // What follows a jump, return or opaque text starts a block even without a label.
        if (opaque || (item.kind == ListItem::Kind::instr && ends_block(item.instr)))
            leader[i + 1] = true;
    }
    block_of_.assign(items.size(), 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The blocks cover the list in order without gaps; end is one past the last item.
        if (leader[i]) {
            Block block;
            block.begin = i;
            blocks_.push_back(block);
        }
        Block& block = blocks_.back();
        block.end = i + 1;
        block_of_[i] = blocks_.size() - 1;
        const ListItem& item = items[i];
        // Opaque text ends a block but does not start one, so instructions ahead of it can share
        // its block and are then treated as opaque with it.
        if (item.kind == ListItem::Kind::asm_text ||
            (item.kind == ListItem::Kind::text && !text_without_code(list_.text_of(item))))
            block.opaque = true;
    }
}

// Gives each block its successors, plus the registers live where control leaves the list. Wherever
// the destination is unknown, all registers count as live.
void FlowGraph::link_blocks() {
    const std::vector<ListItem>& items = list_.items();
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        Block& block = blocks_[b];
        bool falls_through = true;
        auto jump_to = [&](std::size_t item) {
            const std::size_t to = target_[item];
            if (to == npos) {
                block.live_on_exit = all;
            } else {
                block.successors.push_back(block_of_[to]);
            }
        };
        // Labels and text may trail the last instruction. A block with no instruction leaves last
        // == begin and simply falls through.
        std::size_t last = block.end;
        while (last > block.begin && items[last - 1].kind != ListItem::Kind::instr) --last;
        if (!block.opaque && last > block.begin) {
            const Instr& instr = items[last - 1].instr;
            const bool conditional = instr.cond != Cond::none;
            switch (instr.op) {
            case Op::jp:
            case Op::jr:
                if (instr.dst.kind == Operand::Kind::target) {
                    jump_to(last - 1);
                } else {
                    block.live_on_exit = all; // JP (HL)
                }
                // A conditional jump thus gets two ways out, its target and the next block; an
                // unconditional one only its target.
                falls_through = conditional;
                break;
            case Op::ret:
                block.live_on_exit |= returned_registers(facts_);
                falls_through = conditional;
                break;
            case Op::reti:
                // The code resumed after an interrupt may be using any register.
                block.live_on_exit = all;
                falls_through = false;
                break;
            default: break;
            }
        }
        if (falls_through) {
            if (b + 1 < blocks_.size()) {
                block.successors.push_back(b + 1);
            } else {
                // Control runs off the end of the list into code that is not known here.
                block.live_on_exit = all;
            }
        }
        // Opaque text may jump anywhere, so this overrides whatever was found above, though the
        // next block remains a successor.
        if (block.opaque) block.live_on_exit = all;
    }
}

// Starts from the blocks that can be entered from outside the graph and follows successors from
// there; a block never marked is unreachable code.
void FlowGraph::mark_reached() {
    const std::vector<ListItem>& items = list_.items();
    std::vector<std::size_t> work;
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        Block& block = blocks_[b];
        const ListItem& first = items[block.begin];
        const bool function =
            first.kind == ListItem::Kind::label && first.instr.dst.base != Base::label;
        // Opaque text anywhere in the list may jump to any label, so then every block that starts
        // with one is an entry.
        const bool named_label = first.kind == ListItem::Kind::label && has_opaque_;
        // Opaque text may define labels of its own that code elsewhere jumps to.
        block.entry =
            b == 0 || function || named_label || block.opaque || address_taken_[block.begin];
        if (block.entry) {
            block.reached = true;
            work.push_back(b);
        }
    }
    while (!work.empty()) {
        const std::size_t b = work.back();
        work.pop_back();
        for (std::size_t next : blocks_[b].successors) {
            // A block is marked when it is pushed, so it enters the work list only once and loops
            // in the graph end.
            if (blocks_[next].reached) continue;
            blocks_[next].reached = true;
            work.push_back(next);
        }
    }
}

// ---- liveness

Liveness::Liveness(const FlowGraph& graph, RegSet kept_across_calls)
    : graph_(graph), kept_across_calls_(kept_across_calls) {
    // Solves liveness over whole blocks first, then spreads the result to single items. Unreached
    // blocks are computed too, so in_ and out_ hold a set for every item.
    const std::size_t count = graph.list().items().size();
    in_.assign(count, 0);
    out_.assign(count, 0);
    std::vector<Transfer> of_item(count);
    for (std::size_t i = 0; i < count; ++i) of_item[i] = transfer(i);
    const std::vector<Block>& blocks = graph.blocks();
    // A block's items as one transfer, composed from its last item back.
    std::vector<Transfer> of_block(blocks.size());
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        Transfer& whole = of_block[b];
        for (std::size_t i = blocks[b].end; i-- > blocks[b].begin;) {
            // What the item writes no longer has to come from before it. If the later part needs
            // A, and this item loads A from L, then A drops out of gen and L enters it.
            whole.gen = of_item[i].gen | (whole.gen & ~of_item[i].kill);
            whole.kill |= of_item[i].kill;
        }
    }
    std::vector<RegSet> block_in(blocks.size(), 0);
    // A register is live at the end of a block if any way out needs it.
    auto block_out = [&](const Block& block) {
        RegSet live = block.live_on_exit;
        for (std::size_t next : block.successors) live |= block_in[next];
        return live;
    };
    // Backward over the blocks until nothing changes: a loop needs a pass per block it spans
    // at most, and the sets only grow.
    for (bool changed = true; changed;) {
        changed = false;
        // Going from the last block back, forward successors are already up to date, so code
        // without backward jumps settles in one pass and a second confirms it.
        for (std::size_t b = blocks.size(); b-- > 0;) {
            const Block& block = blocks[b];
            const RegSet live = block.opaque ? all : of_block[b].apply(block_out(block));
            if (live != block_in[b]) {
                block_in[b] = live;
                changed = true;
            }
        }
    }
    // Walks each block back from its settled exit set; within a block, what is live before an item
    // is what is live after the one ahead of it.
    for (const Block& block : blocks) {
        RegSet live = block.opaque ? all : block_out(block);
        for (std::size_t i = block.end; i-- > block.begin;) {
            out_[i] = live;
            live = block.opaque ? all : of_item[i].apply(live);
            in_[i] = live;
        }
    }
}

Liveness::Transfer Liveness::transfer(std::size_t item) const {
    const ListItem& entry = graph_.list().items()[item];
    // Labels and text leave the live set as it is.
    if (entry.kind != ListItem::Kind::instr) return {};
    const Instr& instr = entry.instr;
    const RegSet tested = cond_flag(instr.cond);
    switch (instr.op) {
    case Op::call: {
        const CallContract contract = call_contract(instr.dst);
        // Registers the caller of this analysis declares kept are not killed, so a value in them
        // stays live through the call.
        const RegSet killed = contract.killed & ~kept_across_calls_;
        // A conditional call may not happen, so it kills nothing: what is live after it must be
        // live before it too. Its reads still count, with the flag tested.
        return {static_cast<RegSet>(contract.reads | tested),
                static_cast<RegSet>(instr.cond == Cond::none ? killed : 0)};
    }
    // The code behind a restart is not known, so everything is taken as read.
    case Op::rst: return {all, all};
    // What a jump or return needs is in after already: its successors' and its exit's.
    case Op::jp:
    case Op::jr:
    case Op::ret:
    case Op::reti:
        // For JP (HL) the destination is unknown, so all registers count as read, not just HL.
        return {static_cast<RegSet>(tested | (instr.dst.kind == Operand::Kind::mem_reg ? all : 0)),
                0};
    default: return {reads(instr), writes(instr)};
    }
}

} // namespace molvex
