// The GameBoy CPU's instructions, and the few Z80 forms it lacks, turned into bytes.
#include "assembler.hpp"
#include "operand.hpp"
#include "text.hpp"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace okrand {

namespace {

// Instructions that share one encoding scheme share an enumerator: Simple covers those that are a
// lone byte from the table, Rotate the eight register shifts and rotates.
// InstructionAssembler::run switches over it without a default, so a new enumerator needs a case
// there or it produces no bytes.
enum class Mnemonic {
    Simple,
    Stop,
    Ld,
    Ldi,
    Ldd,
    Ldh,
    Ldhl,
    Lda,
    Push,
    Pop,
    Inc,
    Dec,
    Add,
    Adc,
    Sub,
    Sbc,
    And,
    Xor,
    Or,
    Cp,
    Jp,
    Jr,
    Call,
    Ret,
    Rst,
    Rotate,
    Bit,
    Res,
    Set,
    Ex
};

// For the arithmetic instructions the code is their group number, which lands in bits 3 to 5 of
// the opcode; for BIT, RES and SET it is the base of the byte after the 0xCB prefix.
struct MnemonicInfo {
    Mnemonic kind;
    uint8_t code; // opcode of a simple instruction, or the group number of a rotate
};

// The table is built once, on the first call. Lookup is exact, so the name must already be in
// upper case; the keys are views of string literals and stay valid for the whole run.
const std::unordered_map<std::string_view, MnemonicInfo>& mnemonics() {
    static const std::unordered_map<std::string_view, MnemonicInfo> table = {
        {"NOP", {Mnemonic::Simple, 0x00}},  {"HALT", {Mnemonic::Simple, 0x76}},
        {"DI", {Mnemonic::Simple, 0xF3}},   {"EI", {Mnemonic::Simple, 0xFB}},
        {"DAA", {Mnemonic::Simple, 0x27}},  {"CPL", {Mnemonic::Simple, 0x2F}},
        {"CCF", {Mnemonic::Simple, 0x3F}},  {"SCF", {Mnemonic::Simple, 0x37}},
        {"RLCA", {Mnemonic::Simple, 0x07}}, {"RRCA", {Mnemonic::Simple, 0x0F}},
        {"RLA", {Mnemonic::Simple, 0x17}},  {"RRA", {Mnemonic::Simple, 0x1F}},
        {"RETI", {Mnemonic::Simple, 0xD9}}, {"STOP", {Mnemonic::Stop, 0x10}},
        {"LD", {Mnemonic::Ld, 0}},          {"LDI", {Mnemonic::Ldi, 0}},
        {"LDD", {Mnemonic::Ldd, 0}},        {"LDH", {Mnemonic::Ldh, 0}},
        {"LDHL", {Mnemonic::Ldhl, 0}},      {"LDA", {Mnemonic::Lda, 0}},
        {"PUSH", {Mnemonic::Push, 0}},      {"POP", {Mnemonic::Pop, 0}},
        {"INC", {Mnemonic::Inc, 0}},        {"DEC", {Mnemonic::Dec, 0}},
        {"ADD", {Mnemonic::Add, 0}},        {"ADC", {Mnemonic::Adc, 1}},
        {"SUB", {Mnemonic::Sub, 2}},        {"SBC", {Mnemonic::Sbc, 3}},
        {"AND", {Mnemonic::And, 4}},        {"XOR", {Mnemonic::Xor, 5}},
        {"OR", {Mnemonic::Or, 6}},          {"CP", {Mnemonic::Cp, 7}},
        {"JP", {Mnemonic::Jp, 0}},          {"JR", {Mnemonic::Jr, 0}},
        {"CALL", {Mnemonic::Call, 0}},      {"RET", {Mnemonic::Ret, 0}},
        {"RST", {Mnemonic::Rst, 0}},        {"RLC", {Mnemonic::Rotate, 0}},
        {"RRC", {Mnemonic::Rotate, 1}},     {"RL", {Mnemonic::Rotate, 2}},
        {"RR", {Mnemonic::Rotate, 3}},      {"SLA", {Mnemonic::Rotate, 4}},
        {"SRA", {Mnemonic::Rotate, 5}},     {"SWAP", {Mnemonic::Rotate, 6}},
        {"SRL", {Mnemonic::Rotate, 7}},     {"BIT", {Mnemonic::Bit, 0x40}},
        {"RES", {Mnemonic::Res, 0x80}},     {"SET", {Mnemonic::Set, 0xC0}},
        {"EX", {Mnemonic::Ex, 0}},
    };
    return table;
}

// How a word operand is relocated: a jump's or call's target carries the call bit, so that the
// linker can send it through a bank switch; the bank of a name is a number, no address.
enum class WordUse { Immediate, Address, Jump };

// How a byte operand is checked and relocated.
enum class ByteUse {
    Unsigned, // -128..255; a relocated byte must come out below 256
    HighPage, // LDH: 0..255 or FF00..FFFF; the low byte of a relocated address
    Signed,   // -128..127, a constant
};

// Collects one machine instruction in a piece: opcode first, then its operand, then done() to hand
// it over. A piece keeps items and bytes apart, because a relocated byte takes two items yet
// becomes one byte of code. When an operand fails, zeros of the same length take its place, so the
// addresses after it do not shift.
class Encoder {
public:
    explicit Encoder(Assembler& as) : as_(as) {}

    void op(uint8_t b) { piece_.push(b), ++piece_.byte_count; }

    // Pass 1 only measures: the size of a form never depends on its values, except for the
    // early constants below.
    void byte_value(std::string_view expr, ByteUse use) {
        if (as_.pass == 1) return placeholder(1);
        auto v = evaluate(as_, expr);
        if (!v) return placeholder(1);
        if (is_constant(*v)) {
            int64_t x = v->addend;
            bool ok;
            switch (use) {
            // Both readings of a byte are accepted: -1 and 255 each come out as 0xFF.
            case ByteUse::Unsigned: ok = x >= -128 && x <= 255; break;
            case ByteUse::HighPage:
                // The address may be given in full or as its low byte: 0xFF40 and 0x40 both end as
                // the byte 0x40.
                ok = (x >= 0 && x <= 255) || (x >= 0xFF00 && x <= 0xFFFF);
                break;
            case ByteUse::Signed: ok = x >= -128 && x <= 127; break;
            }
            if (!ok && use == ByteUse::HighPage) {
                as_.error("LDH address " + std::to_string(x) + " is not in 0xFF00 to 0xFFFF");
                return placeholder(1);
            }
            if (!ok) {
                as_.error("value " + std::to_string(x) + " does not fit in a byte");
                return placeholder(1);
            }
            // The cast keeps the low eight bits, which is the two's complement form of a negative
            // value: -2 becomes 0xFE.
            op(static_cast<uint8_t>(x));
            return;
        }
        if (use == ByteUse::Signed) {
            as_.error("a signed offset must be a constant");
            return placeholder(1);
        }
        // An unsigned byte may be the bank of a name, as that is a plain number; a high-page
        // operand has to be an address.
        if (use == ByteUse::HighPage && !address_value(*v)) return placeholder(1);
        if (!offset_fits(*v)) return placeholder(1);
        uint8_t mode = kRelByte | kRelTwoItems | (use == ByteUse::Unsigned ? kRelUnsigned : 0);
        // This must come before the two pushes, since it records the current item count as the
        // place of the field.
        relocated(*v, mode);
        // The added constant goes in as a full word, low half first, though the field is one byte
        // of code; hence two pushes and a single step of the byte count.
        piece_.push(static_cast<uint8_t>(v->addend & 0xFF));
        piece_.push(static_cast<uint8_t>((v->addend >> 8) & 0xFF));
        ++piece_.byte_count;
    }

    // The extra is added after the expression is evaluated. The pair loads and stores use it to
    // reach nn+1 without building a new expression text.
    void word_value(std::string_view expr, WordUse use, int extra = 0) {
        if (as_.pass == 1) return placeholder(2);
        auto v = evaluate(as_, expr);
        if (!v) return placeholder(2);
        if (is_constant(*v)) {
            // Both ends are checked, so a constant nn of 0xFFFF with an extra of 1 is refused
            // instead of wrapping to 0.
            if (!fits_word(v->addend) || !fits_word(v->addend + extra)) {
                as_.error("value " + std::to_string(v->addend) + " does not fit in a word");
                return placeholder(2);
            }
        } else {
            // LD BC,nn and its like may take a bank number; memory operands and jump targets may
            // not.
            if (use != WordUse::Immediate && !address_value(*v)) return placeholder(2);
            if (!offset_fits(*v)) return placeholder(2);
            // The fixup is made before the two bytes go in, so that it points at the low one.
            relocated(*v, use == WordUse::Jump ? kRelCall : 0);
        }
        v->addend += extra;
        // Words are stored low byte first: 0x1234 gives 0x34, 0x12.
        op(static_cast<uint8_t>(v->addend & 0xFF));
        op(static_cast<uint8_t>((v->addend >> 8) & 0xFF));
    }

    // The displacement of a relative jump whose opcode is already in the piece.
    void relative(std::string_view expr) {
        if (as_.pass == 1) return placeholder(1);
        auto v = evaluate(as_, expr);
        if (!v) return placeholder(1);
        int area = as_.area_for_output();
        bool absolute_area = (as_.areas[area].flags & kAreaAbsolute) != 0;
        // The CPU counts from the instruction after the jump. With the opcode already in the
        // piece, a JR at 0x0100 gives 0x0100 + 1 + 1 = 0x0102.
        uint32_t next = as_.statement_pc + piece_.byte_count + 1;
        // The distance is known here in two cases: the target lies in the area being written, so
        // both move together, or the area is absolute and the target is a fixed address.
        if ((v->kind == ValueKind::AreaRelative && v->index == area) ||
            (is_constant(*v) && absolute_area)) {
            if (!fits_word(v->addend)) {
                as_.error("relative jump to " + std::to_string(v->addend) + " is out of range");
                return placeholder(1);
            }
            // A JR to itself at 0x0100 gives 0x0100 - 0x0102 = -2, stored as 0xFE.
            int64_t d = v->addend - static_cast<int64_t>(next);
            if (d < -128 || d > 127) {
                // The message belongs to pass 2; the placeholder below is written whichever pass
                // this is, so the size stays the same.
                if (as_.pass == 2)
                    as_.error("relative jump out of range (offset " + std::to_string(d) + ")");
                return placeholder(1);
            }
            op(static_cast<uint8_t>(d));
            return;
        }
        // The area's final place is not known yet, so the distance to a fixed address cannot be
        // worked out.
        if (is_constant(*v)) {
            as_.error("relative jump to an absolute address outside an absolute area");
            return placeholder(1);
        }
        if (!address_value(*v) || !offset_fits(*v)) return placeholder(1);
        // A target in another area or module is left to the linker, which is told to work out a
        // distance, not an address. The field is laid out as in byte_value: two items, one byte.
        relocated(*v, kRelByte | kRelTwoItems | kRelPcRelative);
        piece_.push(static_cast<uint8_t>(v->addend & 0xFF));
        piece_.push(static_cast<uint8_t>((v->addend >> 8) & 0xFF));
        ++piece_.byte_count;
    }

    // A constant known from earlier lines, for values that decide the size of the code.
    std::optional<int64_t> early_constant(std::string_view expr) {
        // Unlike constant(), this evaluates in pass 1 as well, because the size chosen there must
        // be the size written later.
        auto v = evaluate(as_, expr, true);
        if (!v) return std::nullopt;
        if (!is_constant(*v)) {
            as_.error("value must be a constant");
            return std::nullopt;
        }
        return v->addend;
    }

    // For values that change bits of an opcode but not its length. An empty result means either
    // pass 1 or a failed expression, so a caller has to write the same number of bytes without the
    // value.
    std::optional<int64_t> constant(std::string_view expr) {
        if (as_.pass == 1) return std::nullopt;
        auto v = evaluate(as_, expr);
        if (!v) return std::nullopt;
        if (!is_constant(*v)) {
            as_.error("value must be a constant");
            return std::nullopt;
        }
        return v->addend;
    }

    // Ends one instruction. The fresh piece drops the old items, byte count and fixup, so nothing
    // leaks into the next instruction of the same statement.
    void done() {
        as_.emit(piece_);
        piece_ = Piece{};
    }

private:
    Assembler& as_;
    Piece piece_;

    // Zeros of the right length keep the byte count true when a value is not known or was refused.
    void placeholder(int bytes) {
        for (int i = 0; i < bytes; ++i) op(0);
    }

    bool address_value(const Value& v) {
        if (v.kind != ValueKind::BankOf) return true;
        as_.error("the bank of a name is a number, not an address");
        return false;
    }

    // A relocated field carries its added constant as a word; a larger one would be cut.
    bool offset_fits(const Value& v) {
        if (fits_word(v.addend)) return true;
        as_.error("offset " + std::to_string(v.addend) +
                  " from a relocatable value does not fit in a word");
        return false;
    }

    // A piece has room for one fixup, and a second call would overwrite the first. Forms with two
    // relocated words therefore call done() between them.
    void relocated(Value& v, uint8_t mode) {
        piece_.has_fixup = true;
        piece_.fixup = as_.fixup_for(v, mode, piece_.item_count);
    }
};

// At most two operands, filled from the front. Slots at or beyond count hold default operands and
// must not be taken for input.
struct Operands {
    std::array<Operand, 2> items{};
    size_t count = 0;
};

// Matches the operand kinds of one instruction against its legal forms and writes the first that
// fits through the Encoder. It keeps references to the operands and a view of the name, so both
// must outlive it. A form that matches nothing ends in bad_operands(), which reports and writes no
// bytes.
class InstructionAssembler {
public:
    InstructionAssembler(Assembler& as, const Operands& ops) : as_(as), ops_(ops) {}

    // The name is kept for error messages alone; the choice of encoder rests on the kind. ADD has
    // its own case because it also has HL and SP forms, which the other arithmetic instructions
    // lack.
    void run(const MnemonicInfo& info, std::string_view name) {
        name_ = name;
        switch (info.kind) {
        case Mnemonic::Simple: return simple(info.code);
        case Mnemonic::Stop: return stop();
        case Mnemonic::Ld: return ld();
        case Mnemonic::Ldi: return ld_increment(true);
        case Mnemonic::Ldd: return ld_increment(false);
        case Mnemonic::Ldh: return ldh();
        case Mnemonic::Ldhl: return ldhl();
        case Mnemonic::Lda: return lda();
        case Mnemonic::Push: return push_pop(0xC5);
        case Mnemonic::Pop: return push_pop(0xC1);
        case Mnemonic::Inc: return inc_dec(true);
        case Mnemonic::Dec: return inc_dec(false);
        case Mnemonic::Add: return add();
        case Mnemonic::Adc:
        case Mnemonic::Sub:
        case Mnemonic::Sbc:
        case Mnemonic::And:
        case Mnemonic::Xor:
        case Mnemonic::Or:
        case Mnemonic::Cp: return alu(info.code);
        case Mnemonic::Jp: return jp();
        case Mnemonic::Jr: return jr();
        case Mnemonic::Call: return call();
        case Mnemonic::Ret: return ret();
        case Mnemonic::Rst: return rst();
        case Mnemonic::Rotate: return rotate(info.code);
        case Mnemonic::Bit:
        case Mnemonic::Res:
        case Mnemonic::Set: return bit(info.code);
        case Mnemonic::Ex: return ex();
        }
    }

private:
    Assembler& as_;
    const Operands& ops_;
    std::string_view name_;
    // Built from as_, so it must stay declared after it: members are initialised in order of
    // declaration.
    Encoder e_{as_};

    size_t count() const { return ops_.count; }
    const Operand& at(size_t i) const { return ops_.items.at(i); }

    // False for an operand that was not given, so the forms can be tested without checking the
    // count first.
    bool is(size_t i, OperandKind k) const { return i < ops_.count && ops_.items[i].kind == k; }
    bool is_reg8(size_t i) const { return is(i, OperandKind::Reg8); }
    bool is_reg16(size_t i, int r) const {
        return is(i, OperandKind::Reg16) && ops_.items[i].reg == r;
    }
    bool is_a(size_t i) const { return is_reg8(i) && ops_.items[i].reg == kRegA; }
    bool is_value(size_t i) const { return is(i, OperandKind::Immediate); }

    // Repeats the operands as written, for example "bad operands for PUSH: SP".
    void bad_operands() {
        std::string text = "bad operands for ";
        text += name_;
        for (size_t i = 0; i < ops_.count; ++i) {
            text += i ? "," : ": ";
            text += ops_.items[i].text;
        }
        as_.error(text);
    }

    bool want(size_t n) {
        if (count() == n) return true;
        bad_operands();
        return false;
    }

    void one(uint8_t b) {
        e_.op(b);
        e_.done();
    }

    void simple(uint8_t code) {
        if (want(0)) one(code);
    }

    // STOP is two bytes on the hardware: the byte after it is skipped.
    void stop() {
        if (!want(0)) return;
        e_.op(0x10);
        e_.op(0x00);
        e_.done();
    }

    void ld() {
        if (!want(2)) return;
        const Operand& d = at(0);
        const Operand& s = at(1);
        if (is_reg8(0) && is_reg8(1)) {
            // LD (HL),(HL) would come out as 0x40 | 6 << 3 | 6 = 0x76, which is HALT.
            if (d.reg == kRegHLIndirect && s.reg == kRegHLIndirect) return bad_operands();
            // Destination in bits 3 to 5, source in bits 0 to 2: LD B,C is 0x40 | 0 << 3 | 1 =
            // 0x41. (HL) counts as a register here, with number 6.
            return one(static_cast<uint8_t>(0x40 | d.reg << 3 | s.reg));
        }
        if (is_reg8(0) && is_value(1)) {
            // LD A,n is 0x06 | 7 << 3 = 0x3E, followed by the byte.
            e_.op(static_cast<uint8_t>(0x06 | d.reg << 3));
            e_.byte_value(s.expr, ByteUse::Unsigned);
            return e_.done();
        }
        // These memory forms exist for A alone. What matches none of them falls through to the
        // tests below.
        if (is_a(0)) {
            switch (s.kind) {
            case OperandKind::IndirectBC: return one(0x0A);
            case OperandKind::IndirectDE: return one(0x1A);
            case OperandKind::IndirectC: return one(0xF2);
            case OperandKind::HLIncrement: return one(0x2A);
            case OperandKind::HLDecrement: return one(0x3A);
            case OperandKind::Memory:
                e_.op(0xFA);
                e_.word_value(s.expr, WordUse::Address);
                return e_.done();
            default: break;
            }
        }
        if (is_a(1)) {
            switch (d.kind) {
            case OperandKind::IndirectBC: return one(0x02);
            case OperandKind::IndirectDE: return one(0x12);
            case OperandKind::IndirectC: return one(0xE2);
            case OperandKind::HLIncrement: return one(0x22);
            case OperandKind::HLDecrement: return one(0x32);
            case OperandKind::Memory:
                e_.op(0xEA);
                e_.word_value(d.expr, WordUse::Address);
                return e_.done();
            default: break;
            }
        }
        if (d.kind == OperandKind::Reg16 && d.reg != kRegAF && is_value(1)) {
            // The pair number goes into bits 4 and 5: LD SP,nn is 0x01 | 3 << 4 = 0x31.
            e_.op(static_cast<uint8_t>(0x01 | d.reg << 4));
            e_.word_value(s.expr, WordUse::Immediate);
            return e_.done();
        }
        if (is_reg16(0, kRegSP) && is_reg16(1, kRegHL)) return one(0xF9);
        if (d.kind == OperandKind::Memory && is_reg16(1, kRegSP)) {
            e_.op(0x08);
            e_.word_value(d.expr, WordUse::Address);
            return e_.done();
        }
        if (is_reg16(0, kRegHL) && is(1, OperandKind::SPPlus)) return hl_from_sp(s.expr, false);
        // There is no plain copy of SP to HL, so this becomes LD HL,SP+0, which also changes the
        // flags.
        if (is_reg16(0, kRegHL) && is_reg16(1, kRegSP)) return hl_from_sp("0", false);
        if (d.kind == OperandKind::Reg16 && d.reg <= kRegHL && s.kind == OperandKind::Memory)
            return load_pair(d.reg, s.expr);
        if (d.kind == OperandKind::Memory && s.kind == OperandKind::Reg16 && s.reg <= kRegHL)
            return store_pair(d.expr, s.reg);
        bad_operands();
    }

    // LD rr,(nn), which the GameBoy lacks: through A; the flags and the other pairs are kept.
    void load_pair(int reg, std::string_view address) {
        // HL can serve as its own pointer, which takes 6 bytes where the other pairs take 8. A is
        // overwritten either way.
        if (reg == kRegHL) {
            // LD HL,nn ; LD A,(HL+) ; LD H,(HL) ; LD L,A
            e_.op(0x21);
            e_.word_value(address, WordUse::Address);
            e_.done();
            one(0x2A);
            // The order matters: A holds the low byte and HL now points at nn+1. H is read through
            // HL in one step, and L is set last because setting it earlier would spoil the
            // pointer.
            one(0x66);
            one(0x6F);
            return;
        }
        // BC and DE go through A: LD A,(nn) ; LD low,A ; LD A,(nn+1) ; LD high,A.
        int low = reg == kRegBC ? kRegC : kRegE;
        int high = reg == kRegBC ? kRegB : kRegD;
        e_.op(0xFA);
        e_.word_value(address, WordUse::Address);
        e_.done();
        one(static_cast<uint8_t>(0x40 | low << 3 | kRegA));
        e_.op(0xFA);
        // The high byte is at the next address, as words lie in memory low byte first.
        e_.word_value(address, WordUse::Address, 1);
        e_.done();
        one(static_cast<uint8_t>(0x40 | high << 3 | kRegA));
    }

    // LD (nn),rr: LD A,low ; LD (nn),A ; LD A,high ; LD (nn+1),A
    void store_pair(std::string_view address, int reg) {
        int low = reg == kRegBC ? kRegC : reg == kRegDE ? kRegE : kRegL;
        int high = reg == kRegBC ? kRegB : reg == kRegDE ? kRegD : kRegH;
        // With A as the destination this is 0x78 | low, so storing BC starts with LD A,C, 0x79.
        // The old value of A is lost.
        one(static_cast<uint8_t>(0x40 | kRegA << 3 | low));
        e_.op(0xEA);
        e_.word_value(address, WordUse::Address);
        e_.done();
        one(static_cast<uint8_t>(0x40 | kRegA << 3 | high));
        e_.op(0xEA);
        e_.word_value(address, WordUse::Address, 1);
        e_.done();
    }

    // HL = SP + k: LD HL,SP+k, or for a k beyond a signed byte LD HL,#k ; ADD HL,SP.
    void hl_from_sp(std::string_view expr, bool allow_wide) {
        // The wide case takes 2 or 4 bytes depending on the value, so the constant must be known
        // in pass 1 already.
        if (allow_wide) {
            auto k = e_.early_constant(expr);
            // If the constant cannot be had, the short form with offset 0 is written.
            int64_t value = k.value_or(0);
            if (!fits_word(value)) {
                as_.error("stack offset " + std::to_string(value) + " does not fit in a word");
                value = 0;
            }
            // An offset of 200 gives 21 C8 00 39, and -200 gives 21 38 FF 39: the addition wraps
            // at 16 bits, so a negative offset works as its two's complement.
            if (value < -128 || value > 127) {
                e_.op(0x21);
                e_.op(static_cast<uint8_t>(value & 0xFF));
                e_.op(static_cast<uint8_t>((value >> 8) & 0xFF));
                e_.done();
                return one(0x39);
            }
            e_.op(0xF8);
            e_.op(static_cast<uint8_t>(value));
            return e_.done();
        }
        // This form is two bytes for every value, so the offset may be a name defined later and is
        // read after pass 1.
        e_.op(0xF8);
        e_.byte_value(expr, ByteUse::Signed);
        e_.done();
    }

    // Takes plain (HL) as well as the form with its own sign, but not the opposite sign: LDI
    // A,(HL-) is refused. Bit 3 turns the store into the load, 0x22 into 0x2A.
    void ld_increment(bool increment) {
        if (!want(2)) return;
        uint8_t base = increment ? 0x22 : 0x32;
        if (is_a(0) && (is(1, OperandKind::Reg8) && at(1).reg == kRegHLIndirect))
            return one(base | 0x08);
        if (is_a(1) && (is(0, OperandKind::Reg8) && at(0).reg == kRegHLIndirect)) return one(base);
        OperandKind k = increment ? OperandKind::HLIncrement : OperandKind::HLDecrement;
        if (is_a(0) && is(1, k)) return one(base | 0x08);
        if (is_a(1) && is(0, k)) return one(base);
        bad_operands();
    }

    // The forms through C are the same opcodes that LD A,(C) and LD (C),A give; the others hold
    // just the low byte of the address.
    void ldh() {
        if (!want(2)) return;
        if (is_a(0) && is(1, OperandKind::IndirectC)) return one(0xF2);
        if (is_a(1) && is(0, OperandKind::IndirectC)) return one(0xE2);
        if (is_a(0) && is(1, OperandKind::Memory)) {
            e_.op(0xF0);
            e_.byte_value(at(1).expr, ByteUse::HighPage);
            return e_.done();
        }
        if (is_a(1) && is(0, OperandKind::Memory)) {
            e_.op(0xE0);
            e_.byte_value(at(0).expr, ByteUse::HighPage);
            return e_.done();
        }
        bad_operands();
    }

    // LDHL SP,e is another spelling of LD HL,SP+e and gives the same two bytes.
    void ldhl() {
        if (!want(2)) return;
        if (is_reg16(0, kRegSP) && is_value(1)) return hl_from_sp(at(1).expr, false);
        bad_operands();
    }

    // LDA HL,k(SP) and LDA SP,k(SP): SP plus a constant into HL or into SP.
    void lda() {
        if (!want(2)) return;
        if (!is(1, OperandKind::SPIndexed)) return bad_operands();
        if (is_reg16(0, kRegHL)) return hl_from_sp(at(1).expr, true);
        if (!is_reg16(0, kRegSP)) return bad_operands();
        // As many ADD SP,e as the count needs, so HL and DE stay untouched.
        int64_t k = e_.early_constant(at(1).expr).value_or(0);
        if (!fits_word(k)) {
            as_.error("stack adjustment " + std::to_string(k) + " does not fit in a word");
            return;
        }
        // SP wraps at 16 bits, so a large count is taken as negative: 65535 becomes -1 and needs
        // one instruction, not 517.
        if (k > 32767) k -= 0x10000;
        // Each step is the largest a signed byte allows: 300 becomes 127, 127 and 46, and -300
        // becomes -128, -128 and -44. A count of 0 writes nothing.
        while (k != 0) {
            int64_t step = k > 127 ? 127 : k < -128 ? -128 : k;
            e_.op(0xE8);
            e_.op(static_cast<uint8_t>(step));
            e_.done();
            k -= step;
        }
    }

    void push_pop(uint8_t base) {
        if (!want(1)) return;
        if (!is(0, OperandKind::Reg16) || at(0).reg == kRegSP) return bad_operands();
        // In PUSH and POP the code 3 stands for AF, while elsewhere it stands for SP; that is why
        // SP is refused above. PUSH AF is 0xC5 | 3 << 4 = 0xF5.
        int code = at(0).reg == kRegAF ? 3 : at(0).reg;
        one(static_cast<uint8_t>(base | code << 4));
    }

    // Bytes have the register in bits 3 to 5, pairs in bits 4 and 5: INC A is 0x04 | 7 << 3 =
    // 0x3C, DEC HL is 0x0B | 2 << 4 = 0x2B.
    void inc_dec(bool increment) {
        if (!want(1)) return;
        if (is_reg8(0))
            return one(static_cast<uint8_t>((increment ? 0x04 : 0x05) | at(0).reg << 3));
        if (is(0, OperandKind::Reg16) && at(0).reg != kRegAF)
            return one(static_cast<uint8_t>((increment ? 0x03 : 0x0B) | at(0).reg << 4));
        bad_operands();
    }

    // HL and SP as first operand are sorted out first, since alu() accepts just A there.
    // Everything else is group 0 of the byte arithmetic.
    void add() {
        if (count() == 2 && is_reg16(0, kRegHL)) {
            if (is(1, OperandKind::Reg16) && at(1).reg != kRegAF)
                return one(static_cast<uint8_t>(0x09 | at(1).reg << 4));
            return bad_operands();
        }
        if (count() == 2 && is_reg16(0, kRegSP)) {
            if (!is_value(1)) return bad_operands();
            e_.op(0xE8);
            e_.byte_value(at(1).expr, ByteUse::Signed);
            return e_.done();
        }
        alu(0);
    }

    // ADD ADC SUB SBC AND XOR OR CP, with or without the A operand.
    void alu(uint8_t group) {
        // The index of the source operand: SUB B and SUB A,B both lead to B.
        size_t src = 0;
        if (count() == 2 && is_a(0))
            src = 1;
        else if (count() != 1)
            return bad_operands();
        // SUB B is 0x80 | 2 << 3 | 0 = 0x90.
        if (is_reg8(src)) return one(static_cast<uint8_t>(0x80 | group << 3 | at(src).reg));
        if (is_value(src)) {
            // CP n is 0xC6 | 7 << 3 = 0xFE, followed by the byte.
            e_.op(static_cast<uint8_t>(0xC6 | group << 3));
            e_.byte_value(at(src).expr, ByteUse::Unsigned);
            return e_.done();
        }
        bad_operands();
    }

    // Splits "cc,target" or "target"; -1 for no condition, -2 for a bad one.
    int condition(size_t& target) {
        if (count() == 2) {
            target = 1;
            // The text is looked up, not the parsed kind, because C is both a register and a
            // condition.
            int cc = condition_code(at(0).text);
            return cc < 0 ? -2 : cc;
        }
        target = 0;
        // A lone condition is a jump without its target, not a name.
        if (count() == 1 && condition_code(at(0).text) >= 0) return -2;
        return -1;
    }

    void jp() {
        // JP (HL) and JP HL are the same instruction: it jumps to the address in HL and reads no
        // memory.
        if (count() == 1 && (at(0).reg == kRegHLIndirect && is_reg8(0))) return one(0xE9);
        if (count() == 1 && is_reg16(0, kRegHL)) return one(0xE9);
        if (count() < 1 || count() > 2) return bad_operands();
        size_t t;
        int cc = condition(t);
        if (cc == -2 || !is_value(t)) return bad_operands();
        // Conditions run NZ, Z, NC, C from 0 to 3, so JP C,nn is 0xC2 | 3 << 3 = 0xDA.
        e_.op(cc < 0 ? 0xC3 : static_cast<uint8_t>(0xC2 | cc << 3));
        e_.word_value(at(t).expr, WordUse::Jump);
        e_.done();
    }

    void jr() {
        if (count() < 1 || count() > 2) return bad_operands();
        size_t t;
        int cc = condition(t);
        if (cc == -2 || !is_value(t)) return bad_operands();
        // The opcode must be in the piece before relative() runs, as the distance is counted from
        // the bytes already there. JR C,nn is 0x20 | 3 << 3 = 0x38.
        e_.op(cc < 0 ? 0x18 : static_cast<uint8_t>(0x20 | cc << 3));
        e_.relative(at(t).expr);
        e_.done();
    }

    void call() {
        if (count() < 1 || count() > 2) return bad_operands();
        size_t t;
        int cc = condition(t);
        if (cc == -2 || !is_value(t)) return bad_operands();
        // CALL Z,nn is 0xC4 | 1 << 3 = 0xCC. Like JP, the target is marked as a jump for the
        // linker.
        e_.op(cc < 0 ? 0xCD : static_cast<uint8_t>(0xC4 | cc << 3));
        e_.word_value(at(t).expr, WordUse::Jump);
        e_.done();
    }

    void ret() {
        if (count() == 0) return one(0xC9);
        if (count() == 1) {
            int cc = condition_code(at(0).text);
            // RET NC is 0xC0 | 2 << 3 = 0xD0.
            if (cc >= 0) return one(static_cast<uint8_t>(0xC0 | cc << 3));
        }
        bad_operands();
    }

    void rst() {
        if (!want(1) || !is_value(0)) return bad_operands();
        auto n = e_.constant(at(0).expr);
        // Without a value, as in pass 1, RST 0 stands in: every restart is one byte long.
        if (!n) return one(0xC7);
        if (*n < 0 || *n > 0x38 || (*n & 7) != 0) {
            as_.error("restart address must be one of 0x00, 0x08, ... 0x38");
            return one(0xC7);
        }
        // The address itself fills bits 3 to 5 of the opcode, so RST 0x28 is 0xC7 | 0x28 = 0xEF.
        // That is why it has to be a multiple of 8 up to 0x38.
        one(static_cast<uint8_t>(0xC7 | *n));
    }

    void rotate(uint8_t group) {
        if (!want(1) || !is_reg8(0)) return bad_operands();
        e_.op(0xCB);
        // The second byte holds the group in bits 3 to 5 and the register below: SWAP A is 0x37.
        e_.op(static_cast<uint8_t>(group << 3 | at(0).reg));
        e_.done();
    }

    void bit(uint8_t base) {
        if (!want(2) || !is_value(0) || !is_reg8(1)) return bad_operands();
        auto n = e_.constant(at(0).expr);
        // Bit 0 is used when the number is unknown or out of range, so the instruction keeps its
        // two bytes.
        int b = 0;
        if (n && (*n < 0 || *n > 7))
            as_.error("bit number must be 0 to 7");
        else if (n)
            b = *n;
        e_.op(0xCB);
        // BIT 7,H is 0x40 | 7 << 3 | 4 = 0x7C after the prefix.
        e_.op(static_cast<uint8_t>(base | b << 3 | at(1).reg));
        e_.done();
    }

    // EX (SP),HL is the restart at 0x08, whose routine swaps HL with the word on the stack.
    void ex() {
        // The operands may come in either order, as a swap has no direction.
        if (count() == 2 && ((is(0, OperandKind::IndirectSP) && is_reg16(1, kRegHL)) ||
                             (is_reg16(0, kRegHL) && is(1, OperandKind::IndirectSP))))
            return one(0xCF);
        bad_operands();
    }
};

} // namespace

// Entry point for one instruction line: finds the name, parses the operands and picks the encoder.
// An unknown name, an empty operand or a third operand is reported and nothing is written.
void assemble_instruction(Assembler& as, std::string_view upper_name, std::string_view operands) {
    const auto& table = mnemonics();
    auto it = table.find(upper_name);
    if (it == table.end()) {
        as.error("unknown instruction '" + std::string(upper_name) + "'");
        return;
    }
    std::vector<std::string_view>& parts = as.scratch_operands;
    split_operands(operands, parts);
    Operands ops;
    for (std::string_view p : parts) {
        // Catches a stray comma, as in "LD A,", before the parser sees an empty text.
        if (p.empty()) {
            as.error("empty operand");
            return;
        }
        // Checked before the store below, which would otherwise run past the two slots.
        if (ops.count == ops.items.size()) {
            as.error("too many operands for " + std::string(upper_name));
            return;
        }
        ops.items[ops.count++] = parse_operand(p);
    }
    InstructionAssembler(as, ops).run(it->second, upper_name);
}

} // namespace okrand
