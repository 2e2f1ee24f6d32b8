// molvex -O. The instruction list of a top-level item is taken as a list of lines (an
// instruction's operands written out) and rewritten by local rules until none applies. A rule looks
// at a run of instructions with no label or other line between them; what it needs to know beyond
// the run (that HL or DE is not read again) it finds by following the code forward through labels
// and jumps. Lines of #asm text, directives and anything not written by the code generator are
// barriers that no rule moves code across.
#include "optimiser.h"

#include "flow.h"
#include "instruction_reader.h"
#include "loops.h"
#include "passes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace molvex {

namespace {

// A set of mnemonics, one bit for each Op.
using OpSet = std::uint64_t;
static_assert(static_cast<int>(Op::ei) < 64);

constexpr OpSet ops(std::initializer_list<Op> list) {
    OpSet set = 0;
    for (Op op : list) set |= OpSet{1} << static_cast<int>(op);
    return set;
}

// A mnemonic as the lines keep it: its text, which outlives every line, and its bit (none for a
// word that is no mnemonic of the processor).
struct Mnemonic {
    std::string_view text;
    OpSet bit = 0;
};

Mnemonic mnemonic_of(std::string_view name) {
    static const std::unordered_map<std::string_view, Op> by_name = [] {
        std::unordered_map<std::string_view, Op> map;
        for (int op = 0; op <= static_cast<int>(Op::ei); ++op)
            map.emplace(mnemonic(static_cast<Op>(op)), static_cast<Op>(op));
        return map;
    }();
    if (auto it = by_name.find(name); it != by_name.end())
        return {mnemonic(it->second), ops({it->second})};
    // Words of other text that look like mnemonics, kept once each.
    static std::unordered_set<std::string> others;
    return {*others.emplace(name).first, 0};
}

// A set of first operands: the registers one bit each, and one bit for any other.
using DestSet = std::uint16_t;
enum class Dest : std::uint8_t { a, b, c, d, e, h, l, bc, de, hl, sp, af, other };

constexpr DestSet dests(std::initializer_list<Dest> list) {
    DestSet set = 0;
    for (Dest dest : list) set |= static_cast<DestSet>(1u << static_cast<int>(dest));
    return set;
}
constexpr DestSet kAnyDest = 0x1FFF;

// An instruction's first operand (before its comma), read off its first letters.
Dest dest_of(std::string_view args) {
    auto ends_at = [&](std::size_t n) {
        return args.size() == n || (args.size() > n && args[n] == ',');
    };
    Dest dest = Dest::other;
    if (ends_at(1)) {
        switch (args[0]) {
        case 'A': dest = Dest::a; break;
        case 'B': dest = Dest::b; break;
        case 'C': dest = Dest::c; break;
        case 'D': dest = Dest::d; break;
        case 'E': dest = Dest::e; break;
        case 'H': dest = Dest::h; break;
        case 'L': dest = Dest::l; break;
        default: break;
        }
    } else if (ends_at(2)) {
        static constexpr std::pair<char, char> kPairs[] = {
            {'B', 'C'}, {'D', 'E'}, {'H', 'L'}, {'S', 'P'}, {'A', 'F'}};
        static constexpr Dest kDests[] = {Dest::bc, Dest::de, Dest::hl, Dest::sp, Dest::af};
        for (std::size_t k = 0; k < std::size(kPairs); ++k)
            if (args[0] == kPairs[k].first && args[1] == kPairs[k].second) dest = kDests[k];
    }
    return dest;
}

struct Item {
    enum class Kind : std::uint8_t { instruction, label, neutral, barrier };
    Kind kind = Kind::barrier;
    OpSet op_bit = 0;    // of an instruction: its mnemonic's bit, which rules are tried on it
    std::string text;    // the line of a label, neutral line or barrier; a label's name
    std::string_view op; // an instruction's mnemonic (see mnemonic_of) and operands
    std::string args;
    // The .line directives (-g) written before this item: they ride on the code they mark
    // rather than standing between the lines that the rules match.
    std::string marks;
};

bool is_line_mark(std::string_view line) {
    return line.starts_with("\t.line\t");
}

Item instruction(std::string_view op, std::string args = {}) {
    Item item;
    item.kind = Item::Kind::instruction;
    const Mnemonic kept = mnemonic_of(op);
    item.op = kept.text;
    item.op_bit = kept.bit;
    item.args = std::move(args);
    return item;
}

bool is_upper_word(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

Item parse_line(std::string_view line, bool opaque) {
    Item item;
    item.text = line;
    if (opaque) return item;
    // A .line directive marks a place and holds no code, as a comment does.
    if (line.empty() || line[0] == ';') {
        item.kind = Item::Kind::neutral;
        return item;
    }
    if (line[0] == '\t') {
        std::size_t start = line.find_first_not_of('\t');
        if (start == std::string_view::npos) return item;
        std::string_view rest = line.substr(start);
        std::size_t tab = rest.find('\t');
        std::string_view op = rest.substr(0, tab);
        std::string_view args =
            tab == std::string_view::npos ? std::string_view{} : rest.substr(tab + 1);
        // Only the code generator's own form is read: an upper-case mnemonic, operands without
        // blanks or comments.
        if (!is_upper_word(op) || args.find_first_of(" \t;") != std::string_view::npos) return item;
        item.kind = Item::Kind::instruction;
        const Mnemonic kept = mnemonic_of(op);
        item.op = kept.text;
        item.op_bit = kept.bit;
        item.args = args;
        return item;
    }
    if (line.back() == ':' && line.find_first_of(" \t;") == std::string_view::npos) {
        item.kind = Item::Kind::label;
        item.text = line.substr(0, line.size() - 1);
    }
    return item;
}

// The items that replace others go into out with the marks of those on the first of them; a
// mark of code replaced by nothing stays on a line of its own.
void put_replacing(std::vector<Item>& out, std::vector<Item>& replacement, std::string marks) {
    for (Item& item : replacement) {
        item.marks.clear();
        out.push_back(std::move(item));
        out.back().marks = std::exchange(marks, {});
    }
    if (marks.empty()) return;
    marks.pop_back();
    Item kept;
    kept.kind = Item::Kind::neutral;
    kept.text = std::move(marks);
    out.push_back(std::move(kept));
}

// The lines of an item's list, each as the rules read it. An instruction is taken as it is;
// only the text that is no instruction is split into its lines, a line of #asm text (one that
// begins in it) kept opaque.
class LineReader {
public:
    void add(const Instr& instr) {
        if (!partial_.empty()) {
            std::string line = std::exchange(partial_, {});
            print(instr, line);
            line.pop_back();
            add_line(line, partial_opaque_);
            return;
        }
        args_.clear();
        print_operands(instr, args_);
        last_line_empty_ = false;
        add_item(instruction(std::string(mnemonic(instr.op)), args_));
    }
    void add_text(std::string_view text, bool opaque) {
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            if (end == std::string_view::npos) {
                if (partial_.empty()) partial_opaque_ = opaque;
                partial_.append(text);
                return;
            }
            if (partial_.empty()) {
                add_line(text.substr(0, end), opaque);
            } else {
                partial_.append(text.substr(0, end));
                add_line(std::exchange(partial_, {}), partial_opaque_);
            }
            text.remove_prefix(end + 1);
        }
    }
    // The items, and whether the text ends with a line's end.
    std::vector<Item> finish(bool& final_newline) {
        final_newline = partial_.empty();
        if (!final_newline) {
            add_line(std::exchange(partial_, {}), partial_opaque_);
        } else if (last_line_empty_) {
            // An empty last line is taken for the end of the one before it; marks before it
            // stay after the last item.
            marks_.insert(0, items_.back().marks);
            items_.pop_back();
        }
        // Marks after the last line stay where they were.
        std::vector<Item> none;
        put_replacing(items_, none, std::move(marks_));
        return std::move(items_);
    }

private:
    void add_line(std::string_view line, bool opaque) {
        last_line_empty_ = line.empty();
        if (!opaque && is_line_mark(line)) {
            marks_.append(line).push_back('\n');
            return;
        }
        add_item(parse_line(line, opaque));
    }
    void add_item(Item item) {
        item.marks = std::exchange(marks_, {});
        items_.push_back(std::move(item));
    }

    std::vector<Item> items_;
    std::string marks_;
    std::string partial_; // a line begun and not ended yet
    bool partial_opaque_ = false;
    bool last_line_empty_ = false;
    std::string args_;
};

std::vector<Item> read_lines(const InstrList& list, bool& final_newline) {
    LineReader reader;
    std::string label;
    for (const ListItem& item : list.items()) {
        switch (item.kind) {
        case ListItem::Kind::instr: reader.add(item.instr); break;
        case ListItem::Kind::label:
            label.clear();
            print_operand(item.instr.dst, label);
            label.append(":\n\n");
            reader.add_text(label, false);
            break;
        case ListItem::Kind::text: reader.add_text(list.text_of(item), false); break;
        case ListItem::Kind::asm_text: reader.add_text(list.text_of(item), true); break;
        }
    }
    return reader.finish(final_newline);
}

bool holds_asm(const InstrList& list) {
    for (const ListItem& item : list.items())
        if (item.kind == ListItem::Kind::asm_text) return true;
    return false;
}

std::string render(const std::vector<Item>& items, bool final_newline) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        text += item.marks;
        switch (item.kind) {
        case Item::Kind::instruction:
            text += '\t';
            text += item.op;
            if (!item.args.empty()) {
                text += '\t';
                text += item.args;
            }
            break;
        case Item::Kind::label:
            text += item.text;
            text += ':';
            break;
        default: text += item.text; break;
        }
        if (i + 1 < items.size() || final_newline) text += '\n';
    }
    return text;
}

std::optional<long> parse_integer(std::string_view s) {
    long value = 0;
    auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    if (result.ec != std::errc{} || result.ptr != s.data() + s.size()) return std::nullopt;
    if (value < -32768 || value > 65535) return std::nullopt;
    return value;
}

std::string decimal(long n) {
    return std::to_string(n);
}

std::string immediate(long n) {
    return "#" + decimal(n);
}

std::string inverse(std::string_view condition) {
    if (condition == "Z") return "NZ";
    if (condition == "NZ") return "Z";
    if (condition == "C") return "NC";
    return "C";
}

// The operands named by an instruction's operand list.
bool names_register(std::string_view args, std::string_view a, std::string_view b,
                    std::string_view pair) {
    std::size_t pos = 0;
    while (pos <= args.size()) {
        std::size_t comma = args.find(',', pos);
        if (comma == std::string_view::npos) comma = args.size();
        std::string_view operand = args.substr(pos, comma - pos);
        if (operand == a || operand == b || operand.find(pair) != std::string_view::npos)
            return true;
        pos = comma + 1;
    }
    return false;
}

enum class Use : std::uint8_t { read, written, untouched, unknown };

// What a RET hands to the caller.
struct Returned {
    bool hl = true;
    bool de = false;
};

// How one instruction uses the register pair HL (pair "HL") or DE.
Use pair_use(const std::vector<Item>& items, std::size_t i, bool hl, Returned returned) {
    const Item& item = items[i];
    const std::string_view op = item.op;
    const std::string& args = item.args;
    if (op == "CALL") {
        // C functions take their arguments on the stack and keep no register; the run-time's
        // routines take DE and HL.
        if (args.starts_with('_')) return Use::written;
        if (hl) return Use::read;
        return args == ".gint" || args == ".gchar" || args == ".sxt" ? Use::untouched : Use::read;
    }
    if (op == "RET") return (hl ? returned.hl : returned.de) ? Use::read : Use::written;
    if (op == "RETI") return Use::read;
    // The short skips of x++ and x-- in memory pass over instructions that write no pair.
    if (op == "JR" && args.find('$') != std::string::npos) return Use::untouched;
    if (op == "JP" || op == "JR") return Use::unknown;
    const std::string_view pair = hl ? "HL" : "DE";
    const std::string_view operands = args;
    if (operands.starts_with(hl ? "HL," : "DE,") &&
        !names_register(operands.substr(3), hl ? "H" : "D", hl ? "L" : "E", pair) &&
        (op == "LD" || op == "LDA"))
        return Use::written;
    if (op == "POP" && args == pair) return Use::written;
    // Both bytes loaded in a row, in either order, from elsewhere write the whole pair.
    const std::string_view high = hl ? "H," : "D,";
    const std::string_view low = hl ? "L," : "E,";
    auto byte_load = [&](const Item& load, std::string_view to) {
        const std::string_view from = load.args;
        return load.kind == Item::Kind::instruction && load.op == "LD" && from.starts_with(to) &&
               !(hl ? names_register(from.substr(2), "H", "L", "HL")
                    : names_register(from.substr(2), "D", "E", "DE"));
    };
    if (i + 1 < items.size() && ((byte_load(item, high) && byte_load(items[i + 1], low)) ||
                                 (byte_load(item, low) && byte_load(items[i + 1], high))))
        return Use::written;
    if (op == "EX") return Use::read;
    if (hl ? names_register(args, "H", "L", "HL") : names_register(args, "D", "E", "DE"))
        return Use::read;
    return Use::untouched;
}

class Optimiser {
    // A rewrite at an item: the number of items it replaces, or 0; and the mnemonics its first
    // item may have.
    struct Rule {
        std::size_t (Optimiser::*apply)(std::size_t, std::vector<Item>&) const;
        OpSet first;
        DestSet first_dest = kAnyDest; // and the first operands it may have
    };

    // Rules in their order, found by the mnemonic and first operand of the item at hand.
    class RuleSet {
    public:
        RuleSet(std::initializer_list<Rule> rules) : rules_(rules) {
            for (std::size_t op = 0; op < kOps; ++op) {
                for (std::size_t dest = 0; dest < kDests; ++dest) {
                    std::vector<std::size_t>& found = by_form_[op * kDests + dest];
                    for (std::size_t r = 0; r < rules_.size(); ++r)
                        if ((rules_[r].first >> op & 1) != 0 &&
                            (rules_[r].first_dest >> dest & 1) != 0)
                            found.push_back(r);
                }
            }
        }
        // The first of the rules for an instruction of the mnemonic bit and first operand
        // that visit finds applying: what visit gives for it, or 0.
        template <typename Visit> std::size_t first(OpSet op_bit, Dest dest, Visit visit) const {
            if (op_bit == 0) return 0;
            const std::size_t op = static_cast<std::size_t>(std::countr_zero(op_bit));
            for (std::size_t r : by_form_[op * kDests + static_cast<std::size_t>(dest)])
                if (const std::size_t used = visit(rules_[r])) return used;
            return 0;
        }

    private:
        static constexpr std::size_t kOps = 64;
        static constexpr std::size_t kDests = static_cast<std::size_t>(Dest::other) + 1;
        std::vector<Rule> rules_;
        std::array<std::vector<std::size_t>, kOps * kDests> by_form_;
    };

public:
    Optimiser(std::vector<Item> items, const ItemFacts& facts, bool bc_free)
        : items_(std::move(items)), returned_{facts.value_returned, facts.wide_value_returned},
          stack_address_taken_(facts.stack_address_taken), bc_free_(bc_free) {}

    // Whether run kept a local in BC.
    bool local_in_bc() const { return local_in_bc_; }

    std::vector<Item> run() {
        // Each phase to its end before the next: the later rules match what the earlier ones
        // leave. A rule is tried only where the first instruction it matches has one of its
        // mnemonics and first operands.
        using enum Dest;
        constexpr OpSet ld = ops({Op::ld}), lda = ops({Op::lda}), push = ops({Op::push}),
                        call = ops({Op::call}), jp = ops({Op::jp}),
                        step = ops({Op::add, Op::inc, Op::dec, Op::ld, Op::xor_});
        constexpr DestSet widened = dests({l, e}), hl_only = dests({hl}), de_only = dests({de}),
                          d_only = dests({d}), h_or_d = dests({h, d}),
                          copies = dests({b, d, e, h, l}), stepped = dests({hl, a}),
                          halves = dests({hl, h, l});
        static const std::vector<RuleSet> phases = {
            {{&Optimiser::tested_again, ld, dests({a})},
             {&Optimiser::flag_value_branch, ld, hl_only},
             {&Optimiser::local_address, ld, hl_only},
             {&Optimiser::inline_access, call},
             {&Optimiser::merge_stack_moves, lda, dests({sp})},
             {&Optimiser::operand_without_stack, push, hl_only},
             {&Optimiser::negated_constant, ld, hl_only}},
            {{&Optimiser::fused_compare_constant, ld, d_only},
             {&Optimiser::constant_operand, ld, d_only},
             {&Optimiser::constant_store, ld, d_only},
             {&Optimiser::step_in_place, ld, d_only},
             {&Optimiser::fused_compare, call},
             {&Optimiser::tested_again, ld, dests({a})},
             {&Optimiser::flag_value_branch, ld, hl_only},
             {&Optimiser::address_to_de, ld, hl_only},
             {&Optimiser::redundant_load, ld, copies},
             {&Optimiser::test_value, ld, dests({l, a})}},
            {{&Optimiser::word_fetch_narrowed, ld, dests({a})},
             {&Optimiser::inline_arithmetic, call}},
        };
        static const std::vector<RuleSet> after_registers = {
            {{&Optimiser::flag_value_branch, ld, hl_only},
             {&Optimiser::char_tested, ld, dests({l})},
             {&Optimiser::char_compared, ld, dests({l})},
             {&Optimiser::char_stored, ld, dests({l})},
             {&Optimiser::char_widened_into_de, ld, dests({l})},
             {&Optimiser::byte_through_bc, ld, h_or_d},
             {&Optimiser::byte_loaded_into_a, ld, dests({l, a})},
             {&Optimiser::byte_step_in_place, ld, dests({d, b})},
             {&Optimiser::steps_in_a, ld, dests({l})},
             {&Optimiser::extension_unused, ld, widened},
             {&Optimiser::low_byte_arithmetic, step, stepped},
             {&Optimiser::dead_step, ops({Op::inc, Op::dec}), halves},
             {&Optimiser::bc_to_de_without_stack, push, dests({bc})}},
            {{&Optimiser::operand_in_bc, push, hl_only}, {&Optimiser::redundant_load, ld, copies}},
            {{&Optimiser::jumps, jp}},
            {{&Optimiser::loop_tail, jp}},
            {{&Optimiser::jumps, jp}},
            {{&Optimiser::redundant_load, ld, copies},
             {&Optimiser::base_plus_bc, ld, de_only},
             {&Optimiser::word_element_of_bc, ld, dests({de, h})},
             {&Optimiser::dead_load_of_a, ld, dests({a})},
             {&Optimiser::copy_of_bc, ld, h_or_d},
             {&Optimiser::high_byte_fetch, lda, hl_only},
             {&Optimiser::operand_without_stack, push, hl_only},
             {&Optimiser::constant_to_de, ld, hl_only},
             {&Optimiser::store_without_push, lda, hl_only},
             {&Optimiser::constant_sum, ld, de_only},
             {&Optimiser::word_fetch_narrowed, ld, dests({a})},
             {&Optimiser::bc_to_de_without_stack, push, dests({bc})},
             {&Optimiser::low_byte_arithmetic, step, stepped},
             {&Optimiser::dead_step, ops({Op::inc, Op::dec}), halves},
             {&Optimiser::step_in_a, ld, dests({l})},
             {&Optimiser::byte_step_in_place, ld, dests({d, b})},
             {&Optimiser::steps_in_a, ld, dests({l})},
             {&Optimiser::byte_loaded_into_a, ld, dests({l, a})},
             {&Optimiser::address_again, lda, hl_only},
             {&Optimiser::low_byte_tested, ld, dests({h})},
             {&Optimiser::dead_byte_load, ld, dests({h, l})},
             {&Optimiser::pushed_constant, ld, hl_only},
             {&Optimiser::offsets_added, ld, de_only}},
        };
        static const std::vector<RuleSet> after_inversion = {
            {{&Optimiser::jumps, jp}},
        };
        // Whether any rule changed the lines.
        auto run_phases = [&](const std::vector<RuleSet>& list) {
            bool changed = false;
            for (const RuleSet& rules : list) {
                for (int round = 0; round < 16; ++round) {
                    index_labels();
                    if (!pass(rules)) break;
                    changed = true;
                }
            }
            return changed;
        };
        run_phases(phases);
        // A test that jumps on at once may leave its label named by nothing, which would part
        // the code before it from the branch after it.
        joins_past_tests();
        remove_unreached();
        index_labels();
        if (bc_free_ && keep_local_in_bc()) {
            bc_free_ = false;
            local_in_bc_ = true;
        }
        run_phases(after_registers);
        index_labels();
        if (invert_loops()) run_phases(after_inversion);
        // A jump the rules then change may leave a label that nothing names; what is left
        // unreached once is not found again unless the rules changed something.
        for (int round = 0; round < 4 && remove_unreached(); ++round)
            if (!run_phases(after_inversion)) break;
        for (int round = 0; round < 4 && pointers_in_pairs(); ++round) {
        }
        index_labels();
        short_jumps();
        return std::move(items_);
    }

private:
    bool is(std::size_t i, std::string_view op, std::string_view args) const {
        return i < items_.size() && items_[i].kind == Item::Kind::instruction &&
               same(items_[i].op, op) && same(items_[i].args, args);
    }
    bool is_op(std::size_t i, std::string_view op) const {
        return i < items_.size() && items_[i].kind == Item::Kind::instruction &&
               same(items_[i].op, op);
    }
    // The few bytes of a mnemonic or operands compared in place, without a call.
    static bool same(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t k = 0; k < a.size(); ++k)
            if (a[k] != b[k]) return false;
        return true;
    }
    // The integer k of "LD HL,#k" at i.
    std::optional<long> constant_at(std::size_t i) const {
        if (!is_op(i, "LD") || !items_[i].args.starts_with("HL,#")) return std::nullopt;
        return parse_integer(std::string_view(items_[i].args).substr(4));
    }

    // Whether the instruction at i loads HL without reading it.
    bool loads_hl(std::size_t i) const {
        return (is_op(i, "LD") || is_op(i, "LDA")) &&
               pair_use(items_, i, true, returned_) == Use::written;
    }

    // Every change of the lines goes through here, so that the labels are indexed again.
    void replace_items(std::vector<Item> items) {
        items_ = std::move(items);
        labels_stale_ = true;
    }

    void index_labels() {
        if (!labels_stale_) return;
        labels_stale_ = false;
        labels_.clear();
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].kind == Item::Kind::label) labels_[items_[i].text] = i;
    }

    std::optional<std::size_t> label_index(const std::string& name) const {
        auto it = labels_.find(name);
        if (it == labels_.end()) return std::nullopt;
        return it->second;
    }

    // Whether the value of HL (or DE) at item i is never read: the code from i on writes the
    // pair before it reads it, on every path followed. With high_only, of H (or D) alone.
    bool dead_from(std::size_t i, bool hl, int depth = 0, bool high_only = false) const {
        for (int steps = 0; steps < 64; ++steps, ++i) {
            if (i >= items_.size()) return false;
            const Item& item = items_[i];
            if (item.kind == Item::Kind::neutral || item.kind == Item::Kind::label) continue;
            if (item.kind == Item::Kind::barrier) return false;
            if (item.op == "JP") {
                std::size_t comma = item.args.find(',');
                std::string target =
                    comma == std::string::npos ? item.args : item.args.substr(comma + 1);
                std::optional<std::size_t> at = label_index(target);
                if (!at) return false;
                if (comma == std::string::npos) {
                    i = *at;
                    continue;
                }
                if (depth >= 4 || !dead_from(*at, hl, depth + 1, high_only)) return false;
                continue;
            }
            // The low byte loaded from elsewhere: from here only the high one may be read.
            const std::string low = hl ? "L," : "E,";
            if (!high_only && item.op == "LD" && item.args.starts_with(low) &&
                !names_register(std::string_view(item.args).substr(2), hl ? "H" : "D",
                                hl ? "L" : "E", hl ? "HL" : "DE")) {
                high_only = true;
                continue;
            }
            switch (high_only ? high_byte_use(i, hl) : pair_use(items_, i, hl, returned_)) {
            case Use::written: return true;
            case Use::untouched: break;
            default: return false;
            }
        }
        return false;
    }

    // The next item after i that is no neutral line.
    std::size_t next_significant(std::size_t i) const {
        ++i;
        while (i < items_.size() && items_[i].kind == Item::Kind::neutral) ++i;
        return i;
    }

    // The label a jump to name ends up at, through labels followed by unconditional jumps.
    std::string final_target(const std::string& name) const {
        std::string target = name;
        for (int hops = 0; hops < 8; ++hops) {
            std::optional<std::size_t> at = label_index(target);
            if (!at) break;
            std::size_t i = *at;
            while (i < items_.size() &&
                   (items_[i].kind == Item::Kind::label || items_[i].kind == Item::Kind::neutral))
                ++i;
            if (!is_op(i, "JP") || items_[i].args.find(',') != std::string::npos ||
                !label_index(items_[i].args) || items_[i].args == target)
                break;
            target = items_[i].args;
        }
        return target;
    }

    // Every rule applied once where it matches, from the start, the items as they were; a
    // rewrite's items are not matched again in the same pass.
    bool pass(const RuleSet& rules) {
        struct Rewrite {
            std::size_t at;
            std::size_t used;
            std::vector<Item> replacement;
        };
        std::vector<Rewrite> rewrites;
        std::vector<Item> replacement;
        for (std::size_t i = 0; i < items_.size();) {
            const std::size_t used = rewrite(rules, i, replacement);
            if (used == 0) {
                ++i;
                continue;
            }
            rewrites.push_back({i, used, std::exchange(replacement, {})});
            i += used;
        }
        if (rewrites.empty()) return false;
        std::vector<Item> out;
        out.reserve(items_.size());
        std::size_t i = 0;
        for (Rewrite& change : rewrites) {
            for (; i < change.at; ++i) out.push_back(std::move(items_[i]));
            std::string marks;
            for (std::size_t k = i; k < i + change.used; ++k) marks += items_[k].marks;
            put_replacing(out, change.replacement, std::move(marks));
            i += change.used;
        }
        for (; i < items_.size(); ++i) out.push_back(std::move(items_[i]));
        replace_items(std::move(out));
        return true;
    }

    // The first of the rules that applies at i: the number of items it replaces with out, or 0.
    std::size_t rewrite(const RuleSet& rules, std::size_t i, std::vector<Item>& out) const {
        const Item& item = items_[i];
        if (item.kind != Item::Kind::instruction) return 0;
        return rules.first(item.op_bit, dest_of(item.args), [&](const Rule& rule) {
            const std::size_t used = (this->*rule.apply)(i, out);
            if (used == 0) out.clear();
            return used;
        });
    }

    // LD L,A / LD A,L: A holds L already; LD B,H / LD C,L / LD H,B / LD L,C: HL holds BC.
    std::size_t redundant_load(std::size_t i, std::vector<Item>& out) const {
        // LD H,B / LD L,C / LD D,H / LD E,L: DE copied from BC itself, for the rules of BC.
        if (is(i, "LD", "H,B") && is(i + 1, "LD", "L,C") && is(i + 2, "LD", "D,H") &&
            is(i + 3, "LD", "E,L")) {
            out = {items_[i], items_[i + 1], instruction("LD", "D,B"), instruction("LD", "E,C")};
            return 4;
        }
        static constexpr std::string_view kCopiedBack[][4] = {{"B,H", "C,L", "H,B", "L,C"},
                                                              {"D,H", "E,L", "H,D", "L,E"}};
        for (const auto& copy : kCopiedBack) {
            if (is(i, "LD", copy[0]) && is(i + 1, "LD", copy[1]) && is(i + 2, "LD", copy[2]) &&
                is(i + 3, "LD", copy[3])) {
                out = {items_[i], items_[i + 1]};
                return 4;
            }
        }
        static constexpr std::string_view kThroughA[][2] = {
            {"L,A", "A,L"}, {"H,A", "A,H"}, {"E,A", "A,E"}, {"D,A", "A,D"}};
        for (const auto& [to, back] : kThroughA) {
            if (is(i, "LD", to) && is(i + 1, "LD", back)) {
                out.push_back(items_[i]);
                return 2;
            }
        }
        return 0;
    }

    // ---- code the rules leave unreached

    // The lines read back as an instruction list, and what the list's pass finds unreached
    // removed: the blocks that no jump reaches any more, with their labels.
    // The lines read back as an instruction list, whose names point into reader; at[i] is the
    // list's item of line i.
    InstrList read_back(InstructionReader& reader, std::vector<std::size_t>& at) const {
        InstrList list;
        at.assign(items_.size(), 0);
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            switch (item.kind) {
            case Item::Kind::instruction:
                if (std::optional<Instr> instr = reader.read(item.op, item.args)) {
                    list.add(*instr);
                } else {
                    list.write_asm(std::string(item.op) + "\n");
                }
                break;
            case Item::Kind::label: list.define(reader.label(item.text)); break;
            case Item::Kind::neutral: list.write(item.text + "\n"); break;
            case Item::Kind::barrier:
                if (text_without_code(item.text)) {
                    list.write(item.text + "\n");
                } else {
                    list.write_asm(item.text + "\n");
                }
                break;
            }
            at[i] = list.items().size() - 1;
        }
        return list;
    }

    ItemFacts facts() const {
        ItemFacts facts;
        facts.value_returned = returned_.hl;
        facts.wide_value_returned = returned_.de;
        facts.stack_address_taken = stack_address_taken_;
        return facts;
    }

    // The lines read back as an instruction list, and what the list's pass finds unreached
    // removed: the blocks that no jump reaches any more, with their labels.
    bool remove_unreached() {
        InstructionReader reader;
        std::vector<std::size_t> at;
        const InstrList list = read_back(reader, at);
        const ItemFacts facts = this->facts();
        const std::vector<bool> dropped = unreachable_items(list, facts);
        std::vector<Item> out;
        out.reserve(items_.size());
        bool changed = false;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const bool code =
                items_[i].kind == Item::Kind::instruction || items_[i].kind == Item::Kind::label;
            if (!code || !dropped[at[i]]) {
                out.push_back(std::move(items_[i]));
                continue;
            }
            std::vector<Item> none;
            put_replacing(out, none, std::move(items_[i].marks));
            changed = true;
            // The blank line after a label goes with it.
            if (items_[i].kind == Item::Kind::label && i + 1 < items_.size() &&
                items_[i + 1].kind == Item::Kind::neutral && items_[i + 1].text.empty() &&
                items_[i + 1].marks.empty())
                ++i;
        }
        replace_items(std::move(out));
        return changed;
    }

    // ---- pointers kept in pairs through their loops

    // The list pass of loops.h on the lines read back, its edits made to the lines: an
    // instruction in the place of each it replaces.
    bool pointers_in_pairs() {
        InstructionReader reader;
        std::vector<std::size_t> at;
        const InstrList list = read_back(reader, at);
        const std::vector<ListEdit> edits = pointer_in_pair(list, facts());
        if (edits.empty()) return false;
        // The first line of each item of the list.
        std::vector<std::size_t> line(list.items().size(), items_.size());
        for (std::size_t i = items_.size(); i-- > 0;) line[at[i]] = i;
        auto as_items = [](const std::vector<Instr>& code) {
            std::vector<Item> out;
            for (const Instr& instr : code) {
                std::string args;
                print_operands(instr, args);
                out.push_back(instruction(std::string(mnemonic(instr.op)), std::move(args)));
            }
            return out;
        };
        std::vector<Item> out;
        out.reserve(items_.size());
        std::size_t next = 0; // the next edit
        for (std::size_t i = 0; i < items_.size(); ++i) {
            while (next < edits.size() && line[edits[next].first] == i &&
                   edits[next].first == edits[next].last) {
                std::vector<Item> put = as_items(edits[next++].code);
                for (Item& item : put) out.push_back(std::move(item));
            }
            if (next < edits.size() && line[edits[next].first] == i) {
                // The lines from the first instruction replaced to the last.
                const ListEdit& edit = edits[next++];
                const std::size_t last = line[edit.last - 1];
                std::string marks;
                for (std::size_t k = i; k <= last; ++k) marks += items_[k].marks;
                std::vector<Item> put = as_items(edit.code);
                put_replacing(out, put, std::move(marks));
                i = last;
                continue;
            }
            out.push_back(std::move(items_[i]));
        }
        replace_items(std::move(out));
        return true;
    }

    // ---- loops tested at the bottom

    // The join of "||" branched on: L: LD A,H / OR L / JP Z,X, where every jump to L is a
    // JP NZ,L right after LD A,H / OR L. Those jumps know HL is not 0, so the label moves after
    // the test, which they would pass with A, HL and the flags as they leave them; the
    // comparison before each of them then branches on its own flag.
    bool joins_past_tests() {
        bool changed = false;
        for (std::size_t j = 0; j < items_.size(); ++j) {
            if (items_[j].kind != Item::Kind::label) continue;
            const std::string& name = items_[j].text;
            std::size_t k = j + 1;
            while (k < items_.size() && items_[k].kind == Item::Kind::neutral) ++k;
            if (!sequence_at(k, {{"LD", "A,H"}, {"OR", "L"}}) || !is_op(k + 2, "JP") ||
                !items_[k + 2].args.starts_with("Z,"))
                continue;
            bool all_known = true;
            std::size_t jumps = 0;
            for (std::size_t n = 0; n < items_.size() && all_known; ++n) {
                const Item& item = items_[n];
                if (item.kind == Item::Kind::label) continue;
                const std::string& text =
                    item.kind == Item::Kind::instruction ? item.args : item.text;
                if (text.find(name) == std::string::npos) continue;
                const bool known = item.kind == Item::Kind::instruction && item.op == "JP" &&
                                   item.args == "NZ," + name && n >= 2 &&
                                   sequence_at(n - 2, {{"LD", "A,H"}, {"OR", "L"}});
                if (known) ++jumps;
                all_known = known;
            }
            if (!all_known || jumps == 0) continue;
            // The label goes with the empty line after it.
            std::vector<Item> label(std::make_move_iterator(items_.begin() + static_cast<long>(j)),
                                    std::make_move_iterator(items_.begin() + static_cast<long>(k)));
            items_.erase(items_.begin() + static_cast<long>(j),
                         items_.begin() + static_cast<long>(k));
            items_.insert(items_.begin() + static_cast<long>(j + 3),
                          std::make_move_iterator(label.begin()),
                          std::make_move_iterator(label.end()));
            labels_stale_ = true;
            changed = true;
        }
        return changed;
    }

    // A loop whose test at the top jumps out (L: test / JP cc,X / body / JP L / X:) gets a
    // copy of the test in place of its jump back, jumping to the body while the loop goes on:
    // one jump less on every pass. The body's start gets a label of its own, named after L.
    bool invert_loops() {
        std::vector<std::vector<Item>> replace(items_.size());
        std::vector<bool> replaced(items_.size(), false);
        std::vector<std::string> label_after(items_.size());
        bool changed = false;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!is_op(i, "JP") || items_[i].args.find(',') != std::string::npos) continue;
            const std::string& name = items_[i].args;
            std::optional<std::size_t> at = label_index(name);
            if (!at || *at > i) continue;
            std::size_t k = *at + 1;
            while (k < i && items_[k].kind == Item::Kind::neutral) ++k;
            const std::size_t first = k;
            for (; k < i && k - first < 20; ++k) {
                const Item& item = items_[k];
                if (item.kind != Item::Kind::instruction) break;
                if (item.op == "JP" || item.op == "JR" || item.op == "CALL" || item.op == "RET" ||
                    item.args.find('$') != std::string::npos)
                    break;
            }
            if (k >= i || !is_op(k, "JP")) continue;
            const std::string& args = items_[k].args;
            const std::size_t comma = args.find(',');
            if (comma == std::string::npos) continue;
            const std::string exit = args.substr(comma + 1);
            const std::size_t after = next_significant(i);
            if (after >= items_.size() || items_[after].kind != Item::Kind::label ||
                items_[after].text != exit || replaced[i] || !label_after[k].empty())
                continue;
            const std::string body = name + "b";
            if (label_index(body)) continue;
            std::vector<Item> code(items_.begin() + static_cast<long>(first),
                                   items_.begin() + static_cast<long>(k));
            code.push_back(instruction("JP", inverse(args.substr(0, comma)) + "," + body));
            replace[i] = std::move(code);
            replaced[i] = true;
            label_after[k] = body;
            changed = true;
        }
        if (!changed) return false;
        std::vector<Item> out;
        out.reserve(items_.size());
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (replaced[i]) {
                put_replacing(out, replace[i], std::move(items_[i].marks));
            } else {
                out.push_back(std::move(items_[i]));
            }
            if (!label_after[i].empty()) {
                Item label;
                label.kind = Item::Kind::label;
                label.text = label_after[i];
                out.push_back(std::move(label));
            }
        }
        replace_items(std::move(out));
        return true;
    }

    // ---- one word local in BC

    // Whether A is loaded afresh before it is read, in the run of instructions from i.
    bool a_dead_from(std::size_t i, int depth = 0) const {
        static const char* const kAluOps[] = {"ADD", "ADC", "SUB", "SBC", "AND", "OR", "XOR", "CP"};
        for (int steps = 0; i < items_.size() && steps < 32; ++i, ++steps) {
            const Item& item = items_[i];
            if (item.kind == Item::Kind::label || item.kind == Item::Kind::neutral) continue;
            if (item.kind != Item::Kind::instruction) return false;
            const std::string_view op = item.op;
            const std::string& args = item.args;
            if (op == "JP" && args.find(',') == std::string::npos && label_index(args)) {
                i = *label_index(args);
                continue;
            }
            // A jump taken or not: both ways must load A afresh.
            if (op == "JP" && args.find(',') != std::string::npos) {
                std::optional<std::size_t> to = label_index(args.substr(args.find(',') + 1));
                if (!to || depth >= 3 || !a_dead_from(*to, depth + 1)) return false;
                continue;
            }
            // A C function hands back HL (and DE), never A.
            if (op == "RET") return true;
            if (op == "BIT" && !args.ends_with(",A")) continue;
            if (op == "ADD" && args.starts_with("HL,")) continue;
            // The short skips of x++ and x-- land on the instructions that follow.
            if (op == "JR" && args.find('$') != std::string::npos) continue;
            if ((op == "PUSH" || op == "POP") && args != "AF") continue;
            if (op == "JP" || op == "JR" || op == "CALL" || op == "PUSH" || op == "POP")
                return false;
            bool alu = false;
            for (const char* a : kAluOps) alu = alu || op == a;
            if (alu && !args.starts_with("HL,") && !args.starts_with("SP,")) return false;
            if (op == "LD" && args.starts_with("A,")) return args.find('A', 2) == std::string::npos;
            if (op == "LD" || op == "LDA" || op == "INC" || op == "DEC") {
                if (args.ends_with(",A") || args == "A") return false;
                continue;
            }
            return false;
        }
        return false;
    }

    static constexpr int kUnknownDepth = 1 << 30;

    // What a call does to BC, for keeping a local there across it.
    enum class CallKind : std::uint8_t {
        keeps_bc,  // the run-time's fetches and stores
        registers, // a run-time routine of HL and DE that may change BC: BC pushed around it
        function,  // a C function: its arguments on the stack, HL free before the call
        other
    };

    static CallKind call_kind(const Item& item) {
        static const char* const kKeeping[] = {".gchar", ".gint", ".pchar", ".pint", ".sxt"};
        static const char* const kRegisters[] = {".sub", ".mul", ".div", ".udiv", ".neg",  ".com",
                                                 ".or",  ".and", ".xor", ".asr",  ".asl",  ".lsr",
                                                 ".eq",  ".ne",  ".lt",  ".le",   ".gt",   ".ge",
                                                 ".ult", ".ule", ".ugt", ".uge",  ".lneg", ".bool"};
        const std::string& name = item.args;
        if (name.starts_with('_') && name.find_first_of("+-,()") == std::string::npos)
            return CallKind::function;
        if (std::find(std::begin(kKeeping), std::end(kKeeping), name) != std::end(kKeeping))
            return CallKind::keeps_bc;
        if (std::find(std::begin(kRegisters), std::end(kRegisters), name) != std::end(kRegisters))
            return CallKind::registers;
        return CallKind::other;
    }

    // The depth of SP below its value at the function's entry before each instruction, or
    // nothing when the function is not one whose stack can be followed: one function, no call
    // that BC cannot be kept around (call_kind), no other use of BC or SP, every label reached
    // at one depth.
    std::optional<std::vector<int>> stack_depths() const {
        std::vector<int> depth(items_.size(), kUnknownDepth);
        std::unordered_map<std::string, int> at_label;
        // A label may be reached first by a jump further on: the scan is repeated until every
        // label's depth is known.
        for (int round = 0; round < 4; ++round) {
            const std::size_t labels_known = at_label.size();
            int d = kUnknownDepth;
            int functions = 0;
            bool complete = true;
            for (std::size_t i = 0; i < items_.size(); ++i) {
                const Item& item = items_[i];
                if (item.kind == Item::Kind::neutral) continue;
                if (item.kind == Item::Kind::barrier) {
                    if (functions == 0 || d == kUnknownDepth) continue;
                    return std::nullopt;
                }
                if (item.kind == Item::Kind::label) {
                    if (item.text.starts_with('_')) {
                        if (++functions > 1 || d != kUnknownDepth) return std::nullopt;
                        d = 0;
                        continue;
                    }
                    auto it = at_label.find(item.text);
                    if (it != at_label.end()) {
                        if (d != kUnknownDepth && d != it->second) return std::nullopt;
                        d = it->second;
                    } else if (d != kUnknownDepth) {
                        at_label[item.text] = d;
                    }
                    continue;
                }
                if (functions == 0) return std::nullopt;
                if (d == kUnknownDepth) {
                    complete = false;
                    continue;
                }
                depth[i] = d;
                if (!follow_stack(item, d, at_label)) return std::nullopt;
            }
            if (functions != 1) return std::nullopt;
            if (complete) return depth;
            if (at_label.size() == labels_known) return std::nullopt;
        }
        return std::nullopt;
    }

    // The depth after one instruction at depth d; false for one that this cannot follow.
    bool follow_stack(const Item& item, int& d,
                      std::unordered_map<std::string, int>& at_label) const {
        const std::string_view op = item.op;
        const std::string& args = item.args;
        if (op == "CALL") return call_kind(item) != CallKind::other;
        if (op == "RST" || op == "EX" || op == "RETI" || op == "HALT" || op == "STOP") return false;
        // The C of a jump's condition is a flag, not the register.
        const bool jump = op == "JP" || op == "JR" || op == "RET";
        if (!jump && names_register(args, "B", "C", "BC")) return false;
        if (op == "PUSH" || op == "POP") {
            d += op == "PUSH" ? -2 : 2;
            return true;
        }
        if (op == "LDA") {
            std::optional<long> n = offset_of(args);
            if (!n) return false;
            if (args.starts_with("SP,")) d += static_cast<int>(*n);
            return true;
        }
        if (args.find("SP") != std::string::npos) return false;
        if (op == "RET") {
            d = kUnknownDepth;
            return true;
        }
        if (op == "JP") {
            std::size_t comma = args.find(',');
            std::string target = comma == std::string::npos ? args : args.substr(comma + 1);
            if (!label_index(target)) return false;
            auto it = at_label.find(target);
            if (it != at_label.end() && it->second != d) return false;
            at_label[target] = d;
            if (comma == std::string::npos) d = kUnknownDepth;
            return true;
        }
        return op != "JR" || args.ends_with("$+3") || args.ends_with("$+4");
    }

    static std::optional<long> offset_of(const std::string& args) {
        if (!(args.starts_with("HL,") || args.starts_with("SP,")) || !args.ends_with("(SP)"))
            return std::nullopt;
        std::string_view n = std::string_view(args).substr(3);
        n.remove_suffix(4);
        return parse_integer(n);
    }

    // The offset of LDA HL,n(SP) or LDA SP,n(SP).
    std::optional<long> lda_offset(std::size_t i) const { return offset_of(items_[i].args); }

    bool
    sequence_at(std::size_t i,
                std::initializer_list<std::pair<std::string_view, std::string_view>> body) const {
        for (const auto& [op, args] : body)
            if (!is(i++, op, args)) return false;
        return true;
    }

    enum class Access : std::uint8_t {
        none,
        read,
        read_de,
        test,
        low_byte,
        step_up,
        step_down,
        set,
        store,
        store_pushed,
        byte
    };

    struct SlotUse {
        Access access = Access::none;
        std::size_t length = 0; // items of the access from the LDA on
        std::size_t tail = 0;   // a store's tail: where the value is written
        std::size_t tail_length = 0;
        std::size_t fetch = 0;    // x += y and the like: where x is read through the address
        bool fetch_to_de = false; // into DE rather than HL
    };

    static constexpr std::pair<const char*, const char*> kWordStore[] = {
        {"LD", "A,L"}, {"LD", "(DE),A"}, {"INC", "DE"}, {"LD", "A,H"}, {"LD", "(DE),A"}};

    bool word_store_at(std::size_t i) const {
        for (std::size_t k = 0; k < 5; ++k)
            if (!is(i + k, kWordStore[k].first, kWordStore[k].second)) return false;
        return true;
    }

    // What the code from the LDA HL,n(SP) at i does with the address.
    SlotUse slot_use(std::size_t i) const {
        const std::size_t a = i + 1;
        if (sequence_at(a, {{"LD", "A,(HL+)"}, {"LD", "H,(HL)"}, {"LD", "L,A"}}))
            return {Access::read, 4};
        if (sequence_at(a, {{"LD", "A,(HL+)"}, {"LD", "D,(HL)"}, {"LD", "E,A"}}))
            return {Access::read_de, 4};
        if (sequence_at(a, {{"LD", "A,(HL+)"}, {"OR", "(HL)"}}) && dead_from(a + 2, true))
            return {Access::test, 3};
        if (sequence_at(a, {{"LD", "A,(HL)"}, {"LD", "(DE),A"}}) && dead_from(a + 2, true))
            return {Access::low_byte, 2};
        if (sequence_at(a, {{"INC", "(HL)"}, {"JR", "NZ,$+4"}, {"INC", "HL"}, {"INC", "(HL)"}}) &&
            dead_from(a + 4, true))
            return {Access::step_up, 5};
        if (sequence_at(a, {{"LD", "A,(HL)"},
                            {"SUB", "#1"},
                            {"LD", "(HL+),A"},
                            {"JR", "NC,$+3"},
                            {"DEC", "(HL)"}}) &&
            dead_from(a + 5, true))
            return {Access::step_down, 6};
        if (is_op(a, "LD") && items_[a].args.starts_with("(HL),#") && is(a + 1, "INC", "HL") &&
            is_op(a + 2, "LD") && items_[a + 2].args.starts_with("(HL),#") &&
            dead_from(a + 3, true))
            return {Access::set, 4};
        // Bytes: read, tested, set; never kept in BC, but their address goes nowhere.
        if (sequence_at(
                a,
                {{"LD", "A,(HL)"}, {"LD", "L,A"}, {"ADD", "A,A"}, {"SBC", "A,A"}, {"LD", "H,A"}}) ||
            sequence_at(a, {{"LD", "L,(HL)"}, {"LD", "H,#0"}}))
            return {Access::byte, 1};
        if (sequence_at(a, {{"LD", "A,(HL)"}, {"OR", "A"}}) && dead_from(a + 2, true))
            return {Access::byte, 1};
        if (is_op(a, "LD") && items_[a].args.starts_with("(HL),#") && dead_from(a + 1, true))
            return {Access::byte, 1};
        // A store: the address in DE, or pushed, while the value is computed.
        const bool pushed = is(a, "PUSH", "HL");
        if (!pushed && !sequence_at(a, {{"LD", "D,H"}, {"LD", "E,L"}})) return {};
        std::size_t k = a + (pushed ? 1 : 2);
        // The value is computed afresh, or from x itself read through the address (x += y).
        std::size_t fetch = 0;
        bool fetch_to_de = false;
        if (!dead_from(k, true)) {
            fetch_to_de =
                pushed && sequence_at(k, {{"LD", "A,(HL+)"}, {"LD", "D,(HL)"}, {"LD", "E,A"}});
            if (!fetch_to_de &&
                !sequence_at(k, {{"LD", "A,(HL+)"}, {"LD", "H,(HL)"}, {"LD", "L,A"}}))
                return {};
            fetch = k;
            k += 3;
        }
        int level = 0;
        for (; k < items_.size() && items_[k].kind == Item::Kind::instruction; ++k) {
            const Item& item = items_[k];
            if (item.op == "JP" || item.op == "JR" || item.op == "RET") return {};
            if (pushed) {
                if (item.op == "PUSH") ++level;
                if (item.op == "POP") {
                    if (level == 0) break;
                    --level;
                }
                if (item.op == "LDA" && item.args.starts_with("SP,")) return {};
                // A word pushed after the address and read in place (a copied call's
                // argument) would move with the push that goes.
                if (item.op == "LDA" && item.args.starts_with("HL,")) {
                    const std::optional<long> n = offset_of(item.args);
                    if (!n || *n < 2L * level) return {};
                }
            } else if (names_register(item.args, "D", "E", "DE") || item.op == "PUSH" ||
                       item.op == "POP") {
                break;
            }
        }
        // Without a push, the first line that names DE is the store's own LD (DE),A.
        if (!pushed && k > a + 2 && is(k, "LD", "(DE),A") && is(k - 1, "LD", "A,L")) --k;
        std::size_t tail = k;
        if (pushed) {
            if (!is(k, "POP", "DE")) return {};
            ++tail;
        }
        if (word_store_at(tail) && dead_from(tail + 5, false))
            return {pushed ? Access::store_pushed : Access::store,
                    1,
                    k,
                    tail + 5 - k,
                    fetch,
                    fetch_to_de};
        if (sequence_at(tail, {{"LD", "A,L"}, {"LD", "(DE),A"}}) && dead_from(tail + 2, false))
            return {Access::byte, 1};
        return {};
    }

    // The slots of words pushed and then read in place before they are popped (the arguments
    // of a call whose body was copied in): a PUSH, not a store, gives them their value.
    std::unordered_set<int> pushed_words_read(const std::vector<int>& depths) const {
        std::unordered_set<int> pushed;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!is_op(i, "PUSH") || depths[i] == kUnknownDepth) continue;
            const int slot = depths[i] - 2;
            for (std::size_t k = i + 1; k < items_.size(); ++k) {
                if (items_[k].kind != Item::Kind::instruction) continue;
                if (depths[k] == kUnknownDepth || depths[k] > slot) break;
                if (is_op(k, "LDA") && items_[k].args.starts_with("HL,")) {
                    const std::optional<long> n = lda_offset(k);
                    if (n && static_cast<int>(*n) + depths[k] == slot) pushed.insert(slot);
                }
            }
        }
        return pushed;
    }

    // Keeps the most used word local in BC; false when the function is not fit for it.
    bool keep_local_in_bc() {
        std::optional<std::vector<int>> depths = stack_depths();
        if (!depths) return false;
        struct Slot {
            int uses = 0;
            bool words_only = true;
        };
        // How many loops hold each item. A loop is a span from a label to a jump back to it;
        // spans that overlap without one holding the other are one loop (a for loop's test
        // and step, its step and body).
        std::vector<int> loops(items_.size() + 1, 0);
        {
            std::vector<std::pair<std::size_t, std::size_t>> spans;
            for (std::size_t j = 0; j < items_.size(); ++j) {
                if (!is_op(j, "JP")) continue;
                const std::string& args = items_[j].args;
                const std::size_t comma = args.find(',');
                std::optional<std::size_t> t =
                    label_index(comma == std::string::npos ? args : args.substr(comma + 1));
                if (t && *t <= j) spans.emplace_back(*t, j);
            }
            for (bool merged = true; merged;) {
                merged = false;
                for (std::size_t a = 0; a < spans.size() && !merged; ++a) {
                    for (std::size_t b = a + 1; b < spans.size() && !merged; ++b) {
                        auto [s1, e1] = spans[a];
                        auto [s2, e2] = spans[b];
                        const bool apart = e1 < s2 || e2 < s1;
                        const bool nested = (s1 <= s2 && e2 <= e1) || (s2 <= s1 && e1 <= e2);
                        if (apart || (nested && !(s1 == s2 && e1 == e2))) continue;
                        spans[a] = {std::min(s1, s2), std::max(e1, e2)};
                        spans.erase(spans.begin() + static_cast<long>(b));
                        merged = true;
                    }
                }
            }
            std::vector<int> starts(items_.size() + 1, 0);
            for (auto [from, to] : spans) {
                ++starts[from];
                --starts[to + 1];
            }
            int depth = 0;
            for (std::size_t j = 0; j < items_.size(); ++j) loops[j] = depth += starts[j];
        }
        std::unordered_map<int, Slot> slots;
        std::vector<std::pair<std::size_t, SlotUse>> uses;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!is_op(i, "LDA") || !items_[i].args.starts_with("HL,")) continue;
            std::optional<long> n = lda_offset(i);
            if (!n) return false;
            SlotUse use = slot_use(i);
            // An address that goes anywhere else could reach any slot.
            if (use.access == Access::none) return false;
            const int slot = static_cast<int>(*n) + (*depths)[i];
            Slot& entry = slots[slot];
            // A use inside loops counts for the passes it is likely made.
            entry.uses += 1 << (2 * std::min(loops[i], 3));
            if (use.access == Access::byte) entry.words_only = false;
            uses.emplace_back(i, use);
        }
        const std::unordered_set<int> pushed = pushed_words_read(*depths);
        // The slot of the return address holds none.
        int best = 0;
        int best_uses = 0;
        for (const auto& [slot, entry] : slots) {
            if (!entry.words_only || slot == 0 || slots.count(slot - 1) || slots.count(slot + 1) ||
                pushed.count(slot))
                continue;
            if (entry.uses > best_uses || (entry.uses == best_uses && slot < best)) {
                best = slot;
                best_uses = entry.uses;
            }
        }
        if (best_uses < 2) return false;
        // Around a call BC is saved and loaded again, which costs about what three uses save
        // (a C function's) or one (a run-time routine's); in loops, as often as the uses.
        int call_cost = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!is_op(i, "CALL")) continue;
            const int weight = 1 << (2 * std::min(loops[i], 3));
            switch (call_kind(items_[i])) {
            case CallKind::function: call_cost += 3 * weight; break;
            case CallKind::registers: call_cost += weight; break;
            default: break;
            }
        }
        if (best_uses <= call_cost) return false;

        // The rewrite: each access of the slot made a use of BC, and where a pushed address is
        // no longer pushed, the offsets of the code between move by 2.
        std::vector<int> shift(items_.size() + 1, 0);
        std::vector<Item> replacement_at_tail(items_.size());
        std::vector<std::size_t> skip_to(items_.size(), 0);
        std::vector<std::vector<Item>> replace(items_.size());
        std::vector<bool> replaced(items_.size(), false);
        std::vector<bool> covered(items_.size(), false);
        auto cover = [&](std::size_t from, std::size_t to) {
            for (std::size_t j = from; j < to; ++j) {
                if (covered[j]) return false;
                covered[j] = true;
            }
            return true;
        };
        // The access left A as the code after it may expect: the byte named, unless the next
        // instruction loads A afresh.
        auto keep_a = [&](std::vector<Item>& code, std::size_t next, const char* reg) {
            if (!a_dead_from(next)) code.push_back(instruction("LD", std::string("A,") + reg));
        };
        for (const auto& [i, use] : uses) {
            const int slot = static_cast<int>(*lda_offset(i)) + (*depths)[i];
            if (slot != best) continue;
            std::vector<Item> code;
            switch (use.access) {
            case Access::read:
                code = {instruction("LD", "H,B"), instruction("LD", "L,C")};
                keep_a(code, i + use.length, "C");
                break;
            case Access::read_de:
                code = {instruction("LD", "D,B"), instruction("LD", "E,C")};
                keep_a(code, i + use.length, "C");
                break;
            case Access::test: code = {instruction("LD", "A,B"), instruction("OR", "C")}; break;
            case Access::low_byte:
                code = {instruction("LD", "A,C"), instruction("LD", "(DE),A")};
                break;
            case Access::step_up: code = {instruction("INC", "BC")}; break;
            case Access::step_down:
                code = {instruction("DEC", "BC")};
                keep_a(code, i + use.length, "C");
                break;
            case Access::set: {
                const std::string lo = items_[i + 1].args.substr(6);
                const std::string hi = items_[i + 3].args.substr(6);
                code = {instruction("LD", "C,#" + lo), instruction("LD", "B,#" + hi)};
                break;
            }
            case Access::store:
            case Access::store_pushed: {
                const std::size_t head = use.access == Access::store ? 3 : 2;
                if (!cover(i, i + head) || !cover(use.tail, use.tail + use.tail_length))
                    return false;
                replace[i] = {};
                replaced[i] = true;
                skip_to[i] = i + head;
                replace[use.tail] = {instruction("LD", "B,H"), instruction("LD", "C,L")};
                keep_a(replace[use.tail], use.tail + use.tail_length, "H");
                replaced[use.tail] = true;
                skip_to[use.tail] = use.tail + use.tail_length;
                if (use.access == Access::store_pushed)
                    for (std::size_t j = i + head; j < use.tail; ++j) shift[j] += 2;
                if (use.fetch != 0) {
                    if (!cover(use.fetch, use.fetch + 3)) return false;
                    replace[use.fetch] = {instruction("LD", use.fetch_to_de ? "D,B" : "H,B"),
                                          instruction("LD", use.fetch_to_de ? "E,C" : "L,C")};
                    keep_a(replace[use.fetch], use.fetch + 3, "C");
                    replaced[use.fetch] = true;
                    skip_to[use.fetch] = use.fetch + 3;
                }
                continue;
            }
            default: return false;
            }
            if (!cover(i, i + use.length)) return false;
            replace[i] = std::move(code);
            replaced[i] = true;
            skip_to[i] = i + use.length;
        }
        // What each call after which the slot is read becomes, worked out before the lines are
        // moved. Between a store's pushed address and its tail the push is gone: the slot lies
        // as much nearer.
        std::vector<std::vector<Item>> around_call(items_.size());
        const SlotUses of_best = {best, *depths, uses};
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (is_op(i, "CALL") && slot_read_from(i + 1, of_best))
                keep_bc_around_call(i, best - (*depths)[i] - shift[i], around_call[i]);
        std::vector<Item> out;
        out.reserve(items_.size());
        // A parameter is loaded into BC on entry.
        bool entry_done = best < 0;
        for (std::size_t i = 0; i < items_.size();) {
            if (!entry_done && items_[i].kind == Item::Kind::label &&
                items_[i].text.starts_with('_')) {
                out.push_back(std::move(items_[i]));
                out.push_back(instruction("LDA", "HL," + decimal(best) + "(SP)"));
                out.push_back(instruction("LD", "C,(HL)"));
                out.push_back(instruction("INC", "HL"));
                out.push_back(instruction("LD", "B,(HL)"));
                entry_done = true;
                ++i;
                continue;
            }
            if (replaced[i]) {
                std::string marks;
                for (std::size_t k = i; k < skip_to[i]; ++k) marks += items_[k].marks;
                put_replacing(out, replace[i], std::move(marks));
                i = skip_to[i];
                continue;
            }
            if (!around_call[i].empty()) {
                for (Item& item : around_call[i]) out.push_back(std::move(item));
                ++i;
                continue;
            }
            Item item = std::move(items_[i]);
            if (shift[i] != 0 && item.kind == Item::Kind::instruction && item.op == "LDA" &&
                item.args.starts_with("HL,"))
                item.args = "HL," + decimal(*offset_of(item.args) - shift[i]) + "(SP)";
            out.push_back(std::move(item));
            ++i;
        }
        replace_items(std::move(out));
        return true;
    }

    // The accesses of one slot: its depth-relative place, the depths, every access found.
    struct SlotUses {
        int slot;
        const std::vector<int>& depths;
        const std::vector<std::pair<std::size_t, SlotUse>>& uses;
    };

    // Whether the slot's value may be read on a path from i before it is written.
    bool slot_read_from(std::size_t i, const SlotUses& of, int depth = 0) const {
        auto use_at = [&](std::size_t at) -> const SlotUse* {
            for (const auto& [where, use] : of.uses)
                if (where == at) return &use;
            return nullptr;
        };
        auto slot_of = [&](std::size_t at) {
            return static_cast<int>(*lda_offset(at)) + of.depths[at];
        };
        for (int steps = 0; i < items_.size() && steps < 256; ++i, ++steps) {
            const Item& item = items_[i];
            if (item.kind == Item::Kind::neutral || item.kind == Item::Kind::label) continue;
            if (item.kind != Item::Kind::instruction) return true;
            const std::string_view op = item.op;
            const std::string& args = item.args;
            if (op == "RET" && args.empty()) return false;
            if (op == "JP") {
                const std::size_t comma = args.find(',');
                std::optional<std::size_t> to =
                    label_index(comma == std::string::npos ? args : args.substr(comma + 1));
                if (!to) return true;
                if (comma == std::string::npos) {
                    i = *to;
                    continue;
                }
                if (depth >= 4 || slot_read_from(*to, of, depth + 1)) return true;
                continue;
            }
            if (op != "LDA" || !args.starts_with("HL,") || slot_of(i) != of.slot) continue;
            const SlotUse* use = use_at(i);
            if (!use) return true;
            if (use->access == Access::set) return false;
            if (use->access != Access::store && use->access != Access::store_pushed) return true;
            if (use->fetch != 0) return true;
            // A store: written at its tail, unless its value reads the slot first.
            for (std::size_t j = i + 1; j < use->tail; ++j)
                if (is_op(j, "LDA") && items_[j].args.starts_with("HL,") && slot_of(j) == of.slot)
                    return true;
            return false;
        }
        return true;
    }

    // The call at i with the local of BC kept across it: pushed around a run-time routine;
    // around a C function, written to its slot (at offset from SP) before the call, where HL
    // is free, and read back after it, keeping the result in HL (and DE).
    void keep_bc_around_call(std::size_t i, int offset, std::vector<Item>& out) const {
        auto slot = [&](int extra) {
            return instruction("LDA", "HL," + decimal(offset + extra) + "(SP)");
        };
        switch (call_kind(items_[i])) {
        case CallKind::keeps_bc: out.push_back(items_[i]); return;
        case CallKind::registers:
            out.push_back(instruction("PUSH", "BC"));
            out.push_back(items_[i]);
            out.push_back(instruction("POP", "BC"));
            return;
        default: break;
        }
        out.insert(out.end(), {slot(0), instruction("LD", "(HL),C"), instruction("INC", "HL"),
                               instruction("LD", "(HL),B"), items_[i]});
        const std::vector<Item> load = {instruction("LD", "C,(HL)"), instruction("INC", "HL"),
                                        instruction("LD", "B,(HL)")};
        if (dead_from(i + 1, true)) {
            out.push_back(slot(0));
            out.insert(out.end(), load.begin(), load.end());
        } else if (dead_from(i + 1, false)) {
            out.insert(out.end(), {instruction("LD", "D,H"), instruction("LD", "E,L"), slot(0)});
            out.insert(out.end(), load.begin(), load.end());
            out.insert(out.end(), {instruction("LD", "H,D"), instruction("LD", "L,E")});
        } else {
            out.insert(out.end(), {instruction("PUSH", "HL"), slot(2)});
            out.insert(out.end(), load.begin(), load.end());
            out.push_back(instruction("POP", "HL"));
        }
    }

    // A value fetched only to be tested for 0: the flags from the value itself. i is the first
    // instruction after the fetch's address is in HL (or the byte in A).
    std::size_t test_value(std::size_t i, std::vector<Item>& out) const {
        struct Form {
            std::vector<std::pair<const char*, const char*>> fetch;
            std::vector<std::pair<const char*, const char*>> test;
        };
        static const Form kForms[] = {
            // a signed char in A, spread over HL
            {{{"LD", "L,A"}, {"ADD", "A,A"}, {"SBC", "A,A"}, {"LD", "H,A"}, {"OR", "L"}},
             {{"OR", "A"}}},
            // an unsigned char at HL
            {{{"LD", "L,(HL)"}, {"LD", "H,#0"}, {"LD", "A,H"}, {"OR", "L"}},
             {{"LD", "A,(HL)"}, {"OR", "A"}}},
            // a word at HL
            {{{"LD", "A,(HL+)"}, {"LD", "H,(HL)"}, {"LD", "L,A"}, {"LD", "A,H"}, {"OR", "L"}},
             {{"LD", "A,(HL+)"}, {"OR", "(HL)"}}},
        };
        for (const Form& form : kForms) {
            std::size_t k = 0;
            while (k < form.fetch.size() && is(i + k, form.fetch[k].first, form.fetch[k].second))
                ++k;
            if (k != form.fetch.size()) continue;
            const std::size_t jump = i + k;
            if (!is_op(jump, "JP")) continue;
            const std::string& args = items_[jump].args;
            if (!args.starts_with("Z,") && !args.starts_with("NZ,")) continue;
            std::optional<std::size_t> to = label_index(args.substr(args.find(',') + 1));
            if (!to || !dead_from(*to, true) || !dead_from(jump + 1, true)) continue;
            // For a negative char, A held H | L = FF and now holds the char.
            if (&form == &kForms[0] && !a_dead_from(jump)) continue;
            for (const auto& [op, operands] : form.test) out.push_back(instruction(op, operands));
            return k;
        }
        return 0;
    }

    // ---- chars tested and compared in 8 bits

    // How a char came to be widened into a pair: by its sign from A, or with a zero high byte
    // from A or from the byte at HL.
    enum class Widening : std::uint8_t { none, sign_of_a, zero_of_a, zero_of_byte_at_hl };

    struct WidenedChar {
        Widening kind = Widening::none;
        std::size_t length = 0;
    };

    // The char widened into HL by the instructions from i.
    WidenedChar char_widened_at(std::size_t i) const {
        if (sequence_at(i, {{"LD", "L,A"}, {"ADD", "A,A"}, {"SBC", "A,A"}, {"LD", "H,A"}}))
            return {Widening::sign_of_a, 4};
        if (sequence_at(i, {{"LD", "L,A"}, {"LD", "H,#0"}})) return {Widening::zero_of_a, 2};
        if (sequence_at(i, {{"LD", "L,(HL)"}, {"LD", "H,#0"}}))
            return {Widening::zero_of_byte_at_hl, 2};
        return {};
    }

    // Whether DE holds a char widened by its sign (true) or with a zero high byte (false) at
    // i, found by looking back through instructions that leave D and E alone.
    std::optional<bool> char_in_de_at(std::size_t i) const {
        for (std::size_t j = i; j-- > 0;) {
            const Item& item = items_[j];
            if (item.kind == Item::Kind::neutral) continue;
            if (item.kind != Item::Kind::instruction) return std::nullopt;
            if (is(j, "LD", "D,A") && j >= 3 &&
                sequence_at(j - 3, {{"LD", "E,A"}, {"ADD", "A,A"}, {"SBC", "A,A"}}))
                return true;
            if (is(j, "LD", "D,#0") && j >= 1 &&
                (is(j - 1, "LD", "E,A") || is(j - 1, "LD", "E,(HL)")))
                return false;
            if (is(j, "LD", "E,L") && j >= 1 && is(j - 1, "LD", "D,H")) {
                for (const std::size_t length : {std::size_t{4}, std::size_t{2}}) {
                    if (j < 1 + length) continue;
                    WidenedChar w = char_widened_at(j - 1 - length);
                    if (w.length == length) return w.kind == Widening::sign_of_a;
                }
                return std::nullopt;
            }
            const std::string_view op = item.op;
            if (op == "CALL" || op == "RST" || op == "POP" || op == "EX" || op == "JP" ||
                op == "JR" || op == "RET" || op == "RETI" ||
                names_register(item.args, "D", "E", "DE"))
                return std::nullopt;
        }
        return std::nullopt;
    }

    // A JP Z or JP NZ at i after which HL is not read on either way, nor A when a_too.
    bool zero_jump_leaving_hl(std::size_t i, bool a_too) const {
        if (!is_op(i, "JP")) return false;
        const std::string& args = items_[i].args;
        if (!args.starts_with("Z,") && !args.starts_with("NZ,")) return false;
        std::optional<std::size_t> to = label_index(args.substr(args.find(',') + 1));
        if (!to || !dead_from(*to, true) || !dead_from(i + 1, true)) return false;
        return !a_too || (a_dead_from(*to) && a_dead_from(i + 1));
    }

    // A widened char tested for 0, perhaps stored as a byte first: the byte itself tested.
    // A zero byte widens to 0 and no other byte does.
    std::size_t char_tested(std::size_t i, std::vector<Item>& out) const {
        const WidenedChar w = char_widened_at(i);
        if (w.kind == Widening::none) return 0;
        std::size_t k = i + w.length;
        const bool stored = sequence_at(k, {{"LD", "A,L"}, {"LD", "(DE),A"}});
        if (stored) k += 2;
        const bool high_loaded = is(k, "LD", "A,H");
        if (high_loaded) ++k;
        // OR L tests HL when A holds H or L.
        const bool a_is_high = high_loaded || (!stored && w.kind == Widening::sign_of_a);
        const bool a_is_low = !a_is_high && (stored || w.kind == Widening::zero_of_a);
        if ((!a_is_high && !a_is_low) || !is(k, "OR", "L")) return 0;
        // A is left as H | L, which differs from L only for a negative char.
        if (!zero_jump_leaving_hl(k + 1, w.kind == Widening::sign_of_a && a_is_high)) return 0;
        if (w.kind == Widening::zero_of_byte_at_hl) out.push_back(instruction("LD", "A,(HL)"));
        if (stored) out.push_back(instruction("LD", "(DE),A"));
        out.push_back(instruction("OR", "A"));
        out.push_back(items_[k + 1]);
        return k + 2 - i;
    }

    // Two chars widened alike compared for equality: their bytes compared. Both signed, they
    // are equal if and only if their bytes are, and so both unsigned.
    std::size_t char_compared(std::size_t i, std::vector<Item>& out) const {
        const WidenedChar w = char_widened_at(i);
        if (w.kind == Widening::none) return 0;
        const std::size_t k = i + w.length;
        if (!sequence_at(k, {{"LD", "A,L"},
                             {"XOR", "E"},
                             {"LD", "L,A"},
                             {"LD", "A,H"},
                             {"XOR", "D"},
                             {"OR", "L"}}))
            return 0;
        const std::size_t jump = k + 6;
        const bool is_signed = w.kind == Widening::sign_of_a;
        // A is left as the two bytes' difference: for signed chars, not the same when unequal.
        if (!zero_jump_leaving_hl(jump, is_signed)) return 0;
        std::optional<bool> de = char_in_de_at(i);
        if (!de || *de != is_signed) return 0;
        if (w.kind == Widening::zero_of_byte_at_hl) out.push_back(instruction("LD", "A,(HL)"));
        out.push_back(instruction("XOR", "E"));
        out.push_back(items_[jump]);
        return jump + 1 - i;
    }

    // A widened char stored as a byte, HL not read again: the byte stored as it is.
    std::size_t char_stored(std::size_t i, std::vector<Item>& out) const {
        const WidenedChar w = char_widened_at(i);
        if (w.kind == Widening::none) return 0;
        const std::size_t end = i + w.length + 2;
        if (!is(end - 2, "LD", "A,L") || !is(end - 1, "LD", "(DE),A") || !dead_from(end, true))
            return 0;
        // The widening by the sign leaves its flags.
        if (w.kind == Widening::sign_of_a && !flags_dead_from(end)) return 0;
        if (w.kind == Widening::zero_of_byte_at_hl) out.push_back(instruction("LD", "A,(HL)"));
        out.push_back(instruction("LD", "(DE),A"));
        return end - i;
    }

    // A char widened into HL only to be moved to DE: widened into DE.
    std::size_t char_widened_into_de(std::size_t i, std::vector<Item>& out) const {
        const WidenedChar w = char_widened_at(i);
        if (w.kind == Widening::none) return 0;
        const std::size_t end = i + w.length + 2;
        if (!is(end - 2, "LD", "D,H") || !is(end - 1, "LD", "E,L") || !dead_from(end, true))
            return 0;
        switch (w.kind) {
        case Widening::sign_of_a:
            out = {instruction("LD", "E,A"), instruction("ADD", "A,A"), instruction("SBC", "A,A"),
                   instruction("LD", "D,A")};
            break;
        case Widening::zero_of_a:
            out = {instruction("LD", "E,A"), instruction("LD", "D,#0")};
            break;
        default: out = {instruction("LD", "E,(HL)"), instruction("LD", "D,#0")}; break;
        }
        return end - i;
    }

    // LD L,(HL) / LD A,L with HL not read again: the byte loaded into A itself.
    // So too LD A,(HL+) / LD H,(HL), the low byte of a word alone read.
    std::size_t byte_loaded_into_a(std::size_t i, std::vector<Item>& out) const {
        const bool low_of_word = sequence_at(i, {{"LD", "A,(HL+)"}, {"LD", "H,(HL)"}});
        if (!low_of_word && !sequence_at(i, {{"LD", "L,(HL)"}, {"LD", "A,L"}})) return 0;
        if (!dead_from(i + 2, true)) return 0;
        out.push_back(instruction("LD", "A,(HL)"));
        return 2;
    }

    // A byte read or written through BC moved to HL or DE that is not read again: through BC.
    std::size_t byte_through_bc(std::size_t i, std::vector<Item>& out) const {
        for (const bool hl : {true, false}) {
            if (!is(i, "LD", hl ? "H,B" : "D,B") || !is(i + 1, "LD", hl ? "L,C" : "E,C")) continue;
            const std::string at = hl ? "(HL)" : "(DE)";
            std::string access;
            if (is(i + 2, "LD", "A," + at))
                access = "A,(BC)";
            else if (is(i + 2, "LD", at + ",A"))
                access = "(BC),A";
            if (access.empty() || !dead_from(i + 3, hl)) continue;
            out.push_back(instruction("LD", access));
            return 3;
        }
        return 0;
    }

    // Whether a short skip (the JR NZ,$+4 of x++ in memory) may land in or jump over the
    // instruction at i, whose size a rule would change.
    bool in_short_skip(std::size_t i) const {
        for (std::size_t back = 1; back <= 3 && back <= i; ++back)
            if (is_op(i - back, "JR") && items_[i - back].args.find('$') != std::string::npos)
                return true;
        return false;
    }

    // Word arithmetic of which only the low byte is used again (a char result): done on that
    // byte. ADD HL,DE (or BC) becomes LD A,L / ADD A,E / LD L,A; INC HL and DEC HL step L;
    // the inline HL = DE - HL keeps its low half. A and the flags must be free after it.
    std::size_t low_byte_arithmetic(std::size_t i, std::vector<Item>& out) const {
        if (in_short_skip(i)) return 0;
        auto free_after = [&](std::size_t at, bool a_changed) {
            return dead_from(at, true, 0, true) && flags_dead_from(at) &&
                   (!a_changed || a_dead_from(at));
        };
        if ((is(i, "ADD", "HL,DE") || is(i, "ADD", "HL,BC")) && free_after(i + 1, true)) {
            const std::string low = items_[i].args == "HL,DE" ? "E" : "C";
            out = {instruction("LD", "A,L"), instruction("ADD", "A," + low),
                   instruction("LD", "L,A")};
            return 1;
        }
        if ((is(i, "INC", "HL") || is(i, "DEC", "HL")) && free_after(i + 1, false)) {
            out = {instruction(items_[i].op, "L")};
            return 1;
        }
        // The inline HL = DE - HL and HL = 0 - HL keep their low halves.
        const bool difference = sequence_at(i, {{"LD", "A,E"},
                                                {"SUB", "L"},
                                                {"LD", "L,A"},
                                                {"LD", "A,D"},
                                                {"SBC", "A,H"},
                                                {"LD", "H,A"}}) ||
                                sequence_at(i, {{"XOR", "A"},
                                                {"SUB", "L"},
                                                {"LD", "L,A"},
                                                {"SBC", "A,A"},
                                                {"SUB", "H"},
                                                {"LD", "H,A"}});
        if (difference && free_after(i + 6, true)) {
            out = {items_[i], items_[i + 1], items_[i + 2]};
            return 6;
        }
        return 0;
    }

    // LD L,A / INC L (DEC L) / LD A,L: the step done on A, with the same flags.
    std::size_t step_in_a(std::size_t i, std::vector<Item>& out) const {
        if (!is(i, "LD", "L,A") || !(is(i + 1, "INC", "L") || is(i + 1, "DEC", "L")) ||
            !is(i + 2, "LD", "A,L") || in_short_skip(i + 1))
            return 0;
        out = {instruction(items_[i + 1].op, "A"), instruction("LD", "L,A")};
        return 3;
    }

    // A byte of HL loaded from a register or a constant and never read: not loaded.
    std::size_t dead_byte_load(std::size_t i, std::vector<Item>& /*out*/) const {
        if (!is_op(i, "LD") || items_[i].args.size() < 3 || items_[i].args[1] != ',') return 0;
        const std::string& args = items_[i].args;
        if (args[0] != 'H' && args[0] != 'L') return 0;
        const std::string_view from = std::string_view(args).substr(2);
        const bool plain =
            (from.size() == 1 && from != "H" && from != "L") || from.starts_with('#');
        if (!plain || in_short_skip(i) || !dead_from(i + 1, true)) return 0;
        return 1;
    }

    // A step of HL (or of one of its bytes) that nothing reads: dropped.
    std::size_t dead_step(std::size_t i, std::vector<Item>& /*out*/) const {
        if (!(is_op(i, "INC") || is_op(i, "DEC")) || in_short_skip(i)) return 0;
        const std::string& args = items_[i].args;
        if (args != "HL" && args != "H" && args != "L") return 0;
        if (!dead_from(i + 1, true) || (args != "HL" && !flags_dead_from(i + 1))) return 0;
        return 1;
    }

    // PUSH BC / operand / POP DE, BC left as it is: BC copied to DE after the operand.
    std::size_t bc_to_de_without_stack(std::size_t i, std::vector<Item>& out) const {
        if (!is(i, "PUSH", "BC")) return 0;
        std::size_t k = i + 1;
        while (k < items_.size() && k - i <= 12 && simple_operand(k) && !writes_bc(items_[k])) ++k;
        if (!is(k, "POP", "DE") || !copy_without_push(i + 1, k, out)) return 0;
        out.push_back(instruction("LD", "D,B"));
        out.push_back(instruction("LD", "E,C"));
        return k - i + 1;
    }

    // The high byte of a widened char that is not read again: not made.
    std::size_t extension_unused(std::size_t i, std::vector<Item>& out) const {
        for (const bool hl : {true, false}) {
            const std::string low = hl ? "L" : "E";
            const std::string high = hl ? "H" : "D";
            if (is(i, "LD", low + ",A") && is(i + 1, "ADD", "A,A") && is(i + 2, "SBC", "A,A") &&
                is(i + 3, "LD", high + ",A") && dead_from(i + 4, hl, 0, true) &&
                a_dead_from(i + 4) && flags_dead_from(i + 4)) {
                out.push_back(items_[i]);
                return 4;
            }
            if ((is(i, "LD", low + ",A") || is(i, "LD", low + ",(HL)")) &&
                is(i + 1, "LD", high + ",#0") && dead_from(i + 2, hl, 0, true)) {
                out.push_back(items_[i]);
                return 2;
            }
        }
        return 0;
    }

    // How the instruction at i uses H (or D) alone, the other byte of the pair left aside.
    Use high_byte_use(std::size_t i, bool hl) const {
        const Item& item = items_[i];
        const std::string high = hl ? "H" : "D";
        const std::string pair = hl ? "HL" : "DE";
        if (item.op == "LD" && item.args.starts_with(high + ",") &&
            !names_register(std::string_view(item.args).substr(2), high, high, pair))
            return Use::written;
        const Use use = pair_use(items_, i, hl, returned_);
        if (use != Use::read || item.op == "CALL" || item.op == "RET" || item.op == "RETI" ||
            item.op == "EX")
            return use;
        return names_register(item.args, high, high, pair) ? Use::read : Use::untouched;
    }

    // PUSH HL / operand / POP DE where the operand uses DE: the left operand kept in BC. Only
    // where nothing else could expect BC: no call, no #asm text in the function.
    std::size_t operand_in_bc(std::size_t i, std::vector<Item>& out) const {
        if (!bc_free_ || !is(i, "PUSH", "HL")) return 0;
        std::size_t k = i + 1;
        for (; k < items_.size() && k - i <= 24; ++k) {
            const Item& item = items_[k];
            if (item.kind != Item::Kind::instruction) return 0;
            if (item.op == "POP") break;
            if (item.op == "PUSH" || item.op == "CALL" || item.op == "JP" || item.op == "JR" ||
                item.op == "RET" || item.op == "EX" || item.op == "RST" ||
                names_register(item.args, "B", "C", "BC") ||
                item.args.find('$') != std::string::npos)
                return 0;
            if (item.args.find("SP") != std::string::npos && item.op != "LDA") return 0;
            if (item.op == "LDA" && !item.args.starts_with("HL,")) return 0;
        }
        if (!is(k, "POP", "DE")) return 0;
        out = {instruction("LD", "B,H"), instruction("LD", "C,L")};
        if (!copy_without_push(i + 1, k, out)) return 0;
        out.push_back(instruction("LD", "D,B"));
        out.push_back(instruction("LD", "E,C"));
        return k - i + 1;
    }

    // ---- copies of BC

    // The half of the pair (H or L, D or E) that an instruction of one register operand
    // reads: LD r,h, an operation on A with h, BIT n,h. Empty for any other.
    static std::string read_half(const Item& item, bool hl) {
        const std::string_view op = item.op;
        const std::string& args = item.args;
        std::string_view operand;
        if (op == "LD" && args.size() == 3 && args[1] == ',')
            operand = std::string_view(args).substr(2);
        else if (op == "OR" || op == "XOR" || op == "AND" || op == "CP" || op == "SUB")
            operand = args;
        else if ((op == "ADD" || op == "ADC" || op == "SBC") && args.starts_with("A,"))
            operand = std::string_view(args).substr(2);
        else if (op == "BIT" && args.size() == 3)
            operand = std::string_view(args).substr(2);
        if (operand == (hl ? "H" : "D") || operand == (hl ? "L" : "E")) return std::string(operand);
        return {};
    }

    // The instruction with its read of the pair's high or low half (H and L, or D and E) made
    // a read of B or C; nothing when it has no such form.
    static std::optional<Item> read_from_bc(const Item& item, bool hl) {
        const std::string_view op = item.op;
        const std::string& args = item.args;
        // A form of one register operand names it last; LD must not load B, C or the pair.
        if (const std::string half = read_half(item, hl); !half.empty()) {
            const std::string_view kept = hl ? "BCHL" : "BCDE";
            if (op == "LD" && kept.find(args[0]) != std::string_view::npos) return std::nullopt;
            Item from_bc = item;
            from_bc.args.back() = half == (hl ? "H" : "D") ? 'B' : 'C';
            return from_bc;
        }
        const std::string memory = hl ? "(HL)" : "(DE)";
        if (op == "LD" && args == "A," + memory) return instruction("LD", "A,(BC)");
        if (op == "LD" && args == memory + ",A") return instruction("LD", "(BC),A");
        if (!hl && op == "ADD" && args == "HL,DE") return instruction("ADD", "HL,BC");
        if (op == "PUSH" && args == (hl ? "HL" : "DE")) return instruction("PUSH", "BC");
        return std::nullopt;
    }

    // Whether the instruction may change B or C.
    static bool writes_bc(const Item& item) {
        if (!names_register(item.args, "B", "C", "BC")) return false;
        const std::string_view op = item.op;
        const std::string& args = item.args;
        if (op == "LD")
            return !(args == "A,(BC)" || args == "(BC),A" ||
                     (args.size() == 3 && args[0] != 'B' && args[0] != 'C'));
        return !(op == "OR" || op == "XOR" || op == "AND" || op == "CP" || op == "SUB" ||
                 op == "ADD" || op == "ADC" || op == "SBC" || op == "BIT" || op == "PUSH");
    }

    // LD H,B / LD L,C (or into DE) whose copy is only read: the reads made of B and C, and the
    // copy dropped. A half loaded afresh holds a value of its own from there; where the run
    // ends, the halves still copies must be dead.
    std::size_t copy_of_bc(std::size_t i, std::vector<Item>& out) const {
        bool hl = true;
        if (is(i, "LD", "H,B") && is(i + 1, "LD", "L,C")) {
            hl = true;
        } else if (is(i, "LD", "D,B") && is(i + 1, "LD", "E,C")) {
            hl = false;
        } else {
            return 0;
        }
        const std::string hi = hl ? "H" : "D";
        const std::string lo = hl ? "L" : "E";
        bool hi_copy = true;
        bool lo_copy = true;
        auto is_copy = [&](std::string_view half) { return half == hi ? hi_copy : lo_copy; };
        std::size_t k = i + 2;
        for (; k < items_.size() && k - i < 40 && (hi_copy || lo_copy); ++k) {
            const Item& item = items_[k];
            if (item.kind == Item::Kind::neutral) {
                out.push_back(item);
                continue;
            }
            if (item.kind != Item::Kind::instruction) break;
            const std::string_view op = item.op;
            if (op == "JP" || op == "JR") {
                const std::size_t comma = item.args.find(',');
                if (comma == std::string::npos || item.args.find('$') != std::string::npos) break;
                std::optional<std::size_t> to = label_index(item.args.substr(comma + 1));
                if (!to || !dead_from(*to, hl)) return 0;
                out.push_back(item);
                continue;
            }
            if (op == "CALL" || op == "RET" || op == "RST") break;
            const Use use = pair_use(items_, k, hl, returned_);
            if (use == Use::written) {
                hi_copy = lo_copy = false;
                break;
            }
            if (use == Use::untouched) {
                if (writes_bc(item)) break;
                out.push_back(item);
                continue;
            }
            if (use != Use::read) return 0;
            const std::string half = read_half(item, hl);
            if (std::optional<Item> from_bc = read_from_bc(item, hl)) {
                if (half.empty() && !(hi_copy && lo_copy)) return 0;
                out.push_back(half.empty() || is_copy(half) ? std::move(*from_bc) : item);
                continue;
            }
            // An instruction on halves that are copies no more (INC L after LD L,A).
            auto names = [&](const std::string& r) { return names_register(item.args, r, r, "?"); };
            const bool whole = item.args.find(hl ? "HL" : "DE") != std::string::npos;
            if (!whole && !(hi_copy && names(hi)) && !(lo_copy && names(lo)) &&
                !(op == "LD" && item.args.size() == 3)) {
                out.push_back(item);
                continue;
            }
            // LD h,x: that half is a copy no more; its source may still be the other half.
            const std::string& args = item.args;
            if (op != "LD" || args.size() != 3 || args[1] != ',' ||
                (args.substr(0, 1) != hi && args.substr(0, 1) != lo))
                return 0;
            Item load = item;
            if (!half.empty() && is_copy(half))
                load.args = args.substr(0, 2) + (half == hi ? "B" : "C");
            (args.substr(0, 1) == hi ? hi_copy : lo_copy) = false;
            out.push_back(std::move(load));
        }
        if ((hi_copy || lo_copy) && !dead_from(k, hl)) return 0;
        return k - i;
    }

    // LD DE,#n / LD H,B / LD L,C / ADD HL,DE: the base loaded into HL and BC added to it.
    std::size_t base_plus_bc(std::size_t i, std::vector<Item>& out) const {
        if (!is_op(i, "LD") || !items_[i].args.starts_with("DE,#") || !is(i + 1, "LD", "H,B") ||
            !is(i + 2, "LD", "L,C") || !is(i + 3, "ADD", "HL,DE") || !dead_from(i + 4, false))
            return 0;
        out = {instruction("LD", "HL," + items_[i].args.substr(3)), instruction("ADD", "HL,BC")};
        return 4;
    }

    // LD DE,#n / LD H,B / LD L,C / [INC HL] / ADD HL,HL / ADD HL,DE, the address of a word
    // element: n (two more with the INC) plus BC twice.
    std::size_t word_element_of_bc(std::size_t i, std::vector<Item>& out) const {
        // The base loaded before the index (LD DE,#n first) or after it (before the ADD).
        const bool base_first = is_op(i, "LD") && items_[i].args.starts_with("DE,#");
        const std::size_t index = base_first ? i + 1 : i;
        if (!is(index, "LD", "H,B") || !is(index + 1, "LD", "L,C")) return 0;
        const bool next = is(index + 2, "INC", "HL");
        std::size_t at = index + 2 + (next ? 1 : 0);
        if (!is(at, "ADD", "HL,HL")) return 0;
        ++at;
        const std::size_t base_at = base_first ? i : at;
        if (!is_op(base_at, "LD") || !items_[base_at].args.starts_with("DE,#")) return 0;
        if (!base_first) ++at;
        if (!is(at, "ADD", "HL,DE") || !dead_from(at + 1, false) || !flags_dead_from(at + 1))
            return 0;
        const std::string base = items_[base_at].args.substr(4);
        std::string address = base;
        if (next) {
            std::optional<long> n = parse_integer(base);
            address = n ? decimal(static_cast<std::uint16_t>(*n + 2)) : "(" + base + ")+2";
        }
        out = {instruction("LD", "HL,#" + address), instruction("ADD", "HL,BC"),
               instruction("ADD", "HL,BC")};
        return at + 1 - i;
    }

    // Whether the flags are set afresh before any instruction reads them, on the path from i
    // (through labels and jumps that always go).
    bool flags_dead_from(std::size_t i) const {
        for (int steps = 0; i < items_.size() && steps < 48; ++i, ++steps) {
            const Item& item = items_[i];
            if (item.kind == Item::Kind::neutral || item.kind == Item::Kind::label) continue;
            if (item.kind != Item::Kind::instruction) return false;
            const std::string_view op = item.op;
            const std::string& args = item.args;
            if (op == "JP" && args.find(',') == std::string::npos) {
                std::optional<std::size_t> to = label_index(args);
                if (!to) return false;
                i = *to;
                continue;
            }
            // Functions and the run-time's routines take no flags and hand none back; LDA sets
            // them all, as an addition to SP.
            if ((op == "CALL" && args.find(',') == std::string::npos) ||
                (op == "RET" && args.empty()) || op == "LDA")
                return true;
            if (op == "XOR" || op == "OR" || op == "AND" || op == "CP" || op == "SUB" ||
                (op == "ADD" && args.starts_with("A,")))
                return true;
            // Neither reads a flag: loads, word steps, pushes and pops of pairs, and the 8-bit
            // steps and word additions that leave some flags as they were.
            const bool keeps = op == "LD" || op == "INC" || op == "DEC" ||
                               (op == "ADD" && args.starts_with("HL,")) ||
                               ((op == "PUSH" || op == "POP") && args != "AF");
            if (!keeps) return false;
        }
        return false;
    }

    // A word local read for its high byte only: that byte read.
    std::size_t high_byte_fetch(std::size_t i, std::vector<Item>& out) const {
        if (!is_op(i, "LDA") || !items_[i].args.starts_with("HL,") ||
            !sequence_at(i + 1,
                         {{"LD", "A,(HL+)"}, {"LD", "H,(HL)"}, {"LD", "L,A"}, {"LD", "A,H"}}))
            return 0;
        std::optional<long> n = lda_offset(i);
        if (!n || *n + 1 > 127 || !dead_from(i + 5, true) || !flags_dead_from(i + 5)) return 0;
        out = {instruction("LDA", "HL," + decimal(*n + 1) + "(SP)"), instruction("LD", "A,(HL)")};
        return 5;
    }

    // LD HL,#n / LD D,H / LD E,L where HL is loaded again: the constant loaded into DE.
    std::size_t constant_to_de(std::size_t i, std::vector<Item>& out) const {
        if (!is_op(i, "LD") || !items_[i].args.starts_with("HL,#") || !is(i + 1, "LD", "D,H") ||
            !is(i + 2, "LD", "E,L") || !dead_from(i + 3, true))
            return 0;
        out = {instruction("LD", "DE," + items_[i].args.substr(3))};
        return 3;
    }

    // LDA HL,n(SP) / PUSH HL / value / POP DE / the word stored through DE: the value computed
    // first and stored through the address taken again, with no word on the stack. The value's
    // own pushes and pops stay; its accesses to the frame above them move two bytes.
    std::size_t store_without_push(std::size_t i, std::vector<Item>& out) const {
        if (!is_op(i, "LDA") || !items_[i].args.starts_with("HL,") || !is(i + 1, "PUSH", "HL"))
            return 0;
        std::optional<long> n = lda_offset(i);
        // The value must not start from the address (x += y reads x through it).
        if (!n || *n < 0 || *n > 126 || !dead_from(i + 2, true)) return 0;
        std::size_t k = i + 2;
        int pushed = 0; // the value's own words on the stack, above the address
        for (; k < items_.size() && k - i < 48; ++k) {
            const Item& item = items_[k];
            if (item.kind != Item::Kind::instruction) return 0;
            const std::string_view op = item.op;
            if (op == "POP") {
                if (pushed == 0) break;
                --pushed;
            }
            if (op == "PUSH") ++pushed;
            if (op == "JP" || op == "JR" || op == "CALL" || op == "RET" || op == "RST" ||
                op == "EX" || (op != "LDA" && item.args.find("SP") != std::string::npos))
                return 0;
        }
        if (!is(k, "POP", "DE") || !word_store_at(k + 1) || !copy_without_push(i + 2, k, out))
            return 0;
        const std::size_t after = k + 6;
        if (!dead_from(after, true) || !dead_from(after, false) || !a_dead_from(after) ||
            !flags_dead_from(after))
            return 0;
        for (const auto& [op, args] : {std::pair{"LD", "D,H"}, {"LD", "E,L"}})
            out.push_back(instruction(op, args));
        out.push_back(items_[i]);
        for (const auto& [op, args] : {std::pair{"LD", "(HL),E"}, {"INC", "HL"}, {"LD", "(HL),D"}})
            out.push_back(instruction(op, args));
        return after - i;
    }

    // LD HL,#n / CALL .neg or .com (-300 is 300 negated): the constant computed. The routines
    // leave A, BC, DE and the flags undefined, so nothing reads them after the call.
    std::size_t negated_constant(std::size_t i, std::vector<Item>& out) const {
        std::optional<long> n = constant_at(i);
        if (!n || !(is(i + 1, "CALL", ".neg") || is(i + 1, "CALL", ".com"))) return 0;
        const long value = items_[i + 1].args == ".neg" ? -*n : ~*n;
        out = {instruction(
            "LD", "HL," + immediate(static_cast<std::int16_t>(static_cast<std::uint16_t>(value))))};
        return 2;
    }

    // LD HL,#k / PUSH HL / value / POP DE, the value computed afresh without the stack: the
    // value, then the constant loaded into DE.
    std::size_t pushed_constant(std::size_t i, std::vector<Item>& out) const {
        if (!is_op(i, "LD") || !items_[i].args.starts_with("HL,#") || !is(i + 1, "PUSH", "HL") ||
            !dead_from(i + 2, true))
            return 0;
        std::size_t k = i + 2;
        for (; k < items_.size() && k - i < 24; ++k) {
            const Item& item = items_[k];
            if (item.kind != Item::Kind::instruction) return 0;
            const std::string_view op = item.op;
            if (op == "POP") break;
            if (op == "PUSH" || op == "LDA" || op == "JP" || op == "JR" || op == "CALL" ||
                op == "RET" || op == "RST" || op == "EX" ||
                item.args.find("SP") != std::string::npos)
                return 0;
            out.push_back(item);
        }
        if (!is(k, "POP", "DE")) return 0;
        out.push_back(instruction("LD", "DE," + items_[i].args.substr(3)));
        return k + 1 - i;
    }

    // LD DE,#a / ADD HL,DE and a constant added again (LD DE,#b / ADD HL,DE or INC HL): one
    // addition of a + b, as a structure member of an array element needs.
    std::size_t offsets_added(std::size_t i, std::vector<Item>& out) const {
        if (!is_op(i, "LD") || !items_[i].args.starts_with("DE,#") || !is(i + 1, "ADD", "HL,DE"))
            return 0;
        std::string base = items_[i].args.substr(4);
        long extra = 0;
        std::size_t k = i + 2;
        if (is_op(k, "LD") && items_[k].args.starts_with("DE,#") && is(k + 1, "ADD", "HL,DE")) {
            std::optional<long> b = parse_integer(std::string_view(items_[k].args).substr(4));
            if (!b) return 0;
            extra = *b;
            k += 2;
        } else {
            while (k - (i + 2) < 4 && (is(k, "INC", "HL") || is(k, "DEC", "HL")))
                extra += is(k++, "INC", "HL") ? 1 : -1;
        }
        if (k == i + 2 || !dead_from(k, false) || !flags_dead_from(k)) return 0;
        std::optional<long> a = parse_integer(base);
        const std::string sum =
            a ? decimal(static_cast<std::int16_t>(static_cast<std::uint16_t>(*a + extra)))
              : "(" + base + ")+" + decimal(extra);
        out = {instruction("LD", "DE,#" + sum), instruction("ADD", "HL,DE")};
        return k - i;
    }

    // LD DE,#a / LD HL,#b / ADD HL,DE: the sum loaded.
    std::size_t constant_sum(std::size_t i, std::vector<Item>& out) const {
        if (!is_op(i, "LD") || !items_[i].args.starts_with("DE,#") || !is(i + 2, "ADD", "HL,DE"))
            return 0;
        std::optional<long> a = parse_integer(std::string_view(items_[i].args).substr(4));
        std::optional<long> b = constant_at(i + 1);
        if (!a || !b || !dead_from(i + 3, false) || !flags_dead_from(i + 3)) return 0;
        out = {instruction("LD", "HL," + immediate(static_cast<std::int16_t>(
                                             static_cast<std::uint16_t>(*a + *b))))};
        return 3;
    }

    // LD A,r or LD A,#n whose value no instruction reads.
    std::size_t dead_load_of_a(std::size_t i, std::vector<Item>& /*out*/) const {
        if (!is_op(i, "LD") || !items_[i].args.starts_with("A,")) return 0;
        const std::string_view from = std::string_view(items_[i].args).substr(2);
        const bool plain = (from.size() == 1 && from != "A") || from.starts_with('#');
        if (!plain || !a_dead_from(i + 1)) return 0;
        return 1;
    }

    // A jump back to a short piece of code that ends in a jump (a loop's step and its test):
    // the piece copied in place of the jump, one jump less on every pass.
    std::size_t loop_tail(std::size_t i, std::vector<Item>& out) const {
        if (!is_op(i, "JP") || items_[i].args.find(',') != std::string::npos) return 0;
        std::optional<std::size_t> at = label_index(items_[i].args);
        if (!at || *at > i) return 0;
        std::size_t k = *at;
        while (k < items_.size() &&
               (items_[k].kind == Item::Kind::label || items_[k].kind == Item::Kind::neutral))
            ++k;
        const std::size_t first = k;
        for (; k < items_.size() && k - first < 16; ++k) {
            const Item& item = items_[k];
            if (item.kind != Item::Kind::instruction || k == i) return 0;
            if (item.op == "RET" || item.op == "RETI" || item.op == "CALL") return 0;
            if (item.op == "JR" && !item.args.ends_with("$+3") && !item.args.ends_with("$+4"))
                return 0;
            if (item.op != "JR" && item.args.find('$') != std::string::npos) return 0;
            if (item.op != "JP") continue;
            std::size_t comma = item.args.find(',');
            if (!label_index(comma == std::string::npos ? item.args : item.args.substr(comma + 1)))
                return 0;
            if (comma == std::string::npos) break;
        }
        if (k >= items_.size() || k - first >= 16 || !is_op(k, "JP")) return 0;
        for (std::size_t j = first; j <= k; ++j) out.push_back(items_[j]);
        return 1;
    }

    // A word fetched from HL only to go on in DE, or only for its low byte.
    std::size_t word_fetch_narrowed(std::size_t i, std::vector<Item>& out) const {
        if (!is(i, "LD", "A,(HL+)") || !is(i + 1, "LD", "H,(HL)") || !is(i + 2, "LD", "L,A"))
            return 0;
        if (is(i + 3, "LD", "D,H") && is(i + 4, "LD", "E,L") && loads_hl(i + 5)) {
            out = {instruction("LD", "A,(HL+)"), instruction("LD", "D,(HL)"),
                   instruction("LD", "E,A")};
            return 5;
        }
        if (is(i + 3, "LD", "(DE),A") && dead_from(i + 4, true)) {
            out = {instruction("LD", "A,(HL)")};
            return 3;
        }
        return 0;
    }

    // Two moves of the stack pointer in a row made one.
    std::size_t merge_stack_moves(std::size_t i, std::vector<Item>& out) const {
        auto offset = [&](std::size_t at) -> std::optional<long> {
            if (!is_op(at, "LDA") || !items_[at].args.starts_with("SP,") ||
                !items_[at].args.ends_with("(SP)"))
                return std::nullopt;
            std::string_view n = std::string_view(items_[at].args).substr(3);
            n.remove_suffix(4);
            return parse_integer(n);
        };
        std::optional<long> a = offset(i);
        std::optional<long> b = offset(i + 1);
        if (!a || !b || *a + *b < -128 || *a + *b > 127) return 0;
        if (*a + *b != 0) out.push_back(instruction("LDA", "SP," + decimal(*a + *b) + "(SP)"));
        return 2;
    }

    // LD HL,#x / LD D,H / LD E,L (or B and C) with HL written next: the constant straight into
    // the pair.
    std::size_t address_to_de(std::size_t i, std::vector<Item>& out) const {
        if (!is_op(i, "LD") || !items_[i].args.starts_with("HL,#") ||
            items_[i].args.find('$') != std::string::npos || !loads_hl(i + 3))
            return 0;
        for (const char* pair : {"DE", "BC"}) {
            const std::string high = std::string(1, pair[0]) + ",H";
            const std::string low = std::string(1, pair[1]) + ",L";
            if (is(i + 1, "LD", high) && is(i + 2, "LD", low)) {
                out.push_back(instruction("LD", pair + items_[i].args.substr(2)));
                return 3;
            }
        }
        return 0;
    }

    // x++ or x-- of a word whose address is in HL, its value not used: done in memory.
    std::size_t step_in_place(std::size_t i, std::vector<Item>& out) const {
        static const char* const kLoad[][2] = {
            {"LD", "D,H"}, {"LD", "E,L"}, {"LD", "A,(HL+)"}, {"LD", "H,(HL)"}, {"LD", "L,A"}};
        static const char* const kStore[][2] = {
            {"LD", "A,L"}, {"LD", "(DE),A"}, {"INC", "DE"}, {"LD", "A,H"}, {"LD", "(DE),A"}};
        for (std::size_t k = 0; k < 5; ++k)
            if (!is(i + k, kLoad[k][0], kLoad[k][1])) return 0;
        const bool up = is(i + 5, "INC", "HL");
        if (!up && !is(i + 5, "DEC", "HL")) return 0;
        for (std::size_t k = 0; k < 5; ++k)
            if (!is(i + 6 + k, kStore[k][0], kStore[k][1])) return 0;
        std::size_t end = i + 11;
        // The value of x++ is the old one: the generator steps HL back.
        if (is(end, up ? "DEC" : "INC", "HL")) ++end;
        if (!dead_from(end, true) || !dead_from(end, false)) return 0;
        if (up) {
            // The high byte steps only when the low one wraps to 0.
            out = {instruction("INC", "(HL)"), instruction("JR", "NZ,$+4"),
                   instruction("INC", "HL"), instruction("INC", "(HL)")};
        } else {
            out = {instruction("LD", "A,(HL)"), instruction("SUB", "#1"),
                   instruction("LD", "(HL+),A"), instruction("JR", "NC,$+3"),
                   instruction("DEC", "(HL)")};
        }
        return end - i;
    }

    // A byte stepped where it lies (x++, x -= 2 of a char at HL, its value unused): the
    // address copied to DE, the byte fetched, stepped in L and stored through DE, done on
    // (HL) itself. By one it is INC (HL) or DEC (HL), with the same flags; by more, in A.
    std::size_t byte_step_in_place(std::size_t i, std::vector<Item>& out) const {
        const bool through_de = sequence_at(i, {{"LD", "D,H"}, {"LD", "E,L"}});
        if ((!through_de && !sequence_at(i, {{"LD", "B,H"}, {"LD", "C,L"}})) ||
            !is(i + 2, "LD", "L,(HL)") || in_short_skip(i + 3))
            return 0;
        std::size_t k = i + 3;
        if (is(k, "LD", "H,#0")) ++k;
        const bool up = is(k, "INC", "L") || is(k, "INC", "HL");
        if (!up && !is(k, "DEC", "L") && !is(k, "DEC", "HL")) return 0;
        const std::string step = up ? "INC" : "DEC";
        long count = 0;
        while (is(k, step, "L") || is(k, step, "HL")) {
            ++count;
            ++k;
        }
        if (!sequence_at(k, {{"LD", "A,L"}, {"LD", through_de ? "(DE),A" : "(BC),A"}})) return 0;
        k += 2;
        // The value of x++ is the old one: the generator steps it back.
        const std::string back = up ? "DEC" : "INC";
        const std::size_t stored = k;
        for (long n = 0; n < count && (is(k, back, "L") || is(k, back, "HL")); ++n) ++k;
        // --x tested for 0 (while (--n)): the step's own flag is the test.
        if (k == stored && through_de && is(k, "LD", "H,#0") &&
            (sequence_at(k + 1, {{"LD", "A,H"}, {"OR", "L"}}) ||
             sequence_at(k + 1, {{"LD", "A,L"}, {"OR", "A"}})) &&
            is_op(k + 3, "JP")) {
            const std::string& jump = items_[k + 3].args;
            const std::size_t comma = jump.find(',');
            const std::string flag = comma == std::string::npos ? "" : jump.substr(0, comma);
            const std::optional<std::size_t> to =
                flag == "Z" || flag == "NZ" ? label_index(jump.substr(comma + 1)) : std::nullopt;
            if (to && dead_from(*to, true) && dead_from(*to, false) && a_dead_from(*to) &&
                dead_from(k + 4, true) && dead_from(k + 4, false) && a_dead_from(k + 4)) {
                if (count == 1) {
                    out = {instruction(step, "(HL)")};
                } else {
                    out = {instruction("LD", "A,(HL)"),
                           instruction(up ? "ADD" : "SUB", (up ? "A," : "") + immediate(count)),
                           instruction("LD", "(HL),A")};
                }
                out.push_back(items_[k + 3]);
                return k + 4 - i;
            }
        }
        if (!dead_from(k, true) || !(through_de ? dead_from(k, false) : bc_dead_from(k))) return 0;
        if (count == 1 && a_dead_from(k)) {
            out = {instruction(step, "(HL)")};
            return k - i;
        }
        if (count > 1 && !flags_dead_from(k)) return 0;
        out = {instruction("LD", "A,(HL)")};
        if (count == 1)
            out.push_back(instruction(step, "A"));
        else
            out.push_back(instruction(up ? "ADD" : "SUB", (up ? "A," : "") + immediate(count)));
        out.push_back(instruction("LD", "(HL),A"));
        return k - i;
    }

    // Whether BC is written before it is read on the straight code from i (a label, a jump or
    // a call on the way: not known), or the function returns first.
    bool bc_dead_from(std::size_t i) const {
        for (int steps = 0; i < items_.size() && steps < 32; ++i, ++steps) {
            const Item& item = items_[i];
            if (item.kind == Item::Kind::neutral) continue;
            if (item.kind != Item::Kind::instruction) return false;
            if (item.op == "RET" && item.args.empty()) return true;
            if (item.op == "JP" || item.op == "JR" || item.op == "CALL" || item.op == "RST" ||
                item.op == "RET" || item.op == "RETI" || item.op == "PUSH" || item.op == "POP")
                return false;
            if (item.op == "LD" && item.args.starts_with("B,") && is_op(i + 1, "LD") &&
                items_[i + 1].args.starts_with("C,") &&
                !names_register(std::string_view(item.args).substr(2), "B", "C", "BC") &&
                !names_register(std::string_view(items_[i + 1].args).substr(2), "B", "C", "BC"))
                return true;
            if (names_register(item.args, "B", "C", "BC")) return false;
        }
        return false;
    }

    // LD H,#0 / LD A,H / OR L: with H known to be 0, L alone tested (A and the flags the same).
    std::size_t low_byte_tested(std::size_t i, std::vector<Item>& out) const {
        if (!sequence_at(i, {{"LD", "H,#0"}, {"LD", "A,H"}, {"OR", "L"}})) return 0;
        out = {items_[i], instruction("LD", "A,L"), instruction("OR", "A")};
        return 3;
    }

    // LDA HL,n(SP) / one access through HL that leaves HL alone / the same LDA again (a char
    // counter stepped, then tested): HL holds the address still. The LDA sets flags, so they
    // must not be read after it.
    std::size_t address_again(std::size_t i, std::vector<Item>& out) const {
        if (!is_op(i, "LDA") || !items_[i].args.starts_with("HL,") ||
            !is(i + 2, "LDA", items_[i].args) || in_short_skip(i + 2) || !flags_dead_from(i + 3))
            return 0;
        const Item& access = items_[i + 1];
        if (access.kind != Item::Kind::instruction) return 0;
        const std::string& args = access.args;
        static constexpr std::string_view kBytes[] = {"A", "B", "C", "D", "E"};
        bool leaves_hl = (access.op == "INC" || access.op == "DEC") && args == "(HL)";
        if (access.op == "LD" && args.starts_with("(HL),"))
            leaves_hl =
                args[5] == '#' || std::find(std::begin(kBytes), std::end(kBytes),
                                            std::string_view(args).substr(5)) != std::end(kBytes);
        if (access.op == "LD" && args.ends_with(",(HL)"))
            leaves_hl =
                std::find(std::begin(kBytes), std::end(kBytes),
                          std::string_view(args).substr(0, args.size() - 5)) != std::end(kBytes);
        if (!leaves_hl) return 0;
        out = {items_[i], items_[i + 1]};
        return 3;
    }

    // LD L,A / INC L (DEC L) two or more times / LD A,L: the steps one ADD (SUB) on A, where
    // the flags are not read after.
    std::size_t steps_in_a(std::size_t i, std::vector<Item>& out) const {
        if (!is(i, "LD", "L,A") || in_short_skip(i + 1)) return 0;
        const bool up = is(i + 1, "INC", "L");
        if (!up && !is(i + 1, "DEC", "L")) return 0;
        std::size_t k = i + 1;
        while (is(k, up ? "INC" : "DEC", "L")) ++k;
        const long count = static_cast<long>(k - i - 1);
        if (count < 2 || !is(k, "LD", "A,L") || !flags_dead_from(k + 1)) return 0;
        out = {instruction(up ? "ADD" : "SUB", (up ? "A," : "") + immediate(count)),
               instruction("LD", "L,A")};
        return k + 1 - i;
    }

    // LD HL,#n / ADD HL,SP: the address of a local in one instruction.
    std::size_t local_address(std::size_t i, std::vector<Item>& out) const {
        std::optional<long> n = constant_at(i);
        if (!n || !is(i + 1, "ADD", "HL,SP") || *n < -128 || *n > 127) return 0;
        out.push_back(instruction("LDA", "HL," + decimal(*n) + "(SP)"));
        return 2;
    }

    // The run-time's access routines written in place of their calls.
    std::size_t inline_access(std::size_t i, std::vector<Item>& out) const {
        if (!is_op(i, "CALL")) return 0;
        const std::string& routine = items_[i].args;
        if (routine == ".gint") {
            out = {instruction("LD", "A,(HL+)"), instruction("LD", "H,(HL)"),
                   instruction("LD", "L,A")};
        } else if (routine == ".gchar" || routine == ".sxt") {
            // A's sign bit spread over H.
            if (routine == ".gchar") out.push_back(instruction("LD", "A,(HL)"));
            for (Item item : {instruction("LD", "L,A"), instruction("ADD", "A,A"),
                              instruction("SBC", "A,A"), instruction("LD", "H,A")})
                out.push_back(std::move(item));
        } else if (routine == ".pchar") {
            out = {instruction("LD", "A,L"), instruction("LD", "(DE),A")};
        } else if (routine == ".pint") {
            out = {instruction("LD", "A,L"), instruction("LD", "(DE),A"), instruction("INC", "DE"),
                   instruction("LD", "A,H"), instruction("LD", "(DE),A")};
        } else {
            return 0;
        }
        return 1;
    }

    // The run-time's short arithmetic written in place of its calls, once no rule is left that
    // folds a constant into them.
    std::size_t inline_arithmetic(std::size_t i, std::vector<Item>& out) const {
        if (!is_op(i, "CALL")) return 0;
        const std::string& routine = items_[i].args;
        if (routine == ".sub") {
            // HL = DE - HL
            out = {instruction("LD", "A,E"), instruction("SUB", "L"),   instruction("LD", "L,A"),
                   instruction("LD", "A,D"), instruction("SBC", "A,H"), instruction("LD", "H,A")};
        } else if (routine == ".or" || routine == ".and" || routine == ".xor") {
            std::string op = routine.substr(1);
            for (char& c : op) c = static_cast<char>(c - 'a' + 'A');
            out = {instruction("LD", "A,L"), instruction(op, "E"), instruction("LD", "L,A"),
                   instruction("LD", "A,H"), instruction(op, "D"), instruction("LD", "H,A")};
        } else if (routine == ".com") {
            out = {instruction("LD", "A,L"), instruction("CPL"), instruction("LD", "L,A"),
                   instruction("LD", "A,H"), instruction("CPL"), instruction("LD", "H,A")};
        } else if (routine == ".neg") {
            // 0 - HL, the borrow of the low byte carried into the high one.
            out = {instruction("XOR", "A"),   instruction("SUB", "L"), instruction("LD", "L,A"),
                   instruction("SBC", "A,A"), instruction("SUB", "H"), instruction("LD", "H,A")};
        } else if (routine == ".lneg" || routine == ".bool") {
            // HL = 1 when HL is 0 (.lneg) or is not (.bool), else 0.
            out = {instruction("LD", "A,H"), instruction("OR", "L"), instruction("LD", "HL,#0"),
                   instruction("JR", routine == ".lneg" ? "NZ,$+3" : "Z,$+3"),
                   instruction("INC", "L")};
        } else {
            return 0;
        }
        return 1;
    }

    // An instruction that computes a simple operand into HL without touching DE or the stack.
    bool simple_operand(std::size_t i) const {
        if (!is_op(i, "LD") && !is_op(i, "LDA") && !is_op(i, "ADD") && !is_op(i, "SBC") &&
            !is_op(i, "INC") && !is_op(i, "DEC"))
            return false;
        const Item& item = items_[i];
        if (item.op == "LDA") return item.args.starts_with("HL,") && item.args.ends_with("(SP)");
        if (item.args.find("SP") != std::string::npos || item.args.find('$') != std::string::npos)
            return false;
        if (names_register(item.args, "D", "E", "DE")) return false;
        if (item.op == "ADD")
            return item.args == "HL,HL" || item.args == "HL,BC" || item.args == "A,A";
        if (item.op == "SBC") return item.args == "A,A";
        if (item.op == "INC" || item.op == "DEC")
            return item.args == "HL" || item.args == "H" || item.args == "L" || item.args == "A";
        return true;
    }

    // PUSH HL / operand / POP DE: the left operand kept in DE instead of on the stack.
    std::size_t operand_without_stack(std::size_t i, std::vector<Item>& out) const {
        if (!is(i, "PUSH", "HL")) return 0;
        std::size_t k = i + 1;
        while (k < items_.size() && k - i <= 12 && simple_operand(k)) ++k;
        if (!is(k, "POP", "DE")) return 0;
        out = {instruction("LD", "D,H"), instruction("LD", "E,L")};
        if (!copy_without_push(i + 1, k, out)) return 0;
        return k - i + 1;
    }

    // The operand between a PUSH HL and its POP, copied to out with each local's offset two
    // smaller, the pushed word being gone; its own pushed words stay where they are. False
    // where an offset would be the word that is gone.
    bool copy_without_push(std::size_t first, std::size_t end, std::vector<Item>& out) const {
        int pushed = 0; // the operand's own words on the stack, above the one that is gone
        for (std::size_t j = first; j < end; ++j) {
            Item item = items_[j];
            if (item.op == "PUSH") ++pushed;
            if (item.op == "POP") --pushed;
            if (item.op == "LDA") {
                std::optional<long> n = lda_offset(j);
                const long own = 2L * pushed;
                if (!n || !item.args.starts_with("HL,") || *n < 0 || (*n >= own && *n < own + 2))
                    return false;
                if (*n >= own + 2) {
                    if (*n - 2 > 127) return false;
                    item.args = "HL," + decimal(*n - 2) + "(SP)";
                }
            }
            out.push_back(std::move(item));
        }
        return true;
    }

    static void repeat(std::vector<Item>& out, long count, std::initializer_list<Item> body) {
        for (long n = 0; n < count; ++n)
            for (const Item& item : body) out.push_back(item);
    }

    // HL = HL + n, DE free.
    static void add_constant(std::vector<Item>& out, long n) {
        n = static_cast<std::int16_t>(static_cast<std::uint16_t>(n));
        if (n >= -4 && n <= 4) {
            repeat(out, n < 0 ? -n : n, {instruction(n < 0 ? "DEC" : "INC", "HL")});
            return;
        }
        out.push_back(instruction("LD", "DE," + immediate(n)));
        out.push_back(instruction("ADD", "HL,DE"));
    }

    // A bitwise operation of HL with the constant k, byte by byte.
    static void bitwise_constant(std::vector<Item>& out, const std::string& op, long k) {
        const long bytes[2] = {k & 0xFF, (k >> 8) & 0xFF};
        const char* regs[2] = {"L", "H"};
        for (int b = 0; b < 2; ++b) {
            const long v = bytes[b];
            const std::string reg = regs[b];
            if ((op == "AND" && v == 0xFF) || (op != "AND" && v == 0)) continue;
            if (op == "AND" && v == 0) {
                out.push_back(instruction("LD", reg + ",#0"));
                continue;
            }
            out.push_back(instruction("LD", "A," + reg));
            out.push_back(instruction(op, immediate(v)));
            out.push_back(instruction("LD", reg + ",A"));
        }
    }

    // The most instructions a multiplication by a constant is worth, against the call.
    static constexpr std::size_t kMostMultiplySteps = 12;

    // HL = HL * u (modulo 65536), DE free: the top bit's HL doubled and DE added for each bit
    // below it that is set, as the structure sizes of element addresses need. The number of
    // instructions written to out.
    static std::size_t multiply_by_constant(std::vector<Item>& out, long u) {
        if (u == 0) {
            out.push_back(instruction("LD", "HL,#0"));
            return 1;
        }
        const std::size_t before = out.size();
        out.push_back(instruction("LD", "D,H"));
        out.push_back(instruction("LD", "E,L"));
        long top = 0x8000;
        while (!(u & top)) top >>= 1;
        for (long bit = top >> 1; bit != 0; bit >>= 1) {
            out.push_back(instruction("ADD", "HL,HL"));
            if (u & bit) out.push_back(instruction("ADD", "HL,DE"));
        }
        return out.size() - before;
    }

    // LD D,H / LD E,L / LD HL,#k / operation: the constant folded into the operation.
    std::size_t constant_operand(std::size_t i, std::vector<Item>& out) const {
        if (!is(i, "LD", "D,H") || !is(i + 1, "LD", "E,L")) return 0;
        std::optional<long> k = constant_at(i + 2);
        if (!k) return 0;
        const std::size_t at = i + 3;
        if (is(at, "ADD", "HL,DE")) {
            if (!dead_from(at + 1, false)) return 0;
            add_constant(out, *k);
            return 4;
        }
        if (!is_op(at, "CALL")) return 0;
        const std::string& routine = items_[at].args;
        const long u = *k & 0xFFFF;
        if (routine == ".sub") {
            add_constant(out, -*k);
        } else if (routine == ".and" || routine == ".or" || routine == ".xor") {
            std::string op = routine.substr(1);
            for (char& c : op) c = static_cast<char>(c - 'a' + 'A');
            bitwise_constant(out, op, u);
        } else if (routine == ".asl" && u <= 8) {
            repeat(out, u, {instruction("ADD", "HL,HL")});
        } else if ((routine == ".asr" || routine == ".lsr") && u <= 4) {
            repeat(out, u,
                   {instruction(routine == ".asr" ? "SRA" : "SRL", "H"), instruction("RR", "L")});
        } else if (routine == ".lsr" && u == 8) {
            out = {instruction("LD", "L,H"), instruction("LD", "H,#0")};
        } else if (routine == ".mul" && u != 0 && (u & (u - 1)) == 0 && u <= 16) {
            long shifts = 0;
            while ((1L << shifts) < u) ++shifts;
            repeat(out, shifts, {instruction("ADD", "HL,HL")});
        } else if (routine == ".mul") {
            if (multiply_by_constant(out, u) > kMostMultiplySteps) return 0;
        } else {
            return 0;
        }
        return 4;
    }

    // The address in HL, a constant stored to it, neither HL nor DE read again.
    std::size_t constant_store(std::size_t i, std::vector<Item>& out) const {
        if (!is(i, "LD", "D,H") || !is(i + 1, "LD", "E,L")) return 0;
        std::optional<long> k = constant_at(i + 2);
        if (!k || !is(i + 3, "LD", "A,L") || !is(i + 4, "LD", "(DE),A")) return 0;
        const long lo = *k & 0xFF;
        const long hi = (*k >> 8) & 0xFF;
        std::size_t end = i + 5;
        const bool word =
            is(end, "INC", "DE") && is(end + 1, "LD", "A,H") && is(end + 2, "LD", "(DE),A");
        if (word) end += 3;
        if (!dead_from(end, true) || !dead_from(end, false)) return 0;
        out.push_back(instruction("LD", "(HL)," + immediate(lo)));
        if (word) {
            out.push_back(instruction("INC", "HL"));
            out.push_back(instruction("LD", "(HL)," + immediate(hi)));
        }
        return end - i;
    }

    struct Relation {
        bool is_signed;
        bool swapped;     // compares HL with DE rather than DE with HL
        std::string flag; // the flag set when the relation holds, after the subtraction
    };

    static std::optional<Relation> relation_of(std::string_view routine) {
        if (routine == ".lt") return Relation{true, false, "C"};
        if (routine == ".ge") return Relation{true, false, "NC"};
        if (routine == ".gt") return Relation{true, true, "C"};
        if (routine == ".le") return Relation{true, true, "NC"};
        if (routine == ".ult") return Relation{false, false, "C"};
        if (routine == ".uge") return Relation{false, false, "NC"};
        if (routine == ".ugt") return Relation{false, true, "C"};
        if (routine == ".ule") return Relation{false, true, "NC"};
        if (routine == ".eq") return Relation{false, false, "Z"};
        if (routine == ".ne") return Relation{false, false, "NZ"};
        return std::nullopt;
    }

    // CALL at / LD A,H / OR L / JP Z|NZ,target with HL dead on both paths: the condition's
    // flag and whether the jump is taken when the relation holds.
    bool branch_on_result(std::size_t at, std::string& target, bool& when_true) const {
        if (!is(at + 1, "LD", "A,H") || !is(at + 2, "OR", "L") || !is_op(at + 3, "JP"))
            return false;
        const std::string& args = items_[at + 3].args;
        if (args.starts_with("NZ,")) {
            when_true = true;
            target = args.substr(3);
        } else if (args.starts_with("Z,")) {
            when_true = false;
            target = args.substr(2);
        } else {
            return false;
        }
        std::optional<std::size_t> to = label_index(target);
        return to && dead_from(*to, true) && dead_from(at + 4, true);
    }

    static void emit_branch(std::vector<Item>& out, const std::string& flag, bool when_true,
                            const std::string& target) {
        out.push_back(instruction("JP", (when_true ? flag : inverse(flag)) + "," + target));
    }

    // LD A,H / OR L / JP Z,x (or NZ) where x tests HL so again and jumps on the same flag
    // (the join of "&&" or "||" and the branch on its value): the jump goes on at once, with
    // A, HL and the flags as the second test leaves them.
    std::size_t tested_again(std::size_t i, std::vector<Item>& out) const {
        if (!sequence_at(i, {{"LD", "A,H"}, {"OR", "L"}}) || !is_op(i + 2, "JP")) return 0;
        const std::string& args = items_[i + 2].args;
        const std::size_t comma = args.find(',');
        if (comma == std::string::npos) return 0;
        const std::string flag = args.substr(0, comma);
        if (flag != "Z" && flag != "NZ") return 0;
        const std::optional<std::size_t> at = label_index(args.substr(comma + 1));
        if (!at) return 0;
        std::size_t k = *at;
        while (k < items_.size() &&
               (items_[k].kind == Item::Kind::label || items_[k].kind == Item::Kind::neutral))
            ++k;
        if (!sequence_at(k, {{"LD", "A,H"}, {"OR", "L"}}) || !is_op(k + 2, "JP") ||
            !items_[k + 2].args.starts_with(flag + ",") || k + 2 == i + 2)
            return 0;
        out = {items_[i], items_[i + 1], instruction("JP", items_[k + 2].args)};
        return 3;
    }

    // A flag's truth made 0 or 1 in HL (LD HL,#0 / JR cc,$+3 / INC L) only to be branched on:
    // the jump taken on the flag itself.
    std::size_t flag_value_branch(std::size_t i, std::vector<Item>& out) const {
        if (!is(i, "LD", "HL,#0") || !is_op(i + 1, "JR") || !is(i + 2, "INC", "L")) return 0;
        const std::string& skip = items_[i + 1].args;
        const std::size_t comma = skip.find(',');
        if (comma == std::string::npos || skip.substr(comma + 1) != "$+3") return 0;
        std::string target;
        bool when_true = false;
        if (!branch_on_result(i + 2, target, when_true)) return 0;
        // HL is 1 where the skip is not taken.
        emit_branch(out, inverse(skip.substr(0, comma)), when_true, target);
        return 6;
    }

    // A comparison of DE with HL and the branch on it, inline.
    std::size_t fused_compare(std::size_t i, std::vector<Item>& out) const {
        std::string target;
        bool when_true = false;
        if (!is_op(i, "CALL") || !branch_on_result(i, target, when_true)) return 0;
        const std::string& routine = items_[i].args;
        if (routine == ".bool" || routine == ".lneg") {
            out = {instruction("LD", "A,H"), instruction("OR", "L")};
            emit_branch(out, "NZ", routine == ".bool" ? when_true : !when_true, target);
            return 4;
        }
        std::optional<Relation> rel = relation_of(routine);
        if (!rel) return 0;
        if (rel->flag == "Z" || rel->flag == "NZ") {
            out = {instruction("LD", "A,L"), instruction("XOR", "E"), instruction("LD", "L,A"),
                   instruction("LD", "A,H"), instruction("XOR", "D"), instruction("OR", "L")};
        } else {
            if (rel->is_signed) {
                // Both signs flipped: the signed order becomes the unsigned one.
                out = {instruction("LD", "A,H"),   instruction("XOR", "#128"),
                       instruction("LD", "H,A"),   instruction("LD", "A,D"),
                       instruction("XOR", "#128"), instruction("LD", "D,A")};
            }
            const char* low[2] = {rel->swapped ? "A,L" : "A,E", rel->swapped ? "E" : "L"};
            const char* high[2] = {rel->swapped ? "A,H" : "A,D", rel->swapped ? "A,D" : "A,H"};
            out.push_back(instruction("LD", low[0]));
            out.push_back(instruction("SUB", low[1]));
            out.push_back(instruction("LD", high[0]));
            out.push_back(instruction("SBC", high[1]));
        }
        emit_branch(out, rel->flag, when_true, target);
        return 4;
    }

    // LD D,H / LD E,L / LD HL,#k / comparison / branch: HL compared with the immediate.
    std::size_t fused_compare_constant(std::size_t i, std::vector<Item>& out) const {
        if (!is(i, "LD", "D,H") || !is(i + 1, "LD", "E,L")) return 0;
        std::optional<long> k = constant_at(i + 2);
        std::string target;
        bool when_true = false;
        if (!k || !is_op(i + 3, "CALL") || !branch_on_result(i + 3, target, when_true)) return 0;
        std::optional<Relation> rel = relation_of(items_[i + 3].args);
        if (!rel) return 0;
        const long lo = *k & 0xFF;
        const long hi = (*k >> 8) & 0xFF;
        if (rel->flag == "Z" || rel->flag == "NZ") {
            if (*k == 0) {
                out = {instruction("LD", "A,H"), instruction("OR", "L")};
            } else if (hi == 0 || lo == 0) {
                // One byte compared, the other only tested for 0.
                const bool low = hi == 0;
                out = {instruction("LD", low ? "A,L" : "A,H"),
                       instruction("XOR", immediate(low ? lo : hi)),
                       instruction("OR", low ? "H" : "L")};
            } else {
                out = {instruction("LD", "A,L"),          instruction("XOR", immediate(lo)),
                       instruction("LD", "E,A"),          instruction("LD", "A,H"),
                       instruction("XOR", immediate(hi)), instruction("OR", "E")};
            }
        } else {
            const long top = rel->is_signed ? hi ^ 0x80 : hi;
            if (rel->is_signed && !rel->swapped && *k == 0) {
                // HL < 0: its sign bit.
                out = {instruction("BIT", "7,H")};
                emit_branch(out, rel->flag == "C" ? "NZ" : "Z", when_true, target);
                return 7;
            }
            // HL <= 0 (the jump taken when HL > 0 fails, or HL <= 0 holds): negative or 0,
            // two jumps to the one target.
            const bool at_most_zero = rel->flag == "C" ? !when_true : when_true;
            if (rel->is_signed && rel->swapped && *k == 0 && at_most_zero) {
                out = {instruction("BIT", "7,H"), instruction("JP", "NZ," + target),
                       instruction("LD", "A,H"), instruction("OR", "L"),
                       instruction("JP", "Z," + target)};
                return 7;
            }
            // For a signed order both sign bits flipped make it the unsigned one.
            auto flip_sign = [&] {
                out.push_back(instruction("LD", "A,H"));
                out.push_back(instruction("XOR", "#128"));
                out.push_back(instruction("LD", "H,A"));
            };
            if (rel->swapped) {
                // k - HL
                if (rel->is_signed) flip_sign();
                out.push_back(instruction("LD", "A," + immediate(lo)));
                out.push_back(instruction("SUB", "L"));
                out.push_back(instruction("LD", "A," + immediate(top)));
                out.push_back(instruction("SBC", "A,H"));
            } else if (lo == 0) {
                // The low bytes never borrow: the high ones decide.
                out.push_back(instruction("LD", "A,H"));
                if (rel->is_signed) out.push_back(instruction("XOR", "#128"));
                out.push_back(instruction("CP", immediate(top)));
            } else {
                if (rel->is_signed) flip_sign();
                out.push_back(instruction("LD", "A,L"));
                out.push_back(instruction("SUB", immediate(lo)));
                out.push_back(instruction("LD", "A,H"));
                out.push_back(instruction("SBC", "A," + immediate(top)));
            }
        }
        emit_branch(out, rel->flag, when_true, target);
        return 7;
    }

    // Jumps to jumps, jumps to the next line, a conditional jump over a jump, and code that
    // no path reaches.
    std::size_t jumps(std::size_t i, std::vector<Item>& out) const {
        if (!is_op(i, "JP")) return 0;
        const std::string& args = items_[i].args;
        std::size_t comma = args.find(',');
        const std::string condition = comma == std::string::npos ? "" : args.substr(0, comma);
        const std::string target = comma == std::string::npos ? args : args.substr(comma + 1);
        if (!label_index(target)) return 0;
        // JP cc,A / JP B / A:
        if (!condition.empty() && is_op(i + 1, "JP") &&
            items_[i + 1].args.find(',') == std::string::npos && label_index(items_[i + 1].args)) {
            std::size_t next = next_significant(i + 1);
            if (next < items_.size() && items_[next].kind == Item::Kind::label &&
                items_[next].text == target) {
                out.push_back(instruction("JP", inverse(condition) + "," + items_[i + 1].args));
                return 2;
            }
        }
        // A jump to a label that follows at once.
        for (std::size_t next = next_significant(i);
             next < items_.size() && items_[next].kind == Item::Kind::label;
             next = next_significant(next)) {
            if (items_[next].text == target) return 1;
        }
        std::string final = final_target(target);
        if (final != target) {
            out.push_back(instruction("JP", condition.empty() ? final : condition + "," + final));
            return 1;
        }
        // After an unconditional jump, the instructions up to the next label are never run.
        if (condition.empty() && i + 1 < items_.size() &&
            items_[i + 1].kind == Item::Kind::instruction) {
            std::size_t end = i + 1;
            while (end < items_.size() && items_[end].kind == Item::Kind::instruction) ++end;
            out.push_back(items_[i]);
            return end - i;
        }
        return 0;
    }

    // ---- short jumps

    static constexpr int kUnknownBytes = 256;

    // The bytes of an instruction, at most: a guess may be too large, never too small.
    static int instruction_bytes(const Item& item) {
        static const char* const kPrefixed[] = {"BIT", "SET", "RES", "RL",  "RR",  "RLC",
                                                "RRC", "SLA", "SRA", "SRL", "SWAP"};
        static const char* const kPlain[] = {"A",    "B",     "C",     "D",   "E",  "H",    "L",
                                             "AF",   "BC",    "DE",    "HL",  "SP", "(HL)", "(BC)",
                                             "(DE)", "(HL+)", "(HL-)", "(C)", "NZ", "Z",    "NC"};
        const std::string_view op = item.op;
        const std::string& args = item.args;
        if (op == "JP" || op == "CALL") return 3;
        if (op == "JR" || op == "LDH" || op == "STOP") return 2;
        // LDA: one instruction for a byte's offset; else LD and ADD for HL, an ADD SP for every
        // step of a signed byte for SP.
        if (op == "LDA") {
            std::optional<long> n = offset_of(args);
            if (!n) return kUnknownBytes;
            if (*n >= -128 && *n <= 127) return 2;
            return args.starts_with("HL,") ? 4 : static_cast<int>(2 * (std::labs(*n) / 127 + 1));
        }
        if (std::find(std::begin(kPrefixed), std::end(kPrefixed), op) != std::end(kPrefixed))
            return 2;
        if (args.empty()) return 1;
        int bytes = 1;
        std::string_view rest = args;
        while (true) {
            const std::size_t comma = rest.find(',');
            const std::string_view operand = rest.substr(0, comma);
            if (operand.starts_with('#')) {
                const bool pair = args.starts_with("BC,") || args.starts_with("DE,") ||
                                  args.starts_with("HL,") || args.starts_with("SP,");
                bytes = std::max(bytes, pair ? 3 : 2);
            } else if (std::find(std::begin(kPlain), std::end(kPlain), operand) ==
                       std::end(kPlain)) {
                // An address: LD rr,(nn) and LD (nn),rr are made of up to four instructions.
                return 8;
            }
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        return bytes;
    }

    // JP to a label near enough made JR: a byte smaller and four cycles faster when taken.
    // The distances are measured with every jump still three bytes long, so they only shrink.
    void short_jumps() {
        std::vector<long> at(items_.size() + 1, 0);
        std::vector<int> barriers(items_.size() + 1, 0);
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            at[i + 1] =
                at[i] + (item.kind == Item::Kind::instruction ? instruction_bytes(item) : 0);
            barriers[i + 1] = barriers[i] + (item.kind == Item::Kind::barrier ? 1 : 0);
        }
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!is_op(i, "JP")) continue;
            const std::string& args = items_[i].args;
            const std::size_t comma = args.find(',');
            std::optional<std::size_t> to =
                label_index(comma == std::string::npos ? args : args.substr(comma + 1));
            if (!to) continue;
            const std::size_t low = std::min(i, *to), high = std::max(i, *to);
            if (barriers[high] != barriers[low]) continue;
            const long offset = at[*to] - (at[i] + 2);
            if (offset < -128 || offset > 127) continue;
            items_[i].op = "JR";
            items_[i].op_bit = ops({Op::jr});
        }
    }

    std::vector<Item> items_;
    Returned returned_;
    bool stack_address_taken_ = false;
    bool bc_free_ = true;      // no #asm text could expect BC kept across the compiled code
    bool local_in_bc_ = false; // the text rule of one local in BC applied
    std::unordered_map<std::string, std::size_t> labels_;
    bool labels_stale_ = true; // items_ changed since labels_ was made
};

} // namespace

std::string optimise_code(const InstrList& list, const ItemFacts& facts, bool* local_in_bc) {
    if (list.empty()) return {};
    bool final_newline = true;
    std::vector<Item> items = read_lines(list, final_newline);
    Optimiser optimiser(std::move(items), facts, !holds_asm(list) && !facts.bc_kept);
    std::string code = render(optimiser.run(), final_newline);
    if (local_in_bc != nullptr) *local_in_bc = optimiser.local_in_bc();
    return code;
}

} // namespace molvex
