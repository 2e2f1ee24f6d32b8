// Every text the driver writes, in one place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrin::msg {

std::string usage(std::string_view program);
std::string echo(std::string_view command);
// The name goes into the text as given, without quotes or escaping; the same holds for the other
// messages that name a file.
std::string unknown_type(std::string_view name);
std::string name_too_long(std::string_view name);
std::string line_break(std::string_view name);
std::string preprocess_failed(std::string_view name);
std::string compile_failed(std::string_view name);
std::string assemble_failed(std::string_view name);
std::string convert_failed(std::string_view name);
std::string cannot_start(std::string_view tool, std::string_view reason);
// The signal is the bare signal number, not a whole wait status, since it is looked up by name as
// it stands.
std::string killed(std::string_view tool, int signal);
std::string not_written(std::string_view tool, std::string_view file);
std::string no_such_file(std::string_view name);
// The text is the argument as the user typed it, because a refused one may not be a number at all;
// most is the largest count accepted.
std::string bad_jobs(std::string_view text, std::size_t most);
std::string no_such_directory(std::string_view name);
// Messages without a variable part are constants. They hold their own closing newline, so they can
// be written out just as the functions' results are.
inline constexpr std::string_view kRuleOfOneFile =
    "-MF names the rule of one C file: give one, or -MD alone for X.d beside each object\n";
inline constexpr std::string_view kOutputOfOneFile =
    "-o with -c or -s names the output of one file: give one file, or --objdir=DIR\n";

// A long option refused; the hint says what it takes.
std::string bad_value(std::string_view option, std::string_view value, std::string_view hint);
std::string needs_value(std::string_view option, std::string_view hint);
// Here given is the whole argument, value included, so the user sees what was refused: "Option
// --sgb takes no value: --sgb=1".
std::string takes_no_value(std::string_view option, std::string_view given);
// The hints from here to kPaletteValues are fragments, set between "(give " and ")" by bad_value
// and needs_value. They must have no newline and no closing full stop. Each has to agree with the
// check beside it in the long option table of options.cpp.
inline constexpr std::string_view kMbcValues = "none, mbc3 or mbc5";
inline constexpr std::string_view kRomValues = "kilobytes: 32, 64, 128 and so on up to 8192";
inline constexpr std::string_view kRamValues = "kilobytes: 0, 8, 32, 64 or 128";
// A static_assert in options.cpp ties the 15 to the title length that the check uses.
inline constexpr std::string_view kTitleValues = "at most 15 printable ASCII characters";
inline constexpr std::string_view kCgbValues = "enhanced or only";
inline constexpr std::string_view kLicenseeValues = "two printable ASCII characters";
inline constexpr std::string_view kVersionValues = "a number from 0 to 255";
inline constexpr std::string_view kPaletteValues = "a number from 0 to 7";
// A whole message and not a hint: parse_options stores it as the refusal unchanged, once all
// arguments are read, so --png-colour may also come after --png-palette.
inline constexpr std::string_view kPaletteNeedsColour =
    "--png-palette numbers the palettes of colour images: give --png-colour too\n";

// A cartridge that cannot be made: by the options alone, or for the program.
std::string rom_needs_controller(unsigned kb);
// The controller is put in as text and most_kb is the largest size it takes, so one function
// serves for every controller.
std::string rom_beyond_controller(unsigned kb, std::string_view controller, unsigned most_kb);
std::string ram_beyond_controller(unsigned kb, std::string_view controller, unsigned most_kb);
inline constexpr std::string_view kRamNeedsController =
    "Cartridge RAM needs a memory bank controller: --mbc=none has no RAM\n";
inline constexpr std::string_view kBatteryNeedsController =
    "--battery needs cartridge RAM: --mbc=none has no RAM\n";
// Differs from the text above in its remedy: here RAM is possible but there is none yet, so a size
// or a variable in cartridge RAM is enough.
inline constexpr std::string_view kBatteryNeedsRam =
    "--battery needs cartridge RAM: give --ram=KB, or keep variables in cartridge RAM\n";
std::string bank_needs_controller(std::string_view file, unsigned bank);
std::string size_needs_controller(unsigned bytes);
std::string storage_needs_controller(std::string_view file);
// Takes a count of banks, not the last bank's number; the text works out the range from it.
std::string ram_bank_beyond_controller(std::string_view file, unsigned bank,
                                       std::string_view controller, unsigned banks);
// Both kb and banks are passed because the text names the option as typed but explains it in
// banks; the caller must keep the two in agreement.
std::string ram_bank_beyond_size(std::string_view file, unsigned bank, unsigned kb, unsigned banks);

// Names that clash; a maker is a file argument, kTheLink or kTheImage.
std::string clash_overwrite(std::string_view maker, std::string_view input);
std::string clash_both_make(std::string_view first, std::string_view second, std::string_view file);
std::string clash_same_file(std::string_view first, std::string_view second);
// These stand in the place of a file name in the middle of a sentence, hence the small letter and
// no newline: "Name clash: the link would write over the input ...".
inline constexpr std::string_view kTheLink = "the link";
inline constexpr std::string_view kTheImage = "the image";

inline constexpr std::string_view kLinkFailed = "Error while linking\n";
inline constexpr std::string_view kImageFailed = "Error while building image\n";
inline constexpr std::string_view kCannotOpenList = "Cannot open file link.lst\n";
inline constexpr std::string_view kCannotWriteList = "Cannot write file link.lst\n";
inline constexpr std::string_view kOutputTooLong = "Output name too long\n";
inline constexpr std::string_view kNothingToLink = "Nothing to link: no image made\n";

} // namespace tavrin::msg
