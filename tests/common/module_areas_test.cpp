/*
 * Checks the reader that takes the areas and symbol names of each module out of object text.
 * read_module_areas reads a whole text at once, while ModuleAreaReader is fed pieces through take
 * and gives its result at finish; both must agree. The result is an optional list, and text that
 * breaks the format anywhere gives nullopt rather than the modules read so far.
 */
#include "module_areas.h"

#include "object_format.h"

#include <gtest/gtest.h>

namespace {

using kit::object::DeclaredArea;
using kit::object::ModuleAreaReader;
using kit::object::ModuleAreas;
using kit::object::read_module_areas;

// Two modules in one file, as the run-time's object holds them (with a line record of -g).
constexpr std::string_view kTwoModules = "XL\n"
                                         "H 3 areas 2 global symbols\n"
                                         "M crt0\n"
                                         "A _HEADER size 1A1 flags C\n"
                                         "S .start Def0000\n"
                                         "A _CODE size 37 flags 0\n"
                                         "A _HOME size 0 flags 0\n"
                                         "T 00 00 C3 50 01\n"
                                         "R 00 00 00 00 00 03 00 00\n"
                                         "L 1 0 12 main.c\n"
                                         "XL\n"
                                         "H 2 areas 1 global symbols\n"
                                         "M tables\n"
                                         "A _DATA_3 size 4000 flags 0\n"
                                         "A _SRAM_2 size 10 flags 0\n";

// Sizes and flags are hexadecimal here because both modules open with XL, so 1A1 is 0x1A1 and C is
// 0x0C. An area of size 0 is kept, and the T, R and L lines leave no trace. The H lines announce
// more global symbols than there are S lines, which is no error.
const std::vector<ModuleAreas> kTwoModulesRead = {
    {"crt0", {{"_HEADER", 0x1A1, 0x0C}, {"_CODE", 0x37, 0}, {"_HOME", 0, 0}}, {".start"}},
    {"tables", {{"_DATA_3", 0x4000, 0}, {"_SRAM_2", 0x10, 0}}},
};

TEST(ModuleAreas, ReadsModulesAndTheirAreas) {
    EXPECT_EQ(read_module_areas(kTwoModules), kTwoModulesRead);

    // In any pieces, down to one character at a time, with any line ends.
    ModuleAreaReader reader;
    // The view points at the loop variable, which is gone after the step, so the reader has to
    // keep its own copy of an unfinished line.
    for (const char c : kTwoModules) EXPECT_TRUE(reader.take(std::string_view(&c, 1)));
    EXPECT_EQ(reader.finish(), kTwoModulesRead);
    std::string crlf;
    // The one-character std::string gives both arms of the choice a common type.
    for (const char c : kTwoModules) crlf += c == '\n' ? "\r\n" : std::string(1, c);
    EXPECT_EQ(read_module_areas(crlf), kTwoModulesRead);
    // Without its last line end the _SRAM_2 line is still open when the text stops, and its area
    // must be counted all the same.
    std::string unended(kTwoModules);
    unended.pop_back();
    EXPECT_EQ(read_module_areas(unended), kTwoModulesRead);
}

// The first letter of the radix line sets the base: size 100 is 100 after D but 64 after Q, hence
// the octal literal 0100. FFFF is the largest size that fits the 16-bit field.
TEST(ModuleAreas, NumbersInTheLinesRadix) {
    const std::pair<const char*, std::uint16_t> cases[] = {
        {"XL\nH 1 a 0 s\nA _CODE size FFFF flags 0\n", 0xFFFF},
        {"XH\nH 1 a 0 s\nA _CODE size ff flags 0\n", 0xFF},
        {"DL\nH 1 a 0 s\nA _CODE size 100 flags 0\n", 100},
        {"QL\nH 1 a 0 s\nA _CODE size 100 flags 0\n", 0100},
        // A module without an M line, blanks and tabs between the fields, comments.
        {"; made by hand\nXL\n\n  H\t1 a 0 s\n\tA  _CODE\tsize 10  flags 0 ; rest\n", 0x10},
    };
    for (const auto& [text, size] : cases) {
        SCOPED_TRACE(text);
        const auto modules = read_module_areas(text);
        // The assertions end the test here, before an empty optional or an empty list is accessed
        // below.
        ASSERT_TRUE(modules);
        ASSERT_EQ(modules->size(), 1u);
        EXPECT_EQ((*modules)[0].name, "");
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((*modules)[0].areas, (std::vector<DeclaredArea>{{"_CODE", size, 0}}));
    }
}

// The lists follow the order of the S lines. The name .abs stands before the first A line, so in
// no area, and is still defined. The reader does not match modules against each other: _f stays a
// reference of the second although the first defines it.
TEST(ModuleAreas, NamesDefinedAndTaken) {
    // The references first, then the definitions, as the assembler writes them; a local name
    // is the module's own and defines nothing for the others.
    const auto modules = read_module_areas("XL\nH 1 a 5 s\nM m\nS _g Ref0000\nS .abs Def01A8\n"
                                           "A _CODE size 9 flags 0\nS _f Def0003\n"
                                           "S _own Def0005 local\nS _h Def0007 ; a comment\n"
                                           "XL\nH 0 a 1 s\nM n\nS _f Ref0000\n");
    ASSERT_TRUE(modules);
    ASSERT_EQ(modules->size(), 2u);
    EXPECT_EQ((*modules)[0].defines, (std::vector<std::string>{".abs", "_f", "_h"}));
    EXPECT_EQ((*modules)[0].references, (std::vector<std::string>{"_g"}));
    EXPECT_TRUE((*modules)[1].defines.empty());
    EXPECT_EQ((*modules)[1].references, (std::vector<std::string>{"_f"}));
}

TEST(ModuleAreas, AnythingElseIsNothingKnown) {
    // What the stand-in tools write, other tools' objects, broken and cut files.
    const std::string long_name(kit::object::kNameLimit + 1, 'n');
    // The excess is all blanks after a semicolon, so the length alone can be the reason for
    // refusing this line.
    const std::string long_line = "XL\nH 1 a 0 s\nA _CODE size 1 flags 0 ;" +
                                  std::string(kit::object::kLongestLine, ' ') + "\n";
    // Most cases differ from a readable module in one point. Size 10000 is 65536 in hexadecimal,
    // one more than 16 bits hold, and the longer FFFFFFFFFFFF must not be cut down to a size that
    // fits. G, 1F and 8 each hold a digit that their radix lacks.
    const std::vector<std::string> cases = {
        "",
        "\n\n",
        "main.c\nint main(void) { return 0; }\n",
        "\tLD A,#1\n",
        "H 1 areas 0 global symbols\nA _CODE size 10 flags 0\n", // no radix line
        "XL\nH 1 areas 0 global symbols\nA _CODE size 10 flags 0\nlisting of x.s\n",
        "XL\nH 1 areas 0 global symbols\na _CODE size 10 flags 0\n",
        "X\nH 1 a 0 s\n",
        "XZ\nH 1 a 0 s\n",
        "XL\nA _CODE size 10 flags 0\n", // before any H line
        "XL\nM main\n",
        "XL\nH areas 0 symbols\n",
        "XL\nH 1 areas\n",
        "XL\nH 1 a 0 s\nA _CODE size 10\n",
        "XL\nH 1 a 0 s\nA _CODE size 10 flags\n",
        "XL\nH 1 a 0 s\nA _CODE size G flags 0\n",
        "DL\nH 1 a 0 s\nA _CODE size 1F flags 0\n",
        "QL\nH 1 a 0 s\nA _CODE size 8 flags 0\n",
        "XL\nH 1 a 0 s\nA _CODE size 10000 flags 0\n",
        "XL\nH 1 a 0 s\nA _CODE size FFFFFFFFFFFF flags 0\n",
        "XL\nH 1 a 0 s\nA _CODE size 1 flags 100\n",
        "XL\nH 1 a 0 s\nA _CODE size 1 flags 0\nA _DATA size 1 flags 0\n", // one area declared
        "XL\nH 1 a 0 s\nA " + long_name + " size 1 flags 0\n",
        "XL\nS _f Def0000\n", // before any H line
        "XL\nH 0 a 1 s\nS\n",
        "XL\nH 0 a 1 s\nS _f\n",
        "XL\nH 0 a 1 s\nS _f Use0000\n",
        "XL\nH 0 a 1 s\nS _f Ref0000 local\n",
        "XL\nH 0 a 1 s\nS _f Def0000 global\n",
        "XL\nH 0 a 1 s\nS " + long_name + " Ref0000\n",
        long_line,
        std::string("XL\nH 1 a 0 s\n\0A _CODE size 1 flags 0\n", 32),
        std::string(5000, 'X'),
    };
    for (const std::string& text : cases) {
        // Some cases run to thousands of characters, so the trace shows the first 80.
        SCOPED_TRACE(text.substr(0, 80));
        EXPECT_EQ(read_module_areas(text), std::nullopt);
    }

    // A name at the limit and a line at the limit are still read.
    const std::string name(kit::object::kNameLimit, 'n');
    EXPECT_TRUE(read_module_areas("XL\nH 1 a 0 s\nA " + name + " size 1 flags 0\n"));
    std::string line = "A _CODE size 1 flags 0 ";
    // Padding with semicolons makes the rest a comment and brings the line to exactly the limit,
    // which does not count the line end.
    line.resize(kit::object::kLongestLine, ';');
    EXPECT_TRUE(read_module_areas("XL\nH 1 a 0 s\n" + line + "\n"));
}

TEST(ModuleAreas, StopsAtTheFirstSignOfAForeignFile) {
    ModuleAreaReader reader;
    EXPECT_FALSE(reader.take("int main(void);\n"));
    // A refusal is final: even a proper radix line is turned down afterwards, so a caller may stop
    // reading at the first false.
    EXPECT_FALSE(reader.take("XL\n"));
    EXPECT_EQ(reader.finish(), std::nullopt);

    // An endless line is given up on without keeping it.
    ModuleAreaReader endless;
    // These bytes hold no line end, so take must refuse them by itself, without waiting for the
    // line to be complete or for finish.
    const std::string zeros(4096, '\0');
    EXPECT_FALSE(endless.take(zeros));
    EXPECT_EQ(endless.finish(), std::nullopt);
}

} // namespace
