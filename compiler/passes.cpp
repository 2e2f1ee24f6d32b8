// The passes of the instruction list under -O.
#include "passes.h"

#include "flow.h"

#include <algorithm>
#include <vector>

namespace molvex {

bool only_notes(std::string_view text) {
    return every_line(text, [](std::string_view line, std::size_t first) {
        return first == std::string_view::npos || line[first] == ';' ||
               line.substr(first).starts_with(".line");
    });
}

namespace {

using Kind = ListItem::Kind;

bool is_note(const InstrList& list, const ListItem& item) {
    return item.kind == Kind::text && only_notes(list.text_of(item));
}

// Which labels an instruction or text of the list names, by item of the label.
std::vector<bool> labels_named(const FlowGraph& graph, const std::vector<bool>& dropped) {
    const std::vector<ListItem>& items = graph.list().items();
    std::vector<bool> named(items.size(), false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (dropped[i]) continue;
        const ListItem& item = items[i];
        // A $+n skip that lands on a label does not name it.
        if (item.kind == Kind::instr && item.instr.dst.base != Base::skip &&
            graph.jump_target(i) != FlowGraph::npos &&
            items[graph.jump_target(i)].kind == Kind::label)
            named[graph.jump_target(i)] = true;
    }
    for (std::size_t b = 0; b < graph.blocks().size(); ++b) {
        const Block& block = graph.blocks()[b];
        // A label whose address is used or that text names began a block that is an entry.
        if (block.entry && items[block.begin].kind == Kind::label) named[block.begin] = true;
    }
    return named;
}

// Whether the label at i may go when nothing names it: a compiler label before code (kept or
// removed), not one of data, a function's or one that opaque text may name.
bool label_may_go(const FlowGraph& graph, std::size_t i) {
    const std::vector<ListItem>& items = graph.list().items();
    if (graph.has_opaque() || items[i].instr.dst.base != Base::label) return false;
    for (std::size_t k = i + 1; k < items.size(); ++k) {
        if (items[k].kind == Kind::label || is_note(graph.list(), items[k])) continue;
        return items[k].kind == Kind::instr;
    }
    return false;
}

InstrList without(const InstrList& list, const std::vector<bool>& dropped) {
    InstrList out;
    const std::vector<ListItem>& items = list.items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!dropped[i]) copy_item(out, list, items[i]);
    return out;
}

// The labels that nothing names any more dropped too.
void drop_labels(const FlowGraph& graph, std::vector<bool>& dropped) {
    const std::vector<bool> named = labels_named(graph, dropped);
    const std::vector<ListItem>& items = graph.list().items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].kind == Kind::label && !dropped[i] && !named[i] && label_may_go(graph, i))
            dropped[i] = true;
}

// The list without what is dropped; false when nothing is.
bool rebuild(InstrList& list, const std::vector<bool>& dropped) {
    if (std::find(dropped.begin(), dropped.end(), true) == dropped.end()) return false;
    list = without(list, dropped);
    return true;
}

} // namespace

std::vector<bool> skipped_over(const FlowGraph& graph) {
    const std::vector<ListItem>& items = graph.list().items();
    std::vector<bool> covered(items.size(), false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind != Kind::instr) continue;
        const Instr& instr = items[i].instr;
        if (instr.dst.base != Base::skip && instr.src.base != Base::skip) continue;
        const int bytes = instr.dst.base == Base::skip ? instr.dst.value : instr.src.value;
        // Up to the place counted, or, where the count lands nowhere, everything it could.
        int counted = 0;
        for (std::size_t k = i; k < items.size() && counted < bytes; ++k) {
            covered[k] = true;
            if (items[k].kind == Kind::instr) counted += byte_count(items[k].instr);
        }
    }
    return covered;
}

void copy_item(InstrList& out, const InstrList& from, const ListItem& item) {
    switch (item.kind) {
    case Kind::instr: out.add(item.instr); break;
    case Kind::label: out.define(item.instr.dst); break;
    case Kind::text: out.write(from.text_of(item)); break;
    case Kind::asm_text: out.write_asm(from.text_of(item)); break;
    }
}

std::vector<bool> unreachable_items(const InstrList& list, const ItemFacts& facts) {
    const FlowGraph graph(list, facts);
    const std::vector<bool> covered = skipped_over(graph);
    const std::vector<ListItem>& items = list.items();
    std::vector<bool> dropped(items.size(), false);
    for (const Block& block : graph.blocks()) {
        if (block.reached) continue;
        for (std::size_t i = block.begin; i < block.end; ++i)
            dropped[i] = items[i].kind == Kind::instr && !covered[i];
    }
    drop_labels(graph, dropped);
    return dropped;
}

bool remove_unreachable(InstrList& list, const ItemFacts& facts) {
    return rebuild(list, unreachable_items(list, facts));
}

bool drop_jumps_to_next(InstrList& list, const ItemFacts& facts) {
    const FlowGraph graph(list, facts);
    const std::vector<bool> covered = skipped_over(graph);
    const std::vector<ListItem>& items = list.items();
    std::vector<bool> dropped(items.size(), false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ListItem& item = items[i];
        if (item.kind != Kind::instr || covered[i]) continue;
        if (item.instr.op != Op::jp && item.instr.op != Op::jr) continue;
        const std::size_t to = graph.jump_target(i);
        if (to == FlowGraph::npos || to <= i) continue;
        std::size_t k = i + 1;
        while (k < to && (items[k].kind == Kind::label || is_note(list, items[k]))) ++k;
        dropped[i] = k == to;
    }
    drop_labels(graph, dropped);
    return rebuild(list, dropped);
}

void optimise_list(InstrList& list, const ItemFacts& facts) {
    // Code removed may leave a jump to what follows, and a jump dropped another; each round
    // takes items out, so this ends.
    remove_unreachable(list, facts);
    while (drop_jumps_to_next(list, facts)) {
    }
}

std::string optimise_item(InstrList& list, const ItemFacts& facts) {
    optimise_list(list, facts);
    bool local_in_bc = false;
    std::string code = optimise_code(list, facts, &local_in_bc);
    // The text rule of one local in BC follows the text rules it was made with, and is kept
    // where it applies; elsewhere the locals go in registers where that is faster.
    if (local_in_bc) return code;
    ItemFacts registers_facts = facts;
    if (!keep_locals_in_registers(list, registers_facts)) return code;
    work_bytes_in_place(list, registers_facts);
    std::string in_registers = optimise_code(list, registers_facts);
    if (weighted_cycles(in_registers) < weighted_cycles(code)) return in_registers;
    return code;
}

} // namespace molvex
