#include "options.h"

#include "banks.h"
#include "file_types.h"
#include "messages.h"
#include "names.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

namespace tavrin {

namespace {

// An output name that leaves nothing to put the extension on, or names a directory, is no
// name at all.
bool names_a_file(const std::string& base) {
    const std::string_view last = std::string_view(base).substr(kit::component_start(base));
    return !last.empty() && last != "." && last != "..";
}

// -Dname or -Dname=value as the preprocessor takes it; a definition needs a name.
std::optional<std::string> define_option(const std::string& text) {
    if (text.empty() || text[0] == '=') return std::nullopt;
    return "-D" + text;
}

// -Uname: a name alone, which the preprocessor removes once the predefined names and the
// definitions before it are made.
std::optional<std::string> undefine_option(const std::string& text) {
    if (text.empty() || text.find('=') != std::string::npos) return std::nullopt;
    return "-U" + text;
}

// The preprocessor puts a directory's text straight in front of the included name, so the
// driver gives it the separator that a user leaves off.
std::optional<std::string> include_option(const std::string& dir) {
    if (dir.empty()) return std::nullopt;
    const bool separated = dir.back() == '/' || dir.back() == '\\';
    return "-I" + dir + (separated ? "" : "/");
}

// A number of jobs: decimal digits only, from 1 to kMostJobs.
std::optional<std::size_t> job_count(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::size_t count = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        count = count * 10 + static_cast<std::size_t>(c - '0');
        if (count > kMostJobs) return std::nullopt;
    }
    if (count < 1) return std::nullopt;
    return count;
}

// "-O" alone, followed by a file the driver builds or by another option, asks for the optimiser
// as other compilers' drivers take it. Taken as -o it would name the output after a source and
// leave that source out of the build, or name it after an option (-O -o game), which nobody
// means; "-O name" with any other name stays the output's name.
bool asks_for_optimiser(const std::vector<std::string>& args, std::size_t group) {
    if (args[group] != "-O" || group + 1 >= args.size()) return false;
    if (args[group + 1].size() > 1 && args[group + 1][0] == '-') return true;
    switch (classify_file(args[group + 1])) {
    case FileType::C:
    case FileType::Cpp:
    case FileType::Assembly:
    case FileType::Object:
    case FileType::Library:
    case FileType::Image:
    case FileType::Song: return true;
    case FileType::Unknown:
    case FileType::Hex: return false;
    }
    return false;
}

// A decimal number as the image maker takes it: digits, no leading zero, at most `most`.
std::optional<unsigned> decimal(std::string_view text, unsigned most) {
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > most) return std::nullopt;
    }
    return value;
}

constexpr unsigned kLargestVersion = 255;

// The refusal's hint says the title's length in words.
static_assert(kit::banks::kTitleLength == 15, "msg::kTitleValues names 15 characters");

// The colour GameBoy's palettes are numbered 0 to 7, as msg::kPaletteValues says.
constexpr unsigned kLastPalette = 7;

// Checks one value of a long option; a cartridge or image option's value is kept in options.
using ValueCheck = bool (*)(std::string_view value, Options& options);

struct LongOption {
    std::string_view name; // with its dashes: "--mbc"
    ValueCheck check;      // nothing for an option that takes no value
    std::string_view hint; // the values it takes, for the message that refuses one
    bool header;           // the option goes to the image maker as given
};

// An option that takes no value sets its flag.
void set_flag(std::string_view name, Options& options) {
    if (name == "--battery") options.cartridge.battery = true;
    if (name == "--png-colour" || name == "--png-color") options.images.colour = true;
    if (name == "--png-packed") options.images.packed = true;
    if (name == "--verbose-asm") options.source_comments = true;
}

const LongOption kLongOptions[] = {
    {"--mbc",
     [](std::string_view value, Options& options) {
         const kit::banks::ControllerFacts* known = kit::banks::controller_named(value);
         if (known) options.cartridge.controller = known->kind;
         return known != nullptr;
     },
     msg::kMbcValues, false},
    {"--rom",
     [](std::string_view value, Options& options) {
         std::optional<unsigned>& rom_kb = options.cartridge.rom_kb;
         rom_kb = decimal(value, kit::banks::kRomBanks * 16);
         return rom_kb && kit::banks::rom_size_code(*rom_kb);
     },
     msg::kRomValues, false},
    {"--ram",
     [](std::string_view value, Options& options) {
         std::optional<unsigned>& ram_kb = options.cartridge.ram_kb;
         ram_kb = decimal(value, kit::banks::kRamBanks * 8);
         return ram_kb && kit::banks::ram_size_code(*ram_kb);
     },
     msg::kRamValues, false},
    {"--battery", nullptr, {}, false},
    {"--title",
     [](std::string_view value, Options&) {
         return value.size() <= kit::banks::kTitleLength &&
                kit::banks::printable_header_text(value);
     },
     msg::kTitleValues, true},
    {"--cgb",
     [](std::string_view value, Options&) { return value == "enhanced" || value == "only"; },
     msg::kCgbValues, true},
    {"--sgb", nullptr, {}, true},
    {"--licensee",
     [](std::string_view value, Options&) {
         return value.size() == kit::banks::kLicenseeLength &&
                kit::banks::printable_header_text(value);
     },
     msg::kLicenseeValues, true},
    {"--rom-version",
     [](std::string_view value, Options&) { return decimal(value, kLargestVersion).has_value(); },
     msg::kVersionValues, true},
    {"--png-colour", nullptr, {}, false},
    {"--png-color", nullptr, {}, false},
    {"--png-palette",
     [](std::string_view value, Options& options) {
         options.images.first_palette = decimal(value, kLastPalette);
         return options.images.first_palette.has_value();
     },
     msg::kPaletteValues, false},
    {"--png-packed", nullptr, {}, false},
    {"--verbose-asm", nullptr, {}, false},
};

// Reads one long option ("--title=GAME", "--sgb", "--png-colour") into the options. A header
// option given again replaces the earlier one.
ParseResult long_option(const std::string& arg, Options& options) {
    const std::size_t equals = arg.find('=');
    const std::string_view name = std::string_view(arg).substr(0, equals);
    const LongOption* option = nullptr;
    for (const LongOption& known : kLongOptions)
        if (known.name == name) option = &known;
    if (option == nullptr) return ParseResult::Usage;
    CartridgeRequest& request = options.cartridge;
    if (option->check == nullptr && equals != std::string::npos) {
        options.refusal = msg::takes_no_value(name, arg);
        return ParseResult::BadOption;
    }
    if (option->check != nullptr) {
        if (equals == std::string::npos) {
            options.refusal = msg::needs_value(name, option->hint);
            return ParseResult::BadOption;
        }
        const std::string_view value = std::string_view(arg).substr(equals + 1);
        if (!option->check(value, options)) {
            options.refusal = msg::bad_value(name, value, option->hint);
            return ParseResult::BadOption;
        }
    }
    set_flag(name, options);
    if (option->header) {
        std::erase_if(request.header, [&](const std::string& given) {
            return given.substr(0, given.find('=')) == name;
        });
        request.header.push_back(arg);
    }
    return ParseResult::Ok;
}

// -MD, -MMD, -MP, -MF FILE and -MT TARGET (the value also in the same argument), as gcc
// spells them; i moves past what they take.
ParseResult dependency_option(const std::vector<std::string>& args, std::size_t& i,
                              Options& options) {
    const std::string& arg = args[i++];
    options.dependencies = true;
    if (arg == "-MD" || arg == "-MMD") return ParseResult::Ok;
    if (arg == "-MP") {
        options.phony_headers = true;
        return ParseResult::Ok;
    }
    const std::string_view kind = std::string_view(arg).substr(0, 3);
    if (kind != "-MF" && kind != "-MT") return ParseResult::Usage;
    std::string value = arg.substr(3);
    if (value.empty()) {
        if (i >= args.size() || args[i].empty()) return ParseResult::Usage;
        value = args[i++];
    }
    if (kind == "-MF")
        options.dependency_file = kit::host_path(value);
    else
        options.dependency_target = std::move(value);
    return ParseResult::Ok;
}

// The longest extension the driver puts on the output name.
constexpr std::size_t kOutputExtension = 4; // ".ihx", ".map"

} // namespace

ParseResult parse_options(const std::vector<std::string>& args, Options& options) {
    if (args.size() < 2) return ParseResult::Usage;
    std::size_t i = 1;
    bool options_ended = false;
    while (i < args.size()) {
        const std::string& arg = args[i];
        if (options_ended || arg.empty() || arg[0] != '-') {
            options.files.push_back(args[i++]);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            ++i;
            continue;
        }
        if (arg == "--help") return ParseResult::Help;
        if (arg == "--version") return ParseResult::Version;
        if (arg.starts_with("--objdir=")) {
            options.objdir = kit::host_path(arg.substr(9));
            if (options.objdir.empty()) return ParseResult::Usage;
            ++i;
            continue;
        }
        if (arg.starts_with("--") && arg.size() > 2) {
            const ParseResult result = long_option(args[i++], options);
            if (result != ParseResult::Ok) return result;
            continue;
        }
        if (arg.starts_with("-M")) {
            const ParseResult result = dependency_option(args, i, options);
            if (result != ParseResult::Ok) return result;
            continue;
        }
        if (asks_for_optimiser(args, i)) {
            options.optimise = true;
            ++i;
            continue;
        }
        const std::string& group = args[i++];
        for (std::size_t k = 1; k < group.size(); ++k) {
            const char letter =
                static_cast<char>(std::tolower(static_cast<unsigned char>(group[k])));
            if (letter == 'c') {
                ++options.compile_only;
            } else if (letter == 's') {
                ++options.assemble_only;
            } else if (letter == 'z') {
                // -O is taken as -o but where it cannot mean that (asks_for_optimiser).
                options.optimise = true;
            } else if (letter == 'g') {
                options.line_table = true;
            } else if (letter == 'q') {
                options.quiet = true;
            } else if (letter == 'o') {
                // The name is the next argument; the rest of this group is ignored.
                if (i >= args.size()) return ParseResult::Usage;
                const std::string& name = args[i++];
                std::string output(kit::stem(kit::host_path(name)));
                if (output.size() + kOutputExtension > kit::kPathLimit)
                    return ParseResult::OutputTooLong;
                options.output = std::move(output);
                options.output_given = true;
                if (!names_a_file(options.output)) return ParseResult::Usage;
                break;
            } else if (letter == 'd' || letter == 'u' || letter == 'i' || letter == 'j') {
                // The text is the rest of the group, or the next argument.
                std::string text = group.substr(k + 1);
                if (text.empty()) {
                    if (i >= args.size()) return ParseResult::Usage;
                    text = args[i++];
                }
                if (letter == 'j') {
                    const std::optional<std::size_t> jobs = job_count(text);
                    if (!jobs) {
                        options.jobs_text = std::move(text);
                        return ParseResult::BadJobs;
                    }
                    options.jobs = *jobs;
                    break;
                }
                std::optional<std::string> option = letter == 'd'   ? define_option(text)
                                                    : letter == 'u' ? undefine_option(text)
                                                                    : include_option(text);
                if (!option) return ParseResult::Usage;
                options.preprocessor_options.push_back(std::move(*option));
                break;
            } else {
                return ParseResult::Usage;
            }
        }
    }
    if (options.files.empty()) return ParseResult::Usage;
    if (options.images.first_palette && !options.images.colour) {
        options.refusal = msg::kPaletteNeedsColour;
        return ParseResult::BadOption;
    }
    return ParseResult::Ok;
}

} // namespace tavrin
