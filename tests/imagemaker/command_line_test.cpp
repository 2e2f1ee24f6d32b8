// The command line: which arguments are options and file names, what each option stores,
// and which ones are refused.
#include "command_line.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using ruskan::Failure;

// Each test hands a brace list of arguments, without the program name, to parse, which calls
// ruskan::parse_command_line and returns a variant: an Invocation when the arguments are accepted,
// a Problem when they are refused. Tests of accepted input take the Invocation out with std::get,
// which throws and so fails the test if the parser refused. The refusal test checks which
// alternative is held before it compares the Failure code.
std::variant<ruskan::Invocation, ruskan::Problem> parse(std::vector<std::string_view> args) {
    return ruskan::parse_command_line("ruskan", args);
}

// With no option given, cartridge must stay empty rather than hold a set of defaults.
TEST(CommandLine, TwoFileNamesWithoutOptionsMakeThePlainImage) {
    auto parsed = parse({"cart.gb", "cart.ihx"});
    const auto& run = std::get<ruskan::Invocation>(parsed);
    EXPECT_EQ(run.program, "ruskan");
    EXPECT_EQ(run.image_path, "cart.gb");
    EXPECT_EQ(run.hex_path, "cart.ihx");
    EXPECT_FALSE(run.cartridge);
}

// Options may stand before, between and after the file names; the names keep their own order, the
// image first and the hex file second.
TEST(CommandLine, OptionsGoAnywhereUntilADoubleDash) {
    auto parsed = parse({"--sgb", "cart.gb", "--mbc=mbc3", "cart.ihx", "--rom=64"});
    const auto& run = std::get<ruskan::Invocation>(parsed);
    EXPECT_EQ(run.image_path, "cart.gb");
    EXPECT_EQ(run.hex_path, "cart.ihx");
    // This has to be an ASSERT: the lines below dereference cartridge, which is undefined
    // behaviour on an empty optional.
    ASSERT_TRUE(run.cartridge);
    EXPECT_TRUE(run.cartridge->super_gameboy);
    EXPECT_EQ(run.cartridge->controller, kit::banks::Controller::mbc3);
    EXPECT_EQ(run.cartridge->rom_kilobytes, 64u);

    // After the double dash even names that begin with dashes are files. The double dash itself is
    // no option, so cartridge stays empty.
    auto after = parse({"--", "--odd.gb", "-x.ihx"});
    const auto& files = std::get<ruskan::Invocation>(after);
    EXPECT_EQ(files.image_path, "--odd.gb");
    EXPECT_EQ(files.hex_path, "-x.ihx");
    EXPECT_FALSE(files.cartridge);
    // One dash is no option: such a name is a file's, as it always was.
    EXPECT_EQ(std::get<ruskan::Invocation>(parse({"-o", "x.ihx"})).image_path, "-o");
}

TEST(CommandLine, EachOptionStoresItsValue) {
    auto parsed =
        parse({"--mbc=mbc5", "--rom=8192", "--ram=128", "--battery", "--title=My Game!",
               "--cgb=enhanced", "--sgb", "--licensee=0A", "--rom-version=7", "a.gb", "a.ihx"});
    // This reference points into parsed, so the result needs a named variable that lives to the
    // end of the checks.
    const auto& options = *std::get<ruskan::Invocation>(parsed).cartridge;
    EXPECT_EQ(options.controller, kit::banks::Controller::mbc5);
    EXPECT_EQ(options.rom_kilobytes, 8192u);
    EXPECT_EQ(options.ram_kilobytes, 128u);
    EXPECT_TRUE(options.battery);
    EXPECT_EQ(options.title, "My Game!");
    EXPECT_EQ(options.colour_flag, 0x80);
    EXPECT_TRUE(options.super_gameboy);
    EXPECT_EQ(options.licensee, "0A");
    EXPECT_EQ(options.rom_version, 7);

    // Empty and zero values can be valid: --title= stores an empty title, while --mbc= is refused
    // below. Without --mbc the controller stays unset even though other options filled cartridge.
    auto only = parse({"--cgb=only", "--title=", "--rom-version=0", "a.gb", "a.ihx"});
    const auto& more = *std::get<ruskan::Invocation>(only).cartridge;
    EXPECT_EQ(more.colour_flag, 0xC0);
    EXPECT_EQ(more.title, "");
    EXPECT_EQ(more.rom_version, 0);
    EXPECT_FALSE(more.controller);
}

// The rows go from wrong file counts and --help, through unknown names and bad values, to repeated
// options and combinations. In the combinations each value can be fine alone: --ram=64 is refused
// with mbc3, yet TheLimitsAreTheControllers has mbc5 accept it.
TEST(CommandLine, RefusedArguments) {
    struct Case {
        std::vector<std::string_view> args;
        Failure failure;
    } cases[] = {
        {{}, Failure::Usage},
        {{"a.gb"}, Failure::Usage},
        {{"a.gb", "a.ihx", "b.ihx"}, Failure::Usage},
        {{"--mbc=mbc5", "a.gb"}, Failure::Usage},
        {{"--help"}, Failure::Usage},
        {{"--help", "a.gb", "a.ihx"}, Failure::Usage},
        {{"--mbc5", "a.gb", "a.ihx"}, Failure::UnknownOption},
        {{"--Mbc=mbc5", "a.gb", "a.ihx"}, Failure::UnknownOption},
        {{"--mbc=", "a.gb", "a.ihx"}, Failure::BadOptionValue},
        {{"--rom=96", "a.gb", "a.ihx"}, Failure::BadOptionValue},
        {{"--rom=0", "a.gb", "a.ihx"}, Failure::BadOptionValue},
        {{"--rom=99999999999", "a.gb", "a.ihx"}, Failure::BadOptionValue},
        {{"--rom=+64", "a.gb", "a.ihx"}, Failure::BadOptionValue},
        {{"--ram=4", "a.gb", "a.ihx"}, Failure::BadOptionValue},
        {{"--ram", "a.gb", "a.ihx"}, Failure::BadOptionValue},
        {{"--battery=", "a.gb", "a.ihx"}, Failure::BadOptionValue},
        {{"--title=0123456789ABCDEF", "a.gb", "a.ihx"}, Failure::BadOptionValue},
        {{"--title=\x7F", "a.gb", "a.ihx"}, Failure::BadOptionValue},
        {{"--cgb=ENHANCED", "a.gb", "a.ihx"}, Failure::BadOptionValue},
        {{"--licensee=\n1", "a.gb", "a.ihx"}, Failure::BadOptionValue},
        {{"--rom-version=1000", "a.gb", "a.ihx"}, Failure::BadOptionValue},
        {{"--rom-version= 1", "a.gb", "a.ihx"}, Failure::BadOptionValue},
        {{"--mbc=mbc3", "--mbc=mbc5", "a.gb", "a.ihx"}, Failure::OptionRepeated},
        {{"--title=A", "--title=B", "a.gb", "a.ihx"}, Failure::OptionRepeated},
        {{"--mbc=none", "--rom=64", "a.gb", "a.ihx"}, Failure::RomBeyondController},
        {{"--mbc=mbc3", "--rom=4096", "a.gb", "a.ihx"}, Failure::RomBeyondController},
        {{"--mbc=none", "--ram=8", "a.gb", "a.ihx"}, Failure::RamWithoutController},
        {{"--mbc=mbc3", "--ram=128", "a.gb", "a.ihx"}, Failure::RamBeyondController},
        {{"--mbc=mbc3", "--ram=64", "a.gb", "a.ihx"}, Failure::RamBeyondController},
        {{"--battery", "a.gb", "a.ihx"}, Failure::BatteryWithoutRam},
        {{"--battery", "--ram=0", "a.gb", "a.ihx"}, Failure::BatteryWithoutRam},
    };
    for (const Case& c : cases) {
        // The joined arguments go into the trace, so a failing row shows its command line.
        std::string shown;
        for (std::string_view a : c.args) shown += std::string(a) + " ";
        SCOPED_TRACE(shown);
        auto parsed = parse(c.args);
        // std::get below would throw on an accepted command line. A failed ASSERT also leaves the
        // whole test, so the rows after it do not run.
        ASSERT_TRUE(std::holds_alternative<ruskan::Problem>(parsed));
        EXPECT_EQ(std::get<ruskan::Problem>(parsed).failure, c.failure);
    }
}

// Only a repeat with a different value is refused: --ram=8 twice passes here, while --mbc=mbc3
// followed by --mbc=mbc5 gives OptionRepeated above.
TEST(CommandLine, AnOptionGivenTwiceAlikeIsTakenOnce) {
    auto parsed = parse({"--battery", "--ram=8", "--battery", "--ram=8", "a.gb", "a.ihx"});
    const auto& options = *std::get<ruskan::Invocation>(parsed).cartridge;
    EXPECT_TRUE(options.battery);
    EXPECT_EQ(options.ram_kilobytes, 8u);
}

TEST(CommandLine, TheLimitsAreTheControllers) {
    // Sizes that mbc3 still takes; the next doubling of either, 4096 or 64, is refused in
    // RefusedArguments.
    EXPECT_TRUE(std::holds_alternative<ruskan::Invocation>(
        parse({"--mbc=mbc3", "--rom=2048", "--ram=32", "a.gb", "a.ihx"})));
    EXPECT_TRUE(std::holds_alternative<ruskan::Invocation>(
        parse({"--mbc=mbc5", "--rom=8192", "--ram=64", "a.gb", "a.ihx"})));
    // Without a controller named, a size needs mbc5's.
    EXPECT_TRUE(std::holds_alternative<ruskan::Invocation>(
        parse({"--rom=8192", "--ram=128", "--battery", "a.gb", "a.ihx"})));
    // --ram=0 counts as having no RAM, so it passes without a controller, where --ram=8 gives
    // RamWithoutController. Likewise 32 is accepted as the ROM size and 64 is not.
    EXPECT_TRUE(std::holds_alternative<ruskan::Invocation>(
        parse({"--mbc=none", "--rom=32", "--ram=0", "a.gb", "a.ihx"})));
}

} // namespace
