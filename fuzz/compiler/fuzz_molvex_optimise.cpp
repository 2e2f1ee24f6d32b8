// libFuzzer target: any source compiled with and without -O. The rewrites may change only
// instructions: both runs report the same, and every other line (labels, comments, directives,
// data, the summary) comes out the same and in the same order. In a program without errors
// every label that a jump of the rewritten code names is still defined. What the two programs
// compute is compared in the emulator by fuzz/optimiser, on random valid programs, and by the
// differential tests (tests/difftest); both build each program both ways.
#include "fuzz_input.h"
#include "molvex.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == text.size() ? end : end + 1);
    }
    return lines;
}

// The label -O gives the body of a loop it tests at the bottom: the loop's label and a "b".
bool body_label(std::string_view line) {
    if (line.size() < 4 || line[0] != '.' || !line.ends_with("b:")) return false;
    for (char c : line.substr(1, line.size() - 3))
        if (c < '0' || c > '9') return false;
    return true;
}

// A line that no rewrite touches: anything but an instruction of the code generator and the
// labels -O adds. #asm text is kept as well, but it may look like an instruction, so it is
// left out of the comparison.
bool kept_line(std::string_view line) {
    if (body_label(line)) return false;
    return line.empty() || line[0] != '\t' || line.starts_with("\t.");
}

std::vector<std::string_view> kept_lines(std::string_view text) {
    std::vector<std::string_view> kept;
    for (std::string_view line : lines_of(text))
        if (kept_line(line)) kept.push_back(line);
    return kept;
}

void check_jump_targets(std::string_view text) {
    std::set<std::string_view> defined;
    std::vector<std::string_view> named;
    for (std::string_view line : lines_of(text)) {
        if (!line.empty() && line[0] == '.' && line.back() == ':') {
            defined.insert(line.substr(0, line.size() - 1));
            continue;
        }
        for (std::string_view jump : {"\tJP\t", "\tJR\t"}) {
            if (!line.starts_with(jump)) continue;
            std::string_view target = line.substr(jump.size());
            if (std::size_t comma = target.find(','); comma != std::string_view::npos)
                target.remove_prefix(comma + 1);
            // Local labels only: the run-time's routines and $-relative jumps live elsewhere.
            if (target.size() > 1 && target[0] == '.' && target[1] >= '0' && target[1] <= '9')
                named.push_back(target);
        }
    }
    for (std::string_view target : named)
        if (defined.count(target) == 0) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CompilerInput input = fuzz::compiler_input(data, size);
    molvex::Options options = input.options;
    const std::string_view source = input.source;
    const molvex::MemoryResult plain = molvex::compile_text(options, "fuzz.c", source);
    options.optimise = true;
    const molvex::MemoryResult fast = molvex::compile_text(options, "fuzz.c", source);
    if (fast.errors != plain.errors || fast.console != plain.console ||
        fast.diagnostics != plain.diagnostics)
        std::abort();
    if (kept_lines(fast.assembly) != kept_lines(plain.assembly)) std::abort();
    // A program with errors may jump to a label it never defined (a goto's unknown label).
    if (plain.errors == 0) check_jump_targets(fast.assembly);
    return 0;
}
