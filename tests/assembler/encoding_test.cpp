// Every instruction form against the GNU assembler for the GameBoy CPU: a table of every opcode
// (the CB group included) and of the alternative spellings and expanded forms, each written in
// our dialect and in GNU syntax. The test assembles both and compares the bytes case by case.
#include "okrand.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One statement in both dialects. The first text has no leading tab or line end, as check_table
// adds them; the second may expand into several instructions.
struct Case {
    std::string ours;
    std::string gnu; // one or more lines
};

// The position of (HL) matters: opcode_table relies on index 6 when it replaces LD (HL),(HL) by
// HALT.
const char* const kReg8[] = {"B", "C", "D", "E", "H", "L", "(HL)", "A"};
const char* const kPair[] = {"BC", "DE", "HL", "SP"};
// PUSH and POP take AF where the other 16-bit instructions take SP, hence a second list.
const char* const kStackPair[] = {"BC", "DE", "HL", "AF"};
// Even positions hold the negated conditions, odd ones the plain ones. The JR loops use cc * 2 and
// cc * 2 + 1 to cover all four.
const char* const kCond[] = {"NZ", "Z", "NC", "C"};
// The first four must stay the ones that GNU writes with the A operand, since gnu_alu decides by
// op < 4.
const char* const kAlu[] = {"ADD", "ADC", "SUB", "SBC", "AND", "XOR", "OR", "CP"};
const char* const kRotate[] = {"RLC", "RRC", "RL", "RR", "SLA", "SRA", "SWAP", "SRL"};

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The same text for both, ours in upper case with a tab, GNU in lower case.
Case both(const std::string& mnemonic, const std::string& operands = "") {
    // For "LD" and "A,B" this gives "LD", a tab and "A,B" for us, and "ld a,b" for GNU. Without
    // operands no separator is added.
    std::string ours = mnemonic + (operands.empty() ? "" : "\t" + operands);
    return {ours, lower(mnemonic) + (operands.empty() ? "" : " " + lower(operands))};
}

// GNU writes ADD, ADC, SUB and SBC with the A operand and the others without it.
std::string gnu_alu(int op, const std::string& source) {
    // Position 2 with B gives "sub a,b", position 4 gives "and b".
    return lower(kAlu[op]) + std::string(op < 4 ? " a," : " ") + lower(source);
}

// Builds one case per opcode, by opcode range: 64 for 00-3F, 64 for 40-7F, 64 for 80-BF, 52 for
// C0-FF and 256 for the CB group, 500 in all. Forms whose operands are spelled differently in the
// two dialects are written out; the rest go through both().
std::vector<Case> opcode_table() {
    std::vector<Case> t;
    // 00-3F
    t.push_back(both("NOP"));
    t.push_back({"STOP", "stop\nnop"}); // STOP is two bytes on the hardware
    // Both $ and . mean the start of the instruction, while the stored displacement counts from
    // its end, two bytes on. $+20 is therefore stored as 18.
    for (int cc = 0; cc < 2; ++cc)
        t.push_back({std::string("JR\t") + kCond[cc * 2] + ",$+20",
                     "jr " + lower(kCond[cc * 2]) + ",.+20"});
    for (int p = 0; p < 4; ++p) {
        t.push_back(
            {std::string("LD\t") + kPair[p] + ",#0x1234", "ld " + lower(kPair[p]) + ",0x1234"});
        t.push_back(both("INC", kPair[p]));
        t.push_back(both("DEC", kPair[p]));
        t.push_back(both("ADD", std::string("HL,") + kPair[p]));
    }
    t.push_back(both("LD", "(BC),A"));
    t.push_back(both("LD", "(DE),A"));
    t.push_back(both("LD", "(HL+),A"));
    t.push_back(both("LD", "(HL-),A"));
    t.push_back(both("LD", "A,(BC)"));
    t.push_back(both("LD", "A,(DE)"));
    t.push_back(both("LD", "A,(HL+)"));
    t.push_back(both("LD", "A,(HL-)"));
    for (int r = 0; r < 8; ++r) {
        t.push_back(both("INC", kReg8[r]));
        t.push_back(both("DEC", kReg8[r]));
        t.push_back({std::string("LD\t") + kReg8[r] + ",#0x5A", "ld " + lower(kReg8[r]) + ",0x5a"});
    }
    for (const char* m : {"RLCA", "RRCA", "RLA", "RRA", "DAA", "CPL", "SCF", "CCF"})
        t.push_back(both(m));
    t.push_back(both("LD", "(0x1234),SP"));
    t.push_back({"JR\t$-2", "jr .-2"});
    // 0x81 is 129, which is stored as 127, the longest forward jump.
    for (int cc = 0; cc < 2; ++cc)
        t.push_back({std::string("JR\t") + kCond[cc * 2 + 1] + ",$+0x81",
                     "jr " + lower(kCond[cc * 2 + 1]) + ",.+0x81"});
    // 40-7F
    for (int d = 0; d < 8; ++d)
        for (int s = 0; s < 8; ++s) {
            // The place of LD (HL),(HL) in this block of opcodes belongs to HALT.
            if (d == 6 && s == 6)
                t.push_back(both("HALT"));
            else
                t.push_back(both("LD", std::string(kReg8[d]) + "," + kReg8[s]));
        }
    // 80-BF
    for (int op = 0; op < 8; ++op)
        for (int s = 0; s < 8; ++s)
            t.push_back({std::string(kAlu[op]) + "\tA," + kReg8[s], gnu_alu(op, kReg8[s])});
    // C0-FF
    for (int cc = 0; cc < 4; ++cc) {
        std::string c = kCond[cc];
        t.push_back(both("RET", c));
        t.push_back({"JP\t" + c + ",0x1234", "jp " + lower(c) + ",0x1234"});
        t.push_back({"CALL\t" + c + ",0x1234", "call " + lower(c) + ",0x1234"});
    }
    for (int p = 0; p < 4; ++p) {
        t.push_back(both("POP", kStackPair[p]));
        t.push_back(both("PUSH", kStackPair[p]));
    }
    for (int op = 0; op < 8; ++op)
        t.push_back({std::string(kAlu[op]) + "\tA,#0xA5", gnu_alu(op, "0xa5")});
    // The eight restart addresses are the multiples of 8 from 0 to 56.
    for (int n = 0; n < 8; ++n) {
        std::string address = std::to_string(n * 8);
        t.push_back({"RST\t" + address, "rst " + address});
    }
    t.push_back(both("RET"));
    t.push_back(both("RETI"));
    t.push_back({"JP\t0x1234", "jp 0x1234"});
    t.push_back({"CALL\t0x1234", "call 0x1234"});
    t.push_back({"LDH\t(0x40),A", "ldh (0x40),a"});
    t.push_back({"LDH\tA,(0x44)", "ldh a,(0x44)"});
    // Ours spells the access through C as a plain LD, GNU as ldh.
    t.push_back({"LD\t(C),A", "ldh (c),a"});
    t.push_back({"LD\tA,(C)", "ldh a,(c)"});
    t.push_back({"ADD\tSP,#-5", "add sp,-5"});
    t.push_back({"LD\tHL,SP+5", "ldhl sp,5"});
    t.push_back(both("JP", "(HL)"));
    t.push_back(both("LD", "SP,HL"));
    t.push_back({"LD\t(0xC123),A", "ld (0xc123),a"});
    t.push_back({"LD\tA,(0xC123)", "ld a,(0xc123)"});
    t.push_back(both("DI"));
    t.push_back(both("EI"));
    // CB group
    for (int op = 0; op < 8; ++op)
        for (int r = 0; r < 8; ++r) t.push_back(both(kRotate[op], kReg8[r]));
    // Three instructions, eight bits and eight registers give 192 cases, which with the 64 rotates
    // and shifts fill the CB group.
    for (const char* m : {"BIT", "RES", "SET"})
        for (int b = 0; b < 8; ++b)
            for (int r = 0; r < 8; ++r) t.push_back(both(m, std::to_string(b) + "," + kReg8[r]));
    return t;
}

// Other spellings, the forms the CPU lacks, and numbers and expressions in operands.
std::vector<Case> spelling_table() {
    // Forms the CPU lacks expand into several instructions. A stack adjustment is split into
    // signed bytes: 300 becomes 127+127+46 and -300 becomes -128-128-44. The jumps to $+129 and
    // $-126 are the two limits, 127 and -128. Operators rank as in C: 100/7+100%7^1|0x100 is 14+2
    // = 0x10, then 0x11, then 0x111. A right shift keeps the sign, so -3>>1 is -2, or 0xFE.
    return {
        {"ld\ta,b", "ld a,b"},
        {"Ld\tA,(hl)", "ld a,(hl)"},
        {"LDI\tA,(HL)", "ldi a,(hl)"},
        {"LDI\t(HL),A", "ldi (hl),a"},
        {"LDD\tA,(HL)", "ldd a,(hl)"},
        {"LDD\t(HL),A", "ldd (hl),a"},
        {"LD\tA,(HLI)", "ldi a,(hl)"},
        {"LD\t(HLD),A", "ldd (hl),a"},
        {"LDH\tA,(C)", "ldh a,(c)"},
        {"LDH\t(C),A", "ldh (c),a"},
        {"LDH\tA,(0xFF40)", "ldh a,(0x40)"},
        {"LDHL\tSP,#-128", "ldhl sp,-128"},
        {"LD\tHL,SP-3", "ldhl sp,-3"},
        {"ADD\tB", "add a,b"},
        {"SUB\tB", "sub a,b"},
        {"SUB\t#1", "sub a,1"},
        {"AND\t#0x0F", "and 0x0f"},
        {"CP\t(HL)", "cp (hl)"},
        {"ADD\tA,#-1", "add a,0xff"},
        {"JP\tHL", "jp (hl)"},
        {"EX\t(SP),HL", "rst 8"},
        {"LDA\tHL,5(SP)", "ldhl sp,5"},
        {"LDA\tHL,-128(SP)", "ldhl sp,-128"},
        {"LDA\tHL,300(SP)", "ld hl,300\nadd hl,sp"},
        {"LDA\tSP,-2(SP)", "add sp,-2"},
        {"LDA\tSP,127(SP)", "add sp,127"},
        {"LDA\tSP,300(SP)", "add sp,127\nadd sp,127\nadd sp,46"},
        {"LDA\tSP,-300(SP)", "add sp,-128\nadd sp,-128\nadd sp,-44"},
        {"LD\tHL,(0x1234)", "ld hl,0x1234\nld a,(hl+)\nld h,(hl)\nld l,a"},
        {"LD\t(0x1234),HL", "ld a,l\nld (0x1234),a\nld a,h\nld (0x1235),a"},
        {"LD\tDE,(0x1234)", "ld a,(0x1234)\nld e,a\nld a,(0x1235)\nld d,a"},
        {"LD\t(0x1234),BC", "ld a,c\nld (0x1234),a\nld a,b\nld (0x1235),a"},
        {"LD\tA,#0b1010", "ld a,10"},
        {"LD\tA,#'A'", "ld a,65"},
        {"LD\tA,#'\\n'", "ld a,10"},
        {"LD\tA,#';'", "ld a,59"},
        {"LD\tHL,#-1", "ld hl,0xffff"},
        {"LD\tHL,#-32768", "ld hl,0x8000"},
        {"LD\tBC,#(1+2)*3<<4", "ld bc,144"},
        {"LD\tDE,#~0x00FF & 0xFFFF", "ld de,0xff00"},
        {"LD\tDE,#100/7+100%7^1|0x100", "ld de,0x111"},
        {"LD\tA,#-3>>1", "ld a,0xfe"},
        {"JR\tNC,$", "jr nc,."},
        {"JR\t$+129", "jr .+129"},
        {"JR\t$-126", "jr .-126"},
        {"STOP", "stop\nnop"},
    };
}

// The bytes of an object file made from constants only: the T lines' data.
std::vector<int> object_bytes(const std::string& object, bool& has_fixups) {
    std::vector<int> bytes;
    std::istringstream in(object);
    std::string line;
    has_fixups = false;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        // Other lines hold names and words that stoi would throw on, so they are skipped before
        // any item is converted.
        if (kind != "T" && kind != "R") continue;
        std::vector<int> items;
        std::string item;
        while (fields >> item) items.push_back(std::stoi(item, nullptr, 16));
        if (kind == "T") {
            // The first two items of a T line are its address, not code.
            for (size_t i = 2; i < items.size(); ++i) bytes.push_back(items[i]);
        } else if (kind == "R" && items.size() > 4) {
            // Four items are always there, so more than four mean a relocation. Such bytes are not
            // final, and a relocated byte takes two items, which would spoil the comparison.
            has_fixups = true;
        }
    }
    return bytes;
}

std::string hex(const std::vector<int>& bytes) {
    std::string s;
    // Room for two digits, the space and the terminating zero, which is enough for values from 0
    // to 255.
    char b[4];
    for (int x : bytes) {
        std::snprintf(b, sizeof b, "%02X ", x);
        s += b;
    }
    return s;
}

// GNU assembles the whole table as one source, so its tools run once, while ours assembles each
// case alone. The length of our result then cuts the matching piece out of the GNU bytes. It
// returns void because the ASSERT, SKIP and FAIL macros need that.
void check_table(const std::vector<Case>& table) {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = std::string(tmp && *tmp ? tmp : "/tmp") + "/okrand-encoding.XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs a writable, zero-terminated
    // copy.
    std::vector<char> dir_buffer(base.begin(), base.end());
    dir_buffer.push_back('\0');
    ASSERT_NE(mkdtemp(dir_buffer.data()), nullptr);
    std::string dir = dir_buffer.data();

    {
        // The inner block closes the stream, so the source is fully written before the assembler
        // reads it.
        std::ofstream gnu(dir + "/gnu.s");
        for (const Case& c : table) gnu << c.gnu << '\n';
    }
    std::string command = "cd '" + dir +
                          "' && z80-unknown-coff-as -march=gbz80 -o gnu.o gnu.s 2>gnu.err && "
                          "z80-unknown-coff-objcopy -O binary gnu.o gnu.bin";
    int status = std::system(command.c_str());
    if (status != 0) {
        // The error text is read into memory before the directory is removed.
        std::ifstream err(dir + "/gnu.err");
        std::stringstream text;
        text << err.rdbuf();
        std::system(("rm -rf '" + dir + "'").c_str());
        // The shell returns 127 for a command it cannot find, and that skips the test; other
        // failures mean that the table was refused.
        if (WEXITSTATUS(status) == 127) GTEST_SKIP() << "z80-unknown-coff-as is not installed";
        FAIL() << "the GNU assembler refused the table:\n" << text.str();
    }
    std::vector<int> gnu_bytes;
    {
        std::ifstream bin(dir + "/gnu.bin", std::ios::binary);
        // get() delivers a plain char, which may be signed. The cast keeps bytes from 0x80 up from
        // becoming negative numbers.
        char c;
        while (bin.get(c)) gnu_bytes.push_back(static_cast<unsigned char>(c));
    }
    std::system(("rm -rf '" + dir + "'").c_str());

    size_t offset = 0;
    for (const Case& c : table) {
        okrand::AssembleResult r = okrand::assemble("\t" + c.ours + "\n", "case.s", false);
        ASSERT_TRUE(r.ok) << c.ours << ": " << r.diagnostics;
        bool fixups = false;
        std::vector<int> ours = object_bytes(r.object, fixups);
        EXPECT_FALSE(fixups) << c.ours;
        // Keeps the slice below within gnu_bytes when our code is longer than what is left.
        ASSERT_LE(offset + ours.size(), gnu_bytes.size()) << c.ours;
        std::vector<int> theirs(gnu_bytes.begin() + static_cast<long>(offset),
                                gnu_bytes.begin() + static_cast<long>(offset + ours.size()));
        // Stops at the first difference, because after a wrong length all later slices would be
        // shifted and report false mismatches.
        ASSERT_EQ(hex(ours), hex(theirs)) << "for " << c.ours << " (GNU: " << c.gnu << ")";
        offset += ours.size();
    }
    // Catches GNU bytes left over after the last case, which the slices alone would not show.
    EXPECT_EQ(offset, gnu_bytes.size());
}

TEST(Encoding, EveryOpcodeMatchesTheGnuAssembler) {
    std::vector<Case> table = opcode_table();
    // 256 opcodes, less the 11 the CPU does not have and the CB prefix, plus the 256 of CB.
    EXPECT_EQ(table.size(), 256u - 11u - 1u + 256u);
    // Stays the last step, since a skip or a fatal failure returns only from check_table and not
    // from the test.
    check_table(table);
}

TEST(Encoding, SpellingsAndExpandedFormsMatchTheGnuAssembler) {
    check_table(spelling_table());
}

} // namespace
