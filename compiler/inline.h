// molvex -O: a small leaf function written in place of a later call of it in the same file.
//
// A function is kept for that when its list, as the generator finished it, is a leaf: it calls
// no function but the run-time's routines whose register contract is known, holds no #asm or
// directive, no return other than its one RET, takes no stack object's address, and its code
// (less the RET) is at most kInlineBytesMax bytes by the table of forms. A call then keeps its
// argument pushes and their release; the CALL alone is replaced by the body, whose parameter
// reads find the pushed words 2 bytes nearer (no return address lies between), whose labels are
// new ones of the caller and whose RET jumps to just after it. Only functions defined before
// the call are known: one pass, and a recursive function is never finished when it calls itself.
#pragma once

#include "instructions.h"
#include "optimiser.h"

#include <optional>
#include <string_view>
#include <vector>

namespace molvex {

// The largest body kept, in bytes of its instructions: enough for an accessor, a compare or a
// short test of two boxes, small enough that a copy in a loop stays cheaper than its call.
constexpr int kInlineBytesMax = 200;

// A function's code ready to be copied in place of a call.
struct InlineBody {
    InstrList code; // the instructions and labels after the entry label, the RET included
    int bytes = 0;  // of its instructions less the RET
};

// The body of the item that defines the function entry (its label), when it may be copied.
std::optional<InlineBody> inline_body(const InstrList& item, std::string_view entry,
                                      const ItemFacts& facts);

// Whether a call is replaced: where the copy is no larger than the CALL, or inside a loop.
bool worth_inlining(const InlineBody& body, bool in_loop);

// The body appended to out in place of a CALL made at stack depth depth (the caller's level
// with the arguments pushed); new_label gives each of the body's labels a new number.
template <typename NewLabel>
void append_inlined(const InlineBody& body, int depth, NewLabel new_label, InstrList& out);

// The copy itself, with the new label numbers given: labels[k] replaces the k-th label the body
// defines, and after is the label its returns jump to.
void append_inlined(const InlineBody& body, int depth, const std::vector<int>& labels, int after,
                    InstrList& out);

// The number of labels the body defines.
int labels_defined(const InlineBody& body);

template <typename NewLabel>
void append_inlined(const InlineBody& body, int depth, NewLabel new_label, InstrList& out) {
    std::vector<int> labels(static_cast<std::size_t>(labels_defined(body)));
    for (int& label : labels) label = new_label();
    const int after = new_label();
    append_inlined(body, depth, labels, after, out);
}

} // namespace molvex
