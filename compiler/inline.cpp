// Small leaf functions copied in place of their calls under -O.
#include "inline.h"

#include "flow.h"
#include "passes.h"

#include <algorithm>
#include <unordered_map>

namespace molvex {

namespace {

using Kind = ListItem::Kind;

// What a CALL leaves between the arguments and the callee's first push.
constexpr int kReturnAddressBytes = 2;

// Whether the instruction may stand in a copied body: no way out of it but its RET, no call of
// code whose registers or stack use is unknown.
bool copyable(const Instr& instr) {
    switch (instr.op) {
    case Op::reti:
    case Op::rst:
    case Op::halt:
    case Op::stop: return false;
    case Op::ret: return instr.cond == Cond::none;
    case Op::call:
        return instr.cond == Cond::none && instr.dst.base == Base::routine &&
               call_contract(instr.dst).reads != regs::all;
    case Op::jp:
    case Op::jr:
        return instr.dst.kind == Operand::Kind::target &&
               (instr.dst.base == Base::label || instr.dst.base == Base::skip);
    default: return true;
    }
}

// Locals of the body's own: space reserved below its entry, or a slot read there. Only the
// arguments' words are left to the copy, so that every other word of the caller's stack keeps
// one meaning for the rewrites that follow each slot through the whole function.
bool has_frame_of_its_own(const Instr& instr) {
    const auto local = [](const Operand& operand) {
        return operand.kind == Operand::Kind::slot && operand.id < kReturnAddressBytes;
    };
    return (instr.op == Op::lda && instr.dst.kind == Operand::Kind::reg &&
            instr.dst.reg == Reg::sp) ||
           local(instr.dst) || local(instr.src);
}

bool names_label(const Operand& operand) {
    return operand.base == Base::label &&
           (operand.kind == Operand::Kind::target || operand.kind == Operand::Kind::imm);
}

// The operand as it reads in the caller: a stack slot moved to the caller's frame, a label of
// the body renamed.
Operand moved(Operand operand, int depth, const std::unordered_map<int, int>& renamed) {
    if (operand.kind == Operand::Kind::slot) {
        // A parameter lies above the return address the copy has not got; a local of the body
        // lies below its entry, as in the call.
        const int level = operand.id;
        operand.id = depth + (level >= kReturnAddressBytes ? level - kReturnAddressBytes : level);
        operand.value += depth;
    } else if (names_label(operand)) {
        const auto found = renamed.find(operand.id);
        if (found != renamed.end()) operand.id = found->second;
    }
    return operand;
}

const Instr& last_instr(const InstrList& code) {
    const std::vector<ListItem>& items = code.items();
    return std::find_if(items.rbegin(), items.rend(),
                        [](const ListItem& it) { return it.kind == Kind::instr; })
        ->instr;
}

// Whether the code ends in an unconditional jump to a label defined after it, with nothing
// but labels between.
bool falls_to_exit(const InstrList& code) {
    const std::vector<ListItem>& items = code.items();
    auto it = items.rbegin();
    std::vector<int> labels;
    for (; it != items.rend() && it->kind == Kind::label; ++it) labels.push_back(it->instr.dst.id);
    if (it == items.rend() || it->kind != Kind::instr) return false;
    const Instr& jump = it->instr;
    return (jump.op == Op::jp || jump.op == Op::jr) && jump.cond == Cond::none &&
           jump.dst.base == Base::label &&
           std::find(labels.begin(), labels.end(), jump.dst.id) != labels.end();
}

} // namespace

std::optional<InlineBody> inline_body(const InstrList& item, std::string_view entry,
                                      const ItemFacts& facts) {
    if (facts.stack_address_taken) return std::nullopt;
    const std::vector<ListItem>& items = item.items();
    const auto is_entry = [&](const ListItem& it) {
        return it.kind == Kind::label && it.instr.dst.base == Base::global &&
               it.instr.dst.name != nullptr && entry == it.instr.dst.name;
    };
    const auto start = std::find_if(items.begin(), items.end(), is_entry);
    if (start == items.end()) return std::nullopt;
    if (std::any_of(items.begin(), start, [](const ListItem& it) { return it.kind != Kind::text; }))
        return std::nullopt;
    InlineBody body;
    int returns = 0;
    bool ends_in_return = false;
    for (auto it = start + 1; it != items.end(); ++it) {
        switch (it->kind) {
        case Kind::asm_text: return std::nullopt;
        case Kind::text:
            // Comments and line marks are left behind; a directive or data is not copied.
            if (!only_notes(item.text_of(*it))) return std::nullopt;
            continue;
        case Kind::label:
            if (it->instr.dst.base != Base::label) return std::nullopt;
            body.code.define(it->instr.dst);
            continue;
        case Kind::instr: break;
        }
        const Instr& instr = it->instr;
        if (!copyable(instr) || has_frame_of_its_own(instr)) return std::nullopt;
        // A jump back is a loop of the body's own, which outweighs the call it would save.
        if ((instr.op == Op::jp || instr.op == Op::jr) && instr.dst.base == Base::label &&
            std::any_of(
                body.code.items().begin(), body.code.items().end(), [&](const ListItem& defined) {
                    return defined.kind == Kind::label && defined.instr.dst.id == instr.dst.id;
                }))
            return std::nullopt;
        ends_in_return = instr.op == Op::ret;
        if (ends_in_return) {
            ++returns;
            // The jump of the last statement to the common exit just before: in the copy it
            // lands on the instruction after it, and goes.
            if (falls_to_exit(body.code)) body.bytes -= byte_count(last_instr(body.code));
        } else {
            body.bytes += byte_count(instr);
        }
        body.code.add(instr);
    }
    if (returns != 1 || !ends_in_return || body.bytes > kInlineBytesMax) return std::nullopt;
    return body;
}

bool worth_inlining(const InlineBody& body, bool in_loop) {
    static const int call_bytes = byte_count(instr(Op::call, target_global("")));
    return in_loop || body.bytes <= call_bytes;
}

int labels_defined(const InlineBody& body) {
    const std::vector<ListItem>& items = body.code.items();
    return static_cast<int>(std::count_if(
        items.begin(), items.end(), [](const ListItem& it) { return it.kind == Kind::label; }));
}

void append_inlined(const InlineBody& body, int depth, const std::vector<int>& labels, int after,
                    InstrList& out) {
    std::unordered_map<int, int> renamed;
    std::size_t next = 0;
    for (const ListItem& it : body.code.items())
        if (it.kind == Kind::label && next < labels.size())
            renamed[it.instr.dst.id] = labels[next++];
    for (const ListItem& it : body.code.items()) {
        if (it.kind == Kind::label) {
            out.define(moved(it.instr.dst, depth, renamed));
            continue;
        }
        if (it.instr.op == Op::ret) {
            out.add(Op::jp, target_label(after));
            continue;
        }
        Instr copy = it.instr;
        copy.dst = moved(copy.dst, depth, renamed);
        copy.src = moved(copy.src, depth, renamed);
        out.add(copy);
    }
    out.define(target_label(after));
}

} // namespace molvex
