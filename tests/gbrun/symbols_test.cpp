// The symbol file as gbrun reads it, the places it gives addresses, and the ring of the trace.
#include "symbols.h"
#include "trace.h"

#include <gtest/gtest.h>

namespace {

using gbrun::Place;

// A refused text is recorded as a failure with its line number, but the test goes on with an empty
// table, so callers can use the result without checking an optional.
gbrun::SymbolTable parsed(std::string_view text) {
    std::size_t bad_line = 0;
    std::optional<gbrun::SymbolTable> table = gbrun::SymbolTable::parse(text, bad_line);
    EXPECT_TRUE(table.has_value()) << "bad line " << bad_line;
    return table.value_or(gbrun::SymbolTable{});
}

// The address as a cartridge without banks maps it: bank 1 at 4000-7FFF.
Place unbanked(std::uint16_t address) {
    return Place{static_cast<std::uint16_t>(address >= 0x4000 && address < 0x8000), address};
}

// The text mixes LF and CRLF endings, has a comment after a symbol, a blank line and an indented
// comment, and ends without a newline. Two addresses, 0000 and 0200, carry two names each, so the
// order of those lines decides which name the cases below expect.
const char* const kLinked = "; symbols linked by felvor\n"
                            "00:0000 _HEADER\n"
                            "00:0000 _memory\n"
                            "00:0200 _CODE\n"
                            "00:0200 _main\n"
                            "00:0213 _update ; a comment after a symbol\n"
                            "\n"
                            "   ; an indented comment\r\n"
                            "00:0300 _DATA\r\n"
                            "00:C000 _BSS\n"
                            "00:C010 _score\n"
                            "00:FF80 .dma";

TEST(SymbolTable, NamesTheNearestSymbolAtOrBelowInItsRegion) {
    gbrun::SymbolTable table = parsed(kLinked);
    const std::vector<std::pair<std::uint16_t, std::string>> cases = {
        {0x0000, "_memory+0000"}, // of two names at one address, the last listed
        {0x0150, "_memory+0150"},
        {0x0200, "_main+0000"},
        {0x0212, "_main+0012"},
        {0x0213, "_update+0000"},
        {0x0225, "_update+0012"},
        {0x7FFF, "_DATA+7CFF"}, // bank 1 follows bank 0 in a cartridge without banks
        {0x8000, ""},           // video RAM: no symbol there, and ROM's do not reach it
        {0xBFFF, ""},
        {0xC000, "_BSS+0000"},
        {0xC011, "_score+0001"},
        {0xDFFF, "_score+1FEF"},
        {0xE000, ""},
        {0xFF7F, ""},
        {0xFF80, ".dma+0000"},
        {0xFFFF, ".dma+007F"},
    };
    for (const auto& [address, where] : cases) {
        EXPECT_EQ(table.locate(unbanked(address)), where) << std::hex << address;
    }
    EXPECT_EQ(gbrun::describe_place(table, {0, 0x0225}), "00:0225 _update+0012");
    EXPECT_EQ(gbrun::describe_place(table, {0, 0x9ABC}), "00:9ABC");
    EXPECT_EQ(gbrun::describe_place(gbrun::SymbolTable{}, {0, 0x0225}), "00:0225");
}

const char* const kBanked = "00:0150 _start\n"
                            "00:3F00 _BANKCALLS\n"
                            "00:3F09 _two.far\n"
                            "01:4000 _CODE_1\n"
                            "01:4010 _one\n"
                            "02:4000 _CODE_2\n"
                            "02:4100 _two\n"
                            "1FF:4000 _CODE_511\n"
                            "1FF:4002 _last\n"
                            "00:A000 _SRAM\n"
                            "00:A010 _best\n"
                            "03:A000 _SRAM_3\n"
                            "00:C000 _BSS\n";

TEST(SymbolTable, NamesBySymbolsOfTheBankMappedThere) {
    gbrun::SymbolTable table = parsed(kBanked);
    const std::vector<std::pair<Place, std::string>> cases = {
        {{0, 0x3F0A}, "_two.far+0001"},
        {{7, 0x3F0A}, "_two.far+0001"}, // bank 0 is always bank 0
        {{1, 0x4011}, "_one+0001"},
        {{2, 0x4011}, "_CODE_2+0011"},
        {{2, 0x7FFF}, "_two+3EFF"},
        {{3, 0x4000}, ""}, // nothing in bank 3, and bank 2's names stop at its end
        {{0x1FF, 0x4001}, "_CODE_511+0001"},
        {{0x1FF, 0x4003}, "_last+0001"},
        {{0, 0x4151}, "_start+0001"}, // bank 0 switched in at 4000 (MBC5 allows it)
        {{0, 0xA011}, "_best+0001"},
        {{3, 0xA001}, "_SRAM_3+0001"},
        {{1, 0xA000}, ""},
        {{5, 0xC001}, "_BSS+0001"}, // work RAM has no banks here
    };
    for (const auto& [place, where] : cases) {
        EXPECT_EQ(table.locate(place), where) << gbrun::place_text(place);
    }
    EXPECT_EQ(gbrun::describe_place(table, {2, 0x4011}), "02:4011 _CODE_2+0011");
    EXPECT_EQ(gbrun::describe_place(table, {0x1FF, 0x4003}), "1FF:4003 _last+0001");
    EXPECT_EQ(gbrun::describe_place(table, {0x100, 0x4003}), "100:4003");
}

TEST(SymbolTable, BankZeroAtTheSwitchableAddressesIsBankOne) {
    // What the linker writes for a cartridge without banks.
    gbrun::SymbolTable table = parsed("00:3F00 _low\n00:4100 _high\n");
    EXPECT_EQ(table.locate({1, 0x4000}), "_low+0100");
    EXPECT_EQ(table.locate({1, 0x4101}), "_high+0001");
    EXPECT_EQ(table.locate({2, 0x4101}), "");
    EXPECT_EQ(table.locate({0, 0x3F01}), "_low+0001");
    // Bank 0 switched in there is the image's first 16 KB again, which has no name below 0101.
    EXPECT_EQ(table.locate({0, 0x4101}), "");
}

TEST(SymbolTable, SortsWhatIsNotSorted) {
    gbrun::SymbolTable table = parsed("00:0300 _late\n00:0100 _early\n01:4000 _banked\n");
    EXPECT_EQ(table.locate({0, 0x0200}), "_early+0100");
    EXPECT_EQ(table.locate({0, 0x0301}), "_late+0001");
    EXPECT_EQ(table.locate({1, 0x4001}), "_banked+0001");
    EXPECT_TRUE(parsed("").empty());
    EXPECT_TRUE(parsed("; nothing but a comment\n\n").empty());
}

TEST(SymbolTable, RefusesALineThatIsNoSymbol) {
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"00:0200\n", 1},           {"00:0200 _main\n0200 _update\n", 2},
        {"0:0200 _main\n", 1},      {"00:200 _main\n", 1},
        {"00-0200 _main\n", 1},     {"00:02G0 _main\n", 1},
        {"00:0200 two names\n", 1}, {"; fine\n\nzz:0200 _main\n", 3},
        {"00:10000 _main\n", 1},    {"0001:4000 _main\n", 1},
        {"1G0:4000 _main\n", 1},    {":4000 _main\n", 1},
    };
    for (const auto& [text, line] : cases) {
        std::size_t bad_line = 0;
        EXPECT_FALSE(gbrun::SymbolTable::parse(text, bad_line).has_value()) << text;
        EXPECT_EQ(bad_line, line) << text;
    }
}

TEST(PcTrace, KeepsTheLastOnesOldestFirst) {
    gbrun::PcTrace trace(3);
    EXPECT_TRUE(trace.last().empty());
    trace.record({0, 1});
    trace.record({2, 0x4000});
    EXPECT_EQ(trace.last(), (std::vector<Place>{{0, 1}, {2, 0x4000}}));
    trace.record({0, 3});
    trace.record({0, 4});
    trace.record({3, 0x4000});
    EXPECT_EQ(trace.last(), (std::vector<Place>{{0, 3}, {0, 4}, {3, 0x4000}}));
    gbrun::PcTrace one(1);
    one.record({0, 7});
    one.record({0, 8});
    EXPECT_EQ(one.last(), (std::vector<Place>{{0, 8}}));
}

TEST(SymbolTable, FindsASymbolByItsNameOrItsCName) {
    gbrun::SymbolTable table = parsed("00:0200 _main\n"
                                      "03:4010 _level\n"
                                      "00:4020 unbanked\n"
                                      "00:C000 score\n"
                                      "00:C010 _score\n"
                                      "01:A000 _save\n"
                                      "00:C020 twice\n"
                                      "00:C030 twice\n"
                                      "00:C040 level._count\n"
                                      "00:C050 menu._count\n");
    EXPECT_EQ(table.find("_main"), (Place{0, 0x0200}));
    EXPECT_EQ(table.find("main"), (Place{0, 0x0200}));
    EXPECT_EQ(table.find("level"), (Place{3, 0x4010}));
    EXPECT_EQ(table.find("unbanked"), (Place{1, 0x4020})); // bank 00 there is bank 1
    EXPECT_EQ(table.find("score"), (Place{0, 0xC000}));    // the name as given first
    EXPECT_EQ(table.find("save"), (Place{1, 0xA000}));
    EXPECT_EQ(table.find("twice"), (Place{0, 0xC030})); // the last listed
    // A static of a module by its module and its C name, or as listed.
    EXPECT_EQ(table.find("level.count"), (Place{0, 0xC040}));
    EXPECT_EQ(table.find("menu._count"), (Place{0, 0xC050}));
    EXPECT_EQ(table.find("count"), std::nullopt);
    EXPECT_EQ(table.find(".count"), std::nullopt);
    EXPECT_EQ(table.find("nothere"), std::nullopt);
    EXPECT_EQ(table.find("_"), std::nullopt);
}

TEST(SymbolTable, FindsAFunctionsStaticByItsModuleFunctionAndCName) {
    gbrun::SymbolTable table = parsed("00:0300 level._draw\n"
                                      "00:0400 level._draw.far\n"
                                      "00:C060 level._draw._frames\n"
                                      "00:C062 level._draw._frames.2\n"
                                      "00:C064 level._draw._far\n"
                                      "00:C070 menu._draw._frames\n");
    EXPECT_EQ(table.find("level.draw.frames"), (Place{0, 0xC060}));
    EXPECT_EQ(table.find("level.draw.frames.2"), (Place{0, 0xC062}));
    EXPECT_EQ(table.find("menu.draw.frames"), (Place{0, 0xC070}));
    EXPECT_EQ(table.find("level._draw._frames"), (Place{0, 0xC060}));
    // "module.f.far" is the trampoline; a static named "far" is found as listed.
    EXPECT_EQ(table.find("level.draw.far"), (Place{0, 0x0400}));
    EXPECT_EQ(table.find("level._draw._far"), (Place{0, 0xC064}));
    EXPECT_EQ(table.find("draw.frames"), std::nullopt);
    EXPECT_EQ(table.find("level.draw.frames.3"), std::nullopt);
}

// The line table is read as a symbol table: a place names its line only when the line does not
// begin below the place's symbol, so the run-time after a C function is none of its lines.
TEST(SymbolTable, NamesTheLineOfAPlace) {
    const gbrun::SymbolTable symbols = parsed("00:0200 _main\n"
                                              "00:0300 .mul\n"
                                              "02:4000 _far\n");
    const gbrun::SymbolTable lines = parsed("; source lines\n"
                                            "00:0200 main.c:6\n"
                                            "00:0210 main.c:8\n"
                                            "00:0220 main.c:10\n"
                                            "00:0280 main.c:10\n"
                                            "02:4000 far.c:2\n");
    const struct {
        Place place;
        const char* text;
    } cases[] = {
        {{0, 0x0200}, "00:0200 _main+0000 main.c:6"},
        {{0, 0x0215}, "00:0215 _main+0015 main.c:8"},
        {{0, 0x0290}, "00:0290 _main+0090 main.c:10"},
        {{0, 0x0304}, "00:0304 .mul+0004"},
        {{2, 0x4003}, "02:4003 _far+0003 far.c:2"},
        {{3, 0x4003}, "03:4003"},
        {{0, 0x0100}, "00:0100"},
    };
    for (const auto& c : cases) EXPECT_EQ(gbrun::describe_place(symbols, lines, c.place), c.text);
    EXPECT_EQ(lines.places_of("main.c:10"), (std::vector<Place>{{0, 0x0220}, {0, 0x0280}}));
    EXPECT_TRUE(lines.places_of("main.c:1").empty());
    EXPECT_TRUE(lines.places_of("main.c").empty());

    // A file's name may hold blanks and ';'.
    std::size_t bad_line = 0;
    const auto odd = gbrun::SymbolTable::parse("; source lines\n00:0200 my game;2.c:4\n", bad_line,
                                               gbrun::SymbolTable::Names::to_line_end);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->places_of("my game;2.c:4"), (std::vector<Place>{{0, 0x0200}}));
}
} // namespace
