/*
 * Carries out one run of the program: options are parsed, names and paths checked, the image
 * loaded, its pixels turned into colour numbers, the tiles made and the source text written. Each
 * step hands back either its result or a Failure, and the first Failure ends the run and is
 * printed by run(). The outputs are written last, so a bad name or an unsuitable image leaves
 * existing files as they were.
 */
#include "converter.h"

#include "colour_cells.h"
#include "files.h"
#include "messages.h"
#include "names.h"
#include "options.h"
#include "output.h"
#include "png_reader.h"
#include "tiles.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

namespace png2tiles {
namespace {

// unique_ptr calls this only for a non-null pointer, so a failed fopen needs no test here. The
// files held this way are only read, so the result of fclose carries no news.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The casts to unsigned char matter: isdigit and isalnum are undefined for negative values, which
// a plain char can hold.
bool is_c_name(std::string_view name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (unsigned char c : name) {
        if (!std::isalnum(c) && c != '_') return false;
    }
    return true;
}

// The image's file name as a comment can hold it: no control characters.
std::string printable(std::string_view name) {
    // Only the last component is kept, so no directory names get into the output. Without the cast
    // below, bytes from 0x80 up could be negative and would all turn into '?'.
    std::string text(name.substr(kit::component_start(name)));
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return text;
}

// Two names of one file, or one name of a file still to be made.
bool same_file(const std::string& a, const std::string& b) {
    return a == b || kit::same_file(a, b);
}

// A file the user did not name is replaced only when png2tiles made it: beside game.png there
// may well be a game.c of the user's own.
std::optional<Failure> check_derived_output(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"));
    // A file that cannot be opened, most often because it does not exist, passes here; if it
    // cannot be written either, write() reports that.
    if (!file) return std::nullopt;
    char start[kMarkLength] = {};
    const std::size_t n = std::fread(start, 1, sizeof start, file.get());
    // Only the n bytes read are looked at, as the file may be shorter than the mark.
    if (made_by_png2tiles(std::string_view(start, n))) return std::nullopt;
    return failure(Problem::NotOurs, {}, path);
}

// Directories are refused first because on some systems fopen opens one for reading and only the
// read fails, which would look like a damaged image.
std::variant<ColourPicture, Failure> load(const std::string& image) {
    if (kit::is_directory(image)) return failure(Problem::CannotOpen, std::strerror(EISDIR), image);
    File file(std::fopen(image.c_str(), "rb"));
    if (!file) return failure(Problem::CannotOpen, std::strerror(errno), image);
    return read_png_colours(file.get());
}

// The colour numbers of the pixels, and for a colour image its palettes and attributes.
std::variant<Picture, Failure> numbered(const ColourPicture& read, const Options& options,
                                        ColourTables& tables) {
    // Without -c the tables stay as they came, and convert() then passes none on.
    if (!options.colour) return number_picture(read);
    std::variant<ColourCells, Failure> cells =
        colour_cells(read, options.first_palette, options.tall);
    if (Failure* f = std::get_if<Failure>(&cells)) return *f;
    ColourCells& made = std::get<ColourCells>(cells);
    tables.palettes = std::move(made.palettes);
    tables.attrs = std::move(made.cell_palettes);
    return std::move(made.picture);
}

// errno is read straight after the failed call, before anything else can change it.
std::optional<Failure> write(const std::string& path, const std::string& text) {
    if (kit::replace_file(path, text)) return std::nullopt;
    return failure(Problem::CannotWrite, std::strerror(errno), path);
}

// The order of the checks counts: those on names and paths need no image and come before the
// slower reading and conversion.
std::optional<Failure> convert(const Options& options) {
    Description description;
    description.name = options.name.empty() ? name_from_image(options.image) : options.name;
    if (!is_c_name(description.name)) return failure(Problem::BadName, description.name);
    // Applies to a name made from the image's too. The limit is 57, so that the six characters of
    // "_tiles" end within 63.
    if (description.name.size() > kNameLimit) {
        return failure(Problem::NameTooLong, description.name);
    }

    // Without -o, game.png gives game.c, or game.s with -a.
    const std::string output =
        options.output.empty() ? kit::with_extension(options.image, options.assembly ? "s" : "c")
                               : options.output;
    // The header is empty when none was asked for, and is then skipped.
    for (const std::string& path : {output, options.header}) {
        if (!path.empty() && same_file(path, options.image)) {
            return failure(Problem::WouldReplaceImage, {}, path);
        }
    }
    if (!options.header.empty() && same_file(options.header, output)) {
        return failure(Problem::SameOutputs, {}, output);
    }
    // Only the derived path is checked: naming a file with -o or -i is taken as leave to replace
    // it.
    if (options.output.empty()) {
        if (std::optional<Failure> f = check_derived_output(output)) return f;
    }

    std::variant<ColourPicture, Failure> loaded = load(options.image);
    if (Failure* f = std::get_if<Failure>(&loaded)) {
        // A failure to open already names the file; one found while reading the PNG may not.
        if (f->file.empty()) f->file = options.image;
        return *f;
    }
    // Lives until the end of the function, as the source and header writers get a pointer to it.
    ColourTables colours;
    colours.first_palette = options.first_palette;
    std::variant<Picture, Failure> numbers =
        numbered(std::get<ColourPicture>(loaded), options, colours);
    if (Failure* f = std::get_if<Failure>(&numbers)) {
        f->file = options.image;
        return *f;
    }
    const Picture& picture = std::get<Picture>(numbers);
    const Layout layout{options.tall, options.with_map, options.first_tile};
    std::variant<Tiles, Failure> made = make_tiles(picture, layout);
    if (Failure* f = std::get_if<Failure>(&made)) {
        f->file = options.image;
        return *f;
    }
    const Tiles& tiles = std::get<Tiles>(made);

    description.image = printable(options.image);
    description.width = picture.width;
    description.height = picture.height;
    description.tall = options.tall;
    description.with_map = options.with_map;
    description.first_tile = options.first_tile;
    description.packed = options.packed;
    // A null pointer tells the writers that there are no palettes or attributes to write.
    const ColourTables* tables = options.colour ? &colours : nullptr;
    const std::string text = options.assembly ? assembly_source(tiles, description, tables)
                                              : c_source(tiles, description, tables);
    if (std::optional<Failure> f = write(output, text)) return f;
    // The source is already in place here, so a failure to write the header leaves the new source
    // behind.
    if (!options.header.empty()) {
        return write(options.header, c_header(tiles, description, tables));
    }
    return std::nullopt;
}

} // namespace

// "my-tiles.png" gives my_tiles and "2x.png" gives _2x; an empty name becomes "_". The test
// against 0x7F turns each byte of a non-ASCII letter into '_' even in a locale where isalnum
// accepts it. The length is not cut here; convert() checks it.
std::string name_from_image(const std::string& image) {
    const std::string_view stem = kit::stem(image);
    std::string name(stem.substr(kit::component_start(stem)));
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) > 0x7F) {
            c = '_';
        }
    }
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) name = "_" + name;
    return name;
}

// convert() runs only when the options were parsed without a failure, so it does not see
// half-filled options.
int run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
    if (args.empty()) {
        std::fputs(usage().c_str(), out);
        return 1;
    }
    Options options;
    std::optional<Failure> failed = parse_options(args, options);
    if (!failed) failed = convert(options);
    if (!failed) return 0;
    std::fputs(message(*failed).c_str(), err);
    return 1;
}

} // namespace png2tiles
