// gbrun over cartridges beyond 32 KB: memory bank controllers and sizes, the bank in the trace
// and the time-out report, and the cartridge RAM kept by --battery.
#include "cartridge.h"
#include "run_fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace gbrun_test;

constexpr std::uint8_t kMbc3 = 0x11;
constexpr std::uint8_t kMbc3RamBattery = 0x13;
constexpr std::uint8_t kMbc5 = 0x19;
constexpr std::uint8_t kMbc5RamBattery = 0x1B;
constexpr std::uint8_t kRam8K = 0x02;
constexpr std::uint8_t kRam32K = 0x03;
constexpr std::uint8_t kRam128K = 0x04;

constexpr std::uint32_t kBank = 0x4000;
constexpr std::uint32_t k32K = 0x8000;
constexpr std::uint32_t k64K = 0x10000;
constexpr std::uint32_t k2M = 0x200000;
constexpr std::uint32_t k8M = 0x800000;

std::uint8_t low(std::uint16_t v) {
    return static_cast<std::uint8_t>(v & 0xFF);
}
std::uint8_t high(std::uint16_t v) {
    return static_cast<std::uint8_t>(v >> 8);
}

struct BankedCase {
    const char* name;
    Header header;
    std::vector<std::uint16_t> banks; // switched in in turn
};

// Every bank of the image holds its own number at 4000 (low byte, then high); the program
// switches in each bank of the case and ends with 1, or with 0x80 + i when the i-th bank read
// shows another number.
Cartridge bank_reading_cartridge(const BankedCase& test) {
    Cartridge c(test.header);
    for (std::uint32_t bank = 1; bank < test.header.rom_size / kBank; ++bank) {
        c.set(bank * kBank,
              {low(static_cast<std::uint16_t>(bank)), high(static_cast<std::uint16_t>(bank))});
    }
    for (std::size_t i = 0; i < test.banks.size(); ++i) {
        const std::uint16_t bank = test.banks[i];
        const auto fault = static_cast<std::uint16_t>(0x80 + i);
        c.select_rom_bank(bank);
        c.load_a(0x4000);
        c.exit_unless_a_is(low(bank), fault);
        c.load_a(0x4001);
        c.exit_unless_a_is(high(bank), fault);
    }
    c.exit_with(1);
    return c;
}

TEST_F(GbrunTest, RunsCartridgesOfBothControllersUpToTheirLargestSize) {
    const std::vector<BankedCase> cases = {
        {"MBC5, 64 KB", {k64K, kMbc5, 0}, {2, 3, 1, 2}},
        {"MBC3, 64 KB", {k64K, kMbc3, 0}, {3, 2, 1}},
        {"MBC5 with RAM and battery, 1 MB", {0x100000, kMbc5RamBattery, kRam128K}, {2, 63, 40}},
        {"MBC3 with RAM and battery, 2 MB", {k2M, kMbc3RamBattery, kRam32K}, {2, 3, 127, 64}},
        {"MBC5, 8 MB", {k8M, kMbc5, 0}, {2, 3, 0x1FF, 0x100, 0x101, 0xFF, 1}},
    };
    for (const BankedCase& test : cases) {
        Result r = run({save(bank_reading_cartridge(test))});
        EXPECT_EQ(r.status, 1) << test.name;
        EXPECT_EQ(r.err, "") << test.name;
    }
}

// From bank 0, calls 4000 in bank 2 (two NOPs and RET), then in bank `last` (a NOP, then a
// jump to itself when it spins, else RET), and ends with 7.
Cartridge calling_cartridge(Header header, std::uint16_t last, bool spins) {
    Cartridge c(header);
    c.set(2 * kBank, {0x00, 0x00, 0xC9});
    if (spins) {
        c.set(last * kBank, {0x00, 0x18, 0xFE});
    } else {
        c.set(last * kBank, {0x00, 0xC9});
    }
    c.select_rom_bank(2);
    c.emit({0xCD, 0x00, 0x40}, 24); // CALL 4000
    c.select_rom_bank(last);
    c.emit({0xCD, 0x00, 0x40}, 24);
    c.exit_with(7);
    return c;
}

const char* const kBankedSymbols = "00:0150 _main\n"
                                   "02:4000 _two\n"
                                   "02:4001 _two_b\n"
                                   "03:4000 _three\n"
                                   "1FF:4000 _last\n";

TEST_F(GbrunTest, TracesTheBankEachInstructionRanIn) {
    std::string cart = save(calling_cartridge({k64K, kMbc5, 0}, 3, false));
    std::ofstream(path("cart.sym")) << kBankedSymbols;
    Result r = run({"--trace", "40", cart});
    EXPECT_EQ(r.status, 7);
    EXPECT_NE(r.out.find("\n02:4000 _two+0000\n02:4001 _two_b+0000\n02:4002 _two_b+0001\n00:01"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\n03:4000 _three+0000\n03:4001 _three+0001\n00:01"), std::string::npos)
        << r.out;
    // Bank 0's addresses are always bank 0's, whatever is switched in at 4000.
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        const std::string place = line.substr(0, 5);
        EXPECT_TRUE(place == "00:01" || place == "02:40" || place == "03:40") << line;
    }
}

TEST_F(GbrunTest, SaysInWhichBankATimedOutRunStopped) {
    struct Case {
        Header header;
        std::uint16_t bank;
        std::string with_symbols;
        std::string without;
    };
    const std::vector<Case> cases = {
        {{k64K, kMbc5, 0}, 3, "03:4001 _three+0001", "03:4001"},
        {{k64K, kMbc3, 0}, 3, "03:4001 _three+0001", "03:4001"},
        {{k8M, kMbc5, 0}, 0x1FF, "1FF:4001 _last+0001", "1FF:4001"},
        // No name in bank 7F: those of banks 2 and 3 do not reach it.
        {{k2M, kMbc3, 0}, 0x7F, "7F:4001", "7F:4001"},
    };
    for (const Case& test : cases) {
        std::string cart = save(calling_cartridge(test.header, test.bank, true));
        fs::remove(path("cart.sym"));
        Result r = run({"--frames", "2", cart});
        EXPECT_EQ(r.status, 124);
        EXPECT_EQ(r.err, "gbrun: no exit record: stopped at " + test.without + " after 2 frames\n");
        std::ofstream(path("cart.sym")) << kBankedSymbols;
        r = run({"--frames", "2", cart});
        EXPECT_EQ(r.err,
                  "gbrun: no exit record: stopped at " + test.with_symbols + " after 2 frames\n");
    }
}

TEST_F(GbrunTest, DumpsTheBankSwitchedIn) {
    BankedCase test{"MBC5, 64 KB", {k64K, kMbc5, 0}, {3}};
    Cartridge c = bank_reading_cartridge(test);
    Result r = run({"--dump", "4000:2", save(c)});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "4000: 03 00\n");
}

TEST_F(GbrunTest, DumpsASymbolFromItsOwnBank) {
    // Bank 2 is switched in at the end; the symbols lie in banks 3 and 2, in work RAM, and in a
    // bank past the image.
    BankedCase test{"MBC5, 64 KB", {k64K, kMbc5, 0}, {3, 2}};
    const std::string cart = save(bank_reading_cartridge(test));
    Result r = run({"--dump", "level:2", cart});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "gbrun: cannot dump 'level': no symbol file " + path("cart.sym") + "\n");
    EXPECT_EQ(r.out, "");

    std::ofstream(path("cart.sym")) << "03:4000 _level\n"
                                       "02:4000 _other\n"
                                       "00:C000 _BSS\n"
                                       "09:4000 _gone\n"
                                       "00:FFF0 _top\n";
    r = run({"--dump", "level:2", "--dump", "_other:2", "--dump-at", "0:level:1", "--dump", "BSS:1",
             cart});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "4000: 03\n"    // at reset
                     "4000: 03 00\n" // bank 3, though bank 2 is switched in
                     "4000: 02 00\n"
                     "C000: " +
                         std::string(r.out.substr(r.out.rfind("C000: ") + 6)));
    EXPECT_EQ(run({"--dump", "gone:2", cart}).out, "4000: ff ff\n");

    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"--dump", "nothere:1", cart},
         "gbrun: cannot dump 'nothere': no such symbol in " + path("cart.sym") +
             " (nor _nothere)\n"},
        {{"--dump-at", "5:nothere:1", cart},
         "gbrun: cannot dump 'nothere': no such symbol in " + path("cart.sym") +
             " (nor _nothere)\n"},
        {{"--dump", "top:11", cart},
         "gbrun: cannot dump 'top' at FFF0: 11 bytes would pass FFFF\n"},
    };
    for (const auto& [args, message] : refused) {
        r = run(args);
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, message);
    }
}

constexpr std::uint16_t kSignature = 0x5A;

// Counts its starts in cartridge RAM: byte A000 of bank 0, made 0 first when A001 does not hold
// the signature; the count is also written to the last byte of RAM bank 3. Ends with the count,
// or spins after counting. The cartridge has 32 KB of RAM.
Cartridge counting_cartridge(bool spins, std::uint8_t type = kMbc5RamBattery) {
    Cartridge c({k64K, type, kRam32K});
    c.enable_ram();
    c.load_a(0xA001);
    c.emit({0xFE, kSignature}, 8); // CP signature
    c.emit({0x28, 9}, 12);         // JR Z over the start of the count
    c.emit({0xAF}, 4);             // XOR A
    c.store_a(0xA000);
    c.ld_a(kSignature);
    c.store_a(0xA001);
    c.load_a(0xA000);
    c.emit({0x3C, 0x47}, 8); // INC A; LD B,A
    c.store_a(0xA000);
    c.select_ram_bank(3);
    c.emit({0x78}, 4); // LD A,B
    c.store_a(0xBFFF);
    c.select_ram_bank(0);
    c.disable_ram();
    c.emit({0x78}, 4);
    if (spins) {
        c.loop_forever();
    } else {
        c.exit_with_a();
    }
    return c;
}

constexpr std::size_t kRamBytes = 0x8000;

// The battery file after count runs of the counting cartridge from a RAM of FF.
std::string counted(std::uint8_t count) {
    std::string ram(kRamBytes, '\xFF');
    ram.at(0) = static_cast<char>(count);
    ram.at(1) = static_cast<char>(kSignature);
    ram.at(3 * 0x2000 + 0x1FFF) = static_cast<char>(count);
    return ram;
}

// Empty when the file holds the RAM expected, else its first difference (a whole RAM shown by a
// failed comparison would hide it).
std::string difference(const std::string& path, const std::string& expected) {
    const std::string got = slurp(path);
    if (got.size() != expected.size()) {
        return std::to_string(got.size()) + " bytes, not " + std::to_string(expected.size());
    }
    const auto [at, _] = std::mismatch(got.begin(), got.end(), expected.begin());
    if (at == got.end()) return "";
    std::ostringstream text;
    text << "byte " << std::hex << (at - got.begin()) << ": " << (*at & 0xFF) << ", not "
         << (expected.at(static_cast<std::size_t>(at - got.begin())) & 0xFF);
    return text.str();
}

TEST_F(GbrunTest, KeepsTheCartridgeRamInTheBatteryFile) {
    for (std::uint8_t type : {kMbc5RamBattery, kMbc3RamBattery}) {
        std::string cart = save(counting_cartridge(false, type));
        const std::string battery = path("cart.sav");
        fs::remove(battery);
        // Runs that go back over their last frame (the exact cycle count, the picture after
        // it) count once too.
        const std::vector<std::vector<std::string>> extras = {
            {}, {}, {}, {"--cycles", "--png", path("shot.png")}, {"--trace", "5"}};
        // The sixth run is the dump's below.
        for (std::size_t run_number = 1; run_number <= extras.size(); ++run_number) {
            std::vector<std::string> args = extras[run_number - 1];
            args.insert(args.end(), {"--battery", battery, cart});
            Result r = run(args);
            EXPECT_EQ(r.status, static_cast<int>(run_number)) << int{type};
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(difference(battery, counted(static_cast<std::uint8_t>(run_number))), "")
                << int{type};
        }
        // A dump shows what the RAM holds, though the program left it disabled.
        EXPECT_EQ(run({"--dump", "A000:2", "--battery", battery, cart}).out, "A000: 06 5a\n");
        // Without --battery the RAM starts as FF again and nothing is kept.
        EXPECT_EQ(run({cart}).status, 1);
        EXPECT_EQ(difference(battery, counted(6)), "");
    }
}

TEST_F(GbrunTest, KeepsTheRamOfARunThatTimesOut) {
    std::string cart = save(counting_cartridge(true));
    const std::string battery = path("cart.sav");
    for (std::uint8_t count : {1, 2}) {
        Result r = run({"--frames", "3", "--battery", battery, cart});
        EXPECT_EQ(r.status, 124);
        EXPECT_EQ(difference(battery, counted(count)), "");
    }
}

TEST_F(GbrunTest, RefusesABatteryFileItCannotUse) {
    const std::string counting = save(counting_cartridge(false), "counting.gb");
    const std::string plain = save(Cartridge(), "plain.gb");
    const std::string banked_without_ram = save(Cartridge({k64K, kMbc5, 0}), "banked.gb");
    const std::string image = slurp(counting);
    std::ofstream(path("short.sav")) << std::string(100, '\x01');
    std::ofstream(path("empty.sav")).close();
    std::ofstream(path("long.sav")) << std::string(kRamBytes + 1, '\x01');
    std::ofstream(path("huge.sav")).close();
    fs::resize_file(path("huge.sav"), std::uintmax_t{1} << 32); // a hole: nothing is stored
    fs::create_directory(path("dir.sav"));
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--battery", path("new.sav"), plain},
         "gbrun: --battery " + path("new.sav") + ": the cartridge " + plain +
             " has no cartridge RAM to keep\n"},
        {{"--battery", path("new.sav"), banked_without_ram}, "has no cartridge RAM to keep"},
        {{"--battery", path("short.sav"), counting},
         "gbrun: the battery file " + path("short.sav") +
             " holds 100 bytes, the cartridge's RAM 32768 bytes: not this cartridge's; it is "
             "left as it is\n"},
        {{"--battery", path("empty.sav"), counting}, "holds 0 bytes"},
        {{"--battery", path("long.sav"), counting}, "holds 32769 bytes"},
        {{"--battery", path("huge.sav"), counting}, "holds 4294967296 bytes"},
        {{"--battery", path("dir.sav"), counting}, "dir.sav is not a regular file"},
        {{"--battery", path("./counting.gb"), counting},
         "gbrun: the battery file " + path("./counting.gb") + " would overwrite the cartridge " +
             counting + "\n"},
        {{"--png", path("both"), "--battery", path("./both"), counting},
         "gbrun: the screenshot and the battery file would both be " + path("./both") + "\n"},
        {{"--wav", path("both"), "--battery", path("./both"), counting},
         "the recording and the battery file would both be"},
        {{"--battery", path("no/such/dir/x.sav"), counting}, "cannot create"},
    };
    for (const Case& test : cases) {
        Result r = run(test.args);
        std::string shown;
        for (const auto& a : test.args) shown += a + " ";
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_NE(r.err.find(test.message), std::string::npos) << shown << ": " << r.err;
    }
    EXPECT_FALSE(fs::exists(path("new.sav")));
    EXPECT_FALSE(fs::exists(path("both")));
    EXPECT_EQ(slurp(path("short.sav")), std::string(100, '\x01'));
    EXPECT_EQ(slurp(path("empty.sav")), "");
    EXPECT_EQ(fs::file_size(path("long.sav")), kRamBytes + 1);
    EXPECT_TRUE(slurp(counting) == image);
}

TEST_F(GbrunTest, ABatteryFileThatCannotBeWrittenStaysAsItWas) {
    std::string cart = save(counting_cartridge(false));
    const std::string before = counted(5);
    std::ofstream(path("cart.sav")) << before;
    Result r = run({"--battery", path("cart.sav"), cart}, {}, "trap '' XFSZ; ulimit -f 0; ");
    EXPECT_EQ(r.status, 2); // its message cannot be written either
    EXPECT_EQ(difference(path("cart.sav"), before), "");
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) files += entry.is_regular_file();
    EXPECT_EQ(files, 4u) << "cart.gb, cart.sav, out and err, no temporary";

    // The file that was loaded counts on.
    r = run({"--battery", path("cart.sav"), cart});
    EXPECT_EQ(r.status, 6);
    EXPECT_EQ(difference(path("cart.sav"), counted(6)), "");
}

} // namespace
