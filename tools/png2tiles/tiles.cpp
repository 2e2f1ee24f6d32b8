/*
 * Turns a picture into tile bytes plus a map of tile numbers. make_tiles first refuses sizes that
 * don't divide evenly, then walks the picture in units of one cell, or two stacked cells in tall
 * order, has encode_tile pack each into a reused buffer, and appends it unless merging finds the
 * same bytes already stored. Whether the numbers fit is checked only after the whole walk.
 */
#include "tiles.h"

#include <map>
#include <string>

namespace png2tiles {

void encode_tile(const Picture& picture, unsigned cell_x, unsigned cell_y, std::uint8_t* out) {
    for (unsigned row = 0; row < kTileSide; ++row) {
        unsigned low = 0;
        unsigned high = 0;
        for (unsigned column = 0; column < kTileSide; ++column) {
            const std::uint8_t colour =
                picture.at(cell_x * kTileSide + column, cell_y * kTileSide + row);
            // Shifting left before adding puts column 0 in bit 7: colours 0 1 2 3 0 0 0 0 give low
            // 0x50 and high 0x30.
            low = low << 1 | (colour & 1u);
            high = high << 1 | (colour >> 1 & 1u);
        }
        out[2 * row] = static_cast<std::uint8_t>(low);
        out[2 * row + 1] = static_cast<std::uint8_t>(high);
    }
}

std::variant<Tiles, Failure> make_tiles(const Picture& picture, const Layout& layout) {
    const unsigned unit_height = layout.tall ? 2 : 1; // cells in one stored unit
    Failure failure;
    failure.width = picture.width;
    failure.height = picture.height;
    if (picture.width % kTileSide != 0) {
        failure.problem = Problem::BadWidth;
        return failure;
    }
    if (picture.height % (kTileSide * unit_height) != 0) {
        failure.problem = Problem::BadHeight;
        failure.number = kTileSide * unit_height;
        return failure;
    }

    Tiles tiles;
    tiles.columns = picture.width / kTileSide;
    tiles.rows = picture.height / kTileSide;
    tiles.map.assign(static_cast<std::size_t>(tiles.columns) * tiles.rows, 0);
    std::map<std::string, unsigned> stored; // a unit's bytes, and the index of its first tile
    std::string unit(kTileBytes * unit_height, '\0');
    for (unsigned band = 0; band < tiles.rows / unit_height; ++band) {
        for (unsigned column = 0; column < tiles.columns; ++column) {
            for (unsigned k = 0; k < unit_height; ++k) {
                encode_tile(picture, column, band * unit_height + k,
                            reinterpret_cast<std::uint8_t*>(unit.data()) + k * kTileBytes);
            }
            unsigned index = tiles.count;
            // try_emplace leaves an existing entry alone, so a repeat yields its earlier index,
            // always below the count, while a new unit yields the count itself. That equality
            // decides whether to append below, so the count must not change in between.
            if (layout.merge) index = stored.try_emplace(unit, tiles.count).first->second;
            if (index == tiles.count) {
                tiles.data.insert(tiles.data.end(), unit.begin(), unit.end());
                tiles.count += unit_height;
            }
            for (unsigned k = 0; k < unit_height; ++k) {
                const std::size_t cell =
                    static_cast<std::size_t>(band * unit_height + k) * tiles.columns + column;
                // Kept below 256 by the check after the loop; a wrong entry is never written.
                tiles.map[cell] = static_cast<std::uint8_t>(layout.first_tile + index + k);
            }
        }
    }

    // Set ahead of both checks because either failure carries them.
    failure.number = tiles.count;
    failure.first = layout.first_tile;
    if (tiles.count > kTileNumbers) {
        failure.problem = Problem::TooManyTiles;
        return failure;
    }
    // First tile 128 with 128 tiles ends at 255 and passes; one more tile fails.
    if (layout.first_tile + tiles.count > kTileNumbers) {
        failure.problem = Problem::TilesPastEnd;
        return failure;
    }
    return tiles;
}

} // namespace png2tiles
