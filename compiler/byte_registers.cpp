// molvex -O: the byte locals kept in B and C worked on where they are, in place of the widening
// to HL that the generator writes for every byte it reads. Each rule looks at a few
// instructions in a row and asks the table of forms and the liveness of the item's flow.
#include "flow.h"
#include "passes.h"

#include <utility>
#include <vector>

namespace molvex {

namespace {

using Kind = ListItem::Kind;

bool is_reg8(const Operand& o) {
    if (o.kind != Operand::Kind::reg) return false;
    switch (o.reg) {
    case Reg::a:
    case Reg::b:
    case Reg::c:
    case Reg::d:
    case Reg::e:
    case Reg::h:
    case Reg::l: return true;
    default: return false;
    }
}

// The two halves of BC, DE or HL; none for another register.
std::pair<Reg, Reg> pair_halves(Reg r) {
    switch (r) {
    case Reg::bc: return {Reg::b, Reg::c};
    case Reg::de: return {Reg::d, Reg::e};
    case Reg::hl: return {Reg::h, Reg::l};
    default: return {Reg::none, Reg::none};
    }
}

bool same_reg(const Operand& o, Reg r) {
    return o.kind == Operand::Kind::reg && o.reg == r;
}

// An instruction that only changes registers and flags: taking it out changes nothing but
// them, and reading no memory it touches no device register either.
bool only_registers(const Instr& instr) {
    constexpr std::uint8_t side =
        kReadsMemory | kWritesMemory | kMovesSp | kTransfers | kCallsRuntime | kRepeats;
    return (info(instr).effects & side) == 0 && (writes(instr) & regs::sp) == 0;
}

// The instructions the rules may change: those of the list outside what a skip counts.
class Window {
public:
    Window(const InstrList& list, const std::vector<bool>& covered) {
        const std::vector<ListItem>& items = list.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].kind == Kind::instr) {
                run_.push_back(covered[i] ? npos : i);
            } else if (items[i].kind != Kind::text || !only_notes(list.text_of(items[i]))) {
                run_.push_back(npos); // a label, a directive or #asm ends a run
            }
        }
    }
    // The item of the n-th instruction from the k-th place, npos where the run ends before.
    std::size_t at(std::size_t k, std::size_t n) const {
        for (std::size_t step = 0; step <= n; ++step)
            if (k + step >= run_.size() || run_[k + step] == npos) return npos;
        return run_[k + n];
    }
    std::size_t size() const { return run_.size(); }
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    std::vector<std::size_t> run_;
};

struct Rewrite {
    std::vector<std::size_t> items; // replaced, in order
    std::vector<Instr> with;
};

bool fits(const std::vector<Instr>& code) {
    for (const Instr& instr : code)
        if (find_info(instr) == nullptr) return false;
    return true;
}

// One rewrite at place k of the run, if a rule applies there.
bool rewrite_at(const FlowGraph& graph, const Liveness& live, const Window& run, std::size_t k,
                Rewrite& out) {
    const std::vector<ListItem>& items = graph.list().items();
    const std::size_t i0 = run.at(k, 0);
    if (i0 == Window::npos) return false;
    const Instr& first = items[i0].instr;
    // A register or flag result nothing reads goes.
    if (only_registers(first) && (writes(first) & live.live_out(i0)) == 0 && writes(first) != 0 &&
        first.op != Op::halt && first.op != Op::stop && first.op != Op::di && first.op != Op::ei) {
        out = {{i0}, {}};
        return true;
    }
    // INC HL or DEC HL whose high byte nothing reads, nor the flags after: INC L or DEC L.
    if ((first.op == Op::inc || first.op == Op::dec) && same_reg(first.dst, Reg::hl) &&
        (live.live_out(i0) & (regs::h | regs::flags)) == 0) {
        out = {{i0}, {instr(first.op, reg(Reg::l))}};
        return true;
    }
    // PUSH rr, a few instructions on registers that leave ss alone, POP ss: rr copied to ss at
    // once.
    if (first.op == Op::push && pair_halves(first.dst.reg).first != Reg::none) {
        for (std::size_t n = 1; n <= 8; ++n) {
            const std::size_t j = run.at(k, n);
            if (j == Window::npos) break;
            const Instr& pop = items[j].instr;
            if (pop.op != Op::pop) {
                // What reads SP or a slot's offset counts the pushed bytes.
                if (!only_registers(pop) || (reads(pop) & regs::sp) != 0 ||
                    pop.src.kind == Operand::Kind::slot || pop.dst.kind == Operand::Kind::slot)
                    break;
                continue;
            }
            const auto [to_high, to_low] = pair_halves(pop.dst.reg);
            if (to_high == Reg::none || pop.dst.reg == first.dst.reg) break;
            // The operands of a run-time routine are left as pushed: the text rules put a
            // constant one in place of its call (a shift, a product) from that shape.
            const std::size_t after = run.at(k, n + 1);
            if (after != Window::npos && items[after].instr.op == Op::call) break;
            const RegSet to = regs_of(pop.dst.reg);
            bool apart = true;
            for (std::size_t m = 1; m < n; ++m) {
                const Instr& between = items[run.at(k, m)].instr;
                apart = apart && ((reads(between) | writes(between)) & to) == 0;
            }
            if (!apart) break;
            const auto [from_high, from_low] = pair_halves(first.dst.reg);
            Rewrite r;
            for (std::size_t m = 0; m <= n; ++m) r.items.push_back(run.at(k, m));
            r.with.push_back(instr(Op::ld, reg(to_high), reg(from_high)));
            r.with.push_back(instr(Op::ld, reg(to_low), reg(from_low)));
            for (std::size_t m = 1; m < n; ++m) r.with.push_back(items[run.at(k, m)].instr);
            out = std::move(r);
            return true;
        }
    }
    const std::size_t i1 = run.at(k, 1);
    if (i1 == Window::npos) return false;
    const Instr& second = items[i1].instr;
    // LD x,src / LD z,x with x read nowhere after: LD z,src.
    if (first.op == Op::ld && second.op == Op::ld && is_reg8(first.dst) && is_reg8(second.dst) &&
        same_reg(second.src, first.dst.reg) && writes(first) == regs_of(first.dst.reg) &&
        (live.live_out(i1) & regs_of(first.dst.reg)) == 0) {
        const Instr merged = instr(Op::ld, second.dst, first.src);
        if (fits({merged})) {
            out = {{i0, i1}, {merged}};
            return true;
        }
    }
    // LD x,y, then a few instructions on that read neither x nor change y, then one that reads
    // x as its source and leaves it read nowhere after: y read there in its place.
    if (first.op == Op::ld && is_reg8(first.dst) && is_reg8(first.src)) {
        const RegSet x = regs_of(first.dst.reg), y = regs_of(first.src.reg);
        for (std::size_t n = 1; n <= 4; ++n) {
            const std::size_t j = run.at(k, n);
            if (j == Window::npos) break;
            const Instr& use = items[j].instr;
            if (n > 1) {
                const Instr& before = items[run.at(k, n - 1)].instr;
                if ((reads(before) & x) != 0 || (writes(before) & (x | y)) != 0 ||
                    (info(before).effects & kTransfers) != 0)
                    break;
            }
            if ((reads(use) & x) == 0) continue;
            // x read as the source, or as the one operand that CP, AND and the like only read.
            Instr changed = use;
            Operand* read_x = nullptr;
            if (same_reg(use.src, first.dst.reg)) {
                read_x = &changed.src;
            } else if (use.src.kind == Operand::Kind::none && same_reg(use.dst, first.dst.reg) &&
                       info(use).dst_use == kRead) {
                read_x = &changed.dst;
            }
            if (read_x == nullptr || (live.live_out(j) & x) != 0) break;
            if (read_x == &changed.src &&
                (use.dst.kind == Operand::Kind::reg || use.dst.kind == Operand::Kind::mem_reg) &&
                (regs_of(use.dst.reg) & x) != 0)
                break;
            *read_x = first.src;
            // OR A reads A besides its operand: no use that reads x in another way.
            if (!fits({changed}) || (reads(changed) & x) != 0) break;
            Rewrite r;
            for (std::size_t m = 0; m <= n; ++m) r.items.push_back(run.at(k, m));
            for (std::size_t m = 1; m < n; ++m) r.with.push_back(items[run.at(k, m)].instr);
            r.with.push_back(changed);
            out = std::move(r);
            return true;
        }
    }
    // LD HL,#n / LD z,L or H with HL read nowhere after: LD z,#(that byte).
    if (first.op == Op::ld && same_reg(first.dst, Reg::hl) &&
        first.src.kind == Operand::Kind::imm && first.src.base == Base::number &&
        second.op == Op::ld && is_reg8(second.dst) &&
        (same_reg(second.src, Reg::l) || same_reg(second.src, Reg::h)) &&
        (live.live_out(i1) & regs::hl) == 0) {
        const int byte =
            same_reg(second.src, Reg::l) ? first.src.value & 0xFF : (first.src.value >> 8) & 0xFF;
        out = {{i0, i1}, {instr(Op::ld, second.dst, imm(byte))}};
        return true;
    }
    const std::size_t i2 = run.at(k, 2);
    if (i2 == Window::npos) return false;
    const Instr& third = items[i2].instr;
    // LD x,r / INC or DEC x / LD r,x with x read nowhere after: INC or DEC r, whose flags are
    // the same.
    if (first.op == Op::ld && is_reg8(first.dst) && is_reg8(first.src) &&
        (second.op == Op::inc || second.op == Op::dec) && same_reg(second.dst, first.dst.reg) &&
        third.op == Op::ld && same_reg(third.dst, first.src.reg) &&
        same_reg(third.src, first.dst.reg) && (live.live_out(i2) & regs_of(first.dst.reg)) == 0) {
        out = {{i0, i1, i2}, {instr(second.op, first.src)}};
        return true;
    }
    return false;
}

} // namespace

bool work_bytes_in_place(InstrList& list, const ItemFacts& facts) {
    bool any = false;
    // Each round takes instructions out, so this ends.
    for (bool changed = true; changed;) {
        changed = false;
        const FlowGraph graph(list, facts);
        if (graph.has_opaque()) return any;
        const Liveness live(graph);
        const Window run(list, skipped_over(graph));
        std::vector<Rewrite> rewrites;
        for (std::size_t k = 0; k < run.size();) {
            Rewrite r;
            if (!rewrite_at(graph, live, run, k, r)) {
                ++k;
                continue;
            }
            k += r.items.size();
            rewrites.push_back(std::move(r));
        }
        if (rewrites.empty()) break;
        const std::vector<ListItem>& items = list.items();
        std::vector<int> rewrite_of(items.size(), -1);
        std::vector<bool> dropped(items.size(), false);
        for (std::size_t n = 0; n < rewrites.size(); ++n) {
            for (std::size_t i : rewrites[n].items) dropped[i] = true;
            rewrite_of[rewrites[n].items.front()] = static_cast<int>(n);
        }
        InstrList out;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (rewrite_of[i] >= 0)
                for (const Instr& instr : rewrites[rewrite_of[i]].with) out.add(instr);
            if (!dropped[i]) copy_item(out, list, items[i]);
        }
        list = std::move(out);
        changed = any = true;
    }
    return any;
}

} // namespace molvex
