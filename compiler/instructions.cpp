// The instruction list: its makers, the printer of the assembler's text and the table of
// instruction forms.
#include "instructions.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace molvex {

// ---- operand makers

Operand reg(Reg r) {
    // Each maker fills in the fields its kind uses and leaves the others at Operand's defaults.
    Operand o;
    o.kind = Operand::Kind::reg;
    o.reg = r;
    return o;
}

Operand imm(std::int32_t number) {
    // The base is left alone and has to default to Base::number, since put_value and forms_of go
    // by it to tell a plain number from a symbol.
    Operand o;
    o.kind = Operand::Kind::imm;
    o.value = number;
    return o;
}

Operand imm_ref(Base base, std::int32_t id, const char* name, std::int32_t offset) {
    Operand o;
    o.kind = Operand::Kind::imm;
    o.base = base;
    o.id = id;
    // Only the pointer is stored, so the characters must outlive every operand and list that holds
    // it.
    o.name = name;
    o.value = offset;
    return o;
}

Operand imm_label(int label, std::int32_t offset) {
    return imm_ref(Base::label, label, nullptr, offset);
}

Operand imm_global(const char* name, std::int32_t offset) {
    return imm_ref(Base::global, 0, name, offset);
}

Operand imm_skip(int bytes) {
    return imm_ref(Base::skip, 0, nullptr, bytes);
}

namespace {

// Works on its own copy. The same number or symbol is an immediate, a jump target or an address by
// its kind alone, so the makers below build the value first and then change the kind.
Operand with_kind(Operand o, Operand::Kind kind) {
    o.kind = kind;
    return o;
}

} // namespace

Operand target_label(int label) {
    return with_kind(imm_label(label), Operand::Kind::target);
}

Operand target_global(const char* name) {
    return with_kind(imm_global(name), Operand::Kind::target);
}

Operand target_routine(const char* name) {
    return with_kind(imm_ref(Base::routine, 0, name, 0), Operand::Kind::target);
}

Operand target_number(std::int32_t number) {
    return with_kind(imm(number), Operand::Kind::target);
}

Operand target_skip(int bytes) {
    return with_kind(imm_skip(bytes), Operand::Kind::target);
}

Cond opposite(Cond cond) {
    switch (cond) {
    case Cond::z: return Cond::nz;
    case Cond::nz: return Cond::z;
    case Cond::c: return Cond::nc;
    case Cond::nc: return Cond::c;
    // An unconditional instruction has no opposite and stays Cond::none, so a caller that turns a
    // branch around must have a condition to start with.
    default: return Cond::none;
    }
}

Operand bit_number(int n) {
    return with_kind(imm(n), Operand::Kind::bit);
}

Operand mem(Reg pair) {
    return with_kind(reg(pair), Operand::Kind::mem_reg);
}

Operand mem_inc() {
    return with_kind(reg(Reg::hl), Operand::Kind::mem_inc);
}

Operand mem_dec() {
    return with_kind(reg(Reg::hl), Operand::Kind::mem_dec);
}

Operand mem_global(const char* name, std::int32_t offset) {
    return with_kind(imm_global(name, offset), Operand::Kind::mem_abs);
}

Operand mem_number(std::int32_t address) {
    return with_kind(imm(address), Operand::Kind::mem_abs);
}

Operand high_c() {
    // C is kept as the register so that operand_regs reports it as read for the address.
    return with_kind(reg(Reg::c), Operand::Kind::high_c);
}

Operand sp_plus(std::int32_t offset) {
    return with_kind(imm(offset), Operand::Kind::sp_plus);
}

Operand slot(int level, int depth, int width) {
    // An immediate held as two parts, which are subtracted only when it is printed. To the
    // instruction table it is an ordinary immediate.
    Operand o;
    o.kind = Operand::Kind::slot;
    o.id = level;
    o.value = depth;
    o.width = static_cast<std::uint16_t>(width);
    return o;
}

// ---- the list

void InstrList::define(const Operand& label) {
    ListItem item;
    item.kind = ListItem::Kind::label;
    // A label uses the destination of an otherwise unused instruction; print takes it from there.
    item.instr.dst = label;
    items_.push_back(item);
}

void InstrList::write_kind(ListItem::Kind kind, std::string_view text) {
    if (text.empty()) return;
    // Items hold offsets into the shared store, not pointers, because the store may move when it
    // grows. The offsets are 32 bits wide, which bounds the size of the store.
    const auto begin = static_cast<std::uint32_t>(text_.size());
    text_.append(text);
    const auto end = static_cast<std::uint32_t>(text_.size());
    // The store only grows, so the last text item ends where the store does.
    if (!items_.empty() && items_.back().kind == kind && items_.back().end == begin) {
        // Writing "LD" and then "\tA" into an empty list leaves one item from 0 to 4. An
        // instruction, a label or text of the other kind in between starts a new item.
        items_.back().end = end;
        return;
    }
    ListItem item;
    item.kind = kind;
    item.begin = begin;
    item.end = end;
    items_.push_back(item);
}

void InstrList::write(std::string_view text) {
    write_kind(ListItem::Kind::text, text);
}

void InstrList::write_asm(std::string_view text) {
    write_kind(ListItem::Kind::asm_text, text);
}

// Cuts the list back to an earlier position. Every check comes before the first change, so a
// refused mark leaves the list as it was.
bool InstrList::take_back(ListMark mark) {
    if (mark > position() || mark.items > items_.size() || mark.text > text_.size()) return false;
    // The text of the last item kept may have grown after the mark.
    if (mark.items > 0) {
        const ListItem& last = items_[mark.items - 1];
        const bool is_text =
            last.kind == ListItem::Kind::text || last.kind == ListItem::Kind::asm_text;
        // A last item that begins beyond the mark's text was written after the mark was taken, in
        // place of one cut away. Cutting the store here would leave it ending before it begins.
        if (is_text && last.begin > mark.text) return false;
    }
    items_.resize(mark.items);
    text_.resize(mark.text);
    if (!items_.empty()) {
        ListItem& last = items_.back();
        const bool is_text =
            last.kind == ListItem::Kind::text || last.kind == ListItem::Kind::asm_text;
        // With a mark of 1 item and 5 characters, 3 more characters may have joined that item and
        // moved its end to 8. The end goes back to 5 with the store, so the next write can join it
        // again.
        if (is_text && last.end > mark.text) last.end = static_cast<std::uint32_t>(mark.text);
    }
    return true;
}

// The other list must not be this one: its items are walked while this list grows.
void InstrList::append(const InstrList& other) {
    for (const ListItem& item : other.items_) {
        if (item.kind == ListItem::Kind::text || item.kind == ListItem::Kind::asm_text) {
            // Offsets in the other list mean nothing in this store, so the characters are copied
            // and get new ones. The first piece may join the text this list ends with.
            write_kind(item.kind, other.text_of(item));
        } else {
            items_.push_back(item);
        }
    }
}

// ---- the printer

namespace {

// Indexed by the value of Op, so the names must stand in the order of the enumeration. The
// instruction reader searches the same names through mnemonic.
constexpr std::array<std::string_view, 46> kMnemonics = {
    "NOP",  "LD",  "LDH", "LDA", "PUSH", "POP", "ADD",  "ADC",  "SUB", "SBC",  "AND",  "OR",
    "XOR",  "CP",  "INC", "DEC", "EX",   "JP",  "JR",   "CALL", "RET", "RETI", "RST",  "RLCA",
    "RRCA", "RLA", "RRA", "RLC", "RRC",  "RL",  "RR",   "SLA",  "SRA", "SRL",  "SWAP", "BIT",
    "SET",  "RES", "CPL", "CCF", "SCF",  "DAA", "HALT", "STOP", "DI",  "EI",
};
// Catches a missing or surplus name, but not two names in the wrong order.
static_assert(kMnemonics.size() == static_cast<std::size_t>(Op::ei) + 1);

// Indexed by the value of Reg, with an empty name for Reg::none; kCondNames follows Cond in the
// same way.
constexpr std::array<std::string_view, 14> kRegNames = {
    "", "A", "F", "B", "C", "D", "E", "H", "L", "AF", "BC", "DE", "HL", "SP",
};

constexpr std::array<std::string_view, 5> kCondNames = {"", "Z", "NZ", "C", "NC"};

// The printer's text goes through a buffer of its own: a string's push_back for each
// character costs more than the rest of printing.
class LineWriter {
public:
    // The string gets the text only at a flush, so nothing else should read or add to it while the
    // writer lives.
    explicit LineWriter(std::string& out) : out_(out) {}
    // A copy would hold the same waiting characters and write them a second time when destroyed.
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;
    ~LineWriter() { flush(); }

    void push_back(char c) {
        if (used_ == buffer_.size()) flush();
        buffer_[used_++] = c;
    }
    void append(std::string_view s) {
        if (used_ + s.size() > buffer_.size()) {
            append_long(s);
            return;
        }
        // Most pieces are a few characters, for which a call of memcpy costs more than a loop.
        char* to = buffer_.data() + used_;
        if (s.size() <= 16) {
            for (char c : s) *to++ = c;
        } else {
            std::memcpy(to, s.data(), s.size());
        }
        used_ += s.size();
    }
    void append(const char* s, std::size_t n) { append(std::string_view(s, n)); }
    void flush() {
        out_.append(buffer_.data(), used_);
        used_ = 0;
    }

private:
    void append_long(std::string_view s) {
        // What is waiting must go out first to keep the text in order. After that a piece longer
        // than the buffer goes straight to the string, and a shorter one starts the empty buffer.
        flush();
        if (s.size() > buffer_.size()) {
            out_.append(s);
            return;
        }
        std::memcpy(buffer_.data(), s.data(), s.size());
        used_ = s.size();
    }

    std::string& out_;
    // Left uninitialized on purpose of cost: only the first used_ characters are ever read.
    std::array<char, 4096> buffer_;
    std::size_t used_ = 0;
};

void put_number(LineWriter& out, long n) {
    // The longest 64-bit number takes 20 characters with its sign, so to_chars cannot run out of
    // room and its error code needs no look.
    char buf[24];
    auto result = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, static_cast<std::size_t>(result.ptr - buf));
}

// The 16-bit value as the generator writes numbers: with a sign.
long wrapped(long n) {
    // Values that differ by 65536 print alike: 65535 gives -1 and 40000 gives -25536.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(n));
}

void put_value(LineWriter& out, const Operand& o) {
    switch (o.base) {
    // For a number or a skip the value is the whole operand, so these cases return. The symbols
    // break out of the switch and get the value as an offset after the name.
    case Base::number: put_number(out, wrapped(o.value)); return;
    case Base::skip:
        out.append("$+");
        put_number(out, o.value);
        return;
    case Base::global:
        out.push_back('_');
        out.append(o.name);
        break;
    case Base::routine: out.append(o.name); break;
    case Base::label:
        out.push_back('.');
        put_number(out, o.id);
        break;
    case Base::bank:
        out.append("bank(_");
        out.append(o.name);
        out.push_back(')');
        break;
    }
    const long offset = wrapped(o.value);
    // A zero offset is left out unless the operand asks for it, in which case "_x+0" is written.
    if (offset == 0 && !o.offset_always) return;
    out.push_back(offset < 0 ? '-' : '+');
    // The sign is already out, so only the magnitude follows: an offset of 65535 wraps to -1 and
    // prints as "_x-1".
    put_number(out, std::labs(offset));
}

void put_operand_text(LineWriter& out, const Operand& o) {
    using Kind = Operand::Kind;
    switch (o.kind) {
    case Kind::none: return;
    case Kind::reg: out.append(kRegNames[static_cast<std::size_t>(o.reg)]); return;
    case Kind::imm:
        out.push_back('#');
        put_value(out, o);
        return;
    case Kind::target:
    // No '#' here: that sign is what tells an immediate from a target or a bit number when the
    // text is read back.
    case Kind::bit: put_value(out, o); return;
    case Kind::mem_reg:
        out.push_back('(');
        out.append(kRegNames[static_cast<std::size_t>(o.reg)]);
        out.push_back(')');
        return;
    case Kind::mem_inc: out.append("(HL+)"); return;
    case Kind::mem_dec: out.append("(HL-)"); return;
    case Kind::mem_abs:
        out.push_back('(');
        put_value(out, o);
        out.push_back(')');
        return;
    case Kind::high_c: out.append("(C)"); return;
    case Kind::sp_plus:
        put_number(out, wrapped(o.value));
        out.append("(SP)");
        return;
    case Kind::slot:
        out.push_back('#');
        // Level 10 and depth 4 print as "#6".
        put_number(out, wrapped(static_cast<long>(o.id) - o.value));
        return;
    }
}

} // namespace

void print_operand(const Operand& operand, std::string& out) {
    // The text reaches the string when the writer is destroyed at the end of the function; it is
    // added after what the string already holds.
    LineWriter writer(out);
    put_operand_text(writer, operand);
}

std::string_view mnemonic(Op op) {
    return kMnemonics[static_cast<std::size_t>(op)];
}

namespace {

void put_operands(LineWriter& out, const Instr& instr) {
    const bool has_cond = instr.cond != Cond::none;
    const bool has_dst = instr.dst.kind != Operand::Kind::none;
    if (has_cond) {
        out.append(kCondNames[static_cast<std::size_t>(instr.cond)]);
        // The comma belongs between a condition and a target, as in "NZ,.5"; a conditional RET has
        // the condition alone.
        if (has_dst) out.push_back(',');
    }
    put_operand_text(out, instr.dst);
    if (instr.src.kind != Operand::Kind::none) {
        out.push_back(',');
        put_operand_text(out, instr.src);
    }
}

void put_instr(LineWriter& out, const Instr& instr) {
    out.append(instr.double_indent ? std::string_view("\t\t") : std::string_view("\t"));
    out.append(mnemonic(instr.op));
    // No row of the table has a source without a destination, so a look at the condition and the
    // destination is enough.
    if (instr.cond != Cond::none || instr.dst.kind != Operand::Kind::none) {
        out.push_back('\t');
        put_operands(out, instr);
    }
    out.push_back('\n');
}

} // namespace

void print_operands(const Instr& instr, std::string& out) {
    LineWriter writer(out);
    put_operands(writer, instr);
}

void print(const Instr& instr, std::string& out) {
    LineWriter writer(out);
    put_instr(writer, instr);
}

void print(const InstrList& list, std::string& text) {
    // One writer serves the whole list, so short instructions share a buffer and the string is not
    // touched for each of them.
    LineWriter out(text);
    for (const ListItem& item : list.items()) {
        switch (item.kind) {
        case ListItem::Kind::instr: put_instr(out, item.instr); break;
        case ListItem::Kind::label:
            // The value is printed without regard to its kind, giving ".12:" or "_f:" and an empty
            // line after it.
            put_value(out, item.instr.dst);
            out.append(":\n\n");
            break;
        case ListItem::Kind::text:
        // Text goes out unchanged, so whoever wrote it supplied its tabs and line ends.
        case ListItem::Kind::asm_text: out.append(list.text_of(item)); break;
        }
    }
}

// ---- the table

RegSet regs_of(Reg r) {
    using namespace regs;
    switch (r) {
    case Reg::none: return 0;
    case Reg::a: return a;
    case Reg::f: return flags;
    case Reg::b: return b;
    case Reg::c: return c;
    case Reg::d: return d;
    case Reg::e: return e;
    case Reg::h: return h;
    case Reg::l: return l;
    case Reg::af: return af;
    case Reg::bc: return bc;
    case Reg::de: return de;
    case Reg::hl: return hl;
    case Reg::sp: return sp;
    }
    return 0;
}

namespace {

// The forms an operand fits, one bit each: what fits says of every form at once.
std::uint32_t forms_of(const Operand& o) {
    using Kind = Operand::Kind;
    auto set = [](std::initializer_list<Form> forms) {
        std::uint32_t bits = 0;
        // The value of a Form is its bit number, so the enumeration must stay within 32 values.
        // find_info tests the same bits.
        for (Form form : forms) bits |= std::uint32_t{1} << static_cast<int>(form);
        return bits;
    };
    switch (o.kind) {
    case Kind::none: return set({Form::none});
    case Kind::reg:
        switch (o.reg) {
        // A fits the rows for any byte register as well as those for A alone, so "LD A,(HL)" needs
        // no row of its own.
        case Reg::a: return set({Form::r8, Form::a});
        case Reg::b:
        case Reg::c:
        case Reg::d:
        case Reg::e:
        case Reg::h:
        case Reg::l: return set({Form::r8});
        case Reg::af: return set({Form::stack16});
        case Reg::bc:
        case Reg::de: return set({Form::r16, Form::stack16, Form::bc_de});
        case Reg::hl: return set({Form::r16, Form::stack16, Form::hl});
        // SP is not among the pairs that can be pushed or popped, so PUSH SP finds no row.
        case Reg::sp: return set({Form::r16, Form::sp});
        // F cannot be named alone in an instruction; with no bits set it fits nothing.
        default: return 0;
        }
    case Kind::imm:
    case Kind::slot: return set({Form::imm});
    case Kind::target: return set({Form::target});
    case Kind::bit: return set({Form::bit});
    case Kind::mem_reg:
        if (o.reg == Reg::hl) return set({Form::mem_hl});
        if (o.reg == Reg::bc || o.reg == Reg::de) return set({Form::mem_bcde});
        return o.reg == Reg::sp ? set({Form::mem_sp}) : 0;
    case Kind::mem_inc: return set({Form::mem_inc});
    case Kind::mem_dec: return set({Form::mem_dec});
    case Kind::mem_abs: return set({Form::mem_abs});
    case Kind::high_c: return set({Form::high_c});
    case Kind::sp_plus:
        // A short offset fits both forms because LDA SP has only the long row. A symbol's value is
        // not known here, so it counts as long.
        return o.base == Base::number && o.value >= -128 && o.value <= 127
                   ? set({Form::sp_short, Form::sp_long})
                   : set({Form::sp_long});
    }
    return 0;
}

using namespace regs;

// INC and DEC of a byte and BIT leave the carry alone, so a carry set before them is still there
// afterwards.
constexpr RegSet kZnh = flag_z | flag_n | flag_h;
// ADD HL, SCF and CCF leave Z as it was.
constexpr RegSet kNhc = flag_n | flag_h | flag_c;

std::vector<OpInfo> build_table() {
    std::vector<OpInfo> t;
    // The reads and writes given here are only what the operands do not show; reads and writes add
    // the operands' own registers by their uses. The cycles are entered twice, as an unconditional
    // form has one timing.
    auto row = [&](Op op, Form dst, Use dst_use, Form src, Use src_use, int bytes, int cycles,
                   RegSet reads = 0, RegSet writes = 0, std::uint8_t effects = 0) {
        t.push_back(OpInfo{op, false, dst, src, dst_use, src_use, static_cast<std::uint8_t>(bytes),
                           static_cast<std::uint8_t>(cycles), static_cast<std::uint8_t>(cycles),
                           reads, writes, effects});
    };
    // A conditional form reads the flag its condition tests (find_info checks which).
    auto conditional = [&](Op op, Form dst, int bytes, int taken, int not_taken,
                           std::uint8_t effects) {
        // One row serves all four conditions, so it cannot name the flag; reads adds it with
        // cond_flag.
        t.push_back(OpInfo{op, true, dst, Form::none, dst == Form::none ? kNone : kRead, kNone,
                           static_cast<std::uint8_t>(bytes), static_cast<std::uint8_t>(taken),
                           static_cast<std::uint8_t>(not_taken), 0, 0, effects});
    };
    const std::uint8_t reads_memory = kReadsMemory;
    const std::uint8_t writes_memory = kWritesMemory;
    const std::uint8_t stack = kReadsMemory | kWritesMemory | kMovesSp;

    row(Op::nop, Form::none, kNone, Form::none, kNone, 1, 4);
    // Loads
    row(Op::ld, Form::r8, kWrite, Form::r8, kRead, 1, 4);
    row(Op::ld, Form::r8, kWrite, Form::imm, kRead, 2, 8);
    row(Op::ld, Form::r8, kWrite, Form::mem_hl, kRead, 1, 8, 0, 0, reads_memory);
    row(Op::ld, Form::mem_hl, kWrite, Form::r8, kRead, 1, 8, 0, 0, writes_memory);
    row(Op::ld, Form::mem_hl, kWrite, Form::imm, kRead, 2, 12, 0, 0, writes_memory);
    row(Op::ld, Form::a, kWrite, Form::mem_bcde, kRead, 1, 8, 0, 0, reads_memory);
    row(Op::ld, Form::mem_bcde, kWrite, Form::a, kRead, 1, 8, 0, 0, writes_memory);
    row(Op::ld, Form::a, kWrite, Form::mem_inc, kRead, 1, 8, 0, 0, reads_memory);
    row(Op::ld, Form::a, kWrite, Form::mem_dec, kRead, 1, 8, 0, 0, reads_memory);
    row(Op::ld, Form::mem_inc, kWrite, Form::a, kRead, 1, 8, 0, 0, writes_memory);
    row(Op::ld, Form::mem_dec, kWrite, Form::a, kRead, 1, 8, 0, 0, writes_memory);
    // The processor reaches an absolute address only through A for bytes, so no other byte
    // register has such a row.
    row(Op::ld, Form::a, kWrite, Form::mem_abs, kRead, 3, 16, 0, 0, reads_memory);
    row(Op::ld, Form::mem_abs, kWrite, Form::a, kRead, 3, 16, 0, 0, writes_memory);
    row(Op::ld, Form::a, kWrite, Form::high_c, kRead, 1, 8, 0, 0, reads_memory);
    row(Op::ld, Form::high_c, kWrite, Form::a, kRead, 1, 8, 0, 0, writes_memory);
    row(Op::ld, Form::r16, kWrite, Form::imm, kRead, 3, 12);
    row(Op::ld, Form::sp, kWrite, Form::hl, kRead, 1, 8);
    row(Op::ld, Form::mem_abs, kWrite, Form::sp, kRead, 3, 20, 0, 0, writes_memory);
    // The assembler's word loads and stores through A: LD HL,nn then the bytes through
    // (HL+), or each byte through A.
    row(Op::ld, Form::hl, kWrite, Form::mem_abs, kRead, 6, 32, 0, a, reads_memory);
    // Twice LD A,(nn) at 3 bytes and 16 cycles and a move out of A at 1 byte and 4 cycles make 8
    // bytes and 40 cycles. A is listed as written because its old value is lost on the way.
    row(Op::ld, Form::bc_de, kWrite, Form::mem_abs, kRead, 8, 40, 0, a, reads_memory);
    row(Op::ld, Form::mem_abs, kWrite, Form::hl, kRead, 8, 40, 0, a, writes_memory);
    row(Op::ld, Form::mem_abs, kWrite, Form::bc_de, kRead, 8, 40, 0, a, writes_memory);
    row(Op::ldh, Form::a, kWrite, Form::mem_abs, kRead, 2, 12, 0, 0, reads_memory);
    row(Op::ldh, Form::mem_abs, kWrite, Form::a, kRead, 2, 12, 0, 0, writes_memory);
    row(Op::ldh, Form::a, kWrite, Form::high_c, kRead, 1, 8, 0, 0, reads_memory);
    row(Op::ldh, Form::high_c, kWrite, Form::a, kRead, 1, 8, 0, 0, writes_memory);
    // LDA HL,n(SP) is LD HL,SP+n, or LD HL,#n and ADD HL,SP beyond a byte's reach; LDA SP,n(SP)
    // is ADD SP,#n, repeated for each step of at most a byte's reach (none for 0).
    row(Op::lda, Form::hl, kWrite, Form::sp_short, kRead, 2, 12, sp, flags);
    row(Op::lda, Form::hl, kWrite, Form::sp_long, kRead, 4, 20, sp, kNhc);
    // Bytes and cycles are those of one step; byte_count and cycle_count multiply them by the
    // number of steps.
    row(Op::lda, Form::sp, kReadWrite, Form::sp_long, kRead, 2, 16, 0, flags, kMovesSp | kRepeats);
    row(Op::push, Form::stack16, kRead, Form::none, kNone, 1, 16, sp, sp, stack);
    row(Op::pop, Form::stack16, kWrite, Form::none, kNone, 1, 12, sp, sp, stack);
    row(Op::ex, Form::mem_sp, kReadWrite, Form::hl, kReadWrite, 1, 176, sp, 0,
        kReadsMemory | kWritesMemory | kCallsRuntime);
    // Arithmetic and logic: with A written out, or A understood.
    for (Op op : {Op::add, Op::adc, Op::sub, Op::sbc, Op::and_, Op::or_, Op::xor_, Op::cp}) {
        const RegSet carry = op == Op::adc || op == Op::sbc ? flag_c : 0;
        // CP subtracts for the flags only and drops the result, so A is read but not written.
        const Use target = op == Op::cp ? kRead : kReadWrite;
        const RegSet result = op == Op::cp ? 0 : a;
        row(op, Form::a, target, Form::r8, kRead, 1, 4, carry, flags);
        row(op, Form::a, target, Form::imm, kRead, 2, 8, carry, flags);
        row(op, Form::a, target, Form::mem_hl, kRead, 1, 8, carry, flags, reads_memory);
        // With A understood it is no operand, so the row itself must name it: "SUB B" reads A here
        // and B through its use, and writes A and the flags. "AND A" has one operand and lands
        // here as well.
        row(op, Form::r8, kRead, Form::none, kNone, 1, 4, a | carry, result | flags);
        row(op, Form::imm, kRead, Form::none, kNone, 2, 8, a | carry, result | flags);
        row(op, Form::mem_hl, kRead, Form::none, kNone, 1, 8, a | carry, result | flags,
            reads_memory);
    }
    row(Op::add, Form::hl, kReadWrite, Form::r16, kRead, 1, 8, 0, kNhc);
    row(Op::add, Form::sp, kReadWrite, Form::imm, kRead, 2, 16, 0, flags, kMovesSp);
    for (Op op : {Op::inc, Op::dec}) {
        row(op, Form::r8, kReadWrite, Form::none, kNone, 1, 4, 0, kZnh);
        // The byte in memory changes, not HL, so the write is stated in the effects.
        row(op, Form::mem_hl, kRead, Form::none, kNone, 1, 12, 0, kZnh,
            kReadsMemory | kWritesMemory);
        // INC and DEC of a pair touch no flags, unlike those of a byte.
        row(op, Form::r16, kReadWrite, Form::none, kNone, 1, 8);
    }
    // Control
    row(Op::jp, Form::target, kRead, Form::none, kNone, 3, 16, 0, 0, kTransfers);
    conditional(Op::jp, Form::target, 3, 16, 12, kTransfers);
    // Despite the parentheses HL itself is the address jumped to, so no memory is read.
    row(Op::jp, Form::mem_hl, kRead, Form::none, kNone, 1, 4, hl, 0, kTransfers);
    row(Op::jr, Form::target, kRead, Form::none, kNone, 2, 12, 0, 0, kTransfers);
    conditional(Op::jr, Form::target, 2, 12, 8, kTransfers);
    // What a call reads and writes is the callee's: every register, as far as the table knows.
    row(Op::call, Form::target, kRead, Form::none, kNone, 3, 24, all, all, stack | kTransfers);
    conditional(Op::call, Form::target, 3, 24, 12, stack | kTransfers);
    // The helper leaves reads and writes empty, so they are filled in on the row just added; no
    // other row may come between.
    t.back().reads = all;
    t.back().writes = all;
    row(Op::ret, Form::none, kNone, Form::none, kNone, 1, 16, sp, sp, stack | kTransfers);
    conditional(Op::ret, Form::none, 1, 20, 8, stack | kTransfers);
    t.back().reads = sp;
    t.back().writes = sp;
    row(Op::reti, Form::none, kNone, Form::none, kNone, 1, 16, sp, sp, stack | kTransfers);
    row(Op::rst, Form::target, kRead, Form::none, kNone, 1, 16, all, all, stack | kTransfers);
    // Rotations, shifts and bits
    row(Op::rlca, Form::none, kNone, Form::none, kNone, 1, 4, a, a | flags);
    row(Op::rrca, Form::none, kNone, Form::none, kNone, 1, 4, a, a | flags);
    // RLA and RRA rotate through the carry and so read it; RLCA and RRCA above only write it.
    row(Op::rla, Form::none, kNone, Form::none, kNone, 1, 4, a | flag_c, a | flags);
    row(Op::rra, Form::none, kNone, Form::none, kNone, 1, 4, a | flag_c, a | flags);
    for (Op op : {Op::rlc, Op::rrc, Op::rl, Op::rr, Op::sla, Op::sra, Op::srl, Op::swap}) {
        // Of these only RL and RR take the old carry in, so code that sets it must stay ahead of
        // them.
        const RegSet carry = op == Op::rl || op == Op::rr ? flag_c : 0;
        row(op, Form::r8, kReadWrite, Form::none, kNone, 2, 8, carry, flags);
        row(op, Form::mem_hl, kRead, Form::none, kNone, 2, 16, carry, flags,
            kReadsMemory | kWritesMemory);
    }
    row(Op::bit, Form::bit, kRead, Form::r8, kRead, 2, 8, 0, kZnh);
    row(Op::bit, Form::bit, kRead, Form::mem_hl, kRead, 2, 12, 0, kZnh, reads_memory);
    for (Op op : {Op::set, Op::res}) {
        // The register that changes is the second operand, so the source is the one read and
        // written. No flags are touched.
        row(op, Form::bit, kRead, Form::r8, kReadWrite, 2, 8);
        row(op, Form::bit, kRead, Form::mem_hl, kRead, 2, 16, 0, 0, kReadsMemory | kWritesMemory);
    }
    row(Op::cpl, Form::none, kNone, Form::none, kNone, 1, 4, a, a | flag_n | flag_h);
    row(Op::ccf, Form::none, kNone, Form::none, kNone, 1, 4, flag_c, kNhc);
    row(Op::scf, Form::none, kNone, Form::none, kNone, 1, 4, 0, kNhc);
    // The adjustment depends on the N, H and C left by the last addition or subtraction, so these
    // are read; N itself is kept.
    row(Op::daa, Form::none, kNone, Form::none, kNone, 1, 4, a | kNhc,
        a | flag_z | flag_h | flag_c);
    row(Op::halt, Form::none, kNone, Form::none, kNone, 1, 4);
    row(Op::stop, Form::none, kNone, Form::none, kNone, 2, 4);
    row(Op::di, Form::none, kNone, Form::none, kNone, 1, 4);
    row(Op::ei, Form::none, kNone, Form::none, kNone, 1, 4);
    return t;
}

// The steps of an LDA SP,n(SP): each moves SP by -128 to 127.
int sp_steps(std::int32_t n) {
    // Both divisions round up: 127 takes 1 step and 128 takes 2, -128 takes 1 and -129 takes 2.
    // For 0 the result is (0 + 126) / 127 = 0, no step at all.
    return n >= 0 ? (n + 126) / 127 : (-n + 127) / 128;
}

RegSet operand_regs(const Operand& o, Use use, bool want_read) {
    using Kind = Operand::Kind;
    switch (o.kind) {
    case Kind::reg: {
        // Only a plain register goes by the use in the row: the A of "ADD A,B" counts on both
        // sides, the B only as read.
        const bool counts = want_read ? (use & kRead) != 0 : (use & kWrite) != 0;
        return counts ? regs_of(o.reg) : 0;
    }
    // An address's registers are read; (HL+) and (HL-) write HL too.
    case Kind::mem_reg:
    case Kind::high_c: return want_read ? regs_of(o.reg) : 0;
    case Kind::mem_inc:
    case Kind::mem_dec: return hl;
    case Kind::sp_plus: return want_read ? sp : 0;
    default: return 0;
    }
}

} // namespace

RegSet cond_flag(Cond cond) {
    switch (cond) {
    case Cond::none: return 0;
    case Cond::z:
    case Cond::nz: return regs::flag_z;
    case Cond::c:
    case Cond::nc: return regs::flag_c;
    }
    return 0;
}

const std::vector<OpInfo>& op_table() {
    // Built on the first call and never changed afterwards, which find_info relies on: it keeps
    // pointers to the rows.
    static const std::vector<OpInfo> table = build_table();
    return table;
}

const OpInfo* find_info(const Instr& instr) {
    // The rows of each operation, in the table's order: the first that fits is the one.
    static const std::array<std::vector<const OpInfo*>, static_cast<std::size_t>(Op::ei) + 1>
        rows_of = [] {
            std::array<std::vector<const OpInfo*>, static_cast<std::size_t>(Op::ei) + 1> rows;
            for (const OpInfo& row : op_table())
                rows[static_cast<std::size_t>(row.op)].push_back(&row);
            return rows;
        }();
    // The condition must agree with the row, so "RET" and "RET NZ" find different rows although
    // neither has an operand.
    const bool conditional = instr.cond != Cond::none;
    const std::uint32_t dst = forms_of(instr.dst), src = forms_of(instr.src);
    for (const OpInfo* row : rows_of[static_cast<std::size_t>(instr.op)]) {
        // For "LD A,(HL)" the first two LD rows take the destination but want a byte register or
        // an immediate as source; the third fits and is returned.
        if (row->conditional == conditional && (dst >> static_cast<int>(row->dst) & 1) != 0 &&
            (src >> static_cast<int>(row->src) & 1) != 0)
            return row;
    }
    // Null means that the processor has no such form. The instruction reader uses this as its last
    // test, while info puts a cautious row in its place.
    return nullptr;
}

const OpInfo& info(const Instr& instr) {
    // A form the processor lacks is the generator's mistake; the row that assumes the most
    // keeps any pass that asks from moving code across it.
    static const OpInfo unknown{
        Op::nop, false, Form::none, Form::none,
        kNone,   kNone, 8,          0,
        0,       all,   all,        kReadsMemory | kWritesMemory | kMovesSp | kTransfers};
    const OpInfo* row = find_info(instr);
    return row != nullptr ? *row : unknown;
}

RegSet reads(const Instr& instr) {
    const OpInfo& row = info(instr);
    // For "ADC A,(HL)" the row gives the carry, the destination gives A and the source gives HL.
    return row.reads | cond_flag(instr.cond) | operand_regs(instr.dst, row.dst_use, true) |
           operand_regs(instr.src, row.src_use, true);
}

RegSet writes(const Instr& instr) {
    const OpInfo& row = info(instr);
    // The source counts here too: "LD A,(HL+)" writes A through its destination and HL through its
    // source.
    return row.writes | operand_regs(instr.dst, row.dst_use, false) |
           operand_regs(instr.src, row.src_use, false);
}

int byte_count(const Instr& instr) {
    const OpInfo& row = info(instr);
    // Only LDA SP repeats, and its source value is the offset: 300(SP) takes 3 steps of 2 bytes, 6
    // in all, and 0(SP) takes none.
    if ((row.effects & kRepeats) != 0) return row.bytes * sp_steps(instr.src.value);
    return row.bytes;
}

int cycle_count(const Instr& instr) {
    const OpInfo& row = info(instr);
    // The same 3 steps for 300(SP) cost 16 cycles each, 48 in all.
    if ((row.effects & kRepeats) != 0) return row.cycles * sp_steps(instr.src.value);
    return row.cycles;
}

} // namespace molvex
