/*
 * Builds the text of the generated sources and returns it as strings, without touching a file.
 * c_source, assembly_source and c_header open with the same origin line, whose mark
 * made_by_png2tiles looks for. Byte arrays go through written(), which packs them if asked, then
 * through c_array or assembly_array, which share lines() for the layout. Palettes have writers of
 * their own and are not packed. A null colours leaves out the attributes, the palettes and their
 * counts.
 */
#include "output.h"

#include "pack.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace png2tiles {
namespace {

// This must stay right after the comment's opening in each output. If the text changes,
// made_by_png2tiles no longer knows the files written with the old one.
constexpr std::string_view kMark = "Made by png2tiles";
constexpr std::size_t kBytesPerLine = 16;
constexpr std::string_view kPackedComment =
    "Packed (README, \"Packed data\"): unpack() gives what the next line says";

std::string hex(std::uint8_t byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

std::string upper(std::string_view name) {
    std::string text(name);
    // toupper is undefined for negative values other than EOF, hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string hex_word(std::uint16_t word) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", word);
    return text;
}

// What the first line says after the mark.
std::string origin(const Description& d, const ColourTables* colours) {
    std::string text = std::string(kMark) + " from " + d.image + ": " + std::to_string(d.width) +
                       " x " + std::to_string(d.height) + " pixels in tiles of " +
                       (d.tall ? "8x16" : "8x8");
    if (colours) {
        const std::size_t n = colours->palettes.size();
        text += " and " + std::to_string(n) + (n == 1 ? " palette" : " palettes");
    }
    return text;
}

// Comment lines, one a line of the comment.
std::vector<std::string_view> tile_order(const Description& d) {
    if (!d.tall) return {"16 bytes a tile: for each row the low bit-plane byte, then the high one"};
    return {"8x16 order: each top tile is followed by the one below it",
            "16 bytes a tile: for each row the low bit-plane byte, then the high one"};
}

// These count tiles, cells and palettes, not bytes, so packing the arrays leaves them as they are.
std::string defines(const Tiles& tiles, const Description& d, const ColourTables* colours) {
    const std::string prefix = "#define " + upper(d.name);
    std::string text = prefix + "_TILE_COUNT " + std::to_string(tiles.count) + "\n" + prefix +
                       "_FIRST_TILE " + std::to_string(d.first_tile) + "\n";
    if (d.with_map) {
        text += prefix + "_MAP_WIDTH " + std::to_string(tiles.columns) + "\n" + prefix +
                "_MAP_HEIGHT " + std::to_string(tiles.rows) + "\n";
    }
    if (colours) {
        text += prefix + "_PALETTE_COUNT " + std::to_string(colours->palettes.size()) + "\n" +
                prefix + "_FIRST_PALETTE " + std::to_string(colours->first_palette) + "\n";
    }
    return text;
}

// The bytes in lines of 16 at most; a map row never shares a line with the next.
template <typename Line>
void lines(const std::vector<std::uint8_t>& bytes, std::size_t row_length, Line line) {
    // Each row is cut on its own: a map 20 cells wide gives a line of 16 bytes and one of 4 for
    // each row. row_length must not be 0, or the loop would not advance. Empty bytes give no line.
    for (std::size_t row = 0; row < bytes.size(); row += row_length) {
        const std::size_t row_end = std::min(bytes.size(), row + row_length);
        for (std::size_t start = row; start < row_end; start += kBytesPerLine) {
            line(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                 bytes.begin() +
                     static_cast<std::ptrdiff_t>(std::min(row_end, start + kBytesPerLine)));
        }
    }
}

// An array as it is written: as made, or with -z packed, in lines of 16, its comment saying so.
struct Written {
    // Views, not copies: the text they show must outlive the array, as the string literals used
    // here do.
    std::vector<std::string_view> comment;
    std::vector<std::uint8_t> bytes;
    std::size_t row_length = kBytesPerLine;
};

// comment is taken by value, so the line added for packed data does not get into shared constants
// such as kMapComment.
Written written(const Description& d, std::vector<std::string_view> comment,
                const std::vector<std::uint8_t>& bytes, std::size_t row_length) {
    if (!d.packed) return {std::move(comment), bytes, row_length};
    // It goes first because its text refers to the line after it.
    comment.insert(comment.begin(), kPackedComment);
    // Packed bytes no longer follow the rows, so they get plain lines of 16. pack() stores the
    // unpacked size in two bytes, so bytes may hold at most kPackMostBytes.
    return {std::move(comment), pack(bytes), kBytesPerLine};
}

// The declared size is the number of bytes written, so for packed data it is the packed length.
std::string c_array(std::string_view name, const Written& array) {
    const auto& [comment, bytes, row_length] = array;
    std::string text = "\n";
    for (std::string_view line : comment) text += "/* " + std::string(line) + ". */\n";
    text +=
        "const unsigned char " + std::string(name) + "[" + std::to_string(bytes.size()) + "] = {\n";
    lines(bytes, row_length, [&](auto begin, auto end) {
        text += "   ";
        // C allows a comma after the last value; assembly_array puts commas only between values.
        for (auto p = begin; p != end; ++p) text += " " + hex(*p) + ",";
        text += "\n";
    });
    return text + "};\n";
}

std::string assembly_array(std::string_view name, const Written& array) {
    const auto& [comment, bytes, row_length] = array;
    std::string text = "\n";
    for (std::string_view line : comment) text += "; " + std::string(line) + ".\n";
    // The C compiler puts an underscore before a global name, so logo_tiles in C is the label
    // _logo_tiles here.
    text += "_" + std::string(name) + ":\n";
    lines(bytes, row_length, [&](auto begin, auto end) {
        text += "\t.db\t";
        for (auto p = begin; p != end; ++p) text += (p == begin ? "" : ",") + hex(*p);
        text += "\n";
    });
    return text;
}

const std::vector<std::string_view> kMapComment = {"One tile number a cell of 8x8, row after row"};
const std::vector<std::string_view> kAttrsComment = {
    "The palette of each cell of 8x8, row after row: its attributes (bits 0-2)"};
// By this layout full red is 0x001F, full green 0x03E0, full blue 0x7C00 and white 0x7FFF.
const std::vector<std::string_view> kPalettesComment = {
    "Four colours a palette, RGB(r, g, b): red in bits 0-4, green 5-9, blue 10-14"};

// The values are 16-bit words, so they bypass Written, which holds bytes, and stay unpacked even
// with -z. Each palette takes one line, and two palettes declare an array of 8.
std::string c_palettes(std::string_view name, const std::vector<Palette>& palettes) {
    std::string text = "\n";
    for (std::string_view line : kPalettesComment) text += "/* " + std::string(line) + ". */\n";
    text += "const unsigned " + std::string(name) + "[" +
            std::to_string(palettes.size() * kColourCount) + "] = {\n";
    for (const Palette& palette : palettes) {
        text += "   ";
        for (std::uint16_t colour : palette) text += " " + hex_word(colour) + ",";
        text += "\n";
    }
    return text + "};\n";
}

// Writes the same words in the same order as c_palettes, so C can read either as an array of
// unsigned.
std::string assembly_palettes(std::string_view name, const std::vector<Palette>& palettes) {
    std::string text = "\n";
    for (std::string_view line : kPalettesComment) text += "; " + std::string(line) + ".\n";
    text += "_" + std::string(name) + ":\n";
    for (const Palette& palette : palettes) {
        text += "\t.dw\t";
        for (std::size_t k = 0; k < palette.size(); ++k) {
            text += (k == 0 ? "" : ",") + hex_word(palette[k]);
        }
        text += "\n";
    }
    return text;
}

} // namespace

std::string c_source(const Tiles& tiles, const Description& d, const ColourTables* colours) {
    std::string text = "/* " + origin(d, colours) + ". */\n" + defines(tiles, d, colours);
    text += c_array(d.name + "_tiles", written(d, tile_order(d), tiles.data, kTileBytes));
    if (d.with_map)
        text += c_array(d.name + "_map", written(d, kMapComment, tiles.map, tiles.columns));
    // The attributes keep the map's width as their row length and are written even when the map is
    // left out.
    if (colours) {
        text +=
            c_array(d.name + "_attrs", written(d, kAttrsComment, colours->attrs, tiles.columns));
        text += c_palettes(d.name + "_palettes", colours->palettes);
    }
    return text;
}

std::string assembly_source(const Tiles& tiles, const Description& d, const ColourTables* colours) {
    // The assembly has no #defines, so its opening comment carries the counts, as in "1 tile from
    // tile number 128, a map of 20 x 18 cells". The first palette's number is not among them;
    // c_header gives it.
    std::string text = "; " + origin(d, colours) + ".\n; " + std::to_string(tiles.count) +
                       (tiles.count == 1 ? " tile" : " tiles") + " from tile number " +
                       std::to_string(d.first_tile);
    if (d.with_map) {
        text += ", a map of " + std::to_string(tiles.columns) + " x " + std::to_string(tiles.rows) +
                " cells";
    }
    text += ".\n; C reaches them as extern const unsigned char " + d.name + "_tiles[];";
    if (d.with_map) text += " and extern const unsigned char " + d.name + "_map[];";
    if (colours) {
        text += "\n; and extern const unsigned char " + d.name +
                "_attrs[]; extern const unsigned " + d.name + "_palettes[];";
    }
    // .globl makes a label visible to the linker; without it the extern declarations in C would
    // find nothing. Each array written below needs its line here, under the same condition.
    text += "\n\n\t.module\t" + d.name + "\n\t.area\t_DATA\n\t.globl\t_" + d.name + "_tiles\n";
    if (d.with_map) text += "\t.globl\t_" + d.name + "_map\n";
    if (colours) text += "\t.globl\t_" + d.name + "_attrs\n\t.globl\t_" + d.name + "_palettes\n";
    text += assembly_array(d.name + "_tiles", written(d, tile_order(d), tiles.data, kTileBytes));
    if (d.with_map)
        text += assembly_array(d.name + "_map", written(d, kMapComment, tiles.map, tiles.columns));
    if (colours) {
        text += assembly_array(d.name + "_attrs",
                               written(d, kAttrsComment, colours->attrs, tiles.columns));
        text += assembly_palettes(d.name + "_palettes", colours->palettes);
    }
    return text;
}

std::string c_header(const Tiles& tiles, const Description& d, const ColourTables* colours) {
    // The name logo gives the guard LOGO_TILES_H.
    const std::string guard = upper(d.name) + "_TILES_H";
    // The arrays are declared without a size, so sizeof does not work on them through this header;
    // C code has the #defines for the counts.
    std::string text = "/* " + origin(d, colours) + ". */\n#ifndef " + guard + "\n#define " +
                       guard + "\n" + defines(tiles, d, colours) + "extern const unsigned char " +
                       d.name + "_tiles[];\n";
    if (d.with_map) text += "extern const unsigned char " + d.name + "_map[];\n";
    if (colours) {
        text += "extern const unsigned char " + d.name + "_attrs[];\nextern const unsigned " +
                d.name + "_palettes[];\n";
    }
    return text + "#endif\n";
}

// The longer opening and the mark take 20 characters, which fit in kMarkLength. A start shorter
// than its opening and mark, such as an empty file's, gives false.
bool made_by_png2tiles(std::string_view start) {
    for (std::string_view opening : {"/* ", "; "}) {
        // The opening is tested first, so substr never starts past the end, where it would throw.
        if (start.starts_with(opening) && start.substr(opening.size()).starts_with(kMark)) {
            return true;
        }
    }
    return false;
}

} // namespace png2tiles
