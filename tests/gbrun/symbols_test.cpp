// The symbol file as gbrun reads it, the places it gives addresses, and the ring of the trace.
#include "symbols.h"
#include "trace.h"

#include <gtest/gtest.h>

namespace {

// A refused text is recorded as a failure with its line number, but the test goes on with an empty
// table, so callers can use the result without checking an optional.
gbrun::SymbolTable parsed(std::string_view text) {
    std::size_t bad_line = 0;
    std::optional<gbrun::SymbolTable> table = gbrun::SymbolTable::parse(text, bad_line);
    EXPECT_TRUE(table.has_value()) << "bad line " << bad_line;
    return table.value_or(gbrun::SymbolTable{});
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
    // The offset is hexadecimal and counts from the symbol's address: 0x7FFF - 0x0300 = 0x7CFF,
    // and 0xDFFF - 0xC010 = 0x1FEF. An empty string means that the address's own region has no
    // symbol at or below it. So 0xE000 and 0xFF7F get none although _score lies lower in memory.
    const std::vector<std::pair<std::uint16_t, std::string>> cases = {
        {0x0000, "_memory+0000"}, // of two names at one address, the last listed
        {0x0150, "_memory+0150"},
        {0x0200, "_main+0000"},
        {0x0212, "_main+0012"},
        {0x0213, "_update+0000"},
        {0x0225, "_update+0012"},
        {0x7FFF, "_DATA+7CFF"},
        {0x8000, ""}, // video RAM: no symbol there, and ROM's do not reach it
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
        EXPECT_EQ(table.locate(address), where) << std::hex << address;
    }
    // With no symbol to show, the text ends right after the address, without a trailing blank.
    EXPECT_EQ(gbrun::describe_address(table, 0x0225), "0x0225 _update+0012");
    EXPECT_EQ(gbrun::describe_address(table, 0x9ABC), "0x9ABC");
    EXPECT_EQ(gbrun::describe_address(gbrun::SymbolTable{}, 0x0225), "0x0225");
}

TEST(SymbolTable, SortsWhatIsNotSorted) {
    // The bank digits must parse, but the lookup takes a bare 16-bit address, so 01:4000 answers
    // for 0x4001.
    gbrun::SymbolTable table = parsed("00:0300 _late\n00:0100 _early\n01:4000 _banked\n");
    EXPECT_EQ(table.locate(0x0200), "_early+0100");
    EXPECT_EQ(table.locate(0x0301), "_late+0001");
    EXPECT_EQ(table.locate(0x4001), "_banked+0001");
    EXPECT_TRUE(parsed("").empty());
    EXPECT_TRUE(parsed("; nothing but a comment\n\n").empty());
}

TEST(SymbolTable, RefusesALineThatIsNoSymbol) {
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"00:0200\n", 1},           {"00:0200 _main\n0200 _update\n", 2},
        {"0:0200 _main\n", 1},      {"00:200 _main\n", 1},
        {"00-0200 _main\n", 1},     {"00:02G0 _main\n", 1},
        {"00:0200 two names\n", 1}, {"; fine\n\nzz:0200 _main\n", 3},
        {"00:10000 _main\n", 1},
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
    trace.record(1);
    trace.record(2);
    EXPECT_EQ(trace.last(), (std::vector<std::uint16_t>{1, 2}));
    trace.record(3);
    trace.record(4);
    trace.record(5);
    // Five records into three places drop 1 and 2, so the oldest one left is 3. A ring of one
    // place, below, is the smallest case: each record replaces the one before.
    EXPECT_EQ(trace.last(), (std::vector<std::uint16_t>{3, 4, 5}));
    gbrun::PcTrace one(1);
    one.record(7);
    one.record(8);
    EXPECT_EQ(one.last(), (std::vector<std::uint16_t>{8}));
}

} // namespace
