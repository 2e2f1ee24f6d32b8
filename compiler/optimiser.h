// molvex -O: rewrites of the code of one top-level item for speed, each keeping what the
// program computes, the run-time's register contracts and the stack as #asm text sees it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace molvex {

// A byte range of the text: [begin, end).
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The text rewritten. The lines that start inside an opaque span (#asm text) are kept as they
// are, and nothing is moved across them.
std::string optimise_code(std::string_view text, const std::vector<TextSpan>& opaque);

} // namespace molvex
