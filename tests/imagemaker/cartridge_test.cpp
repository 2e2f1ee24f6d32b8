// The cartridge images the options make, read back from the file: the header's type, ROM and
// RAM size codes and both checksums for every size of every controller, the padding, and the
// options' defaults. The expected bytes are written out here, not taken from the kit's tables.
#include "command_line.h"
#include "image_maker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <variant>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Builds one Intel HEX line: length, address high byte first, type, data, then a check byte that
// brings the sum of the bytes to 0 modulo 256. For example record(0, 0x04, {0x00, 0x02}) sums
// 02+04+02 = 08, so the line is ":020000040002F8". The length is a single byte, so data may hold
// at most 255 bytes.
std::string record(std::uint16_t address, std::uint8_t type,
                   const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(data.size()),
                                       static_cast<std::uint8_t>(address >> 8),
                                       static_cast<std::uint8_t>(address & 0xFF), type};
    bytes.insert(bytes.end(), data.begin(), data.end());
    std::uint8_t sum = 0;
    std::string text = ":";
    // Two digits and the terminating zero; each value printed is a std::uint8_t, so it never needs
    // a third digit.
    char hex[3];
    for (std::uint8_t b : bytes) {
        std::snprintf(hex, sizeof hex, "%02X", b);
        text += hex;
        sum = static_cast<std::uint8_t>(sum + b);
    }
    std::snprintf(hex, sizeof hex, "%02X", static_cast<std::uint8_t>(0 - sum));
    return text + hex + "\n";
}

// One byte at each physical address, by linear address records.
std::string hex_with(const std::vector<std::pair<std::uint32_t, std::uint8_t>>& bytes) {
    // Each byte gets its own type 04 record carrying the upper 16 address bits, followed by a data
    // record with the lower 16. The addresses can therefore come in any order and lie in any 64 KB
    // block: 0x2FFFF becomes upper 0002 and offset FFFF. The end record is added here, so callers
    // of record() alone must append it themselves.
    std::string text;
    for (auto [address, byte] : bytes) {
        text += record(
            0, 0x04,
            {static_cast<std::uint8_t>(address >> 24), static_cast<std::uint8_t>(address >> 16)});
        text += record(static_cast<std::uint16_t>(address), 0x00, {byte});
    }
    return text + ":00000001FF\n";
}

// Recomputes the byte expected at 014D from 0134 to 014C, independently of the image maker. Those
// are 25 bytes and each step also subtracts 1, so a header of zeros gives -25, which is E7 in
// eight bits.
std::uint8_t header_checksum(const std::string& image) {
    std::uint8_t x = 0;
    for (std::size_t a = 0x134; a <= 0x14C; ++a)
        x = static_cast<std::uint8_t>(x - static_cast<std::uint8_t>(image[a]) - 1);
    return x;
}

// Sums the whole image modulo 65536, leaving out the two bytes that hold the sum itself. The
// header checksum at 014D is counted, so it has to be final before this sum is taken.
std::uint16_t global_checksum(const std::string& image) {
    std::uint16_t sum = 0;
    for (std::size_t a = 0; a < image.size(); ++a)
        if (a != 0x14E && a != 0x14F)
            sum = static_cast<std::uint16_t>(sum + static_cast<std::uint8_t>(image[a]));
    return sum;
}

// The cast matters where char is signed: A5 would otherwise compare as a negative number. An
// address past the end makes at() throw, which fails the test instead of reading stray memory.
std::uint8_t byte_at(const std::string& image, std::size_t address) {
    return static_cast<std::uint8_t>(image.at(address));
}

// Gives each test an empty directory of its own and a make() that goes from option text to
// finished image. Each call of make() replaces messages and image, so a test must check them
// before it calls make() again.
class CartridgeImage : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files.
        // Anything left under a reused id is removed before the directory is made.
        dir = fs::temp_directory_path() / ("kit_ruskan_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the image maker with the options on the hex text; gives its status, keeps the
    // console's text and the image.
    int make(std::vector<std::string_view> args, const std::string& hex) {
        const std::string hex_path = (dir / "in.ihx").string();
        const std::string image_path = (dir / "cart.gb").string();
        // Without this, a run that fails would leave the image of the previous call to be read
        // back, and the check for an empty image would mean nothing. Removing a file that does not
        // exist is no error.
        fs::remove(image_path);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the image maker opens the file.
        std::ofstream(hex_path, std::ios::binary) << hex;
        // The options come first, then the image path, then the hex path. The arguments are views,
        // so both path strings have to live until the run is over.
        args.push_back(image_path);
        args.push_back(hex_path);
        std::FILE* console = std::tmpfile();
        int status = 1;
        auto parsed = ruskan::parse_command_line("ruskan", args);
        // A command line that does not parse never reaches make_image; its report goes to the same
        // console and supplies the status, so a test sees both kinds of failure alike.
        if (auto* problem = std::get_if<ruskan::Problem>(&parsed)) {
            status = ruskan::report(console, "ruskan", *problem);
        } else {
            status = ruskan::make_image(std::get<ruskan::Invocation>(parsed), console);
        }
        // The file position stands after the last message written; reading has to start from the
        // beginning again.
        std::rewind(console);
        messages.clear();
        // c is an int so that a byte FF in the text is not taken for EOF.
        for (int c; (c = std::fgetc(console)) != EOF;) messages += static_cast<char>(c);
        std::fclose(console);
        // When there is no image file the stream fails to open, nothing is copied, and image
        // becomes the empty string.
        std::ifstream in(image_path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        image = s.str();
        return status;
    }

    fs::path dir;
    std::string messages;
    std::string image;
};

// The first four fields become options, the last three are the header bytes expected from them.
// The ROM code is the number of doublings from 32 KB, so 8192 KB is 08. The RAM codes do not rise
// with size: 128 KB is 04 and 64 KB is 05.
struct Row {
    const char* controller;
    unsigned rom_kilobytes;
    unsigned ram_kilobytes;
    bool battery;
    std::uint8_t type;     // 0147
    std::uint8_t rom_code; // 0148
    std::uint8_t ram_code; // 0149
};

// Every ROM size of every controller, the RAM sizes and the battery taken in turn.
const Row kRows[] = {
    {"none", 32, 0, false, 0x00, 0x00, 0x00},     {"mbc3", 32, 0, false, 0x11, 0x00, 0x00},
    {"mbc3", 64, 8, false, 0x12, 0x01, 0x02},     {"mbc3", 128, 32, true, 0x13, 0x02, 0x03},
    {"mbc3", 256, 0, false, 0x11, 0x03, 0x00},    {"mbc3", 512, 8, true, 0x13, 0x04, 0x02},
    {"mbc3", 1024, 32, false, 0x12, 0x05, 0x03},  {"mbc3", 2048, 8, true, 0x13, 0x06, 0x02},
    {"mbc5", 32, 8, false, 0x1A, 0x00, 0x02},     {"mbc5", 64, 0, false, 0x19, 0x01, 0x00},
    {"mbc5", 128, 32, true, 0x1B, 0x02, 0x03},    {"mbc5", 256, 64, false, 0x1A, 0x03, 0x05},
    {"mbc5", 512, 128, true, 0x1B, 0x04, 0x04},   {"mbc5", 1024, 8, true, 0x1B, 0x05, 0x02},
    {"mbc5", 2048, 0, false, 0x19, 0x06, 0x00},   {"mbc5", 4096, 64, true, 0x1B, 0x07, 0x05},
    {"mbc5", 8192, 128, false, 0x1A, 0x08, 0x04},
};

TEST_F(CartridgeImage, HeaderCodesAndBothChecksumsForEverySizeAndController) {
    for (const Row& row : kRows) {
        // The largest row, 8192 KB, gives 0x800000, well within 32 bits.
        const std::uint32_t size = row.rom_kilobytes * 1024;
        const std::string mbc = std::string("--mbc=") + row.controller;
        const std::string ram = "--ram=" + std::to_string(row.ram_kilobytes);
        // The last byte of the image and one in its last bank's first half.
        const std::string hex = hex_with({{0x0100, 0x00}, {size - 0x3000, 0x5A}, {size - 1, 0xA5}});
        std::vector<std::string_view> options = {mbc, ram};
        if (row.battery) options.push_back("--battery");
        // The size given, and the size found from the data.
        for (bool sized : {true, false}) {
            SCOPED_TRACE(mbc + " " + std::to_string(row.rom_kilobytes) + " KB " + ram +
                         (sized ? " given" : " found"));
            // Copied afresh for each pass, so the --rom option of the first does not carry over to
            // the second.
            std::vector<std::string_view> args = options;
            // Kept in a named string because args holds only a view of it, which must stay valid
            // through make().
            const std::string rom = "--rom=" + std::to_string(row.rom_kilobytes);
            if (sized) args.push_back(rom);
            ASSERT_EQ(make(args, hex), 0) << messages;
            EXPECT_EQ(messages, "");
            // Fatal, because the reads below are placed relative to size. In the pass without
            // --rom, the data byte at size - 1 is what forces this size.
            ASSERT_EQ(image.size(), size);
            EXPECT_EQ(byte_at(image, 0x147), row.type);
            EXPECT_EQ(byte_at(image, 0x148), row.rom_code);
            EXPECT_EQ(byte_at(image, 0x149), row.ram_code);
            EXPECT_EQ(byte_at(image, 0x14D), header_checksum(image));
            const std::uint16_t sum = global_checksum(image);
            // The sum is stored high byte first, unlike the processor's own byte order.
            EXPECT_EQ(byte_at(image, 0x14E), sum >> 8);
            EXPECT_EQ(byte_at(image, 0x14F), sum & 0xFF);
            EXPECT_EQ(byte_at(image, size - 0x3000), 0x5A);
            EXPECT_EQ(byte_at(image, size - 1), 0xA5);
            // Within the data, what no record set stays 0.
            EXPECT_EQ(byte_at(image, size - 2), 0x00);
        }
    }
}

TEST_F(CartridgeImage, PaddedWithFFPastTheDataToTheSizeAsked) {
    ASSERT_EQ(make({"--mbc=mbc5", "--rom=256"}, hex_with({{0x4000, 0x77}})), 0) << messages;
    ASSERT_EQ(image.size(), 256u * 1024);
    EXPECT_EQ(byte_at(image, 0x3FFF), 0x00);
    EXPECT_EQ(byte_at(image, 0x4000), 0x77);
    // Starts just past the only data byte; the gap below 4000 is filled with 00 instead. ASSERT
    // stops at the first wrong byte, where EXPECT could report some 245,000 of them.
    for (std::size_t a = 0x4001; a < image.size(); ++a) {
        ASSERT_EQ(byte_at(image, a), 0xFF) << a;
    }
    EXPECT_EQ(byte_at(image, 0x14D), header_checksum(image));
    EXPECT_EQ(byte_at(image, 0x14E) << 8 | byte_at(image, 0x14F), global_checksum(image));
}

// The controller and ROM size chosen when the options do not name them.
TEST_F(CartridgeImage, DefaultsFollowTheData) {
    // Each case has a single data byte, at last_address, and the size must be the smallest that
    // holds it unless --rom says otherwise. 0x2FFFF ends 192 KB of data, so the image grows to 256
    // KB, code 03.
    struct Case {
        std::vector<std::string_view> options;
        std::uint32_t last_address;
        std::size_t size;
        std::uint8_t type, rom_code, ram_code;
    } cases[] = {
        {{"--title=T"}, 0x7FFF, 0x8000, 0x00, 0x00, 0x00},  // fits 32 KB: no controller
        {{"--title=T"}, 0x8000, 0x10000, 0x19, 0x01, 0x00}, // past it: mbc5
        {{"--rom-version=1"}, 0x2FFFF, 0x40000, 0x19, 0x03, 0x00},
        {{"--rom=64"}, 0x100, 0x10000, 0x19, 0x01, 0x00}, // a size past 32 KB: mbc5
        {{"--rom=32"}, 0x100, 0x8000, 0x00, 0x00, 0x00},
        {{"--ram=8"}, 0x100, 0x8000, 0x1A, 0x00, 0x02}, // RAM: mbc5
        {{"--ram=32", "--battery"}, 0x100, 0x8000, 0x1B, 0x00, 0x03},
        {{"--ram=0"}, 0x100, 0x8000, 0x00, 0x00, 0x00},
        {{"--mbc=mbc3"}, 0x1FFFFF, 0x200000, 0x11, 0x06, 0x00}, // its largest
        {{"--mbc=mbc5"}, 0x7FFFFF, 0x800000, 0x19, 0x08, 0x00},
    };
    for (const Case& c : cases) {
        // Calls front(), so every case here needs at least one option.
        SCOPED_TRACE(std::string(c.options.front()) + " " + std::to_string(c.last_address));
        ASSERT_EQ(make(c.options, hex_with({{c.last_address, 0x42}})), 0) << messages;
        ASSERT_EQ(image.size(), c.size);
        EXPECT_EQ(byte_at(image, 0x147), c.type);
        EXPECT_EQ(byte_at(image, 0x148), c.rom_code);
        EXPECT_EQ(byte_at(image, 0x149), c.ram_code);
        EXPECT_EQ(byte_at(image, 0x14D), header_checksum(image));
        EXPECT_EQ(byte_at(image, 0x14E) << 8 | byte_at(image, 0x14F), global_checksum(image));
    }
}

TEST_F(CartridgeImage, NamedFieldsAreWrittenAndTheOthersKept) {
    // One record of 25 bytes covers 0134 to 014C exactly: 15 title characters, then 11 at 0143,
    // "99" at 0144, 22 at 0146 and so on. The values differ from those the options write, so a
    // kept byte can be told from a written one.
    std::string hex = record(0x0134, 0x00, {'O',  'L',  'D',  'T',  'I',  'T',  'L',  'E', 'X',
                                            'X',  'X',  'X',  'X',  'X',  'X',  0x11, '9', '9',
                                            0x22, 0x44, 0x55, 0x66, 0x01, 0x77, 0x88}) +
                      ":00000001FF\n";
    ASSERT_EQ(make({"--title=NEW"}, hex), 0) << messages;
    // The length is given because the literal contains zeros and would otherwise end after "NEW".
    // A short title must clear the remaining 12 bytes, or the old X's would show behind it.
    EXPECT_EQ(image.substr(0x134, 15), std::string("NEW\0\0\0\0\0\0\0\0\0\0\0\0", 15));
    EXPECT_EQ(byte_at(image, 0x143), 0x11); // the colour flag as it was
    EXPECT_EQ(image.substr(0x144, 2), "99");
    EXPECT_EQ(byte_at(image, 0x146), 0x22);
    EXPECT_EQ(byte_at(image, 0x14A), 0x01); // the destination is never written
    EXPECT_EQ(byte_at(image, 0x14B), 0x77);
    EXPECT_EQ(byte_at(image, 0x14C), 0x88);
    EXPECT_EQ(byte_at(image, 0x147), 0x00); // type and sizes always are
    EXPECT_EQ(byte_at(image, 0x148), 0x00);
    EXPECT_EQ(byte_at(image, 0x149), 0x00);

    // The title has exactly 15 characters and so ends at 0142, just before the colour flag at 0143
    // that --cgb sets. 255 is the largest version one byte can hold.
    ASSERT_EQ(make({"--title=ABCDEFGHIJKLMNO", "--cgb=only", "--licensee=HB", "--sgb",
                    "--rom-version=255"},
                   hex),
              0)
        << messages;
    EXPECT_EQ(image.substr(0x134, 15), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(byte_at(image, 0x143), 0xC0);
    EXPECT_EQ(image.substr(0x144, 2), "HB");
    EXPECT_EQ(byte_at(image, 0x146), 0x03);
    EXPECT_EQ(byte_at(image, 0x14B), 0x33);
    EXPECT_EQ(byte_at(image, 0x14C), 0xFF);
    EXPECT_EQ(byte_at(image, 0x14D), header_checksum(image));

    // The Super GameBoy takes its flag only with the new licensee's mark at 014B.
    ASSERT_EQ(make({"--sgb", "--cgb=enhanced"}, hex), 0) << messages;
    EXPECT_EQ(byte_at(image, 0x143), 0x80);
    EXPECT_EQ(image.substr(0x144, 2), "99");
    EXPECT_EQ(byte_at(image, 0x146), 0x03);
    // The hex had 77 here and no --licensee was given, so --sgb alone replaces it, while the
    // licensee code "99" stays.
    EXPECT_EQ(byte_at(image, 0x14B), 0x33);
}

// Without options the image is the plain one: 32 KB, zeros, the header as the hex has it.
TEST_F(CartridgeImage, WithoutOptionsTheHeaderIsKept) {
    // Sets 0147 to 014D. The values disagree with the image on purpose of the check: code 05
    // stands for 1024 KB in a 32 KB image, and AB is not the computed checksum, which would be C6
    // with zeros before 0147. Finding them unchanged shows that nothing was rewritten.
    std::string hex =
        record(0x0147, 0x00, {0x19, 0x05, 0x03, 0x00, 0x00, 0x00, 0xAB}) + ":00000001FF\n";
    ASSERT_EQ(make({}, hex), 0) << messages;
    ASSERT_EQ(image.size(), 0x8000u);
    EXPECT_EQ(byte_at(image, 0x147), 0x19);
    EXPECT_EQ(byte_at(image, 0x148), 0x05);
    EXPECT_EQ(byte_at(image, 0x14D), 0xAB);
    EXPECT_EQ(byte_at(image, 0x7FFF), 0x00);
    // The global checksum is still computed, even though the header checksum is left as the hex
    // gave it.
    EXPECT_EQ(byte_at(image, 0x14E) << 8 | byte_at(image, 0x14F), global_checksum(image));
}

TEST_F(CartridgeImage, FailuresLeaveNoImage) {
    // Two messages are told apart. When the size is fixed, by --rom, by --mbc=none or by the
    // absence of options, the image size is named; when it would be found from the data, the limit
    // of the controller is named. Any option, even --title, moves 8000 from the first situation to
    // a larger image.
    struct Case {
        std::vector<std::string_view> options;
        std::uint32_t address;
        const char* message;
    } cases[] = {
        {{}, 0x8000, "ruskan: Data beyond the 32 KB image at 8000\n"},
        {{"--mbc=none"}, 0x8000, "ruskan: Data beyond the 32 KB image at 8000\n"},
        {{"--rom=128"}, 0x20000, "ruskan: Data beyond the 128 KB image at 20000\n"},
        {{"--mbc=mbc3"},
         0x200000,
         "ruskan: Data at 200000 beyond the 2048 KB of ROM that mbc3 addresses\n"},
        {{"--title=x"},
         0x800000,
         "ruskan: Data at 800000 beyond the 8192 KB of ROM that mbc5 addresses\n"},
        {{"--mbc=mbc5", "--rom=8192"},
         0x1000000,
         "ruskan: Data beyond the 8192 KB image at 1000000\n"},
    };
    for (const Case& c : cases) {
        // EXPECT lets the remaining cases run after a mismatch, since no later step depends on
        // this one.
        EXPECT_EQ(make(c.options, hex_with({{c.address, 1}})), 1);
        EXPECT_EQ(messages, c.message);
        EXPECT_EQ(image, "");
    }
}

} // namespace
