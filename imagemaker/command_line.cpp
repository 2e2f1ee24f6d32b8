/*
 * Splits the arguments into two file names and a set of options, stopping at the first thing
 * wrong. parse_command_line finds each option in kOptionNames, has take_value convert and store
 * its value, and remembers the text it was given with to catch contradictions. Only when all
 * arguments are read does check judge how the options fit together, so their order has no bearing
 * on that test.
 */
#include "command_line.h"

#include "banks.h"

#include <optional>

namespace ruskan {
namespace {

struct OptionName {
    Option option;
    std::string_view name;
    bool takes_value;
};

// parse_command_line uses the index of a row here as the index into its given array, so each
// option needs a row of its own.
constexpr OptionName kOptionNames[] = {
    {Option::Mbc, "--mbc", true},
    {Option::Rom, "--rom", true},
    {Option::Ram, "--ram", true},
    {Option::Battery, "--battery", false},
    {Option::Title, "--title", true},
    {Option::Cgb, "--cgb", true},
    {Option::Sgb, "--sgb", false},
    {Option::Licensee, "--licensee", true},
    {Option::RomVersion, "--rom-version", true},
};

constexpr std::string_view kEndOfOptions = "--";
constexpr std::string_view kHelp = "--help";

// A decimal number of at most five digits, so it cannot overflow.
std::optional<unsigned> decimal(std::string_view text) {
    // The length limit counts leading zeros too: 00032 is read as 32, but 000032 is refused.
    if (text.empty() || text.size() > 5) return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

// Stores the option's value; false when the value is not one the option takes.
bool take_value(CartridgeOptions& options, Option option, std::optional<std::string_view> value) {
    if (option == Option::Battery) options.battery = true;
    if (option == Option::Sgb) options.super_gameboy = true;
    // Without a value only the two flags set above succeed. The caller has already matched the
    // presence of a value with takes_value, so flags end here and the other options go on to the
    // switch.
    if (!value) return option == Option::Battery || option == Option::Sgb;
    switch (option) {
    case Option::Mbc:
        if (const auto* controller = kit::banks::controller_named(*value)) {
            options.controller = controller->kind;
            return true;
        }
        return false;
    case Option::Rom: {
        const auto kilobytes = decimal(*value);
        // A size is valid when the header has a code for it, the same lookup that finish_image
        // makes later.
        if (!kilobytes || !kit::banks::rom_size_code(*kilobytes)) return false;
        options.rom_kilobytes = kilobytes;
        return true;
    }
    case Option::Ram: {
        const auto kilobytes = decimal(*value);
        if (!kilobytes || !kit::banks::ram_size_code(*kilobytes)) return false;
        options.ram_kilobytes = kilobytes;
        return true;
    }
    case Option::Title:
        if (value->size() > kit::banks::kTitleLength || !kit::banks::printable_header_text(*value))
            return false;
        options.title = std::string(*value);
        return true;
    case Option::Cgb:
        if (*value == "enhanced")
            options.colour_flag = 0x80;
        else if (*value == "only")
            options.colour_flag = 0xC0;
        else
            return false;
        return true;
    case Option::Licensee:
        if (value->size() != kit::banks::kLicenseeLength ||
            !kit::banks::printable_header_text(*value))
            return false;
        options.licensee = std::string(*value);
        return true;
    case Option::RomVersion: {
        const auto version = decimal(*value);
        if (!version || *version > 0xFF) return false;
        options.rom_version = static_cast<std::uint8_t>(*version);
        return true;
    }
    case Option::Battery:
    case Option::Sgb: break;
    }
    return false;
}

} // namespace

std::variant<Invocation, Problem> parse_command_line(std::string_view program,
                                                     const std::vector<std::string_view>& args) {
    std::vector<std::string_view> files;
    CartridgeOptions options;
    bool any_option = false;
    // The text each option was first given with: the driver may pass one twice, alike.
    std::optional<std::string_view> given[std::size(kOptionNames)];
    bool options_ended = false;
    for (std::string_view arg : args) {
        if (options_ended || !arg.starts_with("--")) {
            files.push_back(arg);
            continue;
        }
        if (arg == kEndOfOptions) {
            options_ended = true;
            continue;
        }
        // Ends the parse at once, whatever follows; after a lone -- the same text is a file name.
        if (arg == kHelp) return Problem{Failure::Usage};
        // Only the first equals sign divides, so --title=A=B has the value A=B. Without one, find
        // gives npos and substr returns the whole argument as the name.
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        // Stays empty without an equals sign, which differs from the empty text that --title=
        // gives.
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) value = arg.substr(equals + 1);

        std::size_t k = 0;
        while (k < std::size(kOptionNames) && kOptionNames[k].name != name) ++k;
        if (k == std::size(kOptionNames)) return Problem{Failure::UnknownOption, {.argument = arg}};
        const OptionName& known = kOptionNames[k];
        // The presence test runs first, so take_value is not called for a flag that came with a
        // value.
        if (value.has_value() != known.takes_value || !take_value(options, known.option, value)) {
            return Problem{Failure::BadOptionValue, {.argument = arg, .option = known.option}};
        }
        // Texts are compared, not values: --rom=64 twice passes, while --rom=64 and --rom=064
        // clash. The later value is already in options by now, but the return discards them.
        if (given[k] && *given[k] != arg) {
            return Problem{Failure::OptionRepeated, {.argument = arg, .option = known.option}};
        }
        given[k] = arg;
        any_option = true;
    }
    if (files.size() != 2) return Problem{Failure::Usage};
    if (any_option) {
        if (std::optional<Problem> problem = check(options)) return *problem;
    }
    Invocation run{std::string(program), std::string(files[0]), std::string(files[1]), {}};
    // With no option the cartridge stays empty and make_image builds the plain image; even
    // --rom=32 alone is enough to have the header written.
    if (any_option) run.cartridge = options;
    return run;
}

} // namespace ruskan
