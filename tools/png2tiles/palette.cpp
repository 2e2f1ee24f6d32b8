#include "palette.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>

namespace png2tiles {
namespace {

// The lightness of colour number n under the default palette.
std::uint32_t shade(unsigned n) {
    return 65535 - n * 21845;
}

std::uint32_t distance(std::uint32_t a, std::uint32_t b) {
    return a > b ? a - b : b - a;
}

} // namespace

std::uint32_t lightness(Colour c) {
    return (299u * c.red + 587u * c.green + 114u * c.blue) / 1000u;
}

std::vector<std::uint8_t> number_colours(const std::vector<Colour>& visible, bool transparent) {
    // The colours from the lightest; equal lightness is ordered by the samples, so that the
    // numbering never depends on where a colour first appears.
    std::vector<std::size_t> order(visible.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Colour& x = visible[a];
        const Colour& y = visible[b];
        if (lightness(x) != lightness(y)) return lightness(x) > lightness(y);
        if (x.red != y.red) return x.red < y.red;
        if (x.green != y.green) return x.green < y.green;
        return x.blue < y.blue;
    });

    // Every choice of as many numbers as there are colours, taken in rising order, is a
    // numbering that keeps the order of lightness; the nearest wins, the first on a tie.
    const unsigned free_numbers = transparent ? 0b1110u : 0b1111u;
    unsigned best_choice = 0;
    std::uint64_t best_cost = std::numeric_limits<std::uint64_t>::max();
    for (unsigned choice = 0; choice < (1u << kColourCount); ++choice) {
        if ((choice & ~free_numbers) != 0 ||
            static_cast<std::size_t>(std::popcount(choice)) != visible.size()) {
            continue;
        }
        std::uint64_t cost = 0;
        std::size_t k = 0;
        for (unsigned n = 0; n < kColourCount; ++n) {
            if ((choice >> n & 1u) == 0) continue;
            cost += distance(lightness(visible[order[k++]]), shade(n));
        }
        if (cost < best_cost) {
            best_cost = cost;
            best_choice = choice;
        }
    }

    std::vector<std::uint8_t> numbers(visible.size(), 0);
    std::size_t k = 0;
    for (unsigned n = 0; n < kColourCount && k < order.size(); ++n) {
        if ((best_choice >> n & 1u) != 0) numbers[order[k++]] = static_cast<std::uint8_t>(n);
    }
    return numbers;
}

} // namespace png2tiles
