// The instruction list of the code generator: the printer writes each operand kind as the
// assembler reads it, and every row of the table of forms agrees with okrand's encoder on its
// bytes and with the processor's published timings on its cycles.
#include "instructions.h"
#include "okrand.hpp"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace molvex;

std::string printed(const Instr& instr) {
    std::string out;
    print(instr, out);
    return out;
}

TEST(InstrPrinter, EachOperandKind) {
    // The third field of an Instr puts a second tab before the line, as the LD A,(_v) case shows.
    // Numbers print as signed 16-bit values: imm(40000) gives 40000 - 65536 = -25536. The slot at
    // level -4 with the stack at depth -10 gives -4 - (-10) = 6.
    const struct {
        Instr instr;
        const char* text;
    } cases[] = {
        {{Op::ld, Cond::none, false, reg(Reg::a), reg(Reg::h)}, "\tLD\tA,H\n"},
        {{Op::ld, Cond::none, false, reg(Reg::hl), imm(-3)}, "\tLD\tHL,#-3\n"},
        {{Op::ld, Cond::none, false, reg(Reg::hl), imm(40000)}, "\tLD\tHL,#-25536\n"},
        {{Op::ld, Cond::none, false, reg(Reg::de), imm_global("x", 2)}, "\tLD\tDE,#_x+2\n"},
        {{Op::ld, Cond::none, false, reg(Reg::hl), imm_global("x", -1)}, "\tLD\tHL,#_x-1\n"},
        {{Op::ld, Cond::none, false, reg(Reg::hl), imm_label(12)}, "\tLD\tHL,#.12\n"},
        {{Op::ld, Cond::none, false, reg(Reg::hl), imm_ref(Base::bank, 0, "f", 0)},
         "\tLD\tHL,#bank(_f)\n"},
        {{Op::ld, Cond::none, false, reg(Reg::hl), imm_skip(5)}, "\tLD\tHL,#$+5\n"},
        {{Op::ld, Cond::none, false, reg(Reg::hl), slot(-4, -10, 2)}, "\tLD\tHL,#6\n"},
        {{Op::ld, Cond::none, false, reg(Reg::a), mem(Reg::de)}, "\tLD\tA,(DE)\n"},
        {{Op::ld, Cond::none, false, reg(Reg::a), mem_inc()}, "\tLD\tA,(HL+)\n"},
        {{Op::ld, Cond::none, false, mem_dec(), reg(Reg::a)}, "\tLD\t(HL-),A\n"},
        {{Op::ld, Cond::none, false, mem_global("v", 3), reg(Reg::a)}, "\tLD\t(_v+3),A\n"},
        {{Op::ld, Cond::none, true, reg(Reg::a), mem_global("v")}, "\t\tLD\tA,(_v)\n"},
        {{Op::ld, Cond::none, false, high_c(), reg(Reg::a)}, "\tLD\t(C),A\n"},
        {{Op::ldh, Cond::none, false, reg(Reg::a), mem_number(64)}, "\tLDH\tA,(64)\n"},
        {{Op::lda, Cond::none, false, reg(Reg::sp), sp_plus(-6)}, "\tLDA\tSP,-6(SP)\n"},
        {{Op::jp, Cond::nz, false, target_label(7)}, "\tJP\tNZ,.7\n"},
        {{Op::jp, Cond::none, false, mem(Reg::hl)}, "\tJP\t(HL)\n"},
        {{Op::call, Cond::none, false, target_global("main")}, "\tCALL\t_main\n"},
        {{Op::call, Cond::none, false, target_routine(".gchar")}, "\tCALL\t.gchar\n"},
        {{Op::ret, Cond::c}, "\tRET\tC\n"},
        {{Op::ret}, "\tRET\n"},
        {{Op::bit, Cond::none, false, bit_number(7), reg(Reg::h)}, "\tBIT\t7,H\n"},
        {{Op::ex, Cond::none, false, mem(Reg::sp), reg(Reg::hl)}, "\tEX\t(SP),HL\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(printed(c.instr), c.text);
}

TEST(InstrPrinter, ASlotIsWrittenAsItsDistanceFromSp) {
    // A local of 300 bytes at level -310, the stack 20 bytes deeper: 20 bytes above SP.
    const Operand local = slot(-310, -330, 300);
    EXPECT_EQ(local.width, 300);
    EXPECT_EQ(printed({Op::ld, Cond::none, false, reg(Reg::hl), local}), "\tLD\tHL,#20\n");
}

TEST(InstrPrinter, ThePoolsOffsetIsWrittenEvenWhenZero) {
    Operand pool = imm_label(3, 0);
    // Without the flag a zero offset is left out, as in the #.12 case of the printer test; with it
    // the +0 stays.
    pool.offset_always = true;
    EXPECT_EQ(printed({Op::ld, Cond::none, false, reg(Reg::hl), pool}), "\tLD\tHL,#.3+0\n");
}

TEST(InstrList, LabelsTextAndAsmKeepTheirOrder) {
    InstrList list;
    list.write("; a comment\n");
    list.add(Op::push, reg(Reg::hl));
    list.define(target_label(4));
    list.define(target_global("f"));
    list.write("\t.db\t");
    list.write("1,2\n");
    list.write_asm("\tnop\n");
    list.write_asm("\thalt\n");
    list.add(Op::ret);
    InstrList tail;
    tail.write("; tail\n");
    list.append(tail);
    std::string out;
    print(list, out);
    const std::string expected = "; a comment\n\tPUSH\tHL\n.4:\n\n_f:\n\n\t.db\t1,2\n"
                                 "\tnop\n\thalt\n\tRET\n; tail\n";
    EXPECT_EQ(out, expected);
    // Text written in pieces stays one item, and so do the #asm lines.
    ASSERT_EQ(list.items().size(), 8u);
    // By index: 0 the comment, 1 the push, 2 and 3 the labels, 4 the .db line from two writes, 5
    // both #asm lines, 6 the RET, 7 the tail. Plain text and #asm text are different kinds, so
    // items 4 and 5 stay apart though they touch.
    EXPECT_EQ(list.items()[5].kind, ListItem::Kind::asm_text);
    EXPECT_EQ(list.text_of(list.items()[5]), "\tnop\n\thalt\n");
}

TEST(InstrList, TakesBackWhatFollowsAMark) {
    InstrList list;
    list.write("; kept\n");
    // A mark keeps a place in the items and one in the text, because text can grow with no new
    // item: "; dropped" joins the item already there.
    const ListMark mark = list.position();
    list.write("; dropped\n"); // the kept text item grows past the mark
    list.add(Op::push, reg(Reg::hl));
    list.add(Op::ld, reg(Reg::hl), imm(8));
    // Dropping the later items is not enough: the first item must also shrink back to "; kept", or
    // the printed list would still show the dropped text.
    EXPECT_TRUE(list.take_back(mark));
    EXPECT_EQ(list.position(), mark);
    // A mark beyond the end is refused and changes nothing, as the print below confirms.
    EXPECT_FALSE(list.take_back(ListMark{mark.items + 1, mark.text})); // past the end
    list.add(Op::ret);
    std::string out;
    print(list, out);
    EXPECT_EQ(out, "; kept\n\tRET\n");
}

TEST(InstrList, APassChangesItsItemsInPlace) {
    InstrList list;
    list.add(Op::push, reg(Reg::hl));
    list.write("; kept\n");
    list.add(Op::pop, reg(Reg::de));
    // The list hands out its own vector, so edits here are edits of the list. Erase and insert may
    // move the items, so begin() and end() are asked for anew each time, and the reference kept is
    // to the vector, not to an item.
    std::vector<ListItem>& items = list.items();
    items.erase(items.begin()); // the push and the pop made one load
    items.back().instr = Instr{Op::ld, Cond::none, false, reg(Reg::d), reg(Reg::h)};
    items.insert(items.end(),
                 ListItem{ListItem::Kind::instr, instr(Op::ld, reg(Reg::e), reg(Reg::l))});
    // The last item is an instruction now, so this opens a new text item. The kept text still
    // prints whole although its index went from 1 to 0: an item finds its text without its place
    // in the list.
    list.write("; after\n");
    std::string out;
    print(list, out);
    EXPECT_EQ(out, "; kept\n\tLD\tD,H\n\tLD\tE,L\n; after\n");
}

TEST(InstrTable, ReadsAndWritesOfTheOperands) {
    const Instr load_pair{Op::ld, Cond::none, false, reg(Reg::de), imm(1)};
    EXPECT_EQ(reads(load_pair), 0);
    EXPECT_EQ(writes(load_pair), regs::de);
    // HL is in both sets: the address is read, then stepped. Memory is no register, so the store
    // itself shows only in the effects.
    const Instr store_hl_inc{Op::ld, Cond::none, false, mem_inc(), reg(Reg::a)};
    EXPECT_EQ(reads(store_hl_inc), regs::hl | regs::a);
    EXPECT_EQ(writes(store_hl_inc), regs::hl);
    EXPECT_TRUE(info(store_hl_inc).effects & kWritesMemory);
    // A is an operand that is not written out, so it has to come from the row: OR reads and writes
    // it, while CP below writes the flags only.
    const Instr or_l{Op::or_, Cond::none, false, reg(Reg::l)};
    EXPECT_EQ(reads(or_l), regs::a | regs::l);
    EXPECT_EQ(writes(or_l), regs::a | regs::flags);
    const Instr compare{Op::cp, Cond::none, false, reg(Reg::e)};
    EXPECT_EQ(writes(compare), regs::flags);
    const Instr sbc{Op::sbc, Cond::none, false, reg(Reg::a), reg(Reg::a)};
    // The row names registers, not values: SBC A,A gives the same result for any A, yet A counts
    // as read beside the carry.
    EXPECT_EQ(reads(sbc), regs::a | regs::flag_c);
    const Instr jump_z{Op::jp, Cond::z, false, target_label(1)};
    EXPECT_EQ(reads(jump_z), regs::flag_z);
    EXPECT_EQ(info(jump_z).cycles_not_taken, 12);
    const Instr pop_de{Op::pop, Cond::none, false, reg(Reg::de)};
    EXPECT_EQ(writes(pop_de), regs::de | regs::sp);
    const Instr inc_pair{Op::inc, Cond::none, false, reg(Reg::hl)};
    EXPECT_EQ(writes(inc_pair), regs::hl); // no flags
    // One ADD SP step moves SP by -128 to 127, so -300 takes three: -128, -128 and -44. Each is 2
    // bytes and 16 cycles, which gives 6 and 48.
    const Instr move_sp{Op::lda, Cond::none, false, reg(Reg::sp), sp_plus(-300)};
    EXPECT_EQ(byte_count(move_sp), 6);
    EXPECT_EQ(cycle_count(move_sp), 48);
}

TEST(InstrTable, AFormTheProcessorLacksHasNoRow) {
    // The pushed pairs are BC, DE, HL and AF, without SP; the opcode where LD (HL),(HL) would be
    // is HALT; SUB works on bytes only.
    EXPECT_EQ(find_info({Op::push, Cond::none, false, reg(Reg::sp)}), nullptr);
    EXPECT_EQ(find_info({Op::ld, Cond::none, false, mem(Reg::hl), mem(Reg::hl)}), nullptr);
    EXPECT_EQ(find_info({Op::sub, Cond::none, false, reg(Reg::hl), reg(Reg::de)}), nullptr);
    // The one that assumes the most stands for it.
    EXPECT_EQ(reads({Op::push, Cond::none, false, reg(Reg::sp)}), regs::all);
}

// A place just after the instruction, in reach of a relative jump.
Operand near_target() {
    // The skip base makes the number a distance from the instruction's own start: $+2 is the end
    // of a two-byte JR, whose displacement is then 0.
    Operand o = target_number(2);
    o.base = Base::skip;
    return o;
}

// Every operand of a form that the row could be asked about, each printable alone.
std::vector<Operand> instances(Form form, Op op, bool moves_sp) {
    switch (form) {
    // One empty operand, not an empty list: the test runs over the product of both operands'
    // lists, and an empty one would leave rows such as RET untried.
    case Form::none: return {Operand{}};
    case Form::r8:
        return {reg(Reg::a), reg(Reg::b), reg(Reg::c), reg(Reg::d),
                reg(Reg::e), reg(Reg::h), reg(Reg::l)};
    case Form::a: return {reg(Reg::a)};
    case Form::r16: return {reg(Reg::bc), reg(Reg::de), reg(Reg::hl), reg(Reg::sp)};
    case Form::stack16: return {reg(Reg::bc), reg(Reg::de), reg(Reg::hl), reg(Reg::af)};
    case Form::hl: return {reg(Reg::hl)};
    case Form::sp: return {reg(Reg::sp)};
    case Form::bc_de: return {reg(Reg::bc), reg(Reg::de)};
    case Form::imm: return {imm(5), slot(4, 0, 2)};
    case Form::target:
        // A relative jump reaches only near places; a restart names a vector.
        if (op == Op::jr) return {near_target()};
        if (op == Op::rst) return {target_number(0), target_number(0x38)};
        return {target_number(0x1234), near_target()};
    case Form::bit: return {bit_number(0), bit_number(7)};
    case Form::mem_hl: return {mem(Reg::hl)};
    case Form::mem_bcde: return {mem(Reg::bc), mem(Reg::de)};
    case Form::mem_inc: return {mem_inc()};
    case Form::mem_dec: return {mem_dec()};
    case Form::mem_abs: return {mem_number(0x40)};
    case Form::high_c: return {high_c()};
    case Form::sp_short: return {sp_plus(-128), sp_plus(0), sp_plus(127)};
    case Form::sp_long:
        // Of LDA HL, the offsets the short row leaves.
        if (op == Op::lda && !moves_sp)
            return {sp_plus(300), sp_plus(-300), sp_plus(128), sp_plus(-129)};
        // Where SP moves, one row covers near and far offsets alike. The values stand on both
        // sides of the one-step range: 127 and -128 fit one ADD SP, 128 and -129 need two, 300 and
        // -300 three.
        return {sp_plus(0),   sp_plus(-2),   sp_plus(127), sp_plus(-128),
                sp_plus(128), sp_plus(-129), sp_plus(300), sp_plus(-300)};
    case Form::mem_sp: return {mem(Reg::sp)};
    }
    // Reached only by a form without a case above. The row would then be tried with no operands at
    // all and pass unchecked, so a new Form needs its case here.
    return {};
}

int object_byte_count(const std::string& object) {
    int count = 0;
    std::istringstream in(object);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("T ")) continue;
        std::istringstream fields(line.substr(2));
        std::string item;
        int n = 0;
        while (fields >> item) ++n;
        // A line "T 00 00 C9" has three items: two of address and one byte of code.
        count += n - 2; // after the two bytes of the address
    }
    return count;
}

// The processor's published timings in clock cycles, by mnemonic and operand shape, written
// apart from the table: r a register, n a number, (rr) memory through a pair, (n) memory at a
// number.
const std::map<std::string, int>& published_cycles() {
    // Built by the first call and shared by the later ones. A shape with no entry here fails the
    // test rather than passing, so a new row of the table needs its timing here too.
    static const std::map<std::string, int> t = [] {
        std::map<std::string, int> m = {
            {"NOP", 4},
            {"LD r,r", 4},
            {"LD r,n", 8},
            {"LD r,(rr)", 8},
            {"LD (rr),r", 8},
            {"LD (rr),n", 12},
            {"LD r,(HL+)", 8},
            {"LD r,(HL-)", 8},
            {"LD (HL+),r", 8},
            {"LD (HL-),r", 8},
            {"LD r,(n)", 16},
            {"LD (n),r", 16},
            {"LD r,(C)", 8},
            {"LD (C),r", 8},
            {"LD rr,n", 12},
            {"LD rr,rr", 8},
            {"LD (n),rr", 20},
            {"LDH r,(n)", 12},
            {"LDH (n),r", 12},
            {"LDH r,(C)", 8},
            {"LDH (C),r", 8},
            {"PUSH rr", 16},
            {"POP rr", 12},
            {"ADD rr,rr", 8},
            {"ADD rr,n", 16},
            {"INC r", 4},
            {"DEC r", 4},
            {"INC (rr)", 12},
            {"DEC (rr)", 12},
            {"INC rr", 8},
            {"DEC rr", 8},
            {"JP n", 16},
            {"JP c,n", 16},
            {"JP (rr)", 4},
            {"JR n", 12},
            {"JR c,n", 12},
            {"CALL n", 24},
            {"CALL c,n", 24},
            {"RET", 16},
            {"RET c", 20},
            {"RETI", 16},
            {"RST n", 16},
            {"RLCA", 4},
            {"RRCA", 4},
            {"RLA", 4},
            {"RRA", 4},
            {"BIT n,r", 8},
            {"BIT n,(rr)", 12},
            {"SET n,r", 8},
            {"SET n,(rr)", 16},
            {"RES n,r", 8},
            {"RES n,(rr)", 16},
            {"CPL", 4},
            {"CCF", 4},
            {"SCF", 4},
            {"DAA", 4},
            {"HALT", 4},
            {"STOP", 4},
            {"DI", 4},
            {"EI", 4},
            // The assembler's own forms: LD HL,SP+n; LD HL,#n and ADD HL,SP; ADD SP,#n.
            {"LDA rr,n(SP)", 12},
            {"LDA rr,n(SP) far", 20},
            {"LDA SP,n(SP)", 16},
            // LD HL,#n; LD A,(HL+); LD H,(HL); LD L,A. Each byte through A: 4 + 16 twice.
            {"LD rr,(n)", 32},
            {"LD rr,(n) bytes", 40},
            {"LD (n),rr bytes", 40},
            // RST 8 and the run-time's exchange routine.
            {"EX (rr),rr", 176},
        };
        // SUB B and ADD A,B differ in whether A is written, so each operation gets both spellings;
        // a shape no row produces is never looked up.
        for (const char* op : {"ADD", "ADC", "SUB", "SBC", "AND", "OR", "XOR", "CP"}) {
            const std::string s = op;
            m[s + " r,r"] = 4;
            m[s + " r,n"] = 8;
            m[s + " r,(rr)"] = 8;
            m[s + " r"] = 4;
            m[s + " n"] = 8;
            m[s + " (rr)"] = 8;
        }
        for (const char* op : {"RLC", "RRC", "RL", "RR", "SLA", "SRA", "SRL", "SWAP"}) {
            m[std::string(op) + " r"] = 8;
            m[std::string(op) + " (rr)"] = 16;
        }
        return m;
    }();
    return t;
}

std::string shape_word(const Operand& o) {
    using Kind = Operand::Kind;
    switch (o.kind) {
    // Relies on the order of Reg: the byte registers come before af, the pairs from af on.
    case Kind::reg: return o.reg >= Reg::af ? "rr" : "r";
    case Kind::imm:
    case Kind::slot:
    case Kind::target:
    case Kind::bit: return "n";
    case Kind::mem_reg: return "(rr)";
    case Kind::mem_inc: return "(HL+)";
    case Kind::mem_dec: return "(HL-)";
    case Kind::mem_abs: return "(n)";
    case Kind::high_c: return "(C)";
    case Kind::sp_plus: return "n(SP)";
    case Kind::none: return "";
    }
    return "";
}

// The key into the published timings, built from the operands' kinds: JP NZ,$+2 becomes "JP c,n",
// LD (HL),#5 becomes "LD (rr),n" and RET NZ becomes "RET c". Where two rows share a shape but not
// a cost, the row adds a word.
std::string shape(const Instr& instr, const OpInfo& row) {
    std::string s(mnemonic(instr.op));
    if (instr.op == Op::lda && instr.dst.reg == Reg::sp) return "LDA SP,n(SP)";
    std::string operands;
    if (instr.cond != Cond::none) operands = "c";
    if (instr.dst.kind != Operand::Kind::none) {
        if (!operands.empty()) operands += ",";
        operands += shape_word(instr.dst);
    }
    if (instr.src.kind != Operand::Kind::none) operands += "," + shape_word(instr.src);
    if (!operands.empty()) s += " " + operands;
    if (instr.op == Op::lda && row.src == Form::sp_long) s += " far";
    // Two routes load a pair from an address at different cost. The 8-byte one goes through A for
    // each byte: LD A,(n) is 3 bytes and 16 cycles, the move 1 and 4, and twice that makes 8 and
    // 40.
    if (instr.op == Op::ld && row.bytes == 8) s += " bytes";
    return s;
}

TEST(InstrTable, EveryRowAgreesWithTheAssemblerAndThePublishedTimings) {
    const std::vector<OpInfo>& table = op_table();
    for (const OpInfo& row : table) {
        for (const Operand& dst : instances(row.dst, row.op, row.dst == Form::sp)) {
            for (const Operand& src : instances(row.src, row.op, row.dst == Form::sp)) {
                Instr instr{row.op, row.conditional ? Cond::nz : Cond::none, false, dst, src};
                if (row.conditional && row.op == Op::jr) instr.cond = Cond::c;
                const std::string text = printed(instr);
                SCOPED_TRACE(text);
                EXPECT_EQ(find_info(instr), &row) << "the form is taken by an earlier row";
                okrand::AssembleResult r = okrand::assemble(text, "row.s", false);
                ASSERT_TRUE(r.ok) << r.diagnostics;
                EXPECT_EQ(object_byte_count(r.object), byte_count(instr));
                const auto expected = published_cycles().find(shape(instr, row));
                ASSERT_NE(expected, published_cycles().end()) << shape(instr, row);
                // A repeating row is timed for one step of 2 bytes: LDA SP,-300(SP) has 6 bytes,
                // so 3 steps of 16 make 48.
                const int steps = (row.effects & kRepeats) != 0 ? byte_count(instr) / 2 : 1;
                EXPECT_EQ(cycle_count(instr), expected->second * steps);
            }
        }
    }
}

TEST(InstrTable, ConditionalRowsCostLessWhenNotTaken) {
    const std::map<Op, int> not_taken = {{Op::jp, 12}, {Op::jr, 8}, {Op::call, 12}, {Op::ret, 8}};
    int conditional_rows = 0;
    for (const OpInfo& row : op_table()) {
        if (!row.conditional) {
            // Both counts are filled in for every row, so a caller can ask for either without
            // looking at conditional first.
            EXPECT_EQ(row.cycles_not_taken, row.cycles);
            continue;
        }
        ++conditional_rows;
        // at() throws for an operation missing from the map, so a new conditional row cannot go by
        // without its number.
        EXPECT_EQ(row.cycles_not_taken, not_taken.at(row.op)) << mnemonic(row.op);
    }
    // One row each for JP, JR, CALL and RET; without the count, a table that lost its conditional
    // rows would pass.
    EXPECT_EQ(conditional_rows, 4);
}

} // namespace
