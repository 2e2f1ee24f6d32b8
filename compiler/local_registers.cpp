// Locals in registers: the busiest word local or parameter of a function in BC, or its two
// busiest byte ones in B and C, where every use of their stack slots is one of the
// generator's reads and stores and nothing else in the function touches B or C.
#include "flow.h"
#include "instruction_reader.h"
#include "loops.h"
#include "passes.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace molvex {

namespace {

using Kind = ListItem::Kind;

constexpr int kUnknownDepth = 1 << 30;

bool is_call_of(const ListItem& item, std::string_view routine) {
    return item.kind == Kind::instr && item.instr.op == Op::call && item.instr.cond == Cond::none &&
           item.instr.dst.base == Base::routine && item.instr.dst.name != nullptr &&
           routine == item.instr.dst.name;
}

bool is_instr(const ListItem& item, Op op, const Operand& dst, const Operand& src = {}) {
    auto same = [](const Operand& a, const Operand& b) {
        return a.kind == b.kind && a.reg == b.reg && a.base == b.base && a.value == b.value;
    };
    return item.kind == Kind::instr && item.instr.op == op && item.instr.cond == Cond::none &&
           same(item.instr.dst, dst) && same(item.instr.src, src);
}

bool is_slot_address(const std::vector<ListItem>& items, std::size_t i) {
    return i + 1 < items.size() && items[i].kind == Kind::instr && items[i].instr.op == Op::ld &&
           items[i].instr.dst.kind == Operand::Kind::reg && items[i].instr.dst.reg == Reg::hl &&
           items[i].instr.src.kind == Operand::Kind::slot &&
           is_instr(items[i + 1], Op::add, reg(Reg::hl), reg(Reg::sp));
}

// The stack depth before each instruction, from 0 at the function's label; nothing where it
// cannot be followed, or where a slot's own depth disagrees.
std::optional<std::vector<int>> stack_depths(const FlowGraph& graph) {
    const std::vector<ListItem>& items = graph.list().items();
    const std::vector<Block>& blocks = graph.blocks();
    std::vector<int> depth(items.size(), kUnknownDepth);
    std::vector<int> at_block(blocks.size(), kUnknownDepth);
    std::vector<std::size_t> work;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const ListItem& first = items[blocks[b].begin];
        if (first.kind == Kind::label && first.instr.dst.base == Base::global) {
            at_block[b] = 0;
            work.push_back(b);
        }
    }
    while (!work.empty()) {
        const std::size_t b = work.back();
        work.pop_back();
        int d = at_block[b];
        for (std::size_t i = blocks[b].begin; i < blocks[b].end; ++i) {
            if (items[i].kind != Kind::instr) continue;
            const Instr& instr = items[i].instr;
            if (depth[i] != kUnknownDepth && depth[i] != d) return std::nullopt;
            depth[i] = d;
            for (const Operand* o : {&instr.dst, &instr.src})
                if (o->kind == Operand::Kind::slot && o->value != d) return std::nullopt;
            switch (instr.op) {
            case Op::push: d -= 2; break;
            case Op::pop: d += 2; break;
            case Op::lda:
                if (instr.dst.reg == Reg::sp) d += instr.src.value;
                break;
            case Op::add:
                if (instr.dst.kind == Operand::Kind::reg && instr.dst.reg == Reg::sp)
                    d += instr.src.value;
                break;
            case Op::call: d += call_contract(instr.dst).removes; break;
            default: break;
            }
        }
        for (std::size_t next : blocks[b].successors) {
            if (at_block[next] == d) continue;
            if (at_block[next] != kUnknownDepth) return std::nullopt;
            at_block[next] = d;
            work.push_back(next);
        }
    }
    return depth;
}

// How many loops hold each item: the natural loops of the graph (loops.h), loops of one head
// being one.
std::vector<int> loop_depths(const FlowGraph& graph) {
    const LoopForest forest(graph);
    std::vector<int> block_depth(graph.blocks().size(), 0);
    for (const Loop& loop : forest.loops())
        for (std::size_t b : loop.blocks) ++block_depth[b];
    std::vector<int> depth(graph.list().items().size(), 0);
    for (std::size_t b = 0; b < graph.blocks().size(); ++b)
        for (std::size_t i = graph.blocks()[b].begin; i < graph.blocks()[b].end; ++i)
            depth[i] = block_depth[b];
    return depth;
}

enum class Access : std::uint8_t { read_word, read_signed, read_unsigned, store };

struct SlotUse {
    Access access;
    std::size_t at;        // the LD HL,slot
    std::size_t end;       // the items of the access: [at, end)
    std::size_t pop = 0;   // of a store: the POP DE of the value, then its CALL
    std::size_t fetch = 0; // of a store: a read through the pushed address, or 0
    Access fetch_access = Access::read_word;
};

// The read at i through the address in HL: its access and items, if it is one.
std::optional<std::pair<Access, std::size_t>> read_at(const std::vector<ListItem>& items,
                                                      std::size_t i, int width) {
    if (i >= items.size()) return std::nullopt;
    if (width == 2 && is_call_of(items[i], ".gint")) return std::pair{Access::read_word, 1};
    if (width == 1 && is_call_of(items[i], ".gchar")) return std::pair{Access::read_signed, 1};
    if (width == 1 && i + 1 < items.size() &&
        is_instr(items[i], Op::ld, reg(Reg::l), mem(Reg::hl)) &&
        is_instr(items[i + 1], Op::ld, reg(Reg::h), imm(0)))
        return std::pair{Access::read_unsigned, 2};
    return std::nullopt;
}

struct Local {
    int level = 0;
    int width = 0;
    bool escapes = false;
    long weight = 0;
    std::vector<SlotUse> uses;
};

// The code that puts the value of a read into HL from the local's register.
void put_read(InstrList& out, Access access, int width, Reg reg8) {
    if (width == 2) {
        out.add(Op::ld, reg(Reg::h), reg(Reg::b));
        out.add(Op::ld, reg(Reg::l), reg(Reg::c));
        return;
    }
    if (access == Access::read_unsigned) {
        out.add(Op::ld, reg(Reg::l), reg(reg8));
        out.add(Op::ld, reg(Reg::h), imm(0));
        return;
    }
    // As the run-time's .gchar leaves it: the byte widened with its sign, A the high byte.
    out.add(Op::ld, reg(Reg::a), reg(reg8));
    out.add(Op::ld, reg(Reg::l), reg(Reg::a));
    out.add(Op::add, reg(Reg::a), reg(Reg::a));
    out.add(Op::sbc, reg(Reg::a), reg(Reg::a));
    out.add(Op::ld, reg(Reg::h), reg(Reg::a));
}

// A promoted local: its slot, width and register (BC for a word).
struct Home {
    int level;
    int width;
    Reg reg;
};

RegSet regs_of_home(const Home& home) {
    return home.width == 2 ? regs::bc : regs_of(home.reg);
}

// Writes the local from its register to its slot, or back, with HL the address.
void put_transfer(InstrList& out, const Home& home, int depth, bool store) {
    out.add(Op::ld, reg(Reg::hl), slot(home.level, depth, home.width));
    out.add(Op::add, reg(Reg::hl), reg(Reg::sp));
    const Reg low = home.width == 2 ? Reg::c : home.reg;
    if (store) {
        out.add(Op::ld, mem(Reg::hl), reg(low));
    } else {
        out.add(Op::ld, reg(low), mem(Reg::hl));
    }
    if (home.width != 2) return;
    out.add(Op::inc, reg(Reg::hl));
    if (store) {
        out.add(Op::ld, mem(Reg::hl), reg(Reg::b));
    } else {
        out.add(Op::ld, reg(Reg::b), mem(Reg::hl));
    }
}

// The calls after which a promoted local is read again, with the local saved around them;
// false where one cannot be (a routine that takes operands from the stack).
bool save_around_calls(InstrList& list, const ItemFacts& facts, const std::vector<Home>& homes) {
    // Whether a local is read after a call: with every call taken to keep it, as the saves
    // made here will.
    RegSet homes_regs = 0;
    for (const Home& home : homes) homes_regs |= regs_of_home(home);
    const FlowGraph graph(list, facts);
    const Liveness live(graph, homes_regs);
    std::optional<std::vector<int>> depths = stack_depths(graph);
    if (!depths) return false;
    const std::vector<bool> skipped = skipped_over(graph);
    const std::vector<ListItem>& items = list.items();
    InstrList out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ListItem& item = items[i];
        if (item.kind != Kind::instr || item.instr.op != Op::call) {
            copy_item(out, list, item);
            continue;
        }
        const CallContract contract = call_contract(item.instr.dst);
        std::vector<Home> kept;
        for (const Home& home : homes)
            if ((contract.clobbers & regs_of_home(home) & live.live_out(i)) != 0)
                kept.push_back(home);
        if (kept.empty()) {
            copy_item(out, list, item);
            continue;
        }
        if (skipped[i]) return false;
        const bool function = item.instr.dst.base == Base::global;
        if (item.instr.cond != Cond::none || contract.removes != 0 ||
            ((contract.reads & regs::sp) != 0 && !function))
            return false;
        if (!function) {
            // A routine of registers: its operands in DE and HL, the stack free.
            out.add(Op::push, reg(Reg::bc));
            out.add(item.instr);
            out.add(Op::pop, reg(Reg::bc));
            continue;
        }
        // A C function reads no register but A: HL is free before it; after it, HL (and DE)
        // may hold its result.
        const int depth = (*depths)[i];
        for (const Home& home : kept) put_transfer(out, home, depth, true);
        out.add(item.instr);
        const RegSet after = live.live_out(i);
        if ((after & regs::hl) == 0) {
            for (const Home& home : kept) put_transfer(out, home, depth, false);
        } else if ((after & regs::de) == 0) {
            out.add(Op::ld, reg(Reg::d), reg(Reg::h));
            out.add(Op::ld, reg(Reg::e), reg(Reg::l));
            for (const Home& home : kept) put_transfer(out, home, depth, false);
            out.add(Op::ld, reg(Reg::h), reg(Reg::d));
            out.add(Op::ld, reg(Reg::l), reg(Reg::e));
        } else {
            out.add(Op::push, reg(Reg::hl));
            for (const Home& home : kept) put_transfer(out, home, depth - 2, false);
            out.add(Op::pop, reg(Reg::hl));
        }
    }
    list = std::move(out);
    return true;
}

// Whether the function is one whose locals can be followed: one function, no opaque text, no
// way of leaving or entering it but its label and RET, and B and C used by nothing but calls.
bool fit_for_registers(const FlowGraph& graph) {
    if (graph.has_opaque()) return false;
    const std::vector<ListItem>& items = graph.list().items();
    int functions = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ListItem& item = items[i];
        if (item.kind == Kind::label && item.instr.dst.base == Base::global) ++functions;
        if (item.kind != Kind::instr) continue;
        const Instr& instr = item.instr;
        switch (instr.op) {
        case Op::call:
            if (call_contract(instr.dst).reads == regs::all) return false;
            continue;
        case Op::rst:
        case Op::reti:
        case Op::ex:
        case Op::halt:
        case Op::stop: return false;
        case Op::jp:
        case Op::jr:
            if (instr.dst.kind != Operand::Kind::target || graph.jump_target(i) == FlowGraph::npos)
                return false;
            break;
        default: break;
        }
        if (((reads(instr) | writes(instr)) & regs::bc) != 0) return false;
        // SP used other than by the moves the depths follow and a slot's address.
        const bool slot_address = instr.op == Op::add && i > 0 && is_slot_address(items, i - 1);
        const bool moves_sp = instr.dst.kind == Operand::Kind::reg && instr.dst.reg == Reg::sp &&
                              (instr.op == Op::lda || instr.op == Op::add);
        const bool stack = instr.op == Op::push || instr.op == Op::pop || instr.op == Op::ret;
        if (((reads(instr) | writes(instr)) & regs::sp) != 0 && !stack && !slot_address &&
            !moves_sp)
            return false;
    }
    return functions == 1;
}

} // namespace

long weighted_cycles(std::string_view text) {
    InstructionReader reader;
    InstrList list;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t start = line.find_first_not_of('\t');
        if (start != 0 && start != std::string_view::npos) {
            const std::string_view rest = line.substr(start);
            const std::size_t tab = rest.find('\t');
            const std::string_view operands =
                tab == std::string_view::npos ? std::string_view{} : rest.substr(tab + 1);
            if (std::optional<Instr> instr = reader.read(rest.substr(0, tab), operands)) {
                list.add(*instr);
                continue;
            }
        } else if (line.ends_with(':') && line.find_first_of(" \t;") == std::string_view::npos) {
            list.define(reader.label(line.substr(0, line.size() - 1)));
            continue;
        }
        list.write("\n");
    }
    const FlowGraph graph(list, ItemFacts{});
    const std::vector<int> loops = loop_depths(graph);
    long total = 0;
    const std::vector<ListItem>& items = list.items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].kind == Kind::instr)
            total += static_cast<long>(cycle_count(items[i].instr)) << (2 * std::min(loops[i], 3));
    return total;
}

bool keep_locals_in_registers(InstrList& list, ItemFacts& facts) {
    const FlowGraph graph(list, facts);
    if (!fit_for_registers(graph)) return false;
    std::optional<std::vector<int>> depths = stack_depths(graph);
    if (!depths) return false;
    const Liveness live(graph);
    const std::vector<int> loops = loop_depths(graph);
    const std::vector<ListItem>& items = list.items();

    std::map<int, Local> locals;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ListItem& item = items[i];
        if (item.kind != Kind::instr) continue;
        const Operand* slot_operand = nullptr;
        for (const Operand* o : {&item.instr.dst, &item.instr.src})
            if (o->kind == Operand::Kind::slot) slot_operand = o;
        if (slot_operand == nullptr) continue;
        // A part of a local, or a slot used otherwise: any slot may be reached.
        if (!is_slot_address(items, i) || slot_operand->width == 0) return false;
        const int level = slot_operand->id;
        const int width = slot_operand->width;
        Local& local = locals[level];
        if (local.width != 0 && local.width != width) local.escapes = true;
        local.level = level;
        local.width = width;
        local.weight += 1L << (2 * std::min(loops[i], 3));
        const std::size_t a = i + 2;
        if (width > 2) {
            local.escapes = true;
            continue;
        }
        if (auto read = read_at(items, a, width)) {
            local.uses.push_back(SlotUse{read->first, i, a + read->second});
            continue;
        }
        if (!is_instr(items[a], Op::push, reg(Reg::hl))) {
            local.escapes = true;
            continue;
        }
        // A store: the value computed in a straight line with the address pushed, then
        // POP DE and the store's call. The value may first read the local through HL.
        SlotUse use{Access::store, i, a + 1};
        std::size_t k = a + 1;
        if (auto fetch = read_at(items, k, width)) {
            use.fetch = k;
            use.fetch_access = fetch->first;
            k += fetch->second;
        } else if (k < items.size() && (live.live_in(k) & regs::hl) != 0) {
            local.escapes = true;
            continue;
        }
        const int pushed = (*depths)[a] - 2;
        bool found = false;
        for (; k < items.size(); ++k) {
            const ListItem& step = items[k];
            if (step.kind == Kind::text) continue;
            if (step.kind != Kind::instr || step.instr.op == Op::jp || step.instr.op == Op::jr ||
                step.instr.op == Op::ret || (*depths)[k] > pushed)
                break;
            // A word pushed after the address and read in place (a copied call's argument)
            // would move with the push that goes.
            if (step.kind == Kind::instr &&
                ((step.instr.src.kind == Operand::Kind::slot && step.instr.src.id < pushed) ||
                 (step.instr.dst.kind == Operand::Kind::slot && step.instr.dst.id < pushed)))
                break;
            if ((*depths)[k] == pushed && step.instr.op == Op::pop) {
                found = is_instr(step, Op::pop, reg(Reg::de)) &&
                        is_call_of(items[k + 1 < items.size() ? k + 1 : k],
                                   width == 2 ? ".pint" : ".pchar");
                break;
            }
        }
        if (!found) {
            local.escapes = true;
            continue;
        }
        use.pop = k;
        local.uses.push_back(use);
    }

    // A word pushed and then read in place before it is popped (the arguments of a call whose
    // body was copied in) gets its value from the PUSH, which no use above stands for.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind != Kind::instr || items[i].instr.op != Op::push) continue;
        const int pushed = (*depths)[i] - 2;
        for (std::size_t k = i + 1; k < items.size(); ++k) {
            if (items[k].kind != Kind::instr) continue;
            if ((*depths)[k] == kUnknownDepth || (*depths)[k] > pushed) break;
            const Operand& src = items[k].instr.src;
            if (src.kind != Operand::Kind::slot) continue;
            const auto local = locals.find(src.id);
            if (local != locals.end() && src.id < pushed + 2 &&
                src.id + local->second.width > pushed)
                local->second.escapes = true;
        }
    }
    // An access inside what a $+n skip counts over would change the bytes counted.
    const std::vector<bool> skipped = skipped_over(graph);
    for (auto& [level, local] : locals) {
        for (const SlotUse& use : local.uses) {
            bool inside =
                std::any_of(skipped.begin() + static_cast<long>(use.at),
                            skipped.begin() + static_cast<long>(use.end), [](bool b) { return b; });
            if (use.access == Access::store)
                inside = inside || skipped[use.pop] || skipped[use.pop + 1] ||
                         (use.fetch != 0 && skipped[use.fetch]);
            if (inside) local.escapes = true;
        }
    }
    // Locals whose bytes overlap are parts of one object.
    for (auto it = locals.begin(); it != locals.end(); ++it) {
        auto next = std::next(it);
        if (next != locals.end() && it->first + it->second.width > next->first) {
            it->second.escapes = true;
            next->second.escapes = true;
        }
    }
    // The candidates: a word into BC, or the two busiest bytes into B and C. The slot of the
    // return address is no local.
    const Local* word = nullptr;
    std::vector<const Local*> bytes;
    for (const auto& [level, local] : locals) {
        if (local.escapes || (level > -local.width && level <= 1) || local.weight < 2) continue;
        if (local.width == 2 && (word == nullptr || local.weight > word->weight)) word = &local;
        if (local.width == 1) bytes.push_back(&local);
    }
    std::sort(bytes.begin(), bytes.end(),
              [](const Local* x, const Local* y) { return x->weight > y->weight; });
    if (bytes.size() > 2) bytes.resize(2);
    long byte_weight = 0;
    for (const Local* b : bytes) byte_weight += b->weight;
    std::vector<std::pair<const Local*, Reg>> chosen;
    if (word != nullptr && word->weight >= byte_weight) {
        chosen.emplace_back(word, Reg::bc);
    } else {
        for (std::size_t n = 0; n < bytes.size(); ++n)
            chosen.emplace_back(bytes[n], n == 0 ? Reg::c : Reg::b);
    }
    if (chosen.empty()) return false;
    // Around a call that changes BC the local is saved and loaded again: worth it where its
    // uses outweigh the calls (a C function's costs about three uses, a routine's one).
    long call_cost = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind != Kind::instr || items[i].instr.op != Op::call) continue;
        const CallContract contract = call_contract(items[i].instr.dst);
        if ((contract.clobbers & regs::bc) == 0) continue;
        const long weight = 1L << (2 * std::min(loops[i], 3));
        call_cost += (items[i].instr.dst.base == Base::global ? 3 : 1) * weight;
    }
    long gain = 0;
    for (const auto& [local, r] : chosen) gain += local->weight;
    if (gain <= call_cost) return false;

    // The rewrite: each access a use of the register, each store's push gone, and the slots
    // between a push removed and its pop 2 bytes nearer.
    std::vector<int> shift(items.size() + 1, 0);
    std::vector<std::size_t> skip_to(items.size(), 0);
    struct Replacement {
        const SlotUse* use = nullptr;
        const Local* local = nullptr;
        Reg reg8 = Reg::none;
        bool tail = false; // the store's POP and call
        bool fetch = false;
    };
    std::vector<Replacement> replace(items.size());
    std::vector<Home> homes;
    for (const auto& [local, r] : chosen) {
        homes.push_back(Home{local->level, local->width, r});
        for (const SlotUse& use : local->uses) {
            replace[use.at] = Replacement{&use, local, r};
            skip_to[use.at] = use.end;
            if (use.access != Access::store) continue;
            ++shift[use.end];
            --shift[use.pop];
            replace[use.pop] = Replacement{&use, local, r, true};
            skip_to[use.pop] = use.pop + 2;
            if (use.fetch != 0) {
                replace[use.fetch] = Replacement{&use, local, r, false, true};
                skip_to[use.fetch] =
                    use.fetch + (use.fetch_access == Access::read_unsigned ? 2 : 1);
                skip_to[use.at] = use.fetch;
            }
        }
    }
    InstrList out;
    int moved = 0;
    for (std::size_t i = 0; i < items.size();) {
        moved += shift[i];
        const ListItem& item = items[i];
        if (item.kind == Kind::label && item.instr.dst.base == Base::global) {
            copy_item(out, list, item);
            // A parameter is loaded from its slot on entry.
            for (const Home& home : homes)
                if (home.level > 0) put_transfer(out, home, 0, false);
            ++i;
            continue;
        }
        const Replacement& r = replace[i];
        if (r.use != nullptr) {
            const int width = r.local->width;
            if (r.tail) {
                if (width == 2) {
                    out.add(Op::ld, reg(Reg::b), reg(Reg::h));
                    out.add(Op::ld, reg(Reg::c), reg(Reg::l));
                } else {
                    out.add(Op::ld, reg(r.reg8), reg(Reg::l));
                }
            } else if (r.fetch) {
                put_read(out, r.use->fetch_access, width, r.reg8);
            } else if (r.use->access != Access::store) {
                put_read(out, r.use->access, width, r.reg8);
            }
            const std::size_t next = skip_to[i];
            for (std::size_t k = i + 1; k < next && k < items.size(); ++k) moved += shift[k];
            i = next;
            continue;
        }
        if (item.kind == Kind::instr && moved != 0) {
            Instr instr = item.instr;
            for (Operand* o : {&instr.dst, &instr.src})
                if (o->kind == Operand::Kind::slot) o->value += 2 * moved;
            out.add(instr);
        } else {
            copy_item(out, list, item);
        }
        ++i;
    }
    if (!save_around_calls(out, facts, homes)) return false;
    list = std::move(out);
    facts.bc_kept = true;
    return true;
}

} // namespace molvex
