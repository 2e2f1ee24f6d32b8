// Every text song2gb writes, in one place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace song2gb::msg {

// The lines of a song.
std::string unknown_line(std::string_view word);
// given is empty when the line ends after the word channel.
std::string channel_number(std::string_view given);
std::string bad_tempo();
std::string bad_wave();
std::string bad_instrument();
std::string instrument_kind(std::string_view given);
// setting is the whole word as the song has it, key, '=' and value.
std::string bad_setting(std::string_view setting, std::string_view kind);
std::string needs_setting(std::string_view instrument, std::string_view key);
std::string defined_twice(std::string_view what, std::string_view name);
// what is in the plural, as it follows the number: "more than 16 waves".
std::string too_many(std::string_view what, unsigned most);
std::string unknown_name(std::string_view what, std::string_view name);
// channel counts from 1, as in the song, not from 0 as in the reader's arrays.
std::string wrong_kind(std::string_view instrument, unsigned channel);
std::string no_instrument(unsigned channel);
std::string bad_note(std::string_view word);
std::string note_out_of_range(std::string_view word);
std::string noise_hit(std::string_view word);
std::string bad_length(std::string_view word);
std::string bad_count(std::string_view word);
std::string nested_part();
std::string part_not_open();
std::string part_not_closed();
std::string empty_part();
std::string second_loop();
std::string loop_in_part();
std::string empty_loop();
std::string no_channels();
std::string too_big(std::size_t bytes);

// The command line and the files.
std::string usage();
std::string program_error(std::string_view text); // "song2gb: TEXT\n"
// "FILE:LINE: TEXT", with lines counted from 1 and no newline at the end; it is meant to go
// through program_error.
std::string song_error(std::string_view file, unsigned line, std::string_view text);
// This text and the next two end with the usage's first line and its newline.
std::string unknown_option(std::string_view option);
std::string missing_value(std::string_view option);
std::string name_one_song();
std::string bad_name(std::string_view name);
std::string cannot_read(std::string_view file, std::string_view reason);
std::string cannot_write(std::string_view file, std::string_view reason);
// For an output whose name was made from the song's and whose file lacks song2gb's mark.
std::string not_ours(std::string_view file);
std::string would_replace_song(std::string_view file);
std::string same_outputs(std::string_view file);

} // namespace song2gb::msg
