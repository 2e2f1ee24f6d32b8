// The command line, link list files and the completion of file names.
#include "link_command.h"
#include "linker.h"

#include <memory>

namespace felvor {

namespace {

// The map radix's line as the linker has always spelt it; --help gives it spelt right.
constexpr const char* kMisspeltRadixLine = "  -x             hexidecimal (default)";
constexpr const char* kRadixLine = "  -x             hexadecimal (default)";

// Two entries are recognised by pointer, not by text: usage() drops the first one and swaps the
// misspelt radix line for the corrected one. The synopsis must stay first.
const char* const usage_lines[] = {
    "Usage: [-options] outfile [file.rel ... | @file.lst]",
    "  @file.lst      list of files to link, separated by newlines",
    "  -c             case sensitive",
    "  -p             prompt and echo of file[LNK] to stdout (default)",
    "  -n             no echo of file[LNK] to stdout",
    "Relocation:",
    "  -b             area base address = expression",
    "  -g             global symbol = expression",
    "  -r             banked ROM: banks of 16 KB at 4000, to 511 (-rN: to N)",
    "Map format:",
    "  -m             map output generated as file[MAP]",
    "  -y             symbol file for debuggers as file[SYM]",
    kMisspeltRadixLine,
    "  -d             decimal",
    "  -q             octal",
    "Output:",
    "  -i             Intel hex as file[IHX]",
    "  -s             Motorola s19 as file[S19]",
};

// Appends to the tail of a singly linked list, so inputs keep the order in which they were given.
// False means memory ran out and fatal has already reported it.
bool add_input(Linker& linker, std::string_view name) {
    InputFile* file = linker.pool.make<InputFile>();
    char* text = file != nullptr ? copy_text(linker, name) : nullptr;
    if (text == nullptr) return fatal(linker, "Out of space!\n");
    file->name = text;
    // An empty list has no last file, so the first input also becomes the head that
    // parse_command_line tests at its end.
    if (linker.last_file != nullptr)
        linker.last_file->next = file;
    else
        linker.first_file = file;
    linker.last_file = file;
    return true;
}

// Reads a link list file: one input name a line; empty lines and lines starting with '#'
// are skipped.
bool read_list_file(Linker& linker, const char* name) {
    std::unique_ptr<ByteSource> source = linker.host.open_read(kit::host_path(name));
    if (!source) return fatal(linker, "%s: cannot open.\n", name);
    LineReader reader(*source);
    std::string line;
    unsigned number = 0;
    for (;;) {
        line.clear();
        int c;
        bool too_long = false;
        while ((c = reader.get()) != -1 && c != '\n' && c != '\r') {
            // The test comes before the append, so a name of exactly path_limit characters passes
            // and only one more character sets too_long.
            if (line.size() == path_limit) {
                too_long = true;
                break;
            }
            line.push_back(static_cast<char>(c));
        }
        // End of input straight after a line break adds no line. A last line without a line break
        // still has text here and is handled below.
        if (c == -1 && line.empty()) break;
        ++number;
        if (too_long)
            return fatal(linker, "%s: line %u is longer than %zu characters.\n", name, number,
                         path_limit);
        if (c == '\r') {
            // A carriage return ends the line, alone or before a line feed.
            int after = reader.get();
            // After a lone carriage return the character just read belongs to the next line, so it
            // goes back. In a CR LF pair the line feed is swallowed; otherwise it would count as
            // an extra empty line and upset the numbers in messages.
            if (after != '\n' && after != -1) reader.unget();
        }
        // A name cannot hold a zero byte.
        if (std::size_t zero = line.find('\0'); zero != std::string::npos) line.resize(zero);
        if (!line.empty() && !kit::link::is_list_comment(line) && !add_input(linker, line))
            return false;
        if (c == -1) break;
    }
    // The reading loop sees only -1, so the source is asked afterwards why it ended. Names read
    // before a failure stay in the input list, but the false result stops the parse.
    if (source->too_large()) return fatal(linker, "%s: larger than %s.\n", name, input_limit_text);
    if (source->failed()) return fatal(linker, "%s: cannot read.\n", name);
    return true;
}

// -r with the rest of its argument: nothing (every bank) or the last bank the ROM has.
bool banked_option(Linker& linker, std::string_view rest) {
    // Kept with its leading blanks so that the message shows the argument as it was typed.
    const std::string_view given = rest;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    linker.settings.banked = true;
    linker.settings.last_bank = kit::banks::kLastRomBank;
    if (rest.empty()) return true;
    unsigned last = 0;
    for (char c : rest) {
        // Testing last before it grows keeps the multiplication from overflowing on long digit
        // strings. With a limit of 511, "5120" goes 5, 51, 512 and is stopped at the 0, while
        // "512" ends the loop and is refused below. Setting last to 0 sends bad characters to that
        // same range check.
        if (c < '0' || c > '9' || last > kit::banks::kLastRomBank) {
            last = 0;
            break;
        }
        last = last * 10 + static_cast<unsigned>(c - '0');
    }
    if (last < 1 || last > kit::banks::kLastRomBank)
        return fatal(linker, "-r%s: the last bank must be a number from 1 to %u.\n",
                     std::string(given).c_str(), kit::banks::kLastRomBank);
    linker.settings.last_bank = last;
    return true;
}

} // namespace

// Writes to the error output without setting linker.failed, so callers signal the failure through
// their own return value.
void print_usage(Linker& linker) {
    print(linker.err, "\nBrevik Linker %s\n\n", version);
    for (const char* line : usage_lines) print(linker.err, "%s\n", line);
    print(linker.err, "\n");
}

std::string usage() {
    std::string text = "Usage: felvor [-options] outfile [file.rel ... | @file.lst]\n";
    for (const char* line : usage_lines) {
        // The heading above already gives the synopsis, with the program name added.
        if (line == usage_lines[0]) continue;
        text.append(line == kMisspeltRadixLine ? kRadixLine : line).append("\n");
    }
    text += "Help:\n"
            "  --help         show this text\n"
            "  --version      show the version\n";
    return text;
}

// Returns the host path, with the extension added if it is not there yet. An empty string means
// failure, already reported through fatal.
std::string complete_name(Linker& linker, std::string_view name, std::string_view extension) {
    std::string path = kit::host_path(name);
    // Only the letter case differs: the file keeps the spelling it was given.
    std::string result =
        kit::has_extension(path, extension) ? path : kit::with_extension(path, extension);
    // Measured after the extension is added, since a name that fits by itself can become too long
    // with it.
    if (result.size() > path_limit) {
        fatal(linker, "%s: name longer than %zu characters.\n", result.c_str(), path_limit);
        return {};
    }
    return result;
}

// Takes arguments from left to right, so the later of two opposing options wins, such as -p and
// -n. The first plain name becomes the output and later ones become inputs. Names from a list file
// are always inputs, even when the list comes before the output name.
bool parse_command_line(Linker& linker, const std::vector<std::string>& args) {
    LinkSettings& settings = linker.settings;
    for (const std::string& arg : args) {
        if (arg.empty()) continue;
        char first = arg[0];
        if (first == '-') {
            // Letters can be grouped, so "-my" asks for both the map and the symbol file. The
            // group ends at the first character that is_letter refuses.
            for (std::size_t i = 1; i < arg.size() && is_letter(arg[i]); ++i) {
                char letter = arg[i];
                if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
                bool group_ends = false;
                switch (letter) {
                case 'c': settings.case_sensitive = true; break;
                case 'p': settings.echo = true; break;
                case 'n': settings.echo = false; break;
                case 'm': settings.map_wanted = true; break;
                case 'x': settings.map_radix = Radix::hexadecimal; break;
                case 'd': settings.map_radix = Radix::decimal; break;
                case 'q': settings.map_radix = Radix::octal; break;
                case 'i': settings.format = OutputFormat::intel_hex; break;
                case 's': settings.format = OutputFormat::s19; break;
                case 'y': settings.symbols_wanted = true; break;
                case 'b':
                case 'g': {
                    // The definition is the whole rest of the argument, so "-mg x=1" turns on the
                    // map and then stores "x=1". The text is only stored here, not evaluated.
                    std::size_t start = i + 1;
                    while (start < arg.size() && (arg[start] == ' ' || arg[start] == '\t')) ++start;
                    char* text = copy_text(linker, std::string_view(arg).substr(start));
                    if (text == nullptr) return fatal(linker, "Out of space!\n");
                    (letter == 'b' ? settings.base_definitions : settings.global_definitions)
                        .push_back(text);
                    group_ends = true;
                    break;
                }
                case 'r':
                    if (!banked_option(linker, std::string_view(arg).substr(i + 1))) return false;
                    group_ends = true;
                    break;
                default: print_usage(linker); return false;
                }
                // A break inside the switch leaves only the switch. Without this flag the
                // characters of a definition or bank number would be read as further options.
                if (group_ends) break;
            }
        } else if (first == '@') {
            if (!read_list_file(linker, arg.c_str() + 1)) return false;
        } else if (kit::link::names_file(first)) {
            if (settings.output_name == nullptr) {
                settings.output_name = copy_text(linker, arg);
                if (settings.output_name == nullptr) return fatal(linker, "Out of space!\n");
            } else if (!add_input(linker, arg)) {
                return false;
            }
        }
    }
    // A link needs an output name and at least one input; a list file that yielded no names does
    // not count as one.
    if (settings.output_name == nullptr || linker.first_file == nullptr) {
        print_usage(linker);
        return false;
    }
    return true;
}

} // namespace felvor
