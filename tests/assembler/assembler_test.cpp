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

TEST(Object, TextLinesHoldAtMostFourteenItemsAndNeverSplitAField) {
    // 3-byte instructions with a relocated word: four fit in 12 items, the fifth starts a line.
    std::string source = "\t.area\t_CODE\n";
    for (int i = 0; i < 10; ++i) source += "\tCALL\t_far\n";
    std::string object = object_of(source);
    std::vector<std::string> t = lines_of(object, 'T');
    std::vector<std::string> r = lines_of(object, 'R');
    ASSERT_EQ(t.size(), 3u);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(t[0], "T 00 00 CD 00 00 CD 00 00 CD 00 00 CD 00 00");
    EXPECT_EQ(r[0], "R 00 00 00 00 82 03 00 00 82 06 00 00 82 09 00 00 82 0C 00 00");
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
                      "R 00 00 00 00 82 04 00 00 82 07 01 00\n");
}

struct ModeCase {
    const char* source;
    const char* relocation; // the R line of the statement, alone in its area
};

// The call bit on every target of CALL and JP (of any condition), whether the target is a
// label here or another module's name; no other field carries it, and a constant target is
// not relocated at all.
TEST(Object, CallAndJumpTargetsCarryTheCallBit) {
    const ModeCase cases[] = {
        {"\tCALL\t_f", "R 00 00 00 00 82 03 00 00"},
        {"\tCALL\tNZ,_f+2", "R 00 00 00 00 82 03 00 00"},
        {"\tCALL\tC,here", "R 00 00 00 00 80 03 00 00"},
        {"\tJP\t_f", "R 00 00 00 00 82 03 00 00"},
        {"\tJP\tZ,here", "R 00 00 00 00 80 03 00 00"},
        {"\tJP\tNC,_f", "R 00 00 00 00 82 03 00 00"},
        {"\tJP\t0x1234", "R 00 00 00 00"},
        {"\tJP\t(HL)", "R 00 00 00 00"},
        {"\tLD\tHL,#_f", "R 00 00 00 00 02 03 00 00"},
        {"\t.dw\t_f", "R 00 00 00 00 02 02 00 00"},
        {"\tLD\tA,(_f)", "R 00 00 00 00 02 03 00 00"},
        {"\tJR\t_f", "R 00 00 00 00 0F 03 00 00"},
    };
    for (const ModeCase& c : cases) {
        std::string object = object_of(std::string("here:\n") + c.source + "\n");
        EXPECT_EQ(lines_of(object, 'R').at(0), c.relocation) << c.source;
    }
}

// bank(NAME): a word field 92, a byte field 9B, with the field's own addend; the name is
// another module's (its reference slot) or a global label of this one (its definition's
// slot, after every reference).
TEST(Object, BankOfANameIsRelocatedByTheBankBits) {
    const ModeCase cases[] = {
        {"\tLD\tHL,#bank(_f)", "R 00 00 00 00 92 03 00 00"},
        {"\tLD\tDE,#BANK (_f)+1", "R 00 00 00 00 92 03 00 00"},
        {"\tLD\tA,#bank(_f)", "R 00 00 00 00 9B 03 00 00"},
        {"\tCP\t#bank(_f)", "R 00 00 00 00 9B 03 00 00"},
        {"\t.dw\tbank(_f)", "R 00 00 00 00 92 02 00 00"},
        {"\t.db\tbank(_f)", "R 00 00 00 00 9B 02 00 00"},
        {"b\t=\tbank(_f)\n\tLD\tA,#b+1", "R 00 00 00 00 9B 03 00 00"},
        // One reference (_f) comes first: the global label _g is slot 1.
        {"\tCALL\t_f\n_g::\tLD\tHL,#bank(_g)", "R 00 00 00 00 82 03 00 00 92 06 01 00"},
        {"\t.globl\t_g\n\tLD\tB,#bank(_g)\n_g:", "R 00 00 00 00 9B 03 00 00"},
    };
    for (const ModeCase& c : cases) {
        std::string object = object_of(std::string(c.source) + "\n");
        EXPECT_EQ(lines_of(object, 'R').at(0), c.relocation) << c.source;
    }
    EXPECT_EQ(lines_of(object_of("\tLD\tDE,#bank(_f)+1\n"), 'T').at(0), "T 00 00 11 01 00");
    EXPECT_EQ(lines_of(object_of("\tLD\tA,#bank(_f)+2\n"), 'T').at(0), "T 00 00 3E 02 00");
    // The slot of a definition counts the absolute definitions and the areas before it.
    std::string object = object_of("\t.globl\tk,_a,_b\nk\t=\t5\n\t.area\tA\n_a:\tNOP\n"
                                   "\t.area\tB\n_b:\tLD\tHL,#bank(_a)+(bank(_x)-bank(_x))\n"
                                   "\t.dw\tbank(_b),bank(_x)\n");
    EXPECT_NE(object.find("S _x Ref0000\nS k Def0005\nA A size 1 flags 0\nS _a Def0000\n"
                          "A B size 7 flags 0\nS _b Def0000\n"),
              std::string::npos)
        << object;
    EXPECT_EQ(lines_of(object, 'R').back(), "R 00 00 01 00 92 03 02 00 92 05 03 00 92 07 00 00");
}

// A global label of a code area is named by its definition's slot wherever it is used (a
// call, a jump, a function's address in code or in a table), the field holding only what is
// added to it, so that a banked link knows which function a field names. Other labels, and
// globals of other areas, stay offsets in their area.
TEST(Object, GlobalCodeLabelsAreRelocatedByTheirSymbol) {
    const ModeCase cases[] = {
        {"\tNOP\n_f::\tCALL\t_f", "R 00 00 00 00 82 04 00 00"},
        {"\tNOP\n_f::\tJP\tNZ,_f", "R 00 00 00 00 82 04 00 00"},
        {"\tNOP\n_f::\tLD\tHL,#_f+2", "R 00 00 00 00 02 04 00 00"},
        {"\t.area\t_CODE_4\n\tNOP\n_f::\tRET\n\t.area\t_DATA_4\n\t.dw\t_f,_f", "R 00 00 00 00"},
        {"\tNOP\nf:\tCALL\tf", "R 00 00 00 00 80 04 00 00"},
        {"\t.area\t_DATA\n\tNOP\n_d::\tLD\tHL,#_d", "R 00 00 00 00 00 04 00 00"},
        {"\t.area\t_HOME\n\tNOP\n_h::\tCALL\t_h", "R 00 00 00 00 80 04 00 00"},
    };
    for (const ModeCase& c : cases) {
        std::string object = object_of(std::string(c.source) + "\n");
        EXPECT_EQ(lines_of(object, 'R').at(0), c.relocation) << c.source;
    }
    // The address added to: 2 over _f, which lies at 1 in its area.
    EXPECT_EQ(lines_of(object_of("\tNOP\n_f::\tLD\tHL,#_f+2\n"), 'T').at(0), "T 00 00 00 21 02 00");
    std::string table = object_of("\t.area\t_CODE_4\n\tNOP\n_f::\tRET\n\t.area\t_DATA_4\n"
                                  "\t.dw\t_f,_f+1\n");
    EXPECT_EQ(lines_of(table, 'T').at(1), "T 00 00 00 00 01 00");
    EXPECT_EQ(lines_of(table, 'R').at(1), "R 00 00 01 00 02 02 00 00 02 04 00 00");
}

// A .local name is written as a definition marked local, after the references and in its
// area as a global's; a code label is relocated by its symbol as a global one is.
TEST(Object, LocalNamesAreDefinitionsMarkedLocal) {
    std::string object = object_of("\t.local\t_f,_d,k\n"
                                   "k\t=\t7\n"
                                   "\tNOP\n"
                                   "_f:\tCALL\t_f\n"
                                   "\tLD\tHL,#_d\n"
                                   "\tLD\tA,#bank(_f)\n"
                                   "\tCALL\t_ext\n"
                                   "\t.area\t_DATA\n"
                                   "_d:\t.dw\t_f\n");
    EXPECT_EQ(object, "XL\n"
                      "H 2 areas 4 global symbols\n"
                      "M t\n"
                      "S _ext Ref0000\n"
                      "S k Def0007 local\n"
                      "A _CODE size C flags 0\n"
                      "S _f Def0001 local\n"
                      "A _DATA size 2 flags 0\n"
                      "S _d Def0000 local\n"
                      "T 00 00 00 CD 00 00 21 00 00 3E 00 00 CD 00 00\n"
                      // _f by its slot, _d by its area, the bank of _f, _ext
                      "R 00 00 00 00 82 04 02 00 00 07 01 00 9B 0A 02 00 82 0D 00 00\n"
                      "T 00 00 00 00\n"
                      "R 00 00 01 00 02 02 02 00\n");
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
        // bank() names a global: another module's or a global label of this one.
        {"x:\tLD\tA,#bank(x)", "bank of 'x': a plain label has no bank the linker knows"},
        {"k\t=\t3\n\tLD\tA,#bank(k)", "bank of 'k': a constant has no bank"},
        {"x:\ne\t=\tx+1\n\tLD\tA,#bank(e)", "bank of 'e': an equate has no bank"},
        {"\tLD\tA,#bank(3)", "bank() takes a name, as in bank(_tiles)"},
        {"\tLD\tA,#bank()", "bank() takes a name, as in bank(_tiles)"},
        {"\tLD\tA,#bank(_x+1)", "bank() takes a single name"},
        {"\tLD\tA,#bank(_x", "missing ')'"},
        {"\tLD\tA,#bank(_x)*2", "operator '*' needs constant operands"},
        {"\tLD\tHL,#bank(_x)+_y", "cannot add two relocatable values"},
        {"\tLD\tHL,#bank(_x)-bank(_y)", "cannot subtract values of different areas or names"},
        {"\tLD\tHL,#bank(_x)-bank(_x)", ""},
        {"\tCALL\tbank(_x)", "the bank of a name is a number, not an address"},
        {"\tJP\tZ,bank(_x)", "the bank of a name is a number, not an address"},
        {"\tJR\tbank(_x)", "the bank of a name is a number, not an address"},
        {"\tLDH\tA,(bank(_x))", "the bank of a name is a number, not an address"},
        {"\tLD\t(bank(_x)),A", "the bank of a name is a number, not an address"},
        {"\tADD\tSP,#bank(_x)", "a signed offset must be a constant"},
        {"\t.ds\tbank(_x)", "bank of '_x' is known only when the program is linked"},
        {"\t.globl\tg\ng\t=\tbank(_x)", "global 'g' is defined by a bank"},
        // .local names a definition of this module.
        {"\t.local\t_x\n\tCALL\t_x", "local '_x' is used but not defined in this module"},
        {"\t.local\t_x\n\tLD\tA,#bank(_x)", "local '_x' is used but not defined in this module"},
        {"\t.local\t_x", ""}, // named only, as a static function declared and not used
        {"\t.globl\tg\n\t.local\tg\ng:", "'g' is global (.globl or '::') and cannot be .local"},
        {"g::\n\t.local\tg", "'g' is global (.globl or '::') and cannot be .local"},
        {"\t.local", ".local needs a name"},
        {"\t.local\t1x", "bad name '1x' in .local"},
        {"\t.local\tg\ng\t=\tbank(_x)", "local 'g' is defined by a bank"},
        {"\t.local\tg\ng\t=\text+1\n\tLD\tHL,#g", "local 'g' is defined by an external name"},
        {"\t.local\tbig\nbig\t=\t0xFFFF*2", "value 131070 of local 'big' does not fit in a word"},
        {"\t.local\tx\nx:\tLD\tA,#bank(x)", ""},
    };
    for (const ErrorCase& c : cases) {
        std::string source(c.source, c.source + std::char_traits<char>::length(c.source));
        if (std::string_view(c.message) == "invalid character in line") source.push_back('\0');
        okrand::AssembleResult r = okrand::assemble(source, "t.s", false);
        if (c.message[0] == '\0') {
            EXPECT_TRUE(r.ok) << c.source << ": " << r.diagnostics;
            continue;
        }
        EXPECT_FALSE(r.ok) << c.source;
        EXPECT_TRUE(r.object.empty()) << c.source;
        EXPECT_NE(r.diagnostics.find(std::string("error: ") + c.message), std::string::npos)
            << c.source << " gave: " << r.diagnostics;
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
