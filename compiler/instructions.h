// The code of one top-level item as a list: instructions as small values, the labels defined
// between them, and the text that is no instruction (comments, directives, #asm lines). One
// table says what each form of instruction costs and which registers, flags and memory it
// reads and writes; one printer writes the list as the assembler's text.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace molvex {

enum class Reg : std::uint8_t { none, a, f, b, c, d, e, h, l, af, bc, de, hl, sp };

// The condition of a jump, call or return.
enum class Cond : std::uint8_t { none, z, nz, c, nc };

// The condition that holds where cond fails.
Cond opposite(Cond cond);

// Every mnemonic of the processor, and LDA, the assembler's address arithmetic on SP.
enum class Op : std::uint8_t {
    nop,
    ld,
    ldh,
    lda,
    push,
    pop,
    add,
    adc,
    sub,
    sbc,
    and_,
    or_,
    xor_,
    cp,
    inc,
    dec,
    ex,
    jp,
    jr,
    call,
    ret,
    reti,
    rst,
    rlca,
    rrca,
    rla,
    rra,
    rlc,
    rrc,
    rl,
    rr,
    sla,
    sra,
    srl,
    swap,
    bit,
    set,
    res,
    cpl,
    ccf,
    scf,
    daa,
    halt,
    stop,
    di,
    ei,
};

// What a number in an operand is measured from: nothing, a global of the C program (written
// with its leading "_"), a name of the run-time (".gchar"), a compiler label (".12"), the
// instruction's own place ("$+5", a skip over the next bytes), or a global's ROM bank.
enum class Base : std::uint8_t { number, global, routine, label, skip, bank };

struct Operand {
    enum class Kind : std::uint8_t {
        none,
        reg,     // A, HL, ...
        imm,     // #value
        target,  // a jump's or call's destination, an RST vector: value without "#"
        bit,     // the bit number of BIT, SET, RES
        mem_reg, // (BC), (DE), (HL)
        mem_inc, // (HL+)
        mem_dec, // (HL-)
        mem_abs, // (value): memory at an address
        high_c,  // (C): FF00+C
        sp_plus, // n(SP), the operand of LDA
        slot,    // the offset from SP of a stack slot, as an immediate: #(id - value)
    };
    Kind kind = Kind::none;
    Reg reg = Reg::none;
    Base base = Base::number;
    // A label or name is written with "+0" too (the string pool's places).
    bool offset_always = false;
    // Of a slot: the bytes of the local whose address it gives, 0 for a part of one or a block
    // of the generator's own (a structure's copy, the named arguments of a variable list).
    std::uint16_t width = 0;
    // The number, the bytes after the base, or the skip; of a slot, the stack depth at the
    // instruction (the level the generator's stack_offset gives).
    std::int32_t value = 0;
    std::int32_t id = 0; // the label's number; a slot's level in the frame
    // A global's name (without "_") or a routine's; it points into the symbol table or at a
    // literal, which outlive the list.
    const char* name = nullptr;
};

struct Instr {
    Op op = Op::nop;
    Cond cond = Cond::none;
    // The generator's one load of a byte global that is written with two tabs.
    bool double_indent = false;
    Operand dst{};
    Operand src{};
};

// An instruction of the operation and operands.
inline Instr instr(Op op, Operand dst = {}, Operand src = {}) {
    return Instr{op, Cond::none, false, dst, src};
}

// Operand makers: what the code generator writes them with.
Operand reg(Reg r);
Operand imm(std::int32_t number);
Operand imm_ref(Base base, std::int32_t id, const char* name, std::int32_t offset);
Operand imm_label(int label, std::int32_t offset = 0);
Operand imm_global(const char* name, std::int32_t offset = 0);
Operand imm_skip(int bytes);
Operand target_label(int label);
Operand target_global(const char* name);
Operand target_routine(const char* name);
Operand target_number(std::int32_t number);
Operand target_skip(int bytes);
Operand bit_number(int n);
Operand mem(Reg pair);
Operand mem_inc();
Operand mem_dec();
Operand mem_global(const char* name, std::int32_t offset = 0);
Operand mem_number(std::int32_t address);
Operand high_c();
Operand sp_plus(std::int32_t offset);
Operand slot(int level, int depth, int width);

// One entry of the list: an instruction, a code label's definition, text that holds no
// instruction (comments, directives, data), or #asm text, which no rewrite may look into or
// move code across.
struct ListItem {
    enum class Kind : std::uint8_t { instr, label, text, asm_text };
    Kind kind = Kind::instr;
    Instr instr;             // of a label: dst is the label (target_label, target_global)
    std::uint32_t begin = 0; // of text: its bytes in the list's text store
    std::uint32_t end = 0;
};

// A place in a list: its items and its text store up to there. Later places compare greater.
struct ListMark {
    std::size_t items = 0;
    std::size_t text = 0;
    auto operator<=>(const ListMark&) const = default;
};

class InstrList {
public:
    void add(const Instr& instr) { items_.push_back(ListItem{ListItem::Kind::instr, instr}); }
    void add(Op op, Operand dst = {}, Operand src = {}) {
        add(Instr{op, Cond::none, false, dst, src});
    }
    void add(Op op, Cond cond, Operand dst = {}) { add(Instr{op, cond, false, dst, {}}); }
    // A label defined here: ".12:" or "_name:", each with an empty line after it.
    void define(const Operand& label);
    // Text is appended to the text item at the end, when there is one.
    void write(std::string_view text);
    void put(char c) { write(std::string_view(&c, 1)); }
    void write_asm(std::string_view text);
    // Everything of other appended, in its order.
    void append(const InstrList& other);
    void clear() {
        items_.clear();
        text_.clear();
    }
    // Where the next item or text goes.
    ListMark position() const { return ListMark{items_.size(), text_.size()}; }
    // Everything after mark taken back; false, with nothing changed, for a mark that is not a
    // place of the list as it is.
    bool take_back(ListMark mark);
    bool empty() const { return items_.empty(); }
    const std::vector<ListItem>& items() const { return items_; }
    // For a pass over the list: instructions and labels may be changed, dropped or put in; a
    // text item keeps its bytes in the store, so it may be moved or dropped but not made.
    std::vector<ListItem>& items() { return items_; }
    std::string_view text_of(const ListItem& item) const {
        return std::string_view(text_).substr(item.begin, item.end - item.begin);
    }

private:
    void write_kind(ListItem::Kind kind, std::string_view text);
    std::vector<ListItem> items_;
    std::string text_;
};

// The list as the assembler reads it, appended to out.
void print(const InstrList& list, std::string& out);
void print(const Instr& instr, std::string& out);
// What follows the mnemonic and its tab: the condition and the operands.
void print_operands(const Instr& instr, std::string& out);
void print_operand(const Operand& operand, std::string& out);
std::string_view mnemonic(Op op);

// ---- the table of instruction forms

// Registers and flags, one bit each; a pair is its two registers.
using RegSet = std::uint16_t;
namespace regs {
constexpr RegSet a = 1 << 0, b = 1 << 1, c = 1 << 2, d = 1 << 3, e = 1 << 4, h = 1 << 5, l = 1 << 6,
                 sp = 1 << 7, flag_z = 1 << 8, flag_n = 1 << 9, flag_h = 1 << 10, flag_c = 1 << 11;
constexpr RegSet bc = b | c, de = d | e, hl = h | l;
constexpr RegSet flags = flag_z | flag_n | flag_h | flag_c;
constexpr RegSet af = a | flags;
constexpr RegSet all = a | bc | de | hl | sp | flags;
} // namespace regs
RegSet regs_of(Reg r);
// The flag a condition tests.
RegSet cond_flag(Cond cond);

// The operand forms the table tells apart.
enum class Form : std::uint8_t {
    none,
    r8,       // A B C D E H L
    a,        // A only
    r16,      // BC DE HL SP
    stack16,  // BC DE HL AF
    hl,       // HL only
    sp,       // SP only
    bc_de,    // BC or DE (the assembler's LD DE,(nn) and LD (nn),BC)
    imm,      // an immediate (a slot's offset too)
    target,   // a destination or vector
    bit,      // a bit number
    mem_hl,   // (HL)
    mem_bcde, // (BC) or (DE)
    mem_inc,  // (HL+)
    mem_dec,  // (HL-)
    mem_abs,  // (nn)
    high_c,   // (C)
    sp_short, // n(SP), n from -128 to 127
    sp_long,  // n(SP), any n (LDA HL's short row comes first)
    mem_sp,   // (SP), of EX (SP),HL
};

// What an operand of the form does: read, written, both.
enum Use : std::uint8_t { kNone = 0, kRead = 1, kWrite = 2, kReadWrite = 3 };

enum Effect : std::uint8_t {
    kReadsMemory = 1,
    kWritesMemory = 2,
    kMovesSp = 4,       // SP changes (push, pop, calls, returns, LDA SP)
    kTransfers = 8,     // control may go elsewhere: jumps, calls, returns
    kCallsRuntime = 16, // the assembler writes a call of a run-time routine (EX (SP),HL)
    kRepeats = 32,      // bytes and cycles are per step of -128 to 127 (LDA SP,n(SP))
};

struct OpInfo {
    Op op;
    bool conditional;
    Form dst;
    Form src;
    Use dst_use;
    Use src_use;
    std::uint8_t bytes;
    std::uint8_t cycles;           // clock cycles; a conditional one's when it is taken
    std::uint8_t cycles_not_taken; // of a conditional jump, call or return
    RegSet reads;                  // besides what the operands read
    RegSet writes;                 // besides what the operands write
    std::uint8_t effects;
};

// The row of the instruction's form; nullptr for a form the processor does not have.
const OpInfo* find_info(const Instr& instr);
// The row of an instruction the generator wrote, which always has one.
const OpInfo& info(const Instr& instr);
const std::vector<OpInfo>& op_table();

// What the instruction reads and writes, its operands' registers included (an address's
// register is read).
RegSet reads(const Instr& instr);
RegSet writes(const Instr& instr);
// Its bytes and clock cycles (taken, for a conditional one).
int byte_count(const Instr& instr);
int cycle_count(const Instr& instr);

} // namespace molvex
