/*
 * Builds the texts that the rest of song2gb reports and prints nothing itself. The texts about a
 * song's lines carry no place: song_error puts the file and line before them, and program_error
 * then adds the program's name and the closing newline, as in "song2gb: a.song:3: ...". The texts
 * about wrong arguments end with the first line of the usage. Limits such as 255 ticks or 63
 * characters are written out here in words while the checks stand in the reader and the converter,
 * so both places must change together.
 */
#include "messages.h"

namespace song2gb::msg {
namespace {

// The quotes keep an empty word visible: a channel line without a number is reported as not "".
std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Cut from usage, so the short and the long form cannot differ. Without a newline in the text,
// npos + 1 wraps to 0 and the result is empty.
std::string usage_line() {
    const std::string text = usage();
    return text.substr(0, text.find('\n') + 1);
}

} // namespace

// Given only before the first channel line. After one, a line with an unknown first word is taken
// as more notes, and the word is reported by bad_note instead.
std::string unknown_line(std::string_view word) {
    return "a line begins with tempo, wave, instrument or channel, or continues a channel's "
           "notes after a channel line, not with " +
           quoted(word);
}
std::string channel_number(std::string_view given) {
    return "a channel is 1, 2, 3 or 4, not " + quoted(given);
}
std::string bad_tempo() {
    return "tempo takes the frames of a tick, 1 to 255: tempo 6";
}
std::string bad_wave() {
    // Stands for several mistakes: a wrong number of words, a bad name, a wrong count of digits or
    // a character that is no digit. The example shows the whole form.
    return "a wave is a name and 32 hexadecimal digits, one 4-bit sample each: "
           "wave soft 0123456789ABCDEFFEDCBA9876543210";
}
std::string bad_instrument() {
    return "an instrument is a name, its kind (square, wave or noise) and its settings: "
           "instrument lead square duty=25 envelope=12,down,3";
}
std::string instrument_kind(std::string_view given) {
    return "an instrument is square (channels 1 and 2), wave (channel 3) or noise (channel 4), "
           "not " +
           quoted(given);
}
// Any kind but square and wave gets the settings of noise. The reader has checked the kind before
// it comes to the settings, so no other word arrives here.
std::string bad_setting(std::string_view setting, std::string_view kind) {
    const std::string k(kind);
    std::string takes;
    if (k == "square")
        takes = "duty=12|25|50|75, envelope=VOLUME[,up|down,PACE], length=1-64, "
                "sweep=PACE,up|down,STEP";
    else if (k == "wave")
        takes = "wave=NAME, volume=100|50|25|0, length=1-256";
    else
        takes = "noise=SHIFT,DIVISOR[,short], envelope=VOLUME[,up|down,PACE], length=1-64";
    return quoted(setting) + " is not a setting of a " + k + " instrument, which takes " + takes;
}
std::string needs_setting(std::string_view instrument, std::string_view key) {
    return "the instrument " + std::string(instrument) + " needs " + std::string(key) + "=";
}
std::string defined_twice(std::string_view what, std::string_view name) {
    return "the " + std::string(what) + " " + std::string(name) + " is defined twice";
}
std::string too_many(std::string_view what, unsigned most) {
    return "more than " + std::to_string(most) + " " + std::string(what);
}
// "Above", because names are looked up the moment they are read: a wave must stand before the
// instrument that uses it, and an instrument before its @name.
std::string unknown_name(std::string_view what, std::string_view name) {
    return "no " + std::string(what) + " " + quoted(name) + " is defined above";
}
std::string wrong_kind(std::string_view instrument, unsigned channel) {
    // Indexed by channel - 1, so channel must be 1 to 4. The order has to match kChannelKinds in
    // the reader.
    static const char* const kPlays[] = {"square", "square", "wave", "noise"};
    return "channel " + std::to_string(channel) + " plays " + kPlays[channel - 1] +
           " instruments, and " + std::string(instrument) + " is not one";
}
std::string no_instrument(unsigned channel) {
    return "channel " + std::to_string(channel) +
           " plays a note before an instrument is chosen "
           "(@name)";
}
// Covers every word of a channel's notes that fits no other form, so it lists them all and not
// just notes.
std::string bad_note(std::string_view word) {
    return quoted(word) + " is not a note: a letter a-g, # or b, an octave 2-7 and :ticks, "
                          "as c4 f#5:2 bb3, r for a rest, [ ]N, @instrument or loop";
}
std::string note_out_of_range(std::string_view word) {
    return "the note " + quoted(word) + " lies outside C2 to B7";
}
std::string noise_hit(std::string_view word) {
    return "channel 4 plays noise: write x (or x:ticks) for a hit, not " + quoted(word);
}
std::string bad_length(std::string_view word) {
    return "the length in " + quoted(word) + " is not 1 to 64 ticks";
}
std::string bad_count(std::string_view word) {
    return "a part ends with ] and the times it is played, 1 to 255 (]3), not " + quoted(word);
}
std::string nested_part() {
    return "a part to be played again cannot hold another ([ inside [ ])";
}
std::string part_not_open() {
    return "] without a [ before it";
}
// Says "this [" because the reader reports it at the line where the part was opened, though it is
// found only at the end of the song. empty_loop works the same way.
std::string part_not_closed() {
    return "this [ is never closed with ]";
}
std::string empty_part() {
    return "a part to be played again holds no note or rest";
}
std::string second_loop() {
    return "a channel has one loop point";
}
std::string loop_in_part() {
    return "the loop point cannot lie inside [ ]";
}
std::string empty_loop() {
    return "no note or rest follows this loop point";
}
std::string no_channels() {
    return "the song has no channel lines";
}
std::string too_big(std::size_t bytes) {
    return "the song takes " + std::to_string(bytes) + " bytes, more than 65535";
}

// The first line must stay a complete short form ending in a newline, since usage_line cuts it out
// for other messages.
std::string usage() {
    return "Usage: song2gb [-a] [-n name] [-o outfile] [-i header] song.song\n"
           "Turns a song written as text into the bytes of the kit's music player\n"
           "(music_play, sfx_play), kept in bank 0.\n"
           "\t-a\twrite assembly (.globl, .db in _DATA), also for an outfile .s or .asm\n"
           "\t-n name\tthe array's name (default: the song's file name)\n"
           "\t-o file\tthe output (default: the song's name with .c, or .s with -a)\n"
           "\t-i file\talso write a C header with the extern declaration\n"
           "\t--help\tthis text; --version: the program's name and the kit's version\n"
           "A song's lines: tempo FRAMES, wave NAME HEX32, instrument NAME KIND SETTINGS,\n"
           "channel N NOTES (c4 f#5:2 r:4 @lead [ ... ]3 loop; x for a hit on channel 4).\n";
}
std::string program_error(std::string_view text) {
    std::string line = "song2gb: " + std::string(text);
    // The texts that end in usage_line already have their newline; the others get one here, so
    // each message ends in exactly one that is added or its own.
    if (!line.ends_with('\n')) line += '\n';
    return line;
}
std::string song_error(std::string_view file, unsigned line, std::string_view text) {
    return std::string(file) + ":" + std::to_string(line) + ": " + std::string(text);
}
std::string unknown_option(std::string_view option) {
    return "unknown option " + std::string(option) + "\n" + usage_line();
}
std::string missing_value(std::string_view option) {
    return "option " + std::string(option) + " needs a value\n" + usage_line();
}
std::string name_one_song() {
    return "name one song\n" + usage_line();
}
std::string bad_name(std::string_view name) {
    return quoted(name) + " is not a C name (letters, digits and _, not a digit first), or is "
                          "longer than 63 characters";
}
std::string cannot_read(std::string_view file, std::string_view reason) {
    return "cannot read " + std::string(file) + ": " + std::string(reason);
}
std::string cannot_write(std::string_view file, std::string_view reason) {
    return "cannot write " + std::string(file) + ": " + std::string(reason);
}
std::string not_ours(std::string_view file) {
    return std::string(file) + " exists and was not made by song2gb: name it with -o to replace it";
}
std::string would_replace_song(std::string_view file) {
    return "the output " + std::string(file) + " is the song itself";
}
std::string same_outputs(std::string_view file) {
    return "the header and the output are both " + std::string(file);
}

} // namespace song2gb::msg
