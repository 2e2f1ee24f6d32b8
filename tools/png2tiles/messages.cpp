/*
 * Holds the program's wording: other code describes what went wrong as a Failure, and message()
 * turns that into the text to print. failure() fills in the problem, text and file, and callers
 * set the numeric fields a problem needs. text_of() picks the sentence by the problem and reads
 * only the fields meant for it, so a new problem needs its fields set where it arises and a case
 * here that uses them. The usage text lives here too, since some messages quote its first line.
 */
#include "messages.h"

#include "converter.h"

namespace png2tiles {
namespace {

// Put before each message once, by message(), so the sentences in text_of() must not repeat it.
constexpr std::string_view kProgram = "png2tiles: ";

std::string size(unsigned width, unsigned height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// Coordinates count from 0 at the top left, as in the picture.
std::string pixel(unsigned x, unsigned y) {
    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The 8x8 cell that holds a pixel, and the pixel at its top left corner.
std::string cell(unsigned x, unsigned y) {
    // The integer division drops the place within the cell: pixel (13, 9) gives column 1, row 1
    // and the corner (8, 8).
    return "column " + std::to_string(x / 8) + ", row " + std::to_string(y / 8) + " (" +
           pixel(x / 8 * 8, y / 8 * 8) + ")";
}

// The usage's first line, after a command line that went wrong.
std::string usage_line() {
    // Takes in the line feed, so a message built with it is already complete. It relies on the
    // usage's first line holding the whole list of options.
    const std::string text = usage();
    return text.substr(0, text.find('\n') + 1);
}

// The file's name is put in front only in the cases that use in; the others either have no file or
// name it within the sentence.
std::string text_of(const Failure& f) {
    const std::string in = f.file + ": ";
    // Without a default case, compilers that check switches over enums can warn when a new Problem
    // has no text.
    switch (f.problem) {
    case Problem::Usage: return "name one image\n" + usage_line();
    case Problem::UnknownOption: return "unknown option " + f.text + "\n" + usage_line();
    case Problem::MissingValue: return "option " + f.text + " needs a value\n" + usage_line();
    // The value is shown as it was given, since it need not be a number at all; for the odd tile
    // below, the number itself is shown.
    case Problem::BadFirstTile:
        return "the first tile number must be 0 to 255 (or 0x00 to 0xFF), not " + f.text;
    case Problem::OddFirstTile:
        return "in 8x16 order the first tile number must be even, not " + std::to_string(f.number);
    case Problem::BadFirstPalette: return "the first palette must be 0 to 7, not " + f.text;
    case Problem::PaletteNotColour: return "-p chooses the palettes of a colour image: give -c too";
    case Problem::BadName:
        return "\"" + f.text + "\" is not a C name (letters, digits and _, not a digit first)";
    // With a limit of 57, a name of 58 characters is refused: "_tiles" would bring it to 64, one
    // more than the compiler tells apart.
    case Problem::NameTooLong:
        return "the name \"" + f.text + "\" is longer than " + std::to_string(kNameLimit) +
               " characters: the compiler tells names apart by their first " +
               std::to_string(kCompilerNameLimit) + ", and " + f.text +
               "_tiles would not fit (give a shorter one with -n)";
    // The system's or the PNG library's own words come last, after what was being tried.
    case Problem::CannotOpen: return "cannot open " + f.file + ": " + f.text;
    case Problem::NotPng: return in + "not a PNG image";
    case Problem::Damaged: return in + "cannot be read as a PNG image: " + f.text;
    case Problem::TooBig:
        return in + size(f.width, f.height) + " is more than 32768 tiles of 8x8 could hold";
    case Problem::PartlyTransparent:
        return in + pixel(f.x, f.y) +
               " is partly transparent: a pixel is either fully transparent (colour 0) or opaque";
    case Problem::TooManyColours:
        return in + "more than four colours: " + f.text + " at " + pixel(f.x, f.y) +
               " is the fifth (fully transparent pixels count as one)";
    // A palette of one entry needs the singular, and the total helps the user see how far off the
    // pixel is.
    case Problem::EntryPastPalette:
        return in + pixel(f.x, f.y) + " is entry " + std::to_string(f.number) +
               " of a palette of " + std::to_string(f.entries) +
               (f.entries == 1 ? " entry" : " entries");
    // One pair of coordinates serves twice: cell() rounds it down to the cell's corner, and
    // pixel() gives the exact place of the fifth colour. For (13, 9) the message names the cell at
    // pixel (8, 8) and the colour at (13, 9).
    case Problem::CellColours:
        return in + "the cell at " + cell(f.x, f.y) + " has more than four colours: " + f.text +
               " at " + pixel(f.x, f.y) + " is its fifth (fully transparent pixels count as one)";
    // The number is the count of palettes allowed, not the eight of the hardware: with -p 6 it is
    // 2, and with -p 7 it is 1, which takes the singular wording. The closing words tell the order
    // in which cells were given palettes, because the cell named need not be the first crowded one
    // in the picture.
    case Problem::TooManyPalettes:
        return in + "more than " + std::to_string(f.number) +
               (f.number == 1 ? " palette" : " palettes") +
               " of four colours: the colours of the cell at " + cell(f.x, f.y) +
               (f.number == 1 ? " do not fit in the one"
                              : " fit in none of the " + std::to_string(f.number)) +
               " already made (cells of more colours first, then in order)";
    case Problem::BadWidth:
        return in + size(f.width, f.height) + ": the width is not a multiple of 8";
    // The number is 8, or 16 when the cells are taken in pairs, and only then is the reason added.
    case Problem::BadHeight:
        return in + size(f.width, f.height) + ": the height is not a multiple of " +
               std::to_string(f.number) + (f.number == 16 ? " (8x16 order)" : "");
    case Problem::TooManyTiles:
        return in + std::to_string(f.number) + " distinct tiles: more than 256";
    // Both numbers are given because either can be changed to make the tiles fit: 200 tiles from
    // number 100 would end at 299.
    case Problem::TilesPastEnd:
        return in + std::to_string(f.number) + " tiles from tile number " +
               std::to_string(f.first) + " run past tile number 255";
    // Tells the way out as well: an output named with -o is not checked for the program's mark.
    case Problem::NotOurs:
        return f.file + " exists and was not made by png2tiles: name it with -o to replace it";
    case Problem::WouldReplaceImage: return "the output " + f.file + " is the image itself";
    case Problem::SameOutputs: return "the header and the output are both " + f.file;
    case Problem::CannotWrite: return "cannot write " + f.file + ": " + f.text;
    }
    // Reached only by a value outside the enum, as each case above returns.
    return "failed";
}

} // namespace

// Coordinates, sizes and counts stay 0 until the caller sets them. The strings are taken by value
// and moved, so a temporary is not copied again.
Failure failure(Problem problem, std::string text, std::string file) {
    Failure f;
    f.problem = problem;
    f.text = std::move(text);
    f.file = std::move(file);
    return f;
}

// The synopsis is split over several literals but holds no line feed before its end, which
// usage_line() depends on. The limits stated here, such as the palette and tile ranges, are plain
// text and must be kept in step with the code by hand.
std::string usage() {
    return "Usage: png2tiles [-a] [-c] [-s] [-t] [-z] [-f first] [-p palette] [-n name] [-o "
           "outfile] "
           "[-i header] image.png\n"
           "Turns a PNG image of at most four colours into GameBoy tiles (16 bytes each) and\n"
           "a map (the tile number of each 8x8 cell, row after row), repeated tiles merged.\n"
           "\t-a\twrite assembly (.globl, .db in _DATA), also for an outfile .s or .asm\n"
           "\t-c\tcolour: each 8x8 cell in one of up to eight palettes of four colours;\n"
           "\t\talso name_attrs (each cell's palette) and name_palettes (RGB colours)\n"
           "\t-s\t8x16 sprite order: each column's top tile, then the one below it\n"
           "\t-t\ttiles only, no map: every cell's tile is kept, in order\n"
           "\t-z\tthe tiles, the map and the attributes packed, for unpack() and\n"
           "\t\tset_tiles_packed() (the packed form: README, \"Packed data\")\n"
           "\t-f n\tthe first tile's number, 0 to 255 (even with -s): the map starts there\n"
           "\t-p n\twith -c, the first palette's number, 0 to 7: the attributes start there\n"
           "\t-n name\tthe arrays name_tiles and name_map (default: the image's name)\n"
           "\t-o file\tthe output (default: the image's name with .c, or .s with -a)\n"
           "\t-i file\talso write a C header with the counts and extern declarations\n"
           "\t--help\tthis text; --version: the program's name and the kit's version\n"
           "Colours: a lighter colour has a lower number; four colours are 0 (the lightest)\n"
           "to 3 (the darkest), so with BGP = 0xE4 the picture shows as drawn. Fewer colours\n"
           "take the numbers whose greys are nearest theirs, in the same order. Fully\n"
           "transparent pixels are colour 0. With -c the same holds within each palette.\n";
}

std::string message(const Failure& failure) {
    std::string text = std::string(kProgram) + text_of(failure);
    // The messages that quote the usage already end in a line feed and the others do not; the test
    // gives both exactly one. A failed write thus reads "png2tiles: cannot write game.c: " and the
    // system's reason, then the line feed.
    if (!text.ends_with('\n')) text += '\n';
    return text;
}

} // namespace png2tiles
