/*
 * Words what the program tells its user, so that callers pass only facts such as paths, counts and
 * errno values. Most functions return a bare sentence, without program name or line end; show adds
 * both as it prints, and show_argument_error goes through show before pointing to the help. The
 * usage text and the break report are already complete, with their own line ends. Error numbers
 * arrive as plain ints, so a caller has to take errno before another call can change it.
 */
#include "messages.h"

#include <cstdio>
#include <cstring>

namespace gbrun::message {
namespace {

// The quotes mark where the user's text begins and ends, so an empty or blank value still shows in
// the message.
std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Only a count of 1 takes the singular: 0 gives "0 frames", 1 gives "1 frame".
std::string frames_text(std::uint32_t count) {
    return std::to_string(count) + (count == 1 ? " frame" : " frames");
}

// Takes the widest unsigned type, so a file size and a size_t both fit without being cut.
std::string bytes_text(std::uintmax_t count) {
    return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

// strerror's text may be overwritten by a later call; returning a std::string copies it first.
std::string reason(int error) {
    return std::strerror(error);
}

// The names carry no article, since the callers put "the " in front. The switch has no default,
// which lets a compiler warn when an enumerator is added without a name; the return after it
// covers a value outside the list.
std::string output_name(Output output) {
    switch (output) {
    case Output::screenshot: return "screenshot";
    case Output::recording: return "recording";
    case Output::battery: return "battery file";
    case Output::vram_picture: return "picture of video memory";
    }
    return "output";
}

} // namespace

// One string literal, joined from its pieces, so the view stays valid for the whole program and is
// zero-terminated, which main relies on when it passes data() to fputs. The defaults and statuses
// are plain text here: changing one in the code that applies it does not change this page.
std::string_view usage() {
    return "usage: gbrun [options] CARTRIDGE.gb\n"
           "  --frames N                 stop after N frames without an exit record (default "
           "3000)\n"
           "  --text                     print what the screen shows as text (18 rows of 20\n"
           "                             tiles, scroll and window applied)\n"
           "  --png FILE                 write the 160x144 screenshot as PNG: the first whole\n"
           "                             frame after the exit record, or the last frame run\n"
           "  --dump ADDR:LEN            print LEN bytes of memory from ADDR (both in hex)\n"
           "  --dump NAME:LEN            ... from the symbol NAME of CARTRIDGE.sym (or _NAME,\n"
           "                             the C name), in its bank\n"
           "  --press BUTTONS@FRAME[:HOLD]\n"
           "                             hold BUTTONS (A B SELECT START RIGHT LEFT UP DOWN,\n"
           "                             joined by +) from FRAME (counted from 0 at reset) for\n"
           "                             HOLD frames (default 10)\n"
           "  --dump-at FRAME:ADDR:LEN   print LEN bytes from ADDR once FRAME frames have run\n"
           "                             (FRAME in decimal, ADDR or NAME as for --dump; may be\n"
           "                             given several times)\n"
           "  --cycles                   print the cycles and frames until the exit record\n"
           "  --trace N                  print the last N instructions run as BB:AAAA (the bank\n"
           "                             they ran in), with the symbols of CARTRIDGE.sym when it\n"
           "                             is there\n"
           "  --wav FILE                 record the sound played as a WAV file (44100 Hz,\n"
           "                             16-bit stereo)\n"
           "  --regs                     print the registers at the end\n"
           "  --break FILE:LINE          stop before the first instruction of that line of\n"
           "                             CARTRIDGE.lines (tavrin -g) and print the place, the\n"
           "                             registers and the top of the stack (status 125)\n"
           "  --vram FILE                write a picture of video memory at the end as PNG: the\n"
           "                             384 tiles, both maps, the 40 sprites with their numbers\n"
           "  --battery FILE             load the cartridge's RAM from FILE when it exists (it\n"
           "                             must be of the RAM's size) and write it all back to\n"
           "                             FILE when the run ends, also on a time-out\n"
           "  --help, --version          this text, or the program's name and the kit's version\n"
           "exit status: main's value (low byte), 124 on a time-out, 125 at a --break, 2 for\n"
           "bad arguments, a cartridge that cannot be loaded, a battery file that does not fit\n"
           "it, or output that cannot be written\n";
}

std::string needs_value(std::string_view option) {
    return std::string(option) + " needs a value";
}

std::string bad_frame_count(std::string_view value) {
    return "bad frame count " + quoted(value);
}

std::string png_needs_name() {
    return "--png needs a file name";
}

// States the whole accepted form, since the value alone does not tell which part was refused. Both
// numbers are hex, so C000:10 asks for 16 bytes.
std::string bad_dump(std::string_view value) {
    return "bad dump " + quoted(value) +
           ": expected ADDR:LEN or NAME:LEN, ADDR and LEN in hex within 0000-FFFF, LEN at "
           "least 1, NAME a symbol of the cartridge's .sym file";
}

std::string bad_press(std::string_view value) {
    return "bad press " + quoted(value) +
           ": expected BUTTONS@FRAME[:HOLD], buttons A B SELECT START RIGHT LEFT UP DOWN joined "
           "by '+'";
}

std::string wav_needs_name() {
    return "--wav needs a file name";
}

std::string battery_needs_name() {
    return "--battery needs a file name";
}

std::string vram_needs_name() {
    return "--vram needs a file name";
}

// The upper limit comes from the caller, so the message follows it: with most at 500 it ends
// "expected 1 to 500".
std::string bad_trace_count(std::string_view value, std::uint32_t most) {
    return "bad trace length " + quoted(value) + ": expected 1 to " + std::to_string(most);
}

// Here the number bases are mixed: in 10:C000:10 the frame is ten, but the length is 16 bytes.
std::string bad_timed_dump(std::string_view value) {
    return "bad timed dump " + quoted(value) +
           ": expected FRAME:ADDR:LEN or FRAME:NAME:LEN, FRAME in decimal, ADDR and LEN in hex "
           "within 0000-FFFF, LEN at least 1";
}

std::string unknown_option(std::string_view option) {
    return "unknown option " + quoted(option);
}

std::string several_cartridges() {
    return "more than one cartridge given";
}

std::string no_cartridge() {
    return "no cartridge given";
}

// error is an errno value; its system text ends the sentence, after the path.
std::string cannot_open_cartridge(std::string_view path, int error) {
    return "cannot open cartridge " + std::string(path) + ": " + reason(error);
}

std::string not_a_regular_file(std::string_view path) {
    return "cannot load cartridge " + std::string(path) + ": not a regular file";
}

std::string not_a_cartridge(std::string_view path) {
    return "cannot load cartridge " + std::string(path) + ": not a GameBoy cartridge";
}

std::string cannot_start_emulator(std::string_view path) {
    return "cannot start the emulator for " + std::string(path);
}

std::string cannot_load_cartridge(std::string_view path) {
    return "cannot load cartridge " + std::string(path);
}

// For a screenshot and a cartridge both at a.gb this reads "the screenshot a.gb would overwrite
// the cartridge a.gb".
std::string output_over_cartridge(Output output, std::string_view path,
                                  std::string_view cartridge) {
    return "the " + output_name(output) + " " + std::string(path) +
           " would overwrite the cartridge " + std::string(cartridge);
}

// Takes a single path, as both outputs lead to the same file; they are named in the order given.
std::string outputs_one_file(Output first, Output second, std::string_view path) {
    return "the " + output_name(first) + " and the " + output_name(second) + " would both be " +
           std::string(path);
}

std::string battery_without_ram(std::string_view path, std::string_view cartridge) {
    return "--battery " + std::string(path) + ": the cartridge " + std::string(cartridge) +
           " has no cartridge RAM to keep";
}

std::string battery_not_a_file(std::string_view path) {
    return "the battery file " + std::string(path) + " is not a regular file";
}

// Gives both sizes so the user can see the mismatch, as in "holds 8192 bytes, the cartridge's RAM
// 32768 bytes". The promise that the file is left alone holds because BatteryFile::open returns
// with this message before it opens a replacement.
std::string battery_wrong_size(std::string_view path, std::uintmax_t size, std::size_t ram_size) {
    return "the battery file " + std::string(path) + " holds " + bytes_text(size) +
           ", the cartridge's RAM " + bytes_text(ram_size) +
           ": not this cartridge's; it is left as it is";
}

// place is already formatted by the caller and goes in unchanged.
std::string no_exit_record(std::uint32_t frames, std::string_view place) {
    return "no exit record: stopped at " + std::string(place) + " after " + frames_text(frames);
}

// The two numbers differ in kind: frame is when the dump was asked for, frames how many had run at
// the end. Asked for at 100 in a run of 60, it says "no dump at frame 100: the run ended after 60
// frames".
std::string dump_not_reached(std::uint32_t frame, std::uint32_t frames) {
    return "no dump at frame " + std::to_string(frame) + ": the run ended after " +
           frames_text(frames);
}

std::string dump_needs_symbols(std::string_view name, std::string_view path) {
    return "cannot dump " + quoted(name) + ": no symbol file " + std::string(path);
}

// Names both spellings, because a C name carries a leading underscore in the symbol file: for main
// it adds "(nor _main)".
std::string no_such_symbol(std::string_view name, std::string_view path) {
    return "cannot dump " + quoted(name) + ": no such symbol in " + std::string(path) + " (nor _" +
           std::string(name) + ")";
}

std::string symbol_dump_too_long(std::string_view name, std::uint16_t address,
                                 std::uint32_t length) {
    // The longest text, with an eight-digit length, is 40 characters and a terminator, so 64 bytes
    // hold it; snprintf would cut anything longer rather than overrun.
    char text[64];
    // Address and length are printed in hex, as --dump takes them. From FFF0 a length of 20 would
    // end at 1000F, and the text says "at FFF0: 20 bytes would pass FFFF".
    std::snprintf(text, sizeof text, " at %04X: %X bytes would pass FFFF",
                  static_cast<unsigned>(address), static_cast<unsigned>(length));
    return "cannot dump " + quoted(name) + text;
}

// what names the thing that goes without the file; it stands before "not used", so it has to be a
// noun phrase. The next two functions use it the same way.
std::string cannot_read_symbols(std::string_view path, int error, std::string_view what) {
    return "cannot read " + std::string(path) + ": " + reason(error) + "; " + std::string(what) +
           " not used";
}

std::string symbols_not_a_file(std::string_view path, std::string_view what) {
    return std::string(path) + " is not a regular file; " + std::string(what) + " not used";
}

std::string bad_symbol_line(std::string_view path, std::size_t line, std::string_view what) {
    return std::string(path) + " line " + std::to_string(line) + ": expected BB:AAAA NAME; " +
           std::string(what) + " not used";
}

std::string bad_break(std::string_view value) {
    return "bad --break value '" + std::string(value) + "' (expected FILE:LINE, as in main.c:12)";
}

std::string no_such_line(std::string_view place, std::string_view path) {
    return "no code of " + std::string(place) + " in " + std::string(path);
}

std::string break_needs_lines(std::string_view place, std::string_view path) {
    return "--break " + std::string(place) + " needs the line table " + std::string(path) +
           " (build with tavrin -g)";
}

// Already has the program's name and a line end, so it is written as it stands; through show it
// would get both twice.
std::string break_hit(std::string_view place) {
    return "gbrun: break at " + std::string(place) + "\n";
}

// A WAV file keeps its sizes in 32-bit fields. At 44100 Hz in 16-bit stereo, 176400 bytes a
// second, the limit comes after about 6 hours and 45 minutes.
std::string recording_too_long(std::string_view path) {
    return "the recording " + std::string(path) + " would pass the 4 GiB a WAV file can hold";
}

std::string screenshot_wrong_size() {
    return "screenshot of the wrong size";
}

std::string cannot_read(std::string_view path, int error) {
    return "cannot read " + std::string(path) + ": " + reason(error);
}

// For a file that could not be opened for writing; cannot_write is for one that was opened but
// whose content did not get through. BatteryFile uses the two this way.
std::string cannot_create(std::string_view path, int error) {
    return "cannot create " + std::string(path) + ": " + reason(error);
}

std::string cannot_write(std::string_view path, int error) {
    return "cannot write " + std::string(path) + ": " + reason(error);
}

std::string cannot_write_report(int error) {
    return "cannot write the report: " + reason(error);
}

std::string cannot_write_usage(int error) {
    return "cannot write the usage: " + reason(error);
}

void show(std::FILE* err, std::string_view message) {
    // A string_view need not end in a zero byte, so the length goes along as the precision, which
    // printf takes as an int. The message is an argument and not the format, so a % in a path
    // prints as itself.
    std::fprintf(err, "gbrun: %.*s\n", static_cast<int>(message.size()), message.data());
}

void show_argument_error(std::FILE* err, std::string_view message) {
    show(err, message);
    // Written without the program's name, as a second line that belongs to the message above it.
    std::fputs("(gbrun --help lists the options)\n", err);
}

} // namespace gbrun::message
