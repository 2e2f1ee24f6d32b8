/*
 * Turns gbrun's arguments into an Options in a single pass from left to right. Each option's text
 * goes through a small parser that returns nothing on malformed input, and parse_options turns
 * that into a failed ParseResult with a message for the user. The first error ends the pass, so
 * after a failure Options holds what was read before it and is not fit for a run. The presses
 * gathered here are later put to buttons_in_frame, which gives the joypad state for one frame.
 */
#include "options.h"

#include "messages.h"

#include <array>
#include <charconv>
#include <optional>

namespace gbrun {
namespace {

struct ButtonName {
    std::string_view name;
    // Position in the button mask: START, bit 3, contributes 0x08.
    std::uint8_t bit;
};

// The order of the joypad's key bits as the emulator numbers them.
constexpr std::array<ButtonName, 8> kButtons = {{
    {"A", 0},
    {"B", 1},
    {"SELECT", 2},
    {"START", 3},
    {"RIGHT", 4},
    {"LEFT", 5},
    {"UP", 6},
    {"DOWN", 7},
}};

// Takes the text only if all of it is a number no greater than max_value. Signs and spaces are
// refused, since from_chars accepts neither for an unsigned value. The limits passed in this file
// fit 32 bits, so the narrowing at the end loses nothing; a larger limit would break that.
std::optional<std::uint32_t> parse_number(std::string_view text, int base,
                                          std::uint64_t max_value) {
    if (base == 16 && (text.starts_with("0x") || text.starts_with("0X"))) text.remove_prefix(2);
    // Also catches a bare "0x", which is empty once its prefix is gone.
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops at the first character that is no digit and still reports success, so "12x"
    // is refused only by the comparison of end. A number too large for 64 bits arrives as an
    // error.
    if (error != std::errc() || end != text.data() + text.size() || value > max_value) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// Names joined by '+', in capitals as the table has them. "A+START" gives 0x01 | 0x08 = 0x09; a
// name given twice changes nothing.
std::optional<std::uint8_t> parse_buttons(std::string_view text) {
    std::uint8_t buttons = 0;
    for (;;) {
        std::size_t plus = text.find('+');
        std::string_view name = text.substr(0, plus);
        bool found = false;
        for (const ButtonName& button : kButtons) {
            if (button.name == name) {
                buttons |= static_cast<std::uint8_t>(1u << button.bit);
                found = true;
            }
        }
        // An empty name matches no button, so an empty text, "A+" and "A++B" all fail here.
        if (!found) return std::nullopt;
        if (plus == std::string_view::npos) return buttons;
        text.remove_prefix(plus + 1);
    }
}

// Limit for frame numbers, frame counts and holds. The sum of two of them still fits an unsigned
// 32-bit value.
constexpr std::uint64_t kMaxCount = 0x7FFFFFFF;

// A name as the linker writes it: letters, digits, '_', '.' and '$', not beginning with a digit
// unless it is a module's name before a '.' (a static of 2048.c is 2048._best).
bool is_symbol_name(std::string_view text) {
    auto name_char = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '.' || c == '$';
    };
    const std::size_t dot = text.find('.');
    // Something must stand on both sides of the first dot: "2048._best" qualifies, "2048." and
    // "2048" do not.
    const bool in_module = dot != std::string_view::npos && dot > 0 && dot + 1 < text.size();
    // The test for an empty text has to come first, as text[0] is read right after it.
    if (text.empty() || (text[0] >= '0' && text[0] <= '9' && !in_module)) return false;
    for (char c : text)
        if (!name_char(c)) return false;
    return true;
}

// ADDR:LEN or NAME:LEN; a text that reads as a hexadecimal address is one.
std::optional<Dump> parse_dump(std::string_view text) {
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view where = text.substr(0, colon);
    // The length is hexadecimal too, so "C000:10" is 16 bytes. The limit of 0x10000 lets "0:10000"
    // cover the whole address space.
    auto length = parse_number(text.substr(colon + 1), 16, 0x10000);
    if (!length || *length == 0) return std::nullopt;
    // The address is tried before the name, so a symbol called "ADD" is read as address 0ADD.
    // "FACADE" is beyond FFFF and therefore falls through to the names.
    if (auto address = parse_number(where, 16, 0xFFFF)) {
        if (*address + *length > 0x10000) return std::nullopt;
        return Dump{static_cast<std::uint16_t>(*address), *length, {}, 0};
    }
    if (!is_symbol_name(where)) return std::nullopt;
    // Address and bank stay 0 until the symbol is looked up, so the check that the dump ends
    // within 0x10000 cannot be made here for a name.
    return Dump{0, *length, std::string(where), 0};
}

// FRAME:ADDR:LEN, the frame in decimal.
std::optional<TimedDump> parse_timed_dump(std::string_view text) {
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    auto frame = parse_number(text.substr(0, colon), 10, kMaxCount);
    // Only the first colon is used up here; the rest, as in "60:C000:10", is a complete --dump
    // value with its own colon.
    auto dump = parse_dump(text.substr(colon + 1));
    if (!frame || !dump) return std::nullopt;
    return TimedDump{*frame, *dump};
}

// BUTTONS@FRAME or BUTTONS@FRAME:HOLD, both numbers decimal. "A+START@60:5" holds mask 0x09 in
// frames 60 to 64; without ":5" the default hold of 10 makes it 60 to 69.
std::optional<Press> parse_press(std::string_view text) {
    std::size_t at = text.find('@');
    if (at == std::string_view::npos) return std::nullopt;
    auto buttons = parse_buttons(text.substr(0, at));
    std::string_view when = text.substr(at + 1);
    std::size_t colon = when.find(':');
    auto frame = parse_number(when.substr(0, colon), 10, kMaxCount);
    std::optional<std::uint32_t> hold = kDefaultHold;
    // Without a colon the default stands. With one, a number must follow: "A@60:" sets hold to
    // nothing and the press is refused.
    if (colon != std::string_view::npos) hold = parse_number(when.substr(colon + 1), 10, kMaxCount);
    if (!buttons || !frame || !hold) return std::nullopt;
    return Press{*buttons, *frame, *hold};
}

ParseResult fail(std::string message) {
    return {false, false, std::move(message)};
}

} // namespace

// Options that take one value keep the last one given, while --break, --dump, --dump-at and
// --press add to their lists.
ParseResult parse_options(const std::vector<std::string_view>& args, Options& options) {
    bool have_cartridge = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Moves i on to the value, so the loop does not see it again as an argument. Whatever
        // follows is taken, even a text that begins with '-'.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        // Ends the pass at once and succeeds without a cartridge, but a mistake earlier on the
        // command line is reported instead.
        if (arg == "--help" || arg == "-h") return {true, true, {}};
        if (arg == "--text") {
            options.text = true;
        } else if (arg == "--regs") {
            options.registers = true;
        } else if (arg == "--cycles") {
            options.cycles = true;
        } else if (arg == "--frames" || arg == "--png" || arg == "--dump" || arg == "--press" ||
                   arg == "--wav" || arg == "--trace" || arg == "--dump-at" || arg == "--battery" ||
                   arg == "--vram" || arg == "--break") {
            auto v = value();
            if (!v) return fail(message::needs_value(arg));
            if (arg == "--frames") {
                auto frames = parse_number(*v, 10, kMaxCount);
                if (!frames) return fail(message::bad_frame_count(*v));
                options.frames = *frames;
            } else if (arg == "--png") {
                if (v->empty()) return fail(message::png_needs_name());
                options.png_path = std::string(*v);
            } else if (arg == "--vram") {
                if (v->empty()) return fail(message::vram_needs_name());
                options.vram_path = std::string(*v);
            } else if (arg == "--wav") {
                if (v->empty()) return fail(message::wav_needs_name());
                options.wav_path = std::string(*v);
            } else if (arg == "--battery") {
                if (v->empty()) return fail(message::battery_needs_name());
                options.battery_path = std::string(*v);
            } else if (arg == "--break") {
                // The last colon separates the line number, so the file name may contain colons
                // itself. The number is only checked for digits and stays text, because the line
                // table is searched for the whole FILE:LINE.
                const std::size_t colon = v->rfind(':');
                if (colon == std::string_view::npos || colon == 0 || colon + 1 == v->size() ||
                    v->substr(colon + 1).find_first_not_of("0123456789") != std::string_view::npos)
                    return fail(message::bad_break(*v));
                options.breaks.emplace_back(*v);
            } else if (arg == "--trace") {
                auto count = parse_number(*v, 10, kMaxTrace);
                // Zero is refused because a trace of 0 in Options means that none was asked for.
                if (!count || *count == 0) return fail(message::bad_trace_count(*v, kMaxTrace));
                options.trace = *count;
            } else if (arg == "--dump-at") {
                auto timed = parse_timed_dump(*v);
                if (!timed) return fail(message::bad_timed_dump(*v));
                options.timed_dumps.push_back(*timed);
            } else if (arg == "--dump") {
                auto dump = parse_dump(*v);
                if (!dump) {
                    return fail(message::bad_dump(*v));
                }
                options.dumps.push_back(*dump);
            } else {
                auto press = parse_press(*v);
                if (!press) {
                    return fail(message::bad_press(*v));
                }
                options.presses.push_back(*press);
            }
        } else if (arg.starts_with("-") && arg.size() > 1) {
            return fail(message::unknown_option(arg));
        } else {
            // A lone "-" gets here as well and is taken as the cartridge's name.
            if (have_cartridge) return fail(message::several_cartridges());
            options.cartridge = std::string(arg);
            have_cartridge = true;
        }
    }
    if (!have_cartridge) return fail(message::no_cartridge());
    return {true, false, {}};
}

// Presses that overlap are combined, and a hold of 0 never presses anything. Comparing frame with
// press.frame first keeps the unsigned subtraction from wrapping for a press still to come.
std::uint8_t buttons_in_frame(const std::vector<Press>& presses, std::uint32_t frame) {
    std::uint8_t buttons = 0;
    for (const Press& press : presses) {
        if (frame >= press.frame && frame - press.frame < press.hold) buttons |= press.buttons;
    }
    return buttons;
}

} // namespace gbrun
