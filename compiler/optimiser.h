// molvex -O: rewrites of the code of one top-level item for speed, each keeping what the
// program computes, the run-time's register contracts and the stack as #asm text sees it.
#pragma once

#include "instructions.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace molvex {

// What the code generator knows of the item beyond its list.
struct ItemFacts {
    bool value_returned = true;       // a RET hands HL to the caller
    bool wide_value_returned = false; // and DE too (a long, or a structure)
    // "&" taken of a local or parameter, or of a part of one: a write through a pointer may
    // reach a stack slot.
    bool stack_address_taken = false;
    bool bc_kept = false; // locals live in B and C: no rule may use them
};

// The item's list rewritten, as text. #asm text is kept as it is, and nothing is moved across it.
// local_in_bc, when given, tells whether the rule of one local in BC applied.
std::string optimise_code(const InstrList& list, const ItemFacts& facts,
                          bool* local_in_bc = nullptr);

} // namespace molvex
