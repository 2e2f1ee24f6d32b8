// The assembler's behaviour on sources in memory: object lines, limits and error reports.
#include "okrand.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Picks lines by their first character: 'T' and 'R' for object lines, and 't' for diagnostics,
// which begin with the source name t.s. The empty test must come before line[0] is compared.
std::vector<std::string> lines_of(const std::string& text, char kind) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] == kind) out.push_back(line);
    return out;
}

// Uses EXPECT because a gtest ASSERT can only stand in a function that returns void. After a
// failure the caller still gets the object text and goes on to its own checks.
std::string object_of(const std::string& source) {
    okrand::AssembleResult r = okrand::assemble(source, "t.s", false);
    EXPECT_TRUE(r.ok) << r.diagnostics;
    return r.object;
}

// Ten calls of 3 bytes split as 4, 4 and 2. The two address bytes and twelve code bytes make
// fourteen items, so the lines start at 0, 0x0C and 0x18, written low byte first.
TEST(Object, TextLinesHoldAtMostFourteenItemsAndNeverSplitAField) {
    // 3-byte instructions with a relocated word: four fit in 12 items, the fifth starts a line.
    std::string source = "\t.area\t_CODE\n";
    for (int i = 0; i < 10; ++i) source += "\tCALL\t_far\n";
    std::string object = object_of(source);
    std::vector<std::string> t = lines_of(object, 'T');
    std::vector<std::string> r = lines_of(object, 'R');
    // The counts are asserted, not just expected, because the lines are indexed below.
    ASSERT_EQ(t.size(), 3u);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(t[0], "T 00 00 CD 00 00 CD 00 00 CD 00 00 CD 00 00");
    // After four leading items, each relocation takes four. The second of them is the position in
    // the T line, counted from 0 with the address bytes included: the first word follows CD at
    // position 3, the next ones at 6, 9 and 0C.
    EXPECT_EQ(r[0], "R 00 00 00 00 02 03 00 00 02 06 00 00 02 09 00 00 02 0C 00 00");
    EXPECT_EQ(t[1].substr(0, 8), "T 0C 00 ");
    EXPECT_EQ(t[2], "T 18 00 CD 00 00 CD 00 00");
}

// Each LD is two bytes of code, but its relocated byte fills two items, so 3E 00 00 and 3E 01 00
// come before the NOP's 00. The 01 is the +1 of the operand. The second field is at position 6
// because positions count items, not bytes.
TEST(Object, ByteFieldsTakeTwoItemsAndTheNextAddressCountsBytes) {
    std::string object = object_of("\tLD\tA,#_x\n\tLD\tA,#_x+1\n\tNOP\n");
    std::vector<std::string> t = lines_of(object, 'T');
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], "T 00 00 3E 00 00 3E 01 00 00");
    EXPECT_EQ(lines_of(object, 'R')[0], "R 00 00 00 00 1B 03 00 00 1B 06 00 00");
}

// The header counts five symbols: the two undefined references, k, l and m. The name unused is
// declared but neither defined nor referenced, and is left out. References come first and are
// numbered 0 and 1, which the R line uses. The NOP puts l at 1 and so m at 3; the size is 1+3+3 =
// 7.
TEST(Object, SymbolsAndTheirOrder) {
    std::string object = object_of("\t.globl\tk,l,m,unused\n"
                                   "k\t=\t0x1234\n"
                                   "\t.area\t_A\n"
                                   "\tNOP\n"
                                   "l:\tCALL\tfirst_ref\n"
                                   "m\t=\tl+2\n"
                                   "\tJP\tsecond_ref\n");
    EXPECT_EQ(object, "XL\n"
                      "H 1 areas 5 global symbols\n"
                      "M t\n"
                      "S first_ref Ref0000\n"
                      "S second_ref Ref0000\n"
                      "S k Def1234\n"
                      "A _A size 7 flags 0\n"
                      "S l Def0001\n"
                      "S m Def0003\n"
                      "T 00 00 00 CD 00 00 C3 00 00\n"
                      "R 00 00 00 00 02 04 00 00 02 07 01 00\n");
}

// The size is the highest end address, 0x102, although the last code is placed lower. JR counts
// from the next instruction: 0x100-0x102 = -2, written FE, and 0x100-0xF2 = 0x0E.
TEST(Object, AbsoluteAreaKeepsOrgAddresses) {
    std::string object = object_of("\t.area\tVECTORS (ABS)\n\t.org\t0x100\nhere:\tJR\there\n"
                                   "\t.org\t0xF0\n\tJR\t0x100\n");
    EXPECT_NE(object.find("A VECTORS size 102 flags C\n"), std::string::npos);
    EXPECT_NE(object.find("T 00 01 18 FE\n"), std::string::npos);
    EXPECT_NE(object.find("T F0 00 18 0E\n"), std::string::npos);
}

// A mnemonic in column one must not be read as a label. The loop label is at 1 and the jump ends
// at 4, so its displacement is -3, written FD. The assignment to X emits nothing.
TEST(Object, InstructionsMayStartInColumnOne) {
    // Lines of an #asm block reach the assembler without their leading blanks.
    std::string object = object_of("ld a,b\nloop: dec a\njr nz,loop\nX = 3\n");
    EXPECT_EQ(lines_of(object, 'T')[0], "T 00 00 78 3D 20 FD");
}

TEST(Object, ModuleNamesAsTheCompilerWritesThem) {
    // The compiler takes the name from the source file: it may start with a digit, or be
    // empty for a file named ".c"; then the name comes from the assembler's own input.
    okrand::AssembleResult digits = okrand::assemble("\t.module\t2048\n\tNOP\n", "2048.s", false);
    ASSERT_TRUE(digits.ok) << digits.diagnostics;
    // The leading line break in the search text makes sure that M starts its line.
    EXPECT_NE(digits.object.find("\nM 2048\n"), std::string::npos) << digits.object;
    okrand::AssembleResult empty = okrand::assemble("\t.title\t\n\t.module\t\n", "game.s", false);
    ASSERT_TRUE(empty.ok) << empty.diagnostics;
    EXPECT_NE(empty.object.find("\nM game\n"), std::string::npos) << empty.object;
}

TEST(Object, CommentsMayHoldAnyByte) {
    // The compiler's source echo copies a line's bytes, control characters of a string
    // literal included; only the statement before the ';' is checked.
    std::string source = "; s = \"a\x01\x1b\x7f b\";\n\tNOP\t; \x02";
    // The zero byte is added as a character, because inside the literal it would end the C string.
    source += '\0';
    source += "\n";
    okrand::AssembleResult r = okrand::assemble(source, "t.s", false);
    ASSERT_TRUE(r.ok) << r.diagnostics;
    EXPECT_EQ(lines_of(r.object, 'T')[0], "T 00 00 00");
    // The same control byte that passes in a comment is refused inside a statement, even within a
    // string.
    okrand::AssembleResult bad = okrand::assemble("\t.ascii\t\"a\x01\"\n", "t.s", false);
    EXPECT_EQ(bad.diagnostics, "t.s:1: error: invalid character in line\n");
}

TEST(Object, LineEndsOfEveryKindCountLines) {
    okrand::AssembleResult r = okrand::assemble("\tNOP\r\n\tNOP\r\tBAD\n\n\tNOP", "t.s", false);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.diagnostics, "t.s:3: error: unknown instruction 'BAD'\n");
}

// The message is the text expected right after "error: " and may be just its beginning. An empty
// message means that the source must assemble.
struct ErrorCase {
    const char* source;
    const char* message;
};

TEST(Errors, EachFaultIsReportedOnceWithItsLine) {
    // The 64-bit rows build their limit by multiplication: 0x4000 four times and 0x40 make 2 to
    // the power 62, and negating and doubling gives -9223372036854775808, the smallest 64-bit
    // value. It is still reported as a true value, while dividing it by -1, taking that remainder
    // or negating it must report an overflow. In the same way 0x100 four times is 4294967296, so
    // adding 5 must show 4294967301, not a wrapped 5.
    const ErrorCase cases[] = {
        {"\tLD\tA,#1\0", "invalid character in line"},
        {"\tLD\tA,#'", "string or character constant not closed"},
        {"\tLD\tA,B,C", "too many operands for LD"},
        {"\tLD\tA,", "empty operand"},
        {"\tJR\tother\n\t.area\tX\nother:", ""}, // another area: relocated, no error
        {"x\t=\tx+1\n\tLD\tHL,#x", "'x' is defined by itself"},
        {"\t.globl\tg\ng\t=\text+1\n\tLD\tHL,#g", "global 'g' is defined by an external name"},
        {"\t.ds\t0xFFFF\n\t.ds\t2", "area _CODE grows beyond 64 KB"},
        {"\t.area\tA (ABS)\n\t.area\tA (REL)", "area A declared again with other options"},
        {"\t.area\tA (OVR,CON)", "an area cannot be both OVR and CON"},
        {"\t.module\ta-b", "bad module name 'a-b'"},
        {"\t.ascii\tabc", "a string in double quotes is needed"},
        {"\t.dw\t0xFFFF+1", "value 65536 does not fit in a word"},
        {"\t.dw\t70000", "number 70000 does not fit in 16 bits"},
        {"\tLD\tA,#((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((("
         "((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((("
         "((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((",
         "expression nested too deeply"},
        {"\tLDA\tHL,-129(SP)\n\tLDA\tSP,0x8000*2(SP)",
         "stack adjustment 65536 does not fit in a word"},
        {"\tLDA\tHL,-0x8000*2(SP)", "stack offset -65536 does not fit in a word"},
        {"\tLD\tA,#1<<-1", "negative shift count"},
        {"\tJP\tNZ,", "empty operand"},
        // Arithmetic never wraps: the true value is shown, also beyond 32 bits.
        {"\tLD\tHL,#0x100*0x100*0x100*0x100+5", "value 4294967301 does not fit in a word"},
        {"\tLD\tHL,#0x100*0x100*0x100*0x100+5-0x100*0x100*0x100*0x100", ""},
        {"\tLD\tA,#1<<40", "value 1099511627776 does not fit in a byte"},
        {"\tLD\tHL,#0xFFFF*0xFFFF*0xFFFF*0xFFFF*0xFFFF",
         "value of expression does not fit in 64 bits"},
        {"\tLD\tHL,#1<<63", "value of expression does not fit in 64 bits"},
        {"\tLD\tHL,#-(0x4000*0x4000*0x4000*0x4000*0x40)*2",
         "value -9223372036854775808 does not fit in a word"},
        {"\tLD\tHL,#-(0x4000*0x4000*0x4000*0x4000*0x40)*2/-1",
         "value of expression does not fit in 64 bits"},
        {"\tLD\tHL,#-(0x4000*0x4000*0x4000*0x4000*0x40)*2%-1",
         "value of expression does not fit in 64 bits"},
        {"\tLD\tHL,#-(-(0x4000*0x4000*0x4000*0x4000*0x40)*2)",
         "value of expression does not fit in 64 bits"},
        {"\t.dw\t_x+0xFFFF*2", "offset 131070 from a relocatable value does not fit in a word"},
        {"\tCALL\t_x+0x100*0x100*0x100*0x100", "offset 4294967296 from a relocatable value"},
        {"\tLD\tA,#_x-0x100*0x100*0x100*0x100", "offset -4294967296 from a relocatable value"},
        {"\tJR\t_x+0x100*0x100*0x100*0x100", "offset 4294967296 from a relocatable value"},
        {"\t.globl\tbig\nbig\t=\t0xFFFF*2", "value 131070 of global 'big' does not fit in a word"},
    };
    for (const ErrorCase& c : cases) {
        std::string source(c.source, c.source + std::char_traits<char>::length(c.source));
        // A zero byte cannot be carried by the C strings of the table, so the case is recognised
        // by its message and the byte is added here.
        if (std::string_view(c.message) == "invalid character in line") source.push_back('\0');
        okrand::AssembleResult r = okrand::assemble(source, "t.s", false);
        if (c.message[0] == '\0') {
            EXPECT_TRUE(r.ok) << c.source << ": " << r.diagnostics;
            continue;
        }
        EXPECT_FALSE(r.ok) << c.source;
        // A failed run must not hand out a partial object.
        EXPECT_TRUE(r.object.empty()) << c.source;
        EXPECT_NE(r.diagnostics.find(std::string("error: ") + c.message), std::string::npos)
            << c.source << " gave: " << r.diagnostics;
        // Each diagnostic starts with t.s, so one line with 't' means that a fault gave one report
        // and no follow-up errors.
        EXPECT_EQ(lines_of(r.diagnostics, 't').size(), 1u) << r.diagnostics;
    }
}

// The message quotes only the start of the 120-character name, followed by dots.
TEST(Errors, LongNamesAreRefusedRatherThanCut) {
    std::string name(120, 'n');
    okrand::AssembleResult r = okrand::assemble("\tCALL\t" + name + "\n", "t.s", false);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.diagnostics, "t.s:1: error: name nnnnnnnnnnnnnnnn... is too long\n");
}

// The listing is produced even though FOO fails, with the error right under its line. Lines
// without code leave the address and byte columns blank, and the relocated word of LD is marked
// with an r after each byte.
TEST(Listing, ShowsAddressesBytesAndErrors) {
    okrand::AssembleResult r =
        okrand::assemble("\t.area\t_CODE\nstart:\tLD\tHL,#start\n\tFOO\n", "t.s", true);
    EXPECT_EQ(r.listing, "                      1  \t.area\t_CODE\n"
                         "0000  21 00r00r       2  start:\tLD\tHL,#start\n"
                         "                      3  \tFOO\n"
                         "*** error: unknown instruction 'FOO'\n");
}

} // namespace
