/*
 * Builds the driver's messages as finished strings and leaves the printing to the caller. Each
 * public function sets its arguments between fixed words and returns text that already ends in a
 * newline, so a caller adds none. Two local helpers do the joining: join takes two or three parts
 * and ends with a newline unless told otherwise, while line takes any number of parts and adds the
 * newline itself. Longer messages nest join calls, the inner ones passing their own third part so
 * that the newline comes once, at the end. Nothing is kept between calls, so their order does not
 * matter.
 */
#include "messages.h"

#include <cstring>

namespace tavrin::msg {

namespace {

// The third part defaults to the newline, so a two-part call makes a whole line. A caller that
// goes on adding to the text must pass its own third part, even an empty one, or a line break
// lands in the middle of the message. The result owns its text, so the views need to live only
// through the call.
std::string join(std::string_view a, std::string_view b, std::string_view c = "\n") {
    std::string text;
    text.reserve(a.size() + b.size() + c.size());
    text.append(a).append(b).append(c);
    return text;
}

// One line of text from its parts.
template <typename... Parts> std::string line(const Parts&... parts) {
    // The fold over the comma operator appends the parts from left to right. Each part must
    // convert to a string_view, which is why callers pass numbers through std::to_string first.
    std::string text;
    (text.append(std::string_view(parts)), ...);
    text += '\n';
    return text;
}

} // namespace

std::string usage(std::string_view program) {
    // The whole option list is the third part and so takes the place of the default newline; its
    // last line therefore carries its own. The values named here are also written in the hints of
    // messages.h and checked in options.cpp, so a changed limit has to be changed in all three.
    return join("Usage: ", program,
                " [-cs] [-o outfile] files...\n"
                "\t-c\tCompile without assembling\n"
                "\t-s\tAssemble without linking\n"
                "\t-o NAME\tThe output's name (its extension replaced): the cartridge NAME.gb,\n"
                "\t\tor with -c or -s the one file's NAME.s or NAME.rel\n"
                "\t-O, -z\tOptimise the compiled code for speed\n"
                "\t-g\tThe line table NAME.lines beside NAME.sym, for gbrun\n"
                "\t--verbose-asm\tEach C line as a comment in the assembly (molvex -t)\n"
                "\t-D NAME[=VALUE], -U NAME, -I DIR\tDefine, undefine, search for headers\n"
                "\t\t(the kit defines __GBKIT__, its version as major*10000+minor*100+patch)\n"
                "\t-j N\tBuild N files at once\n"
                "\t-q\tQuiet: no echo lines of the steps\n"
                "\t-MD [-MF FILE] [-MT TARGET] [-MP]\tA make rule of each C file's headers (X.d)\n"
                "\t--objdir=DIR\tMake the files made from the sources in DIR\n"
                "\t--\tEvery argument after it is a file\n"
                "\t--help, --version\tThis text, or the kit's version\n"
                "Options may stand before, among or after the files.\n"
                "The cartridge (chosen from the program when not given):\n"
                "\t--mbc=none|mbc3|mbc5\tMemory bank controller (mbc5 for banks or RAM)\n"
                "\t--rom=KB\tROM size: 32, 64 ... 8192 (the smallest that holds the program)\n"
                "\t--ram=KB\tCartridge RAM: 0, 8, 32, 64 or 128 (what its variables need)\n"
                "\t--battery\tBattery-backed RAM (with variables in cartridge RAM)\n"
                "The header:\n"
                "\t--title=TEXT\tTitle, at most 15 characters\n"
                "\t--cgb=enhanced|only\tColour GameBoy functions, or the Colour GameBoy only\n"
                "\t--sgb\tSuper GameBoy functions\n"
                "\t--licensee=XX\tNew licensee code\n"
                "\t--rom-version=N\tVersion, 0 to 255\n"
                "Every image (.png), converted by png2tiles -a and:\n"
                "\t--png-colour\tIn colour (-c): palettes and attributes too (also --png-color)\n"
                "\t--png-palette=N\tWith --png-colour, the first palette's number, 0 to 7 (-p N)\n"
                "\t--png-packed\tTiles, map and attributes packed for set_tiles_packed (-z)\n");
}

std::string echo(std::string_view command) {
    // The leading newline sets the command off from whatever was written before it.
    return join("\n-----> ", command);
}
std::string unknown_type(std::string_view name) {
    return join("Unknown file type: ", name);
}
std::string name_too_long(std::string_view name) {
    return join("File name too long: ", name);
}
std::string line_break(std::string_view name) {
    return join("File name holds a line break: ", name);
}
std::string preprocess_failed(std::string_view name) {
    return join("Error while preprocessing ", name);
}
std::string compile_failed(std::string_view name) {
    return join("Error while compiling ", name);
}
std::string assemble_failed(std::string_view name) {
    return join("Error while assembling ", name);
}
std::string convert_failed(std::string_view name) {
    return join("Error while converting ", name);
}

std::string cannot_start(std::string_view tool, std::string_view reason) {
    // The inner join ends in ": " instead of a newline, so the reason follows on the same line:
    // "Cannot run png2tiles: " and then the reason.
    return join(join("Cannot run ", tool, ": "), reason);
}

std::string killed(std::string_view tool, int signal) {
    // strsignal can return null on some systems, and then the bracketed name is left out and the
    // number stands alone. The text it returns may be overwritten by a later call, so it is copied
    // into the message at once.
    const char* name = strsignal(signal);
    return join(join(tool, " was killed by signal ", std::to_string(signal)),
                name != nullptr ? join(" (", name, ")") : std::string(), "\n");
}

std::string not_written(std::string_view tool, std::string_view file) {
    // The empty third part holds back the inner newline; the outer join adds it after the file
    // name.
    return join(join(tool, " ended well but did not write ", ""), file);
}

std::string no_such_file(std::string_view name) {
    return join("No such file: ", name);
}

std::string bad_jobs(std::string_view text, std::size_t most) {
    // The limit comes from the caller, so the text follows it: with text "0" and most 256 it reads
    // "Bad number of jobs for -j: 0 (give a number from 1 to 256)".
    return join(join("Bad number of jobs for -j: ", text, ""),
                " (give a number from 1 to " + std::to_string(most) + ")");
}

std::string no_such_directory(std::string_view name) {
    return line("No such directory: ", name);
}

std::string clash_overwrite(std::string_view maker, std::string_view input) {
    return join(join("Name clash: ", maker, " would write over the input "), input);
}

std::string clash_both_make(std::string_view first, std::string_view second,
                            std::string_view file) {
    // Built from the inside out: the first maker, then the second, then the file. Only the
    // outermost join uses the default newline.
    return join(join(join("Name clash: ", first, " and "), second, " both make "), file);
}

std::string clash_same_file(std::string_view first, std::string_view second) {
    // Only the spelling is compared here; that both names mean one file is for the caller to have
    // found out. Equal texts give "a.c is named twice", while "a.c" and "./a.c" are both shown, so
    // the user can find the two arguments.
    if (first == second) return join(join("Name clash: ", first, " is named twice"), "");
    return join(join(join("Name clash: ", first, " and "), second, " are the same file"), "");
}

std::string bad_value(std::string_view option, std::string_view value, std::string_view hint) {
    return line("Bad value for ", option, ": ", value, " (give ", hint, ")");
}

std::string needs_value(std::string_view option, std::string_view hint) {
    // The option is written twice to show the form it takes: "Option --mbc needs a value:
    // --mbc=... (give none, mbc3 or mbc5)".
    return line("Option ", option, " needs a value: ", option, "=... (give ", hint, ")");
}

std::string takes_no_value(std::string_view option, std::string_view given) {
    return line("Option ", option, " takes no value: ", given);
}

std::string rom_needs_controller(unsigned kb) {
    return line("A ROM of ", std::to_string(kb),
                " KB needs a memory bank controller: --mbc=none has 32 KB");
}

std::string rom_beyond_controller(unsigned kb, std::string_view controller, unsigned most_kb) {
    return line("A ROM of ", std::to_string(kb), " KB is more than ", controller,
                " addresses (at most ", std::to_string(most_kb), " KB)");
}

std::string ram_beyond_controller(unsigned kb, std::string_view controller, unsigned most_kb) {
    return line(std::to_string(kb), " KB of cartridge RAM is more than ", controller,
                " has (at most ", std::to_string(most_kb), " KB)");
}

std::string bank_needs_controller(std::string_view file, unsigned bank) {
    return line("ROM banks need a memory bank controller: ", file, " places code or data in bank ",
                std::to_string(bank), ", and --mbc=none has no banks");
}

std::string size_needs_controller(unsigned bytes) {
    return line("ROM banks need a memory bank controller: the program's code and data (",
                std::to_string(bytes),
                " bytes) do not fit the 32 KB cartridge, and --mbc=none has no banks");
}

std::string storage_needs_controller(std::string_view file) {
    return line("Cartridge RAM needs a memory bank controller: ", file,
                " keeps variables in cartridge RAM, and --mbc=none has no RAM");
}

std::string ram_bank_beyond_controller(std::string_view file, unsigned bank,
                                       std::string_view controller, unsigned banks) {
    // Banks count from 0, so the last one is banks - 1: with 4 banks the text ends "has 4 banks (0
    // to 3)". The subtraction is unsigned, so banks must be at least 1.
    return line(file, " keeps variables in cartridge RAM bank ", std::to_string(bank), ", and ",
                controller, " has ", std::to_string(banks), " banks (0 to ",
                std::to_string(banks - 1), ")");
}

std::string ram_bank_beyond_size(std::string_view file, unsigned bank, unsigned kb,
                                 unsigned banks) {
    // No banks and one bank get words of their own, which also keeps banks - 1 from wrapping at 0.
    // A size of 0 KB reads "--ram=0 holds none", one bank reads "bank 0 only", and four banks read
    // "banks 0 to 3".
    const std::string held = banks == 0   ? "none"
                             : banks == 1 ? "bank 0 only"
                                          : "banks 0 to " + std::to_string(banks - 1);
    return line(file, " keeps variables in cartridge RAM bank ", std::to_string(bank),
                ", and --ram=", std::to_string(kb), " holds ", held);
}

} // namespace tavrin::msg
