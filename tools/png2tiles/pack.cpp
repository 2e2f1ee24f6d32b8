#include "pack.h"

#include <algorithm>
#include <limits>

namespace png2tiles {
namespace {

enum class Step : std::uint8_t { Literal, Run, Copy };

struct Choice {
    std::size_t cost = std::numeric_limits<std::size_t>::max(); // packed bytes to the block's end
    Step step = Step::Literal;
    std::size_t length = 0;
    std::size_t distance = 0;
};

// One block, parsed from its end back to its start: at each place the cheapest of a literal
// of any length, a run, or a copy of the longest match within the block (every shorter
// length of it is weighed too: a copy costs two bytes whatever its length).
void pack_block(const std::uint8_t* block, std::size_t size, std::vector<std::uint8_t>& out) {
    std::vector<Choice> best(size + 1);
    best[size].cost = 0;
    for (std::size_t i = size; i-- > 0;) {
        const std::size_t left = size - i;
        Choice& here = best[i];
        auto weigh = [&](Step step, std::size_t length, std::size_t extra, std::size_t distance) {
            const std::size_t cost = extra + best[i + length].cost;
            if (cost < here.cost) here = {cost, step, length, distance};
        };
        for (std::size_t n = 1; n <= std::min(left, kPackLiteralMost); ++n) {
            weigh(Step::Literal, n, 1 + n, 0);
        }
        const std::size_t most = std::min(left, kPackRepeatMost);
        std::size_t run = 1;
        while (run < most && block[i + run] == block[i]) ++run;
        for (std::size_t n = kPackRepeatLeast; n <= run; ++n) weigh(Step::Run, n, 2, 0);
        std::size_t match = 0;
        std::size_t match_distance = 0;
        for (std::size_t distance = 1; distance <= i; ++distance) {
            std::size_t n = 0;
            while (n < most && block[i + n] == block[i + n - distance]) ++n;
            if (n > match) {
                match = n;
                match_distance = distance;
            }
        }
        for (std::size_t n = kPackRepeatLeast; n <= match; ++n) {
            weigh(Step::Copy, n, 2, match_distance);
        }
    }
    for (std::size_t i = 0; i < size; i += best[i].length) {
        const Choice& c = best[i];
        switch (c.step) {
        case Step::Literal:
            out.push_back(static_cast<std::uint8_t>(c.length));
            out.insert(out.end(), block + i, block + i + c.length);
            break;
        case Step::Run:
            out.push_back(static_cast<std::uint8_t>(kPackRun + c.length - kPackRepeatLeast));
            out.push_back(block[i]);
            break;
        case Step::Copy:
            out.push_back(static_cast<std::uint8_t>(kPackCopy + c.length - kPackRepeatLeast));
            out.push_back(static_cast<std::uint8_t>(c.distance - 1));
            break;
        }
    }
}

} // namespace

std::vector<std::uint8_t> pack(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> out = {static_cast<std::uint8_t>(bytes.size() & 0xFF),
                                     static_cast<std::uint8_t>(bytes.size() >> 8)};
    for (std::size_t start = 0; start < bytes.size(); start += kPackBlock) {
        pack_block(bytes.data() + start, std::min(kPackBlock, bytes.size() - start), out);
    }
    out.push_back(0);
    return out;
}

} // namespace png2tiles
