// A valid C program of the compiler's dialect made from arbitrary bytes, whose main returns a
// hash of everything it computed. The program never leaves what C defines or the kit fixes
// (16-bit int and 32-bit long arithmetic wrap around, >> of a negative value keeps its sign, a
// conversion to a narrower type keeps the low bits): divisions are guarded against 0 and
// against the one quotient that does not fit, shift counts lie below the width, indexes and
// pointers stay inside their arrays, every loop is bounded, and no expression changes what
// another part of it reads. The same bytes always give the same program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

std::string random_program(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
