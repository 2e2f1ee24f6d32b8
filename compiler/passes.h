// molvex -O on the instruction list: the rewrites that need the flow of the whole item, run on
// its list before it is printed and handed to the text rules of optimiser.cpp. Each pass asks
// flow.h and the table of instruction forms, never the text of an instruction.
#pragma once

#include "flow.h"
#include "instructions.h"
#include "optimiser.h"

#include <string>
#include <string_view>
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

// The busiest word local or parameter of the function kept in BC, or its two busiest byte ones
// in B and C, where every use of their slots is a read or store the generator writes and
// nothing else uses B or C; saved around the calls after which they are read. Sets
// facts.bc_kept.
bool keep_locals_in_registers(InstrList& list, ItemFacts& facts);

// Bytes kept in B and C worked on in place: a register or flag result nothing reads removed,
// LD x,y / LD z,x with x dead after as LD z,y, LD HL,#n / LD z,L as LD z,#n, and
// LD L,C / INC L / LD C,L as INC C; run after keep_locals_in_registers.
bool work_bytes_in_place(InstrList& list, const ItemFacts& facts);

// The items that a $+n skip counts its bytes over, the skipping instruction too: what no pass
// may change the size of.
std::vector<bool> skipped_over(const FlowGraph& graph);

// The item of from appended to out, as a pass rebuilds a list.
void copy_item(InstrList& out, const InstrList& from, const ListItem& item);

// Whether the text only annotates code: blank lines, comments, .line marks. A directive (an
// area, data) stands between code in a way no jump may be dropped across.
bool only_notes(std::string_view text);

// Every pass of the list before the text rules, in their order.
void optimise_list(InstrList& list, const ItemFacts& facts);

// The clock cycles of the code of printed text, each weighted by the loops that hold it (4
// for each, up to three): what a choice between two rewrites of an item compares.
long weighted_cycles(std::string_view text);

// The item's code under -O: its list's passes and the text rules; where the text rule of one
// local in BC does not apply, the locals kept in registers when weighted_cycles finds that
// faster.
std::string optimise_item(InstrList& list, const ItemFacts& facts);

} // namespace molvex
