// The code generator: the only code that knows the target. Every line of the assembly text is
// written here, and stack_offset follows every move of SP.
#include "compiler.h"

#include <charconv>

namespace molvex {

void Compiler::out_number(long n) {
    char buf[24];
    auto result = std::to_chars(buf, buf + sizeof buf, n);
    out_->write(std::string_view(buf, static_cast<std::size_t>(result.ptr - buf)));
}

void Compiler::out_decimal(int n) {
    out_number(wrap16(n));
}

void Compiler::emit_pending() {
    if (!opt_.optimise) return;
    // The item is at most one function, the last one begun.
    item_facts_.value_returned = !return_type_.is_void();
    item_facts_.wide_value_returned = return_type_.is_long() || return_type_.is_record();
    target_->write(optimise_code(pending_.take(), item_facts_));
    item_facts_ = {};
}

void Compiler::gen_header(std::string_view source_name) {
    // The module name: the trailing run of name characters, up to its first ".", 15 at most.
    std::size_t start = source_name.size();
    while (start > 0) {
        char c = source_name[start - 1];
        if (!is_alnum(c) && c != '.') break;
        --start;
    }
    std::string module;
    for (std::size_t i = start; i < source_name.size() && module.size() < 15; ++i) {
        if (source_name[i] == '.') break;
        module.push_back(source_name[i]);
    }
    out_line("; Quarnel Z80 for GameBoy.");
    out_line("; Coder   : ");
    out_line("; Version : ");
    out_line("; Date    : ");
    out_newline();
    out_line("; Standard subroutines.");
    out_newline();
    out_line(".globl\t.gchar,.gint,.pchar,.pint,.bool");
    out_line(".globl\t.sxt");
    out_line(".globl\t.or,.and,.xor");
    out_line(".globl\t.eq,.ne,.gt,.le,.ge,.lt,.uge,.ult,.ugt,.ule");
    out_line(".globl\t.asr,.asl");
    out_line(".globl\t.sub,.neg,.com,.lneg,.mul,.div");
    out_line(".globl\t.case");
    out_newline();
    out_str("\t.title\t");
    out_str(module);
    out_newline();
    out_str("\t.module\t");
    out_str(module);
    out_newline();
    out_newline();
}

void Compiler::gen_globl(const SymbolEntry& sym) {
    if (sym.local_definition()) {
        // Listed for the linker's symbol file, but never another module's.
        out_tab_str(".local\t");
        out_name(sym.name.data());
        out_newline();
        return;
    }
    if (sym.storage == STORAGE_STATIC || sym.kept_in_module()) return;
    out_tab_str(".globl\t");
    out_name(sym.name.data());
    out_newline();
}

void Compiler::gen_local_address(const SymbolEntry& sym) {
    if (sym.storage == STORAGE_LSTATIC) {
        gen_immediate();
        print_label(sym.offset);
        out_newline();
        return;
    }
    gen_stack_address(sym.offset);
}

// HL = the address of the byte at offset in a local: on the stack, or a static's (a compound
// literal's) under its label.
void Compiler::gen_object_address(const SymbolEntry& sym, int offset) {
    if (sym.storage != STORAGE_LSTATIC) {
        gen_stack_address(sym.offset + offset);
        return;
    }
    gen_immediate();
    gen_constant(ConstValue{offset, kIntType, nullptr, sym.offset});
    out_newline();
}

// HL = the address of the stack slot at offset (a level as stack_offset counts it).
void Compiler::gen_stack_address(int offset) {
    gen_immediate();
    out_decimal(offset - stack_offset_);
    out_newline();
    out_line("ADD\tHL,SP");
}

// A constant as an operand: a number, or a name or label with its byte offset.
void Compiler::gen_constant(const ConstValue& value) {
    if (!value.is_address()) {
        out_decimal(wrap16(value.value));
        return;
    }
    if (value.bank_of) {
        out_str("bank(");
        out_name(value.symbol->name.data());
        out_char(')');
    } else if (value.symbol != nullptr) {
        out_name(value.symbol->name.data());
    } else {
        print_label(value.label);
    }
    int offset = wrap16(value.value);
    if (offset == 0) return;
    out_char(offset < 0 ? '-' : '+');
    out_number(offset < 0 ? -static_cast<long>(offset) : offset);
}

void DataBlock::add(const ConstValue& value, bool word) {
    const auto at = static_cast<std::size_t>(bytes);
    const std::size_t end = at + (word ? 2 : 1);
    if (slots_.size() < end) slots_.resize(end);
    if (slots_[at].slot == Slot::word_rest) split_word(at - 1);
    if (slots_[end - 1].slot == Slot::word) split_word(end - 1);
    slots_[at] = Entry{value, word ? Slot::word : Slot::byte};
    if (word) slots_[at + 1] = Entry{ConstValue{}, Slot::word_rest};
    bytes = static_cast<int>(end);
}

void DataBlock::split_word(std::size_t first) {
    const ConstValue& value = slots_[first].value;
    const long number = value.is_address() ? 0 : value.value;
    slots_[first] = Entry{ConstValue{number & 0xFF}, Slot::byte};
    slots_[first + 1] = Entry{ConstValue{(number >> 8) & 0xFF}, Slot::byte};
}

std::vector<DataBlock::Item> DataBlock::items() const {
    std::vector<Item> items;
    const auto end = static_cast<std::size_t>(size());
    for (std::size_t at = 0; at < end; ++at) {
        if (at >= slots_.size() || slots_[at].slot == Slot::unwritten) {
            items.push_back(Item{ConstValue{}, false});
        } else if (slots_[at].slot != Slot::word_rest) {
            items.push_back(Item{slots_[at].value, slots_[at].slot == Slot::word});
        }
    }
    return items;
}

void DataBlock::add_scalar(const ConstValue& value, const CType& type) {
    if (!type.is_long()) {
        add(value, !type.is_byte());
        return;
    }
    if (value.is_address()) {
        add(value, true);
        add(ConstValue{}, true);
        return;
    }
    add(ConstValue{wrap16(value.value)}, true);
    add(ConstValue{wrap16(value.value >> 16)}, true);
}

// The storage of an initialised global (global names it) or local static (under label) and
// its count elements: values, then zeros. A const object lies in ROM; any other is reserved
// in RAM, its initial bytes being kept in ROM in the same order for the start-up to copy.
void Compiler::gen_initial_data(const SymbolEntry* global, int label, const CType& element,
                                int count, const std::vector<ConstValue>& values) {
    DataBlock data;
    for (int i = 0; i < count; ++i) {
        ConstValue value = static_cast<std::size_t>(i) < values.size() ? values[i] : ConstValue{};
        data.add_scalar(value, element);
    }
    gen_initial_block(global, label, element.is_const_object(), data);
}

// The bytes and words of data, eight to a line, a line for each run of one size.
void Compiler::gen_initial_block(const SymbolEntry* global, int label, bool in_rom,
                                 const DataBlock& data) {
    auto define = [&] {
        if (global != nullptr) {
            out_name(global->name.data());
        } else {
            print_label(label);
        }
        out_str(":\n");
    };
    if (in_rom) {
        gen_data_area();
        define();
    } else {
        out_line(".area\t_INITIALIZER");
    }
    const std::vector<DataBlock::Item> items = data.items();
    int on_line = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DataBlock::Item& item = items[i];
        if (on_line == 0) {
            if (item.word) {
                gen_def_word();
            } else {
                gen_def_byte();
            }
        } else {
            out_char(',');
        }
        if (item.word || item.value.bank_of) {
            gen_constant(item.value);
        } else {
            out_decimal(static_cast<int>(item.value.value & 0xFF));
        }
        ++on_line;
        const bool last = i + 1 == items.size();
        if (on_line == 8 || last || items[i + 1].word != item.word) {
            out_newline();
            on_line = 0;
        }
    }
    if (!in_rom) {
        out_line(".area\t_INITIALIZED");
        define();
        gen_def_storage();
        out_number(data.size());
        out_newline();
    }
    gen_code_area();
}

// count bytes of the string pool from offset on copied to the stack slot at level; HL is left
// after the last byte written.
void Compiler::gen_copy_literal(int level, int offset, int count) {
    gen_stack_address(level);
    out_line("LD\tD,H");
    out_line("LD\tE,L");
    gen_immediate();
    print_label(literal_label_);
    out_char('+');
    out_decimal(offset);
    out_newline();
    if (count > 0) gen_copy_bytes(count);
    out_line("LD\tH,D");
    out_line("LD\tL,E");
}

// count (> 0) zero bytes from HL on.
void Compiler::gen_clear_bytes(int count) {
    int loop = gen_count_loop(count);
    out_line("XOR\tA");
    out_line("LD\t(HL+),A");
    gen_count_loop_end(loop);
}

// count (> 0) bytes from HL on copied to DE on.
void Compiler::gen_copy_bytes(int count) {
    int loop = gen_count_loop(count);
    out_line("LD\tA,(HL+)");
    out_line("LD\t(DE),A");
    out_line("INC\tDE");
    gen_count_loop_end(loop);
}

// A loop run count times, counted in BC: its label, where the body begins.
int Compiler::gen_count_loop(int count) {
    int loop = new_label();
    out_tab_str("LD\tBC,#");
    out_decimal(count);
    out_newline();
    define_label(loop);
    return loop;
}

void Compiler::gen_count_loop_end(int loop) {
    out_line("DEC\tBC");
    out_line("LD\tA,B");
    out_line("OR\tC");
    out_tab_str("JP\tNZ,");
    print_label(loop);
    out_newline();
}

void Compiler::gen_fetch_static(const SymbolEntry* sym) {
    if (sym == nullptr) return;
    if (sym->type.is_record()) {
        // A structure's value is its address.
        gen_immediate();
        out_name(sym->name.data());
        out_newline();
    } else if (sym->type.is_long()) {
        out_tab_str("LD\tHL,(");
        out_name(sym->name.data());
        out_str("+2)\n");
        out_line("LD\tD,H");
        out_line("LD\tE,L");
        out_tab_str("LD\tHL,(");
        out_name(sym->name.data());
        out_str(")\n");
    } else if (sym->type.is_byte()) {
        out_tab_str("\tLD\tA,(");
        out_name(sym->name.data());
        out_str(")\n");
        if (sym->type.is_unsigned) {
            out_line("LD\tL,A");
            out_line("LD\tH,#0");
        } else {
            gen_call_runtime(".sxt");
        }
    } else {
        out_tab_str("\tLD\tHL,(");
        out_name(sym->name.data());
        out_str(")\n");
    }
}

void Compiler::gen_store_static(const SymbolEntry* sym) {
    if (sym == nullptr) return;
    if (sym->type.is_record()) {
        out_tab_str("LD\tDE,#");
        out_name(sym->name.data());
        out_newline();
        gen_record_copy(sym->type.size());
    } else if (sym->type.is_long()) {
        out_tab_str("LD\t(");
        out_name(sym->name.data());
        out_str("),HL\n");
        for (int i = 2; i < kLongSize; ++i) {
            out_line(i == 2 ? "LD\tA,E" : "LD\tA,D");
            out_tab_str("LD\t(");
            out_name(sym->name.data());
            out_char('+');
            out_decimal(i);
            out_str("),A\n");
        }
    } else if (sym->type.is_byte()) {
        out_line("LD\tA,L");
        out_tab_str("LD\t(");
        out_name(sym->name.data());
        out_str("),A\n");
    } else {
        out_tab_str("LD\t(");
        out_name(sym->name.data());
        out_str("),HL\n");
    }
}

void Compiler::gen_fetch_indirect(const CType& type) {
    if (type.is_record()) return; // its address is its value
    if (type.is_long()) {
        gen_call_runtime(".lget");
        return;
    }
    if (type.is_byte() && type.is_unsigned) {
        out_line("LD\tL,(HL)");
        out_line("LD\tH,#0");
        return;
    }
    gen_call_runtime(type.is_byte() ? ".gchar" : ".gint");
}

void Compiler::gen_store_indirect(const CType& type) {
    if (type.is_long()) {
        // The routine takes the address from the stack.
        gen_call_runtime(".lput");
        stack_offset_ = wrap16(stack_offset_ + 2);
        return;
    }
    gen_pop();
    if (type.is_record()) {
        gen_record_copy(type.size());
        return;
    }
    gen_call_runtime(type.is_byte() ? ".pchar" : ".pint");
}

// size bytes of a structure from HL to DE; HL is left at the copy, the value of an assignment.
void Compiler::gen_record_copy(int size) {
    out_line("PUSH\tDE");
    if (size <= 4) {
        for (int i = 0; i < size; ++i) {
            out_line("LD\tA,(HL+)");
            out_line("LD\t(DE),A");
            if (i + 1 < size) out_line("INC\tDE");
        }
    } else {
        gen_copy_bytes(size);
    }
    out_line("POP\tHL");
}

// A structure argument: its size bytes from HL copied into bytes (a whole number of words)
// taken on the stack.
// The structure at HL pushed under the word on top of the stack (the address of the function
// called through a pointer), word by word from its last, so that its first byte lies lowest.
// An odd size takes the byte after it into its last word, where a copy leaves one undefined.
void Compiler::gen_push_record_under_top(int bytes) {
    out_line("LD\tD,H");
    out_line("LD\tE,L");
    for (int offset = bytes - kIntSize; offset >= 0; offset -= kIntSize) {
        gen_immediate();
        out_decimal(offset);
        out_newline();
        out_line("ADD\tHL,DE");
        out_line("LD\tA,(HL+)");
        out_line("LD\tH,(HL)");
        out_line("LD\tL,A");
        gen_swap_stack();
        gen_push();
    }
}

void Compiler::gen_push_record(int size, int bytes) {
    out_line("LD\tD,H");
    out_line("LD\tE,L");
    stack_offset_ = gen_adjust_stack(stack_offset_ - bytes);
    out_line("LDA\tHL,0(SP)");
    gen_swap();
    if (size > 0) gen_copy_bytes(size);
}

// HL moved on by a member's offset.
void Compiler::gen_offset(int offset) {
    if (offset == 0) return;
    if (offset > 0 && offset <= 3) {
        for (int i = 0; i < offset; ++i) out_line("INC\tHL");
        return;
    }
    out_tab_str("LD\tDE,#");
    out_decimal(offset);
    out_newline();
    out_line("ADD\tHL,DE");
}

// A value of type from converted to the type to: a long from a narrower value by its sign or
// with zeros; a long made narrower keeps HL, and a byte type the low byte, widened as the type
// says.
// The value in HL (DE:HL for a long, whose high word is loaded) as a _Bool holds it: 1 when it
// is not 0.
void Compiler::gen_to_bool(const CType& from) {
    if (from.is_bool()) return;
    gen_call_runtime(from.is_long() ? ".lbool" : ".bool");
}

void Compiler::gen_convert(const CType& from, const CType& to) {
    if (to.is_long()) {
        if (!from.is_long()) gen_widen(from);
        return;
    }
    if (!to.is_byte()) return;
    if (to.is_unsigned) {
        out_line("LD\tH,#0");
    } else {
        out_line("LD\tA,L");
        gen_call_runtime(".sxt");
    }
}

// HL times the bytes of one pointer step.
void Compiler::gen_scale(int step) {
    if (step <= 1) return;
    // A power of two (a structure's size may be one): doubled as often.
    if ((step & (step - 1)) == 0) {
        for (int s = step; s > 1; s >>= 1) gen_double();
        return;
    }
    gen_push();
    gen_immediate();
    out_decimal(step);
    out_newline();
    gen_binary(".mul");
}

// A byte difference of two pointers made a count of steps.
void Compiler::gen_unscale(int step) {
    if (step <= 1) return;
    if (step == 2) {
        gen_halve();
        return;
    }
    gen_push();
    gen_immediate();
    out_decimal(step);
    out_newline();
    gen_binary(".div");
}

// HL of type from made a long in DE:HL: an unsigned int or an address with zeros, any other
// value by its sign (an unsigned char's high byte is 0 already).
void Compiler::gen_widen(const CType& from) {
    gen_call_runtime(from.compares_unsigned() ? ".lzxt" : ".lsxt");
}

// The int of type from on top of the stack made a long there, under the long in DE:HL: its
// high word is pushed beneath it.
void Compiler::gen_widen_pushed(const CType& from) {
    out_line("POP\tBC");
    out_line("PUSH\tHL");
    if (from.compares_unsigned()) {
        out_line("LD\tHL,#0");
    } else {
        out_line("LD\tA,B");
        out_line("ADD\tA,A");
        out_line("SBC\tA,A");
        out_line("LD\tH,A");
        out_line("LD\tL,A");
    }
    gen_swap_stack();
    out_line("PUSH\tBC");
    stack_offset_ = wrap16(stack_offset_ - 2);
}

// The long on top of the stack cut to its low word, left there.
void Compiler::gen_narrow_pushed() {
    out_line("POP\tBC");
    out_line("LDA\tSP,2(SP)");
    out_line("PUSH\tBC");
    stack_offset_ = wrap16(stack_offset_ + 2);
}

// The value of the type pushed: a long as two words, the high one first, so that it lies in
// memory order.
void Compiler::gen_push_value(const CType& type) {
    if (!type.is_long()) {
        gen_push();
        return;
    }
    out_line("PUSH\tDE");
    gen_push();
    stack_offset_ = wrap16(stack_offset_ - 2);
}

// A long routine of two operands: the left one on the stack, which the routine removes.
void Compiler::gen_long_binary(std::string_view routine) {
    gen_call_runtime(routine);
    stack_offset_ = wrap16(stack_offset_ + kLongSize);
}

// A long constant into DE:HL, or any other into HL.
void Compiler::gen_load_constant(const ConstValue& value, const CType& type) {
    if (type.is_long()) {
        out_tab_str("LD\tDE,#");
        out_decimal(value.is_address() ? 0 : wrap16(value.value >> 16));
        out_newline();
    }
    gen_immediate();
    gen_constant(value);
    out_newline();
}

void Compiler::gen_push() {
    out_line("PUSH\tHL");
    stack_offset_ = wrap16(stack_offset_ - 2);
}

void Compiler::gen_pop() {
    out_line("POP\tDE");
    stack_offset_ = wrap16(stack_offset_ + 2);
}

void Compiler::gen_swap() {
    out_line("PUSH\tHL");
    out_line("PUSH\tDE");
    out_line("POP\tHL");
    out_line("POP\tDE");
}

void Compiler::gen_call_named(const char* name) {
    out_tab_str("CALL\t");
    out_name(name);
    out_newline();
}

void Compiler::gen_call_runtime(std::string_view name) {
    out_tab_str("CALL\t");
    out_str(name);
    out_newline();
}

void Compiler::gen_call_indirect() {
    gen_immediate();
    out_str("$+5\n");
    out_line("EX\t(SP),HL");
    out_line("JP\t(HL)");
    stack_offset_ = wrap16(stack_offset_ + 2);
}

void Compiler::gen_move_stack(int bytes) {
    bytes = wrap16(bytes);
    if (bytes == 0) return;
    out_tab_str("LDA\tSP,");
    out_decimal(bytes);
    out_str("(SP)\n");
}

int Compiler::gen_adjust_stack(int new_depth) {
    gen_move_stack(new_depth - stack_offset_);
    return wrap16(new_depth);
}

void Compiler::gen_arg_count(int n) {
    out_tab_str("LD\tA,#");
    out_decimal(n);
    out_newline();
}

void Compiler::gen_jump(int label) {
    out_tab_str("JP\t");
    print_label(label);
    out_newline();
}

void Compiler::gen_test_jump(int label, bool when_true, const CType& type) {
    out_line("LD\tA,H");
    out_line("OR\tL");
    if (type.is_long()) {
        out_line("OR\tD");
        out_line("OR\tE");
    }
    out_tab_str(when_true ? "JP\tNZ," : "JP\tZ,");
    print_label(label);
    out_newline();
}

void Compiler::gen_halve() {
    // An arithmetic shift, so that a negative byte difference gives a negative count.
    out_line("SRA\tH");
    out_line("RR\tL");
}

void Compiler::gen_add(const LValue* lv, const LValue* lv2) {
    gen_pop();
    if (lv != nullptr && lv2 != nullptr && lv2->type.step() > 1 && !lv->type.is_pointer()) {
        gen_swap();
        gen_scale(lv2->type.step());
        gen_swap();
    }
    out_line("ADD\tHL,DE");
}

void Compiler::gen_inc(const LValue& lv) {
    int step = lv.type.is_pointer() ? lv.type.step() : 1;
    if (step > 4) {
        gen_offset(step);
        return;
    }
    for (int i = 0; i < step; ++i) out_line("INC\tHL");
}

void Compiler::gen_dec(const LValue& lv) {
    int step = lv.type.is_pointer() ? lv.type.step() : 1;
    if (step > 4) {
        gen_offset(-step);
        return;
    }
    for (int i = 0; i < step; ++i) out_line("DEC\tHL");
}

void Compiler::gen_binary(std::string_view routine) {
    gen_pop();
    gen_call_runtime(routine);
}

void Compiler::gen_mod(bool is_unsigned) {
    gen_binary(is_unsigned ? ".udiv" : ".div");
    gen_swap();
}

// ---- "*", "/" and "%" by a power of two, on HL; A and DE are free

void Compiler::gen_constant_step(const ConstantStep& step) {
    using Kind = ConstantStep::Kind;
    switch (step.kind) {
    case Kind::zero: gen_load_number(0); break;
    case Kind::unchanged: break;
    case Kind::shift_left: gen_shift_left(step.k); break;
    case Kind::shift_left_negated:
        gen_shift_left(step.k);
        gen_negate();
        break;
    case Kind::shift_right: gen_shift_right(step.k); break;
    case Kind::signed_divide:
        gen_round_toward_zero(step.k);
        gen_shift_right_signed(step.k);
        break;
    case Kind::low_bits: gen_low_bits(step.k); break;
    case Kind::signed_remainder: gen_signed_remainder(step.k); break;
    }
}

void Compiler::gen_load_number(int n) {
    gen_immediate();
    out_decimal(n);
    out_newline();
}

void Compiler::gen_byte_operation(std::string_view op, int n) {
    out_tab_str(op);
    out_str("\t#");
    out_decimal(n);
    out_newline();
}

void Compiler::gen_repeated(std::initializer_list<std::string_view> lines, int count) {
    for (int i = 0; i < count; ++i)
        for (std::string_view line : lines) out_line(line);
}

// A = 0 when A is positive or 0, FF when it is negative.
void Compiler::gen_sign_of_a() {
    out_line("ADD\tA,A");
    out_line("SBC\tA,A");
}

// HL times 2^k (0 <= k <= 15): a byte moved up for 8, a doubling for each step below.
void Compiler::gen_shift_left(int k) {
    if (k >= 8) {
        out_line("LD\tH,L");
        out_line("LD\tL,#0");
        k -= 8;
    }
    gen_repeated({"ADD\tHL,HL"}, k);
}

// A:H:L (A holding the bits above HL) shifted left count times; then the top two bytes made HL:
// HL shifted right by 8 - count.
void Compiler::gen_shift_through_a(int count) {
    gen_repeated({"ADD\tHL,HL", "RLA"}, count);
    out_line("LD\tL,H");
    out_line("LD\tH,A");
}

// HL shifted right k times (1 <= k <= 15), zeros shifted in. Up to 3 steps one bit at a time;
// from 4 the shorter way round: left by 8 - k into A, or the high byte rotated into place.
void Compiler::gen_shift_right(int k) {
    if (k < 4) {
        gen_repeated({"SRL\tH", "RR\tL"}, k);
        return;
    }
    if (k < 8) {
        out_line("XOR\tA");
        gen_shift_through_a(8 - k);
        return;
    }
    const int rest = k - 8;
    if (rest < 4) {
        out_line("LD\tL,H");
        out_line("LD\tH,#0");
        gen_repeated({"SRL\tL"}, rest);
        return;
    }
    out_line("LD\tA,H");
    gen_repeated({"RLCA"}, 8 - rest);
    gen_byte_operation("AND", 0xFF >> rest);
    out_line("LD\tL,A");
    out_line("LD\tH,#0");
}

// HL shifted right k times (1 <= k <= 14) with copies of its sign bit.
void Compiler::gen_shift_right_signed(int k) {
    if (k >= 8) {
        out_line("LD\tA,H");
        out_line("LD\tL,A");
        gen_sign_of_a();
        out_line("LD\tH,A");
        gen_repeated({"SRA\tL"}, k - 8);
        return;
    }
    if (k == 7) {
        // Doubled, the sign in the carry: the high byte is the low one of the result.
        gen_double();
        out_line("LD\tL,H");
        out_line("SBC\tA,A");
        out_line("LD\tH,A");
        return;
    }
    if (k >= 5) {
        out_line("LD\tA,H");
        gen_sign_of_a();
        gen_shift_through_a(8 - k);
        return;
    }
    gen_repeated({"SRA\tH", "RR\tL"}, k);
}

// DE = 2^k - 1 when HL is negative, else 0 (1 <= k <= 14).
void Compiler::gen_negative_bias(int k) {
    const int mask = (1 << k) - 1;
    out_line("LD\tA,H");
    gen_sign_of_a();
    if (k < 8) gen_byte_operation("AND", mask);
    out_line("LD\tE,A");
    if (k <= 8) {
        out_line("LD\tD,#0");
    } else {
        gen_byte_operation("AND", mask >> 8);
        out_line("LD\tD,A");
    }
}

// HL plus 2^k - 1 when it is negative, so that shifting it right rounds toward zero.
void Compiler::gen_round_toward_zero(int k) {
    gen_negative_bias(k);
    out_line("ADD\tHL,DE");
}

// The low k bits of HL (1 <= k <= 15).
void Compiler::gen_low_bits(int k) {
    const int mask = (1 << k) - 1;
    if (k < 8) {
        out_line("LD\tA,L");
        gen_byte_operation("AND", mask);
        out_line("LD\tL,A");
        out_line("LD\tH,#0");
    } else if (k == 8) {
        out_line("LD\tH,#0");
    } else {
        out_line("LD\tA,H");
        gen_byte_operation("AND", mask >> 8);
        out_line("LD\tH,A");
    }
}

// HL % 2^k with the sign of HL (1 <= k <= 14): the low bits of HL plus the bias of a negative
// value, less the bias again. Below 8 bits the result fits a byte, its sign from the borrow.
void Compiler::gen_signed_remainder(int k) {
    const int mask = (1 << k) - 1;
    if (k < 8) {
        out_line("LD\tA,H");
        gen_sign_of_a();
        gen_byte_operation("AND", mask);
        out_line("LD\tE,A");
        out_line("LD\tA,L");
        out_line("ADD\tA,E");
        gen_byte_operation("AND", mask);
        out_line("SUB\tE");
        out_line("LD\tL,A");
        out_line("SBC\tA,A");
        out_line("LD\tH,A");
        return;
    }
    gen_round_toward_zero(k);
    gen_low_bits(k);
    out_line("LD\tA,L");
    out_line("SUB\tE");
    out_line("LD\tL,A");
    out_line("LD\tA,H");
    out_line("SBC\tA,D");
    out_line("LD\tH,A");
}

// HL = -HL.
void Compiler::gen_negate() {
    out_line("XOR\tA");
    out_line("SUB\tL");
    out_line("LD\tL,A");
    out_line("SBC\tA,A");
    out_line("SUB\tH");
    out_line("LD\tH,A");
}

} // namespace molvex
