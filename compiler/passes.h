// molvex -O on the instruction list: the rewrites that need the flow of the whole item, run on
// its list before it is printed and handed to the text rules of optimiser.cpp. Each pass asks
// flow.h and the table of instruction forms, never the text of an instruction.
#pragma once

#include "instructions.h"
#include "optimiser.h"

#include <vector>

namespace molvex {

// The instructions of blocks that nothing reaches removed, with the labels of that code that
// nothing names. Text is kept, and so is everything that a $+n skip counts its bytes over.
bool remove_unreachable(InstrList& list, const ItemFacts& facts);
// Which items of the list that removes: instructions and labels.
std::vector<bool> unreachable_items(const InstrList& list, const ItemFacts& facts);

// A jump, taken or not, to the instruction that follows it anyway (across labels, comments
// and .line marks) removed; then the labels before code that nothing names any more.
bool drop_jumps_to_next(InstrList& list, const ItemFacts& facts);

// Every pass of the list, in their order.
void optimise_list(InstrList& list, const ItemFacts& facts);

} // namespace molvex
