// Every text png2tiles writes, in one place.
#pragma once

#include <string>
#include <string_view>

namespace png2tiles {

enum class Problem {
    Usage,             // no image named, or more than one
    UnknownOption,     // text: the option
    MissingValue,      // text: the option
    BadFirstTile,      // text: the value given
    OddFirstTile,      // number: the first tile, with 8x16 order
    BadFirstPalette,   // text: the value given
    PaletteNotColour,  // -p without -c
    BadName,           // text: the name given
    NameTooLong,       // text: the name
    CannotOpen,        // file; text: the system's description
    NotPng,            // file
    Damaged,           // file; text: what the PNG library found
    TooBig,            // file; width, height
    PartlyTransparent, // file; x, y
    TooManyColours,    // file; x, y; text: the fifth colour
    EntryPastPalette,  // file; x, y; number: the entry, entries: the palette's
    CellColours,       // file; x, y: the pixel of the cell's fifth colour; text: that colour
    TooManyPalettes,   // file; x, y: the first pixel of a cell that no palette takes; number:
                       // the palettes there are, from the first palette to 7
    BadWidth,          // file; width
    BadHeight,         // file; height, number: the multiple it must be
    TooManyTiles,      // file; number: the distinct tiles
    TilesPastEnd,      // file; number: the tiles, first: the first tile number
    NotOurs,           // file: an output that png2tiles did not write
    WouldReplaceImage, // file: an output that is the image
    SameOutputs,       // file: the header is the output
    CannotWrite,       // file; text: the system's description
};

struct Failure {
    Problem problem = Problem::Usage;
    std::string file;
    std::string text;
    unsigned x = 0;
    unsigned y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned number = 0;
    unsigned first = 0;
    unsigned entries = 0;
};

// A failure with its text; the file is filled in where it is known.
Failure failure(Problem problem, std::string text = {}, std::string file = {});

// The usage text, shown for a command line without an image.
std::string usage();

// The message for a failure, one or two lines ending in a line feed.
std::string message(const Failure& failure);

} // namespace png2tiles
