/*
 * Checks the song converter at two levels: song text turned into the bytes of a song, and the
 * command-line program with the files and messages it leaves. The `Song` tests pass text to
 * `read_song`, which gives either a song or an error with its line, and compare exact bytes, so
 * the expected tables also spell out the format. The `Program` tests run the tool in-process
 * through `song2gb::run`, inside a directory made for each test and removed after it. Offsets in
 * the expected bytes count from the start of the song, so a change to the header, instruments or
 * waves shifts them.
 */
#include "converter.h"
#include "song.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Bytes = std::vector<std::uint8_t>;

// An unexpected song error is recorded with its line and text, but `ADD_FAILURE` does not leave
// the function. The empty result then fails the caller's comparison or size check.
Bytes bytes_of(std::string_view text) {
    const auto read = song2gb::read_song(text);
    if (const auto* e = std::get_if<song2gb::SongError>(&read)) {
        ADD_FAILURE() << "line " << e->line << ": " << e->text;
        return {};
    }
    return std::get<song2gb::Song>(read).bytes;
}

// The header, then the instruments, the waves and the tracks in channel order.
TEST(Song, LaysOutHeaderInstrumentsWavesAndTracks) {
    const Bytes got = bytes_of("tempo 8\n"
                               "wave sq FFFFFFFFFFFFFFFF0000000000000000\n"
                               "instrument lead square\n"
                               "instrument organ wave wave=sq\n"
                               "channel 3 @organ a3:4\n"
                               "channel 1 @lead c2 b7:2 r\n");
    // After the tempo come two-byte offsets, low byte first: channels 1 to 4 (0 for an absent
    // one), the instruments, the waves. Instruments start at 13; two of 4 bytes put the wave at
    // 21; its 16 bytes put channel 1 at 37, and that track's 6 bytes put channel 3 at 43. In a
    // track a note counts semitones from C2, so b7 is 5 * 12 + 11 = 71, and 0x48 is a rest. A
    // length is 0x80 plus ticks less one, an instrument 0xC0 plus its index.
    const Bytes want{8,    37,   0,    0,    0,    43,   0,    0,    0,    13, 0, 21, 0, // header
                     0xF0, 0x80, 0x00, 0x00, 0x20, 0x00, 0x00, 0x00, // lead, organ
                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0,  0, 0,  0,
                     0,    0,    0,    0xC0, 0,    0x81, 71,   0x48, 0xFF, // channel 1: c2 b7:2 r
                     0xC1, 0x83, 21,   0xFF};                              // channel 3
    EXPECT_EQ(got, want);
}

// A length or instrument is written when it changes, and again at the start of a repeated
// part and at the loop point, which are reached from elsewhere too.
TEST(Song, WritesLengthAndInstrumentWhereThePlayerMayHoldAnother) {
    const Bytes got = bytes_of("instrument a square\ninstrument b square duty=25\n"
                               "channel 2 @a c4:2 d4 @b e4 [ f4 @a g4:1 ]3 loop a4 @a a4\n");
    // The last command's target is 38 = 21 + 17, the index of the first 33. It skips the 0xC0 and
    // 0x80 before that note, since the track ends with the same instrument and length it would
    // set.
    const Bytes want{0xC0, 0x81, 24,   26,   0xC1, 28,                   // before the part
                     0xF0, 3,    0xC1, 0x81, 29,   0xC0, 0x80, 31, 0xF1, // the part, 3 times
                     0xC0, 0x80, 33,   33,                               // from the loop point
                     0xFE, 38,   0}; // to the first A4: the end holds what it needs
    ASSERT_GE(got.size(), 21u + want.size());
    EXPECT_EQ(Bytes(got.begin() + 21, got.end()), want);
    EXPECT_EQ(got[3], 21); // channel 2's track right after the two instruments

    // An end with another instrument or length goes back to the loop point's own commands.
    struct Case {
        std::string_view notes;
        Bytes track;
    };
    // Tracks start at 21. In the first two cases the end differs from the loop point in instrument
    // or length, so the jump goes to 23, the 0xC0 there. In the third nothing differs and it goes
    // to 25, the note itself. In the last it goes to 22, the start of the repeated part, which
    // sets its own instrument and length.
    const Case cases[] = {
        {"@a c4 loop d4 @b e4", {0xC0, 24, 0xC0, 0x80, 26, 0xC1, 28, 0xFE, 23, 0}},
        {"@a c4 loop d4 e4:2", {0xC0, 24, 0xC0, 0x80, 26, 0x81, 28, 0xFE, 23, 0}},
        {"@a c4 loop d4 e4", {0xC0, 24, 0xC0, 0x80, 26, 28, 0xFE, 25, 0}},
        {"@a loop [ c4 ]2", {0xC0, 0xF0, 2, 0xC0, 0x80, 24, 0xF1, 0xFE, 22, 0}},
    };
    for (const Case& c : cases) {
        const Bytes track = bytes_of("instrument a square\ninstrument b square\nchannel 1 " +
                                     std::string(c.notes) + "\n");
        // Without this check a short result would put `begin() + 21` past the end, which is
        // undefined behaviour.
        ASSERT_GE(track.size(), 21u) << c.notes;
        EXPECT_EQ(Bytes(track.begin() + 21, track.end()), c.track) << c.notes;
    }
}

// Each kind of instrument: its four register values.
TEST(Song, InstrumentsAsRegisterValues) {
    struct Case {
        std::string_view line;
        Bytes registers;
    };
    // Lengths are stored as what remains to the counter's full range: 64 - 16 = 48 = 0x30 for a
    // square, 256 - 1 = 0xFF for a wave, 64 - 1 = 0x3F for noise. A given length also sets 0x40 in
    // the last byte. An envelope packs volume, direction and pace: 9,down,3 is 0x93 and 0,up,7 is
    // 0x0F, up adding 8. Likewise short noise adds 8: 5,3,short is 0x50 + 8 + 3 = 0x5B.
    const Case cases[] = {
        {"instrument i square", {0xF0, 0x80, 0x00, 0x00}},
        {"instrument i square duty=12 envelope=9,down,3 length=16 sweep=2,down,1",
         {0x93, 0x30, 0x29, 0x40}},
        {"instrument i square duty=75 envelope=0,up,7 length=64", {0x0F, 0xC0, 0x00, 0x40}},
        {"instrument i wave wave=w volume=50 length=256", {0x40, 0x00, 0x00, 0x40}},
        {"instrument i wave wave=w volume=0 length=1", {0x00, 0xFF, 0x00, 0x40}},
        {"instrument i noise noise=5,3,short envelope=12,down,1 length=1",
         {0xC1, 0x3F, 0x5B, 0x40}},
    };
    for (const Case& c : cases) {
        // The wave is defined in every case so that `wave=w` resolves, and the channel line is
        // there because a song without one is an error. A lone rest needs no instrument.
        const Bytes got = bytes_of("wave w 00112233445566778899AABBCCDDEEFF\n" +
                                   std::string(c.line) + "\nchannel 1 r\n");
        ASSERT_GE(got.size(), 17u) << c.line;
        EXPECT_EQ(Bytes(got.begin() + 13, got.begin() + 17), c.registers) << c.line;
    }
}

// Every error names its line.
TEST(Song, ErrorsNameTheLine) {
    struct Case {
        std::string_view text;
        unsigned line;
        // A fragment of the message, so the rest of its wording may change freely.
        std::string_view says;
    };
    const Case cases[] = {
        {"tempo 0\n", 1, "tempo takes"},
        {"\n\ntune c4\n", 3, "a line begins with"},
        {"channel 5 c4\n", 1, "a channel is 1, 2, 3 or 4"},
        {"instrument a square\nchannel 1 @a h4\n", 2, "\"h4\" is not a note"},
        {"instrument a square\nchannel 1 @a c8\n", 2, "outside C2 to B7"},
        {"instrument a square\nchannel 1 @a c1\n", 2, "outside C2 to B7"},
        {"instrument a square\nchannel 1 @a c4:65\n", 2, "not 1 to 64 ticks"},
        {"instrument a square\nchannel 1 c4\n", 2, "before an instrument"},
        {"instrument a square\nchannel 3 @a c4\n", 2, "channel 3 plays wave instruments"},
        {"channel 1 @b c4\n", 1, "no instrument \"b\""},
        {"instrument a square\ninstrument a square\n", 2, "defined twice"},
        {"instrument a square duty=33\n", 1, "not a setting of a square instrument"},
        {"instrument a wave\n", 1, "needs wave="},
        {"instrument a wave wave=none\n", 1, "no wave \"none\""},
        {"instrument a noise envelope=3\n", 1, "needs noise="},
        {"instrument a piano\n", 1, "square (channels 1 and 2), wave"},
        {"wave w 0123\n", 1, "32 hexadecimal digits"},
        {"instrument a noise noise=1,1\nchannel 4 @a c4\n", 2, "write x"},
        {"instrument a square\nchannel 1 @a [ c4 [ d4 ]2 ]2\n", 2, "cannot hold another"},
        {"instrument a square\nchannel 1 @a ]2\n", 2, "] without a ["},
        {"instrument a square\nchannel 1 @a\n[ c4\nd4\n", 3, "never closed"},
        {"instrument a square\nchannel 1 @a [ ]2\n", 2, "holds no note"},
        {"instrument a square\nchannel 1 @a [ c4 ]0\n", 2, "1 to 255"},
        {"instrument a square\nchannel 1 @a c4\nloop\n", 3, "no note or rest follows"},
        {"instrument a square\nchannel 1 @a loop c4 loop d4\n", 2, "one loop point"},
        {"tempo 6\n", 1, "no channel lines"},
    };
    for (const Case& c : cases) {
        const auto read = song2gb::read_song(c.text);
        // `e` points into `read`, so `read` has to stay a named local while the error is examined.
        const auto* e = std::get_if<song2gb::SongError>(&read);
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_EQ(e->line, c.line) << c.text;
        EXPECT_NE(e->text.find(c.says), std::string::npos) << c.text << " gave: " << e->text;
    }
}

TEST(Song, NotesAndCommentsAsWritten) {
    // x is a hit only on channel 4: here it is no note.
    const auto hit = song2gb::read_song("instrument a square\nchannel 1 @a x:1\n");
    EXPECT_TRUE(std::holds_alternative<song2gb::SongError>(hit));
    // The `#` inside C#4 is a sharp, while the one after a space starts a comment. Carriage
    // returns and capital letters are accepted too.
    const Bytes fine = bytes_of("# a comment\r\ninstrument a square # and another\r\n"
                                "channel 1 @a C#4 db4 Bb3 g7 # the last\n");
    // The track follows the 13-byte header and one 4-byte instrument. C#4 and db4 are the same
    // key, 2 * 12 + 1 = 25; Bb3 is 12 + 10 = 22.
    EXPECT_EQ(Bytes(fine.begin() + 17, fine.end()), (Bytes{0xC0, 25, 25, 22, 67, 0xFF}));
}

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the directory name, which keeps the tests of this fixture out
        // of each other's files.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("song2gb_test." + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string path(std::string_view name) const { return (dir_ / name).string(); }
    // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
    // statement, so the file is complete before the program runs.
    void write(std::string_view name, std::string_view text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, so a missing output shows up as a
    // failed search.
    std::string read(std::string_view name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The program's status; its standard error in err_.
    int run(std::vector<std::string> args) {
        std::FILE* err = std::tmpfile();
        std::FILE* out = std::tmpfile();
        const int status = song2gb::run(args, out, err);
        // The stream was just written to; C requires repositioning before it is read, and reading
        // has to begin at the start anyway.
        std::rewind(err);
        // Each run replaces the previous message, so check `err_` before calling `run` again.
        err_.clear();
        for (int c; (c = std::fgetc(err)) != EOF;) err_ += static_cast<char>(c);
        std::fclose(err);
        std::fclose(out);
        return status;
    }

    std::filesystem::path dir_;
    std::string err_;
};

// The smallest useful song: no tempo line, one instrument, one note.
constexpr std::string_view kTune = "instrument a square\nchannel 1 @a c4\n";

TEST_F(Program, WritesCAndAssemblyInBankZero) {
    write("my-tune.song", kTune);
    ASSERT_EQ(run({path("my-tune.song"), "-i", path("my-tune.h")}), 0) << err_;
    const std::string c = read("my-tune.c");
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(c.rfind("/* Made by song2gb from my-tune.song: 1 track,", 0), 0u) << c;
    EXPECT_NE(c.find("#pragma bank 0\n"), std::string::npos);
    // The dash in the file name becomes an underscore in the C name. The bytes are the default
    // tempo 6 and channel 1's offset, 13 + 4 = 17 = 0x11.
    EXPECT_NE(c.find("const unsigned char my_tune[] = {\n    0x06, 0x11, 0x00,"),
              std::string::npos);
    EXPECT_NE(read("my-tune.h").find("extern const unsigned char my_tune[];"), std::string::npos);
    // `-n` changes only the symbol: the output is still named after the song, here my-tune.s.
    ASSERT_EQ(run({"-a", "-n", "theme", path("my-tune.song")}), 0) << err_;
    const std::string s = read("my-tune.s");
    EXPECT_NE(s.find("\t.area\t_HOME\n\t.area\t_DATA\n\t.globl\t_theme\n_theme:\n\t.db\t0x06,"),
              std::string::npos)
        << s;
}

TEST_F(Program, KeepsFilesItDidNotMake) {
    write("tune.song", kTune);
    write("tune.c", "int mine;\n");
    EXPECT_EQ(run({path("tune.song")}), 1);
    EXPECT_NE(err_.find("exists and was not made by song2gb"), std::string::npos) << err_;
    EXPECT_EQ(read("tune.c"), "int mine;\n");
    // Naming the song as its own output is refused with a separate message, and the song must
    // survive unchanged.
    EXPECT_EQ(run({path("tune.song"), "-o", path("tune.song")}), 1);
    EXPECT_NE(err_.find("is the song itself"), std::string::npos) << err_;
    EXPECT_EQ(read("tune.song"), kTune);
}

TEST_F(Program, ASongErrorNamesFileAndLineAndWritesNothing) {
    write("bad.song", "instrument a square\n\nchannel 1 @a q4\n");
    EXPECT_EQ(run({path("bad.song")}), 1);
    // The file name and line sit at the very start of the message, after the program's name; the
    // blank line counts, giving 3.
    EXPECT_EQ(err_.rfind("song2gb: " + path("bad.song") + ":3: \"q4\" is not a note", 0), 0u)
        << err_;
    EXPECT_FALSE(std::filesystem::exists(path("bad.c")));
}

TEST_F(Program, CommandLineErrors) {
    // The songs named in the first two runs are not created here: the expected messages concern
    // the arguments, not reading.
    EXPECT_EQ(run({"-q", "x.song"}), 1);
    EXPECT_NE(err_.find("unknown option -q"), std::string::npos);
    EXPECT_EQ(run({"a.song", "b.song"}), 1);
    EXPECT_NE(err_.find("name one song"), std::string::npos);
    EXPECT_EQ(run({path("none.song")}), 1);
    EXPECT_NE(err_.find("cannot read"), std::string::npos);
    // This song is valid, so the name given to `-n` is the only thing left to reject: it starts
    // with a digit.
    write("t.song", kTune);
    EXPECT_EQ(run({"-n", "9lives", path("t.song")}), 1);
    EXPECT_NE(err_.find("is not a C name"), std::string::npos);
}

} // namespace
