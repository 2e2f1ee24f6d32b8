/*
 * Turns the command line into an Options in one pass from left to right: flags are set and values
 * parsed as they are met, while image names are gathered aside. Rules that join two options are
 * checked after the loop, so the order of the options does not matter to them. options is filled
 * along the way, so after a failure it may hold part of the line.
 */
#include "options.h"

#include "colour_cells.h"
#include "names.h"

#include <charconv>

namespace png2tiles {
namespace {

// Decimal, or hexadecimal after 0x.
std::optional<unsigned> parse_tile_number(std::string_view text) {
    // Only 0x changes the base: 010 is ten, 0x10 is sixteen.
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops at the first character that is no digit, so end must reach the text's end:
    // 12k is refused, as are -1, 256 and 0x alone.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 255) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<Failure> parse_options(const std::vector<std::string>& args, Options& options) {
    std::vector<std::string> images;
    bool options_end = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone - counts as an image, as does everything after --.
        if (options_end || arg.size() < 2 || arg[0] != '-') {
            images.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_end = true;
            continue;
        }
        const char letter = arg[1];
        // Flags cannot be joined: -ac has three characters, misses this branch and ends as an
        // unknown option.
        if (arg.size() == 2 &&
            (letter == 'a' || letter == 'c' || letter == 's' || letter == 't' || letter == 'z')) {
            if (letter == 'a') options.assembly = true;
            if (letter == 'c') options.colour = true;
            if (letter == 's') options.tall = true;
            if (letter == 't') options.with_map = false;
            if (letter == 'z') options.packed = true;
            continue;
        }
        if (letter != 'f' && letter != 'p' && letter != 'n' && letter != 'o' && letter != 'i') {
            return failure(Problem::UnknownOption, arg);
        }
        // The value follows the letter, or is the next argument.
        std::string value = arg.substr(2);
        // -f0x80 and -f 0x80 mean the same. The next argument is taken even if it begins with a
        // dash.
        if (value.empty()) {
            if (i + 1 == args.size()) return failure(Problem::MissingValue, arg);
            value = args[++i];
            if (value.empty()) return failure(Problem::MissingValue, arg);
        }
        switch (letter) {
        case 'f': {
            const std::optional<unsigned> first = parse_tile_number(value);
            if (!first) return failure(Problem::BadFirstTile, value);
            options.first_tile = *first;
            break;
        }
        case 'p': {
            const std::optional<unsigned> first = parse_tile_number(value);
            if (!first || *first >= kPaletteCount) return failure(Problem::BadFirstPalette, value);
            options.first_palette = *first;
            options.palette_given = true;
            break;
        }
        case 'n': options.name = value; break;
        case 'o': options.output = kit::host_path(value); break;
        case 'i': options.header = kit::host_path(value); break;
        }
    }
    if (images.size() != 1) return failure(Problem::Usage);
    options.image = kit::host_path(images.front());
    if (options.palette_given && !options.colour) return failure(Problem::PaletteNotColour);
    // The GameBoy ignores bit 0 of an 8x16 sprite's tile number, so 128 passes and 129 fails.
    if (options.tall && options.first_tile % 2 != 0) {
        Failure odd = failure(Problem::OddFirstTile);
        odd.number = options.first_tile;
        return odd;
    }
    if (!options.output.empty() &&
        (kit::has_extension(options.output, "s") || kit::has_extension(options.output, "asm"))) {
        options.assembly = true;
    }
    return std::nullopt;
}

} // namespace png2tiles
