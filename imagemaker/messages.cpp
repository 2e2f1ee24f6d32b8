/*
 * Turns a failure and the details that go with it into text on a console stream, and supplies the
 * exit status 1. The switch in report() picks the wording; it passes the usage text to print_usage
 * and the end of a bad-value message to print_accepted_values. Those two take the size limits from
 * the controller table, so the figures they print follow it. Nothing is kept between calls.
 */
#include "messages.h"

#include "banks.h"
#include "cartridge.h"
#include "image.h"

#include <algorithm>

namespace ruskan {
namespace {

// "%.*s" takes its precision as an int, and a string_view need not end in a 0, so text from views
// is printed as this length and a pointer.
int length(std::string_view s) {
    return static_cast<int>(s.size());
}

// No particular controller is known when a bad ROM size is explained, so the bound is the maximum
// over the table.
unsigned largest_rom_kilobytes() {
    unsigned largest = 0;
    for (const auto& controller : kit::banks::kControllers)
        largest = std::max(largest, rom_limit_kilobytes(controller));
    return largest;
}

// What each cartridge option takes, for a value it does not.
void print_accepted_values(std::FILE* console, Option option) {
    // Writes only a phrase without a newline; the caller ends the line. There is no default, so an
    // Option added without a case would leave the message empty after its colon.
    switch (option) {
    case Option::Mbc: std::fputs("the controller is none, mbc3 or mbc5", console); break;
    case Option::Rom:
        std::fprintf(console, "the ROM size in KB is a power of two from 32 to %u",
                     largest_rom_kilobytes());
        break;
    case Option::Ram: std::fputs("the RAM size in KB is 0, 8, 32, 64 or 128", console); break;
    case Option::Battery: std::fputs("--battery takes no value", console); break;
    case Option::Title:
        std::fprintf(console, "the title is at most %zu printable ASCII characters",
                     kit::banks::kTitleLength);
        break;
    case Option::Cgb: std::fputs("the colour flag is enhanced or only", console); break;
    case Option::Sgb: std::fputs("--sgb takes no value", console); break;
    case Option::Licensee:
        std::fputs("the licensee code is two printable ASCII characters", console);
        break;
    case Option::RomVersion: std::fputs("the version is a number from 0 to 255", console); break;
    }
}

// p is the byte count of name, already narrowed by the caller.
void print_usage(std::FILE* console, int p, const char* name) {
    std::fprintf(console, "Usage: %.*s outfile file.ihx\n", p, name);
    std::fprintf(console, "       %.*s [options] outfile file.ihx\n", p, name);
    std::fputs(
        "Any option writes the header's cartridge type, ROM and RAM size codes and checksum,\n"
        "and pads the image with FF past the data to its ROM size:\n"
        "  --mbc=none|mbc3|mbc5  the memory bank controller; default none, or mbc5 when the\n"
        "                        data passes 32 KB or RAM is asked for\n",
        console);
    // The 24 spaces line these entries up with the description column of --mbc above.
    for (const kit::banks::ControllerFacts& controller : kit::banks::kControllers) {
        std::fprintf(console, "                        %.*s: %u KB of ROM", length(controller.name),
                     controller.name.data(), rom_limit_kilobytes(controller));
        // The line is still open here, so each branch has to end it with its own newline.
        if (controller.ram_banks == 0) {
            std::fputs(", no RAM\n", console);
        } else {
            std::fprintf(console, " at most, %u KB of RAM\n", ram_limit_kilobytes(controller));
        }
    }
    // Unlike the fputs text above, this part is a format string because of the title length: a
    // percent sign added here must be doubled.
    std::fprintf(
        console,
        "  --rom=KB              the ROM size, 32, 64, 128 ...; default the smallest that\n"
        "                        holds the data\n"
        "  --ram=KB              the cartridge RAM: 0, 8, 32, 64 or 128; default 0\n"
        "  --battery             the RAM keeps its contents (needs --ram)\n"
        "  --title=TEXT          the title, at most %zu printable ASCII characters\n"
        "  --cgb=enhanced|only   the colour GameBoy flag\n"
        "  --sgb                 the Super GameBoy flag\n"
        "  --licensee=XX         the new licensee code, two characters\n"
        "  --rom-version=N       the version, 0 to 255\n"
        "  --help                show this text; --version: the version\n",
        kit::banks::kTitleLength);
}

} // namespace

// Each case reads only the detail fields its message names, so the others can stay at their
// defaults. A Failure without a case would print nothing and still give 1.
int report(std::FILE* console, std::string_view program, Failure failure,
           const FailureDetail& detail) {
    const int p = length(program);
    const char* name = program.data();
    const int a = length(detail.argument);
    const char* argument = detail.argument.data();
    const int c = length(detail.controller);
    const char* controller = detail.controller.data();
    switch (failure) {
    case Failure::Usage: print_usage(console, p, name); break;
    case Failure::CantOpen:
    case Failure::CantWrite:
        // Both failures share one format, and only the verb differs.
        std::fprintf(console, "%.*s: Can't %s file %.*s\n", p, name,
                     failure == Failure::CantOpen ? "open" : "write", length(detail.file),
                     detail.file.data());
        break;
    case Failure::CantAllocate:
        std::fprintf(console, "%.*s: Can't allocate %dth segment of memory (%d bytes)\n", p, name,
                     static_cast<int>(detail.block), static_cast<int>(kBlockSize));
        break;
    case Failure::WrongChecksum: std::fprintf(console, "%.*s: Wrong checksum\n", p, name); break;
    case Failure::Garbage: std::fprintf(console, "%.*s: Garbage at end of file\n", p, name); break;
    case Failure::SameFile:
        std::fprintf(console, "%.*s: The image would overwrite its own hex file %.*s\n", p, name,
                     length(detail.file), detail.file.data());
        break;
    case Failure::BeyondImage:
        // %04X pads to four digits but does not cut: 0x150 shows as 0150, 0x12345 as 12345. A
        // caller that leaves kilobytes unset reports a 32 KB image.
        std::fprintf(console, "%.*s: Data beyond the %u KB image at %04X\n", p, name,
                     detail.kilobytes, static_cast<unsigned>(detail.address));
        break;
    case Failure::UnknownOption:
        std::fprintf(console, "%.*s: Unknown option %.*s\n", p, name, a, argument);
        break;
    case Failure::BadOptionValue:
        // The line is built in three writes, for example "--ram=5: " followed by the RAM sizes.
        // The caller must set detail.option along with the argument, since its default would
        // explain the controller instead.
        std::fprintf(console, "%.*s: Bad value in %.*s: ", p, name, a, argument);
        print_accepted_values(console, detail.option);
        std::fputs("\n", console);
        break;
    case Failure::OptionRepeated:
        std::fprintf(console, "%.*s: %.*s contradicts the same option given before it\n", p, name,
                     a, argument);
        break;
    case Failure::RomBeyondController:
        // requested is what the user asked for and kilobytes the limit: 4096 and 2048 would read
        // "--rom=4096: ... at most 2048 KB".
        std::fprintf(console, "%.*s: --rom=%u: %.*s addresses at most %u KB of ROM\n", p, name,
                     detail.requested, c, controller, detail.kilobytes);
        break;
    case Failure::RamWithoutController:
        std::fprintf(console,
                     "%.*s: --ram=%u: a cartridge without a controller (--mbc=none) has no RAM\n",
                     p, name, detail.requested);
        break;
    case Failure::RamBeyondController:
        std::fprintf(console, "%.*s: --ram=%u: %.*s has at most %u KB of RAM\n", p, name,
                     detail.requested, c, controller, detail.kilobytes);
        break;
    case Failure::BatteryWithoutRam:
        std::fprintf(console, "%.*s: --battery needs cartridge RAM to keep (give --ram)\n", p,
                     name);
        break;
    case Failure::BeyondController:
        // Here kilobytes is the controller's limit, not the image's size as in BeyondImage.
        std::fprintf(console, "%.*s: Data at %04X beyond the %u KB of ROM that %.*s addresses\n", p,
                     name, static_cast<unsigned>(detail.address), detail.kilobytes, c, controller);
        break;
    case Failure::UnsupportedRecordType:
        std::fprintf(console, "%.*s: Unsupported record type %02X\n", p, name,
                     static_cast<unsigned>(detail.record_type));
        break;
    case Failure::BadAddressRecord:
        std::fprintf(console, "%.*s: Extended address record (type %02X) without 2 data bytes\n", p,
                     name, static_cast<unsigned>(detail.record_type));
        break;
    }
    // Every failure shares this status, the usage text included.
    return 1;
}

} // namespace ruskan
