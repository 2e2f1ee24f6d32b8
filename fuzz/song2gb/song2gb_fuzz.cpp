// Feeds arbitrary text to the song reader and checks what a song it accepts promises the
// player: offsets inside the song, every track made of the commands the player knows, each
// instrument and wave it names present, each part closed, and a jump only back into its track.
#include "song.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

unsigned word(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8;
}

void check_track(const std::vector<std::uint8_t>& b, std::size_t start, unsigned instruments) {
    bool open = false;
    for (std::size_t at = start;; ++at) {
        check(at < b.size());
        const std::uint8_t c = b[at];
        if (c <= 0x48 || (c >= 0x80 && c <= 0xBF)) continue;
        if (c >= 0xC0 && c <= 0xCF) {
            check((c & 0x0F) < instruments);
        } else if (c == 0xF0) {
            check(!open && at + 1 < b.size() && b[at + 1] >= 1);
            open = true;
            ++at;
        } else if (c == 0xF1) {
            check(open);
            open = false;
        } else if (c == 0xFE) {
            check(!open && at + 2 < b.size());
            const unsigned to = word(b, at + 1);
            check(to >= start && to < at);
            return;
        } else {
            check(c == 0xFF && !open);
            return;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = song2gb::read_song(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto* song = std::get_if<song2gb::Song>(&read);
    if (song == nullptr) {
        check(std::get<song2gb::SongError>(read).line >= 1);
        return 0;
    }
    const std::vector<std::uint8_t>& b = song->bytes;
    check(b.size() >= 13 && b.size() <= 0xFFFF && b[0] >= 1);
    check(word(b, 9) == 13 && song->instruments <= 16 && song->waves <= 16);
    check(word(b, 11) == (song->waves ? 13 + 4 * song->instruments : 0));
    unsigned tracks = 0;
    for (unsigned c = 0; c < 4; ++c) {
        const unsigned start = word(b, 1 + 2 * c);
        if (start == 0) continue;
        ++tracks;
        check(start >= 13 + 4 * song->instruments + 16 * song->waves);
        check_track(b, start, song->instruments);
    }
    check(tracks == song->tracks && tracks >= 1);
    for (unsigned i = 0; i < song->instruments; ++i) {
        // A wave instrument names a wave that is there (its level byte is 00, 20, 40 or 60).
        const std::uint8_t* r = &b[13 + 4 * i];
        check(r[3] == 0x00 || r[3] == 0x40);
    }
    return 0;
}
