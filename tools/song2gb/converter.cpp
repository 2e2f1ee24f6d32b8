/*
 * Parses the command line, turns one song text into bytes through read_song, and writes them as a
 * C or assembly source with an optional C header. run passes the arguments to parse_options, which
 * fills an Options, and then to convert, which settles names and paths before it opens the song
 * and writes only after the song has been read without error. Both steps give back nothing on
 * success or the text of a message, so printing and the exit status are left to run. The source
 * makers share origin for their first line, and the two that hold the song's bytes share lines.
 */
#include "converter.h"

#include "files.h"
#include "messages.h"
#include "names.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

namespace song2gb {
namespace {

// origin begins every output with this text and made_by_us looks for it there. If the wording
// changes, outputs that carry the old one are no longer replaced unless -o names them.
constexpr std::string_view kMark = "Made by song2gb";
constexpr std::size_t kBytesPerLine = 16;
constexpr std::size_t kNameLimit = 63; // the compiler tells names apart by 63 characters

struct Options {
    std::string song;
    std::string output; // empty: the song's name with .c or .s
    std::string header; // empty: no header
    std::string name;   // empty: made from the song's name
    // Set by -a or by an output name ending in s or asm, and not cleared again: -a with -o x.c
    // writes assembly into x.c.
    bool assembly = false;
};

std::string hex(std::uint8_t byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

std::string plural(unsigned n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// What the first line says after the mark.
std::string origin(const Song& song, const Description& d) {
    return std::string(kMark) + " from " + d.file + ": " + plural(song.tracks, "track", "tracks") +
           ", " + plural(song.instruments, "instrument", "instruments") + ", " +
           plural(song.waves, "wave", "waves") + ", " +
           plural(static_cast<unsigned>(song.bytes.size()), "byte", "bytes");
}

// The bytes in lines of at most 16, each line through `line`.
template <typename Line> void lines(const std::vector<std::uint8_t>& bytes, Line line) {
    // 20 bytes give a line of 16 and a line of 4; no bytes give no call at all.
    for (std::size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
        std::string text;
        for (std::size_t i = start; i < std::min(bytes.size(), start + kBytesPerLine); ++i) {
            if (i > start) text += ", ";
            text += hex(bytes[i]);
        }
        line(text);
    }
}

bool is_c_name(std::string_view name) {
    if (name.empty() || name.size() > kNameLimit ||
        std::isdigit(static_cast<unsigned char>(name[0])))
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// The song's file name as a comment can hold it: no control characters.
std::string printable(std::string_view name) {
    std::string text(name.substr(kit::component_start(name)));
    // The name ends up inside a comment: a line break would end the assembly comment, and a '*'
    // before a '/' would close the C one, so both become '?'.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '*') c = '?';
    return text;
}

bool same_file(const std::string& a, const std::string& b) {
    return a == b || kit::same_file(a, b);
}

std::optional<std::string> parse_options(const std::vector<std::string>& args, Options& o) {
    std::vector<std::string> songs;
    bool options_end = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty argument and a lone "-" count as song names, and so does everything after "--".
        // Past this test arg has at least two characters, so arg[1] exists.
        if (options_end || arg.size() < 2 || arg[0] != '-') {
            songs.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_end = true;
            continue;
        }
        if (arg == "-a") {
            o.assembly = true;
            continue;
        }
        const char letter = arg[1];
        if (letter != 'n' && letter != 'o' && letter != 'i') return msg::unknown_option(arg);
        // The value is either joined to the letter (-nlead) or the whole next argument (-n lead),
        // which ++i then skips, even if it begins with '-'. An empty value is refused, since an
        // empty field in Options means that the option was not given.
        std::string value = arg.substr(2);
        if (value.empty()) {
            if (i + 1 == args.size() || args[i + 1].empty()) return msg::missing_value(arg);
            value = args[++i];
        }
        if (letter == 'n') o.name = value;
        if (letter == 'o') o.output = kit::host_path(value);
        if (letter == 'i') o.header = kit::host_path(value);
    }
    if (songs.size() != 1) return msg::name_one_song();
    o.song = kit::host_path(songs.front());
    if (!o.output.empty() &&
        (kit::has_extension(o.output, "s") || kit::has_extension(o.output, "asm")))
        o.assembly = true;
    return std::nullopt;
}

// A file the user did not name is replaced only when song2gb made it.
bool made_by_us(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A path where no file exists cannot be opened and so passes.
    if (!file) return true;
    std::string start(64, '\0');
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    // A file shorter than 64 bytes makes read fail, but gcount still tells how many bytes came;
    // the zeros after them are cut off.
    start.resize(static_cast<std::size_t>(file.gcount()));
    return start.find(kMark) != std::string::npos && start.find(kMark) < 8;
}

std::optional<std::string> convert(const Options& o) {
    Description d;
    d.name = o.name.empty() ? name_from_file(o.song) : o.name;
    if (!is_c_name(d.name)) return msg::bad_name(d.name);
    d.file = printable(o.song);
    const std::string output =
        o.output.empty() ? kit::with_extension(o.song, o.assembly ? "s" : "c") : o.output;
    // Compared before anything is written, so that a mistaken -o or -i cannot overwrite the song.
    for (const std::string& path : {output, o.header})
        if (!path.empty() && same_file(path, o.song)) return msg::would_replace_song(path);
    if (!o.header.empty() && same_file(o.header, output)) return msg::same_outputs(output);
    // Guards the name made from the song's; a name given with -o is the user's own choice and is
    // replaced whatever it holds.
    if (o.output.empty() && !made_by_us(output)) return msg::not_ours(output);

    // On Linux a directory can be opened for reading and fails only at the first read, so it is
    // caught here with the reason that fits.
    if (kit::is_directory(o.song)) return msg::cannot_read(o.song, std::strerror(EISDIR));
    std::ifstream in(o.song, std::ios::binary);
    if (!in) return msg::cannot_read(o.song, std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    // The state of in is tested and not that of text: an empty song inserts no characters, which
    // sets text's failbit although nothing went wrong in reading. read_song then reports the
    // missing channels.
    if (in.bad()) return msg::cannot_read(o.song, std::strerror(errno));

    const std::variant<Song, SongError> read = read_song(text.str());
    if (const SongError* e = std::get_if<SongError>(&read))
        return msg::song_error(o.song, e->line, e->text);
    const Song& song = std::get<Song>(read);
    const std::string source = o.assembly ? assembly_source(song, d) : c_source(song, d);
    // The source is written before the header, so when the header fails the new source is already
    // in place.
    if (!kit::replace_file(output, source)) return msg::cannot_write(output, std::strerror(errno));
    if (!o.header.empty() && !kit::replace_file(o.header, c_header(song, d)))
        return msg::cannot_write(o.header, std::strerror(errno));
    return std::nullopt;
}

} // namespace

std::string c_source(const Song& song, const Description& d) {
    std::string text = "/* " + origin(song, d) +
                       " */\n"
                       "/* The music player reads it in the vertical blank: kept in bank 0. */\n"
                       "#pragma bank 0\n\n"
                       "const unsigned char " +
                       d.name + "[] = {\n";
    lines(song.bytes, [&text](const std::string& line) { text += "    " + line + ",\n"; });
    return text + "};\n";
}

// The label is the array's name with a '_' before it, the form in which SDCC links C names: the
// header's extern for lead finds _lead. The bytes follow the last .area named, _DATA.
std::string assembly_source(const Song& song, const Description& d) {
    std::string text = "; " + origin(song, d) + "\n" +
                       "; The music player reads it in the vertical blank: kept in bank 0.\n"
                       "\t.module\t" +
                       d.name +
                       "\n"
                       "\t.area\t_HOME\n"
                       "\t.area\t_DATA\n"
                       "\t.globl\t_" +
                       d.name +
                       "\n"
                       "_" +
                       d.name + ":\n";
    lines(song.bytes, [&text](const std::string& line) { text += "\t.db\t" + line + "\n"; });
    return text;
}

std::string c_header(const Song& song, const Description& d) {
    return "/* " + origin(song, d) +
           " */\n"
           "extern const unsigned char " +
           d.name + "[];\n";
}

std::string name_from_file(const std::string& file) {
    const std::string_view stem = kit::stem(file);
    std::string name(stem.substr(kit::component_start(stem)));
    // Bytes above 0x7F are replaced even where the locale calls them letters, so each byte of a
    // UTF-8 letter becomes its own '_'. "my-song" gives my_song, "3rd" gives _3rd and an empty
    // stem gives "_".
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) > 0x7F)
            c = '_';
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) name = "_" + name;
    return name;
}

int run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
    if (args.empty()) {
        std::fputs(msg::usage().c_str(), out);
        return 1;
    }
    Options options;
    std::optional<std::string> failed = parse_options(args, options);
    // convert runs only on options that parsed; after a failure they may be half filled.
    if (!failed) failed = convert(options);
    if (!failed) return 0;
    std::fputs(msg::program_error(*failed).c_str(), err);
    return 1;
}

} // namespace song2gb
