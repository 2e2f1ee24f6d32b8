// Feeds arbitrary bytes to the PNG reader and what it reads to the tile maker and the source
// writers, checking what each promises: colour numbers 0-3, map entries that name stored tiles;
// with the choice's bit 2, as a colour image: at most eight palettes, each cell's one of them.
#include "colour_cells.h"
#include "output.h"
#include "png_reader.h"
#include "tiles.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses the layout; the rest is the file.
    const std::uint8_t choice = data[0];
    auto colours = png2tiles::read_png_colours(std::span<const std::uint8_t>(data + 1, size - 1));
    const auto* image = std::get_if<png2tiles::ColourPicture>(&colours);
    if (image == nullptr) return 0;
    std::variant<png2tiles::Picture, png2tiles::Failure> read;
    png2tiles::ColourTables tables;
    const bool colour = (choice & 4) != 0;
    if (colour) {
        auto cells = png2tiles::colour_cells(*image);
        auto* made = std::get_if<png2tiles::ColourCells>(&cells);
        if (made == nullptr) return 0;
        if (made->palettes.empty() || made->palettes.size() > png2tiles::kPaletteCount) {
            std::abort();
        }
        for (std::uint8_t p : made->cell_palettes) {
            if (p >= made->palettes.size()) std::abort();
        }
        tables.palettes = made->palettes;
        tables.attrs = made->cell_palettes;
        read = std::move(made->picture);
    } else {
        read = png2tiles::number_picture(*image);
    }
    const auto* picture = std::get_if<png2tiles::Picture>(&read);
    if (picture == nullptr) return 0;
    if (picture->pixels.size() != static_cast<std::size_t>(picture->width) * picture->height) {
        std::abort();
    }
    for (std::uint8_t colour : picture->pixels) {
        if (colour > 3) std::abort();
    }
    const png2tiles::Layout layout{(choice & 1) != 0, (choice & 2) == 0,
                                   static_cast<unsigned>(choice & 0xF0)};
    auto made = png2tiles::make_tiles(*picture, layout);
    const auto* tiles = std::get_if<png2tiles::Tiles>(&made);
    if (tiles == nullptr) return 0;
    if (tiles->data.size() != tiles->count * png2tiles::kTileBytes) std::abort();
    for (std::uint8_t entry : tiles->map) {
        if (entry < layout.first_tile || entry >= layout.first_tile + tiles->count) std::abort();
    }
    const png2tiles::Description d{"fuzz",      "fuzz.png",   picture->width,   picture->height,
                                   layout.tall, layout.merge, layout.first_tile};
    const png2tiles::ColourTables* with = colour ? &tables : nullptr;
    if (!png2tiles::made_by_png2tiles(png2tiles::assembly_source(*tiles, d, with)) ||
        !png2tiles::made_by_png2tiles(png2tiles::c_source(*tiles, d, with))) {
        std::abort();
    }
    return 0;
}
