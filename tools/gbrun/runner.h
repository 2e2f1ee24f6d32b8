// One run of a cartridge: load, run until the exit record or the frame limit, print.
#pragma once

#include "options.h"

#include "layout.h"

#include <cstdio>

namespace gbrun {

inline constexpr int kStatusTimeOut = 124;
inline constexpr int kStatusBreak = 125; // stopped at a line of --break
inline constexpr int kStatusCannotRun = 2;

inline constexpr std::uint16_t kExitMark = kit::layout::kExitMark;
inline constexpr std::uint16_t kExitValueLow = kit::layout::kExitValue;
inline constexpr std::uint8_t kExitMarkValue = kit::layout::kExitDone;

// Gives gbrun's exit status: the low byte of main's value, kStatusTimeOut, kStatusBreak, or
// kStatusCannotRun after a message on err (also when the report could not be written to out).
int run_cartridge(const Options& options, std::FILE* out, std::FILE* err);

} // namespace gbrun
