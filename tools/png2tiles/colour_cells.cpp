/*
 * Turns a colour picture into four-colour palettes, a palette number for each 8x8 cell and a
 * colour number for each pixel. Each cell's colours are first gathered as a sorted set, then the
 * distinct sets are merged into palettes from the largest set down, and only when the palettes are
 * complete are colours numbered and pixels rewritten. The sorted order is shared by all these
 * steps: the binary searches and the comparison of whole sets depend on it. A picture that does
 * not fit comes back as a Failure holding the place or size, without the file's name.
 */
#include "colour_cells.h"

#include "tiles.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace png2tiles {
namespace {

// A set of colours: indices into the picture's colours, or kTransparentPixel, in rising order.
using Members = std::vector<std::uint32_t>;

// Adding 32767, half the divisor rounded down, makes the division round to the nearest: 32767
// gives 15, 32768 gives 16 and 65535 gives 31. The largest intermediate value, 2064352, is well
// within 32 bits.
std::uint16_t channel5(std::uint16_t sample) {
    return static_cast<std::uint16_t>((sample * 31u + 32767u) / 65535u);
}

// The file stays empty here, as this code never learns it; convert() fills it in.
Failure at(Problem problem, unsigned x, unsigned y, std::string text = {}) {
    Failure f = failure(problem, std::move(text));
    f.x = x;
    f.y = y;
    return f;
}

// How many colours the palette would gain by taking in the set; 0 means it holds the whole set
// already. The palette must be in rising order for the binary search.
std::size_t added_by(const Members& palette, const Members& set) {
    std::size_t n = 0;
    for (std::uint32_t c : set) {
        if (!std::binary_search(palette.begin(), palette.end(), c)) ++n;
    }
    return n;
}

} // namespace

// White, 65535 in each channel, becomes 31 | 31 << 5 | 31 << 10 = 0x7FFF.
std::uint16_t colour15(Colour c) {
    return static_cast<std::uint16_t>(channel5(c.red) | channel5(c.green) << 5 |
                                      channel5(c.blue) << 10);
}

std::variant<ColourCells, Failure> colour_cells(const ColourPicture& picture,
                                                unsigned first_palette, bool tall) {
    // The palettes left from first_palette to 7: 8 for 0, 5 for 3, 1 for 7. The inner minimum
    // keeps a larger argument from wrapping the unsigned subtraction, so the limit is at least 1.
    const std::size_t limit = kPaletteCount - std::min(first_palette, kPaletteCount - 1);
    const unsigned unit_height = tall ? 2 : 1; // cells that share one palette, one above another
    // Filled in once for both size checks; number is the multiple the height must have, 8 or 16.
    Failure size;
    size.width = picture.width;
    size.height = picture.height;
    size.number = kTileSide * unit_height;
    if (picture.width % kTileSide != 0) {
        size.problem = Problem::BadWidth;
        return size;
    }
    if (picture.height % (kTileSide * unit_height) != 0) {
        size.problem = Problem::BadHeight;
        return size;
    }
    const unsigned columns = picture.width / kTileSide;
    const unsigned rows = picture.height / kTileSide;

    // Each unit's colours, the fifth refused where it is met, given to each cell of the unit.
    std::vector<Members> cells(static_cast<std::size_t>(columns) * rows);
    // A band is one row of units. With tall set, band 1 starts at pixel row 16 and covers cell
    // rows 2 and 3.
    for (unsigned band = 0; band < rows / unit_height; ++band) {
        for (unsigned column = 0; column < columns; ++column) {
            Members members;
            const unsigned top = band * unit_height * kTileSide;
            for (unsigned y = top; y < top + unit_height * kTileSide; ++y) {
                for (unsigned x = column * kTileSide; x < (column + 1) * kTileSide; ++x) {
                    const std::uint32_t c = picture.at(x, y);
                    // The one search finds a repeated colour and also the place that keeps the set
                    // in rising order. Cells with the same colours thus get equal vectors,
                    // whatever order their pixels come in.
                    const auto place = std::lower_bound(members.begin(), members.end(), c);
                    if (place != members.end() && *place == c) continue;
                    // Tested before the insertion, so a set never grows past four. A transparent
                    // pixel takes one of the four places but is no index into picture.colours,
                    // hence its own text.
                    if (members.size() == kColourCount) {
                        return at(Problem::CellColours, x, y,
                                  c == kTransparentPixel
                                      ? "transparent"
                                      : colour_text(picture.colours[c], picture.deep));
                    }
                    members.insert(place, c);
                }
            }
            // Both cells of a tall unit get the same set, which is what later leads them to the
            // same palette.
            for (unsigned k = 0; k < unit_height; ++k) {
                cells[static_cast<std::size_t>(band * unit_height + k) * columns + column] =
                    members;
            }
        }
    }

    // The distinct sets, each with its first cell, the largest first.
    std::map<Members, std::size_t> first_cell;
    // try_emplace leaves an existing entry alone, so each set keeps the lowest cell number that
    // has it.
    for (std::size_t i = 0; i < cells.size(); ++i) first_cell.try_emplace(cells[i], i);
    std::vector<std::pair<std::size_t, const Members*>> sets; // first cell, set
    // The pointers refer to the map's own keys, so first_cell must stay alive and keep its entries
    // while sets is in use.
    for (const auto& [members, cell] : first_cell) sets.emplace_back(cell, &members);
    // No two distinct sets share a first cell, so ties are fully settled and the same picture
    // gives the same palettes on each run.
    std::sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) {
        if (a.second->size() != b.second->size()) return a.second->size() > b.second->size();
        return a.first < b.first;
    });

    std::vector<Members> palettes;
    for (const auto& [cell, set] : sets) {
        // An index equal to palettes.size() means that none was found, and five added colours is
        // more than a set can bring. The strict comparison lets the earliest palette win a tie.
        // With palettes {1,2,3} and {1,4,5}, the set {1,4} would add one colour to the first and
        // none to the second, so it joins the second.
        std::size_t best = palettes.size();
        std::size_t best_added = kColourCount + 1;
        for (std::size_t p = 0; p < palettes.size(); ++p) {
            const std::size_t added = added_by(palettes[p], *set);
            if (palettes[p].size() + added <= kColourCount && added < best_added) {
                best = p;
                best_added = added;
            }
        }
        if (best == palettes.size()) {
            if (palettes.size() == limit) {
                // Cell 21 in a picture of 10 columns is column 1, row 2, so its corner is pixel
                // (8, 16).
                Failure f =
                    at(Problem::TooManyPalettes, static_cast<unsigned>(cell % columns) * kTileSide,
                       static_cast<unsigned>(cell / columns) * kTileSide);
                f.number = static_cast<unsigned>(limit);
                return f;
            }
            palettes.emplace_back();
        }
        // The reference is taken after emplace_back, which may move the palettes in memory.
        Members& palette = palettes[best];
        for (std::uint32_t c : *set) {
            const auto place = std::lower_bound(palette.begin(), palette.end(), c);
            if (place == palette.end() || *place != c) palette.insert(place, c);
        }
    }

    // The colour numbers of each palette's colours, and its entries.
    ColourCells result;
    std::vector<std::map<std::uint32_t, std::uint8_t>> numbers(palettes.size());
    for (std::size_t p = 0; p < palettes.size(); ++p) {
        std::vector<Colour> visible;
        bool transparent = false;
        for (std::uint32_t c : palettes[p]) {
            if (c == kTransparentPixel) {
                transparent = true;
            } else {
                visible.push_back(picture.colours[c]);
            }
        }
        // The numbers are read back in the order of visible, so k below moves on only for a
        // visible colour; counting the transparent one would shift all that follow it.
        const std::vector<std::uint8_t> numbered = number_colours(visible, transparent);
        Palette entries = kGreys;
        std::size_t k = 0;
        for (std::uint32_t c : palettes[p]) {
            if (c == kTransparentPixel) {
                numbers[p][c] = 0;
                continue;
            }
            numbers[p][c] = numbered[k];
            entries[numbered[k]] = colour15(picture.colours[c]);
            ++k;
        }
        result.palettes.push_back(entries);
    }

    // Each cell's palette: the first that holds its colours (every set went into one).
    result.cell_palettes.resize(cells.size());
    // The search needs no bound: each set was merged into some palette, and palettes only gain
    // colours. It may stop at an earlier palette than the one the set went into, which serves as
    // well.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::size_t p = 0;
        while (added_by(palettes[p], cells[i]) != 0) ++p;
        // kPaletteCount - limit is the first palette's number: when that is 3, limit is 5 and
        // palettes[1] is stored as 4.
        result.cell_palettes[i] = static_cast<std::uint8_t>(kPaletteCount - limit + p);
    }
    result.picture =
        Picture{picture.width, picture.height, std::vector<std::uint8_t>(picture.pixels.size())};
    for (unsigned y = 0; y < picture.height; ++y) {
        for (unsigned x = 0; x < picture.width; ++x) {
            const std::size_t cell =
                static_cast<std::size_t>(y / kTileSide) * columns + x / kTileSide;
            const std::size_t i = static_cast<std::size_t>(y) * picture.width + x;
            // Takes the offset off again, because numbers is indexed from 0 while the stored
            // palette numbers start at the first palette.
            const std::size_t p = result.cell_palettes[cell] - (kPaletteCount - limit);
            result.picture.pixels[i] = numbers[p].at(picture.pixels[i]);
        }
    }
    return result;
}

} // namespace png2tiles
