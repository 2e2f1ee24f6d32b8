/*
 * Compiles a song's text into the music player's bytes in one pass over its lines. Tempo, wave and
 * instrument lines fill tables shared by the whole song, while notes go through music and sound
 * into one Track for each channel. Names are looked up at once, so a definition must come before
 * its use. Each Track remembers which length and instrument the player holds at that point, and a
 * command is written only where that changes or is not known. finish checks what can be judged
 * only at the end, lays out header, instruments, waves and tracks, and fills in their offsets.
 */
#include "song.h"

#include "messages.h"

#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>

namespace song2gb {
namespace {

// The player's limits and command bytes.
constexpr unsigned kChannels = 4;
// The tempo at 0, a word for each channel's track at 1 to 8, the instruments' offset at 9 and the
// waves' at 11: 1 + 4 * 2 + 2 + 2 = 13.
constexpr unsigned kHeaderBytes = 13;
constexpr unsigned kInstrumentBytes = 4;
constexpr unsigned kWaveBytes = 16;
constexpr unsigned kMostInstruments = 16;
constexpr unsigned kMostWaves = 16;
// A length is stored as kLength | (ticks - 1), so 64 ticks give 0xBF, the last value below
// kInstrument.
constexpr unsigned kMostTicks = 64;
// Offsets in the song are 16-bit words.
constexpr unsigned kMostSongBytes = 0xFFFF;
constexpr int kLowestOctave = 2; // note 0 is C2
// Six octaves of 12. B7 is note 71, so the next value, 72 or 0x48, is free for kRest.
constexpr int kNotes = 72;       // C2 to B7
constexpr std::uint8_t kRest = 0x48;
constexpr std::uint8_t kLength = 0x80;
constexpr std::uint8_t kInstrument = 0xC0;
constexpr std::uint8_t kRepeat = 0xF0;
constexpr std::uint8_t kAgain = 0xF1;
constexpr std::uint8_t kJump = 0xFE;
constexpr std::uint8_t kEnd = 0xFF;
constexpr std::uint8_t kUseLength = 0x40;

enum class Kind { Square, Wave, Noise };

struct Instrument {
    Kind kind = Kind::Square;
    // Byte 0 is the envelope or volume, 1 the duty and length, 2 the sweep, the wave's number or
    // the noise, and 3 the flag that a length is used.
    std::array<std::uint8_t, kInstrumentBytes> registers{};
    // Its place in instrument_bytes_, which is the number that the track's commands carry.
    unsigned index = 0;
};

// The kind of instrument each channel plays.
constexpr std::array<Kind, kChannels> kChannelKinds{Kind::Square, Kind::Square, Kind::Wave,
                                                    Kind::Noise};

// One channel's commands and notes while they are gathered. Positions are offsets into bytes, not
// pointers, so they stay good as the vector grows; finish adds the track's start to them.
struct Track {
    std::vector<std::uint8_t> bytes;
    bool used = false;
    // What the player holds at this point of the track; nullopt where it is not known (at the
    // start of a repeated part or of the loop, which are reached from more than one place).
    std::optional<unsigned> length = 1;
    std::optional<unsigned> instrument;
    // Stays true once a name was given, while instrument can be cleared again. The two together
    // tell "none chosen yet", an error, from "chosen but not known here", which needs the command
    // written again.
    bool instrument_chosen = false;
    std::optional<std::size_t> repeat_count_at; // the count's byte of the open part
    unsigned repeat_line = 0;
    bool sound_in_part = false;
    std::optional<std::size_t> loop_at;
    unsigned loop_line = 0;
    bool sound_after_loop = false;
    // The loop's first note or rest, reached straight from the end when the player then holds
    // the length and instrument it needs (the commands before it say nothing new then).
    std::optional<std::size_t> loop_sound_at;
    // What the player holds just before that first note or rest. finish compares it with what the
    // player holds at the track's end.
    std::optional<unsigned> loop_length;
    std::optional<unsigned> loop_instrument;
    // Set when a [ stands between the loop point and its first sound. A jump straight to that
    // sound would land inside the part and skip its kRepeat, so it is then not used.
    bool part_before_loop_sound = false;
};

// The whole text must be digits: "12x", "-1", an empty text and a number too large for unsigned
// all give nullopt. Zero passes, so callers that need at least 1 test for it themselves.
std::optional<unsigned> number(std::string_view text, unsigned most) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > most)
        return std::nullopt;
    return value;
}

// Empty pieces are kept: "15,,2" gives three, and an empty text gives one empty piece, so the
// first piece can be read without a check.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Carriage returns count as space, so lines ending in CR LF read the same. The words are views
// into the song's text and must not outlive it.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> found;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) found.push_back(line.substr(start, i - start));
    }
    return found;
}

// A comment runs from a # that begins a word (c#4 is a note) to the end of the line.
std::string_view without_comment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return line.substr(0, i);
    }
    return line;
}

// Unlike a C name it may hold '-'. It cannot hold '=' or ',', which separate the parts of a
// setting.
bool is_name(std::string_view name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

// Holds the state of one song and is never reset, so each song needs a new Reader. The methods for
// lines and words give false after storing the error, except setting, which may leave that to its
// caller.
class Reader {
public:
    std::variant<Song, SongError> read(std::string_view text) {
        // Without this the last newline would count as the start of one more, empty line, and the
        // errors of finish that use line_ would name a line past the end.
        if (text.ends_with('\n')) text.remove_suffix(1);
        for (std::string_view line : split(text, '\n')) {
            ++line_;
            if (!this->line(words(without_comment(line)))) return error_;
        }
        return finish();
    }

private:
    bool fail(std::string text) {
        error_ = {line_, std::move(text)};
        return false;
    }

    bool line(const std::vector<std::string_view>& w) {
        if (w.empty()) return true;
        if (w[0] == "tempo") return tempo(w);
        if (w[0] == "wave") return wave(w);
        if (w[0] == "instrument") return instrument(w);
        if (w[0] == "channel") {
            if (w.size() < 2) return fail(msg::channel_number(""));
            const std::optional<unsigned> n = number(w[1], kChannels);
            if (!n || *n == 0) return fail(msg::channel_number(w[1]));
            // Stays set through later tempo, wave and instrument lines, so notes after them still
            // continue this channel.
            channel_ = *n - 1;
            tracks_[*channel_].used = true;
            return music({w.begin() + 2, w.end()});
        }
        if (!channel_) return fail(msg::unknown_line(w[0]));
        return music(w);
    }

    bool tempo(const std::vector<std::string_view>& w) {
        // The header has room for one tempo, so a later tempo line replaces an earlier one for the
        // whole song.
        const std::optional<unsigned> n = w.size() == 2 ? number(w[1], 255) : std::nullopt;
        if (!n || *n == 0) return fail(msg::bad_tempo());
        tempo_ = *n;
        return true;
    }

    bool wave(const std::vector<std::string_view>& w) {
        if (w.size() != 3 || !is_name(w[1])) return fail(msg::bad_wave());
        if (waves_.contains(std::string(w[1]))) return fail(msg::defined_twice("wave", w[1]));
        if (waves_.size() == kMostWaves) return fail(msg::too_many("waves", kMostWaves));
        if (w[2].size() != 2 * kWaveBytes) return fail(msg::bad_wave());
        std::array<std::uint8_t, kWaveBytes> samples{};
        for (std::size_t i = 0; i < w[2].size(); ++i) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(w[2][i])));
            const std::size_t digit = std::string_view("0123456789abcdef").find(c);
            if (digit == std::string_view::npos) return fail(msg::bad_wave());
            // The first digit of a pair moves up to the high four bits when the second arrives:
            // "A7" gives 0x0A and then 0xA7.
            samples[i / 2] = static_cast<std::uint8_t>(samples[i / 2] << 4 | digit);
        }
        // The wave's number is the count of waves stored so far, so this must come before its
        // bytes are added.
        waves_.emplace(std::string(w[1]), static_cast<unsigned>(wave_bytes_.size() / kWaveBytes));
        wave_bytes_.insert(wave_bytes_.end(), samples.begin(), samples.end());
        return true;
    }

    // "15", "15,down,2": NRx2's volume, direction and pace.
    std::optional<std::uint8_t> envelope(std::string_view value) {
        const std::vector<std::string_view> p = split(value, ',');
        const std::optional<unsigned> volume = number(p[0], 15);
        // The direction and the pace come together: "12" and "12,down,3" are taken, "12,down" is
        // not.
        if (!volume || p.size() == 2 || p.size() > 3) return std::nullopt;
        unsigned up = 0, pace = 0;
        if (p.size() == 3) {
            if (p[1] != "up" && p[1] != "down") return std::nullopt;
            up = p[1] == "up";
            const std::optional<unsigned> n = number(p[2], 7);
            if (!n) return std::nullopt;
            pace = *n;
        }
        // "12,down,3" gives 0xC0 | 0 | 3 = 0xC3 and "15,up,2" gives 0xF0 | 8 | 2 = 0xFA. A volume
        // alone leaves the pace at 0.
        return static_cast<std::uint8_t>(*volume << 4 | up << 3 | pace);
    }

    bool instrument(const std::vector<std::string_view>& w) {
        if (w.size() < 3 || !is_name(w[1])) return fail(msg::bad_instrument());
        if (instruments_.contains(std::string(w[1])))
            return fail(msg::defined_twice("instrument", w[1]));
        if (instruments_.size() == kMostInstruments)
            return fail(msg::too_many("instruments", kMostInstruments));
        Instrument made;
        if (w[2] == "square") {
            made.kind = Kind::Square;
            // The same as envelope=15 and duty=50, with no sweep and no length; the settings then
            // change what they name.
            made.registers = {0xF0, 0x80, 0x00, 0x00};
        } else if (w[2] == "wave") {
            made.kind = Kind::Wave;
            made.registers = {0x20, 0x00, 0x00, 0x00};
        } else if (w[2] == "noise") {
            made.kind = Kind::Noise;
            made.registers = {0xF0, 0x00, 0x00, 0x00};
        } else {
            return fail(msg::instrument_kind(w[2]));
        }
        bool has_wave = false, has_noise = false;
        for (std::size_t i = 3; i < w.size(); ++i) {
            const std::size_t eq = w[i].find('=');
            // In a word without '=', eq is npos: the whole word becomes the key and the value is
            // empty, which every setting refuses.
            const std::string_view key = w[i].substr(0, eq);
            const std::string_view value =
                eq == std::string_view::npos ? std::string_view() : w[i].substr(eq + 1);
            if (!setting(made, key, value, has_wave, has_noise)) {
                // setting may have stored a more exact error itself, such as an unknown wave. That
                // one is kept; otherwise the word is reported as a bad setting.
                if (!error_.text.empty() && error_.line == line_) return false;
                return fail(msg::bad_setting(w[i], w[2]));
            }
        }
        if (made.kind == Kind::Wave && !has_wave) return fail(msg::needs_setting(w[1], "wave"));
        if (made.kind == Kind::Noise && !has_noise) return fail(msg::needs_setting(w[1], "noise"));
        // As for waves, the number is taken before the registers are added. instruments_ is sorted
        // by name, so a place in the map would not do.
        made.index = static_cast<unsigned>(instrument_bytes_.size() / kInstrumentBytes);
        instrument_bytes_.insert(instrument_bytes_.end(), made.registers.begin(),
                                 made.registers.end());
        instruments_.emplace(std::string(w[1]), made);
        return true;
    }

    // Changes just the bits that its key stands for, so settings may come in any order and a
    // repeated one replaces the earlier. False means that the key does not belong to this kind or
    // that the value is wrong.
    bool setting(Instrument& made, std::string_view key, std::string_view value, bool& has_wave,
                 bool& has_noise) {
        auto& r = made.registers;
        if (key == "envelope" && made.kind != Kind::Wave) {
            const std::optional<std::uint8_t> e = envelope(value);
            if (!e) return false;
            r[0] = *e;
            return true;
        }
        if (key == "volume" && made.kind == Kind::Wave) {
            static const std::map<std::string_view, std::uint8_t> levels{
                {"100", 0x20}, {"50", 0x40}, {"25", 0x60}, {"0", 0x00}};
            const auto level = levels.find(value);
            if (level == levels.end()) return false;
            r[0] = level->second;
            return true;
        }
        if (key == "duty" && made.kind == Kind::Square) {
            static const std::map<std::string_view, std::uint8_t> duties{
                {"12", 0x00}, {"25", 0x40}, {"50", 0x80}, {"75", 0xC0}};
            const auto duty = duties.find(value);
            if (duty == duties.end()) return false;
            // Keeps the low six bits, where a length may already have been set.
            r[1] = static_cast<std::uint8_t>((r[1] & 0x3F) | duty->second);
            return true;
        }
        if (key == "length") {
            // In 256ths of a second: the wave channel's counter takes 256, the others 64.
            const unsigned most = made.kind == Kind::Wave ? 256 : 64;
            const std::optional<unsigned> n = number(value, most);
            if (!n || *n == 0) return false;
            // The counter runs up from the stored value, so the length is stored as the distance
            // to its end: 256 on the wave channel gives 0. For the others length=16 gives 48, or
            // 0x30, and with duty=25 the byte is 0x40 | 0x30 = 0x70.
            if (made.kind == Kind::Wave)
                r[1] = static_cast<std::uint8_t>(256 - *n);
            else
                r[1] = static_cast<std::uint8_t>((r[1] & 0xC0) | (64 - *n));
            r[3] = kUseLength;
            return true;
        }
        if (key == "sweep" && made.kind == Kind::Square) {
            const std::vector<std::string_view> p = split(value, ',');
            if (p.size() != 3 || (p[1] != "up" && p[1] != "down")) return false;
            const std::optional<unsigned> pace = number(p[0], 7), step = number(p[2], 7);
            if (!pace || !step) return false;
            // "3,down,2" gives 0x30 | 8 | 2 = 0x3A; down sets bit 3 here, while in an envelope up
            // does.
            r[2] = static_cast<std::uint8_t>(*pace << 4 | (p[1] == "down") << 3 | *step);
            return true;
        }
        if (key == "wave" && made.kind == Kind::Wave) {
            const auto found = waves_.find(std::string(value));
            if (found == waves_.end()) return fail(msg::unknown_name("wave", value));
            r[2] = static_cast<std::uint8_t>(found->second);
            has_wave = true;
            return true;
        }
        if (key == "noise" && made.kind == Kind::Noise) {
            const std::vector<std::string_view> p = split(value, ',');
            if (p.size() < 2 || p.size() > 3 || (p.size() == 3 && p[2] != "short")) return false;
            const std::optional<unsigned> shift = number(p[0], 15), divisor = number(p[1], 7);
            if (!shift || !divisor) return false;
            // "4,1,short" gives 0x40 | 8 | 1 = 0x49.
            r[2] = static_cast<std::uint8_t>(*shift << 4 | (p.size() == 3) << 3 | *divisor);
            has_noise = true;
            return true;
        }
        return false;
    }

    // The notes of a channel line.
    bool music(const std::vector<std::string_view>& w) {
        // Everything that lasts longer than a word lives in the Track, so a part or a loop may run
        // over several lines.
        Track& t = tracks_[*channel_];
        for (std::string_view word : w) {
            if (word.starts_with('@')) {
                const auto found = instruments_.find(std::string(word.substr(1)));
                if (found == instruments_.end())
                    return fail(msg::unknown_name("instrument", word.substr(1)));
                if (found->second.kind != kChannelKinds[*channel_])
                    return fail(msg::wrong_kind(word.substr(1), *channel_ + 1));
                t.instrument_chosen = true;
                last_instrument_[*channel_] = found->second.index;
                // True also when instrument is nullopt, so the command is written again after a
                // part's start or the loop point.
                if (t.instrument != found->second.index) {
                    t.bytes.push_back(static_cast<std::uint8_t>(kInstrument | found->second.index));
                    t.instrument = found->second.index;
                }
            } else if (word == "[") {
                if (t.repeat_count_at) return fail(msg::nested_part());
                if (t.loop_at && !t.sound_after_loop) t.part_before_loop_sound = true;
                t.bytes.push_back(kRepeat);
                t.repeat_count_at = t.bytes.size();
                // Holds the place of the count, which is not known until the ] is read.
                t.bytes.push_back(0);
                t.repeat_line = line_;
                t.sound_in_part = false;
                forget(t);
            } else if (word.starts_with(']')) {
                if (!t.repeat_count_at) return fail(msg::part_not_open());
                std::string_view count = word.substr(1);
                // "]3" and "]x3" both mean three times in all, and a bare "]" means two.
                if (count.starts_with('x')) count.remove_prefix(1);
                const std::optional<unsigned> n = count.empty() ? 2 : number(count, 255);
                if (!n || *n < 1) return fail(msg::bad_count(word));
                if (!t.sound_in_part) return fail(msg::empty_part());
                t.bytes[*t.repeat_count_at] = static_cast<std::uint8_t>(*n);
                t.bytes.push_back(kAgain);
                // The length and instrument stay known here, unlike at the [, since the track goes
                // on from the part's end alone.
                t.repeat_count_at.reset();
            } else if (word == "loop") {
                if (t.loop_at) return fail(msg::second_loop());
                if (t.repeat_count_at) return fail(msg::loop_in_part());
                // Taken before the length and instrument commands that the next sound writes, so a
                // jump here runs them again.
                t.loop_at = t.bytes.size();
                t.loop_line = line_;
                forget(t);
            } else if (!sound(t, word)) {
                return false;
            }
        }
        return true;
    }

    // A repeated part's start and the loop's are reached from elsewhere too.
    static void forget(Track& t) {
        t.length.reset();
        t.instrument.reset();
    }

    // A note, a rest or a hit, with its length after a colon.
    bool sound(Track& t, std::string_view word) {
        std::string_view name = word;
        std::optional<unsigned> ticks;
        if (const std::size_t colon = word.find(':'); colon != std::string_view::npos) {
            name = word.substr(0, colon);
            ticks = number(word.substr(colon + 1), kMostTicks);
            if (!ticks || *ticks == 0) return fail(msg::bad_length(word));
        }
        std::uint8_t byte = kRest;
        // A rest needs no instrument, so it may come before the first @name and writes no
        // instrument command.
        if (name != "r") {
            if (kChannelKinds[*channel_] == Kind::Noise) {
                if (name != "x") return fail(msg::noise_hit(word));
                byte = 0;
            } else {
                const std::optional<int> note = note_number(name);
                if (!note) return fail(msg::bad_note(word));
                if (*note < 0 || *note >= kNotes) return fail(msg::note_out_of_range(word));
                byte = static_cast<std::uint8_t>(*note);
            }
            if (!t.instrument_chosen) return fail(msg::no_instrument(*channel_ + 1));
            if (!t.instrument) { // the same one again after a part's start or the loop
                t.bytes.push_back(static_cast<std::uint8_t>(kInstrument | current(t)));
                t.instrument = current(t);
            }
        }
        // A sound without a length takes the last one written on the channel. Where the player's
        // length is not known it must be stated: in "c4:3 [ d4 ]2" the d4 gets ticks = 3 and the
        // byte 0x80 | 2 = 0x82 inside the part.
        if (!ticks && !t.length) ticks = last_length_[*channel_];
        if (ticks && t.length != *ticks) {
            t.bytes.push_back(static_cast<std::uint8_t>(kLength | (*ticks - 1)));
            t.length = *ticks;
        }
        if (ticks) last_length_[*channel_] = *ticks;
        // Taken after the commands are written, so the offset points at the sound itself.
        // sound_after_loop is set further down, which limits this to the loop's first sound.
        if (t.loop_at && !t.sound_after_loop && !t.part_before_loop_sound) {
            t.loop_sound_at = t.bytes.size();
            t.loop_length = t.length;
            t.loop_instrument = t.instrument;
        }
        t.bytes.push_back(byte);
        t.sound_in_part = true;
        if (t.loop_at) t.sound_after_loop = true;
        return true;
    }

    // The instrument named last on the channel.
    unsigned current(const Track& t) const { return last_instrument_[&t - tracks_.data()]; }

    // "c4", "f#5", "Bb3": C2 is 0.
    static std::optional<int> note_number(std::string_view name) {
        static constexpr std::array<int, 7> kSteps{9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
        // A letter and an octave, with one sign between them at most: "bb3" is b flat, as the
        // first b is read as the letter and the second as the sign.
        if (name.size() < 2 || name.size() > 3) return std::nullopt;
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        if (letter < 'a' || letter > 'g') return std::nullopt;
        int step = kSteps[letter - 'a'];
        std::size_t at = 1;
        if (name.size() == 3) {
            if (name[1] == '#')
                ++step;
            else if (name[1] == 'b')
                --step;
            else
                return std::nullopt;
            at = 2;
        }
        if (!std::isdigit(static_cast<unsigned char>(name[at]))) return std::nullopt;
        // "a4" gives (4 - 2) * 12 + 9 = 33. A sign may cross an octave: "b#3" gives 24, the same
        // as "c4". "cb2" gives -1 and "b#7" gives 72, which sound refuses as out of range.
        return (name[at] - '0' - kLowestOctave) * 12 + step;
    }

    std::variant<Song, SongError> finish() {
        unsigned used = 0;
        for (unsigned c = 0; c < kChannels; ++c) {
            Track& t = tracks_[c];
            if (!t.used) continue;
            // Reported at the line of the [ and not at line_, which by now is the song's last.
            if (t.repeat_count_at) return SongError{t.repeat_line, msg::part_not_closed()};
            if (t.loop_at && !t.sound_after_loop) return SongError{t.loop_line, msg::empty_loop()};
            ++used;
        }
        if (used == 0) return SongError{line_, msg::no_channels()};
        Song song;
        std::vector<std::uint8_t>& b = song.bytes;
        // The words of unused channels stay 0, which no track can have as its offset because the
        // header lies there.
        b.assign(kHeaderBytes, 0);
        b[0] = static_cast<std::uint8_t>(tempo_);
        // Low byte first. An offset above 65535 would be cut short here, but finish then refuses
        // the whole song by its size.
        auto put_word = [&b](std::size_t at, std::size_t value) {
            b[at] = static_cast<std::uint8_t>(value & 0xFF);
            b[at + 1] = static_cast<std::uint8_t>(value >> 8);
        };
        put_word(9, b.size());
        b.insert(b.end(), instrument_bytes_.begin(), instrument_bytes_.end());
        // Stays 0 in a song without waves, while the instruments' offset is written in any case.
        if (!wave_bytes_.empty()) put_word(11, b.size());
        b.insert(b.end(), wave_bytes_.begin(), wave_bytes_.end());
        for (unsigned c = 0; c < kChannels; ++c) {
            Track& t = tracks_[c];
            if (!t.used) continue;
            const std::size_t start = b.size();
            // Offsets count from the song's first byte: channel 3 has its word at 1 + 2 * 2 = 5.
            put_word(1 + 2 * c, start);
            b.insert(b.end(), t.bytes.begin(), t.bytes.end());
            if (t.loop_at) {
                b.push_back(kJump);
                b.push_back(0);
                b.push_back(0);
                // "loop c4:2 d4" ends with the length at 2, as the c4 needs it, so the jump skips
                // the commands and goes to the c4. "loop c4:2 d4:1" ends with 1, so it goes to
                // loop_at, where the length is set again.
                const bool direct = t.loop_sound_at && t.length == t.loop_length &&
                                    t.instrument == t.loop_instrument;
                put_word(b.size() - 2, start + (direct ? *t.loop_sound_at : *t.loop_at));
            } else {
                b.push_back(kEnd);
            }
        }
        if (b.size() > kMostSongBytes) return SongError{line_, msg::too_big(b.size())};
        song.tracks = used;
        song.instruments = static_cast<unsigned>(instruments_.size());
        song.waves = static_cast<unsigned>(waves_.size());
        return song;
    }

    unsigned line_ = 0;
    SongError error_;
    unsigned tempo_ = 6;
    std::optional<unsigned> channel_;
    // current finds a channel's number from the place of its Track in this array, so it must be
    // given one of these elements and not a copy.
    std::array<Track, kChannels> tracks_{};
    std::array<unsigned, kChannels> last_instrument_{};
    // Starts at 1 like Track's length, so a first note of one tick needs no length command.
    std::array<unsigned, kChannels> last_length_{1, 1, 1, 1};
    std::map<std::string, Instrument> instruments_;
    std::map<std::string, unsigned> waves_;
    std::vector<std::uint8_t> instrument_bytes_;
    std::vector<std::uint8_t> wave_bytes_;
};

} // namespace

// The Song owns its bytes, so text need not live longer than the call.
std::variant<Song, SongError> read_song(std::string_view text) {
    return Reader().read(text);
}

} // namespace song2gb
