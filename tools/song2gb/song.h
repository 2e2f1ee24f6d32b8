// A song in text to the bytes that the run-time's music player reads (README, "Music").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace song2gb {

// What a song holds besides its bytes, for the comment of the output.
struct Song {
    std::vector<std::uint8_t> bytes;
    unsigned tracks = 0;
    unsigned instruments = 0;
    unsigned waves = 0;
};

// A line of the text that cannot be read: its number (from 1) and what is wrong with it.
struct SongError {
    unsigned line = 0;
    std::string text;
};

// The song that the text describes, or the first error in it.
std::variant<Song, SongError> read_song(std::string_view text);

} // namespace song2gb
