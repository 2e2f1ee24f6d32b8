// The code generator: the only code that knows the target. Every instruction goes into the
// item's list from here, and stack_offset follows every move of SP.
#include "compiler.h"
#include "passes.h"

#include <charconv>

namespace molvex {

namespace {

const Operand A = reg(Reg::a);
const Operand B = reg(Reg::b);
const Operand C = reg(Reg::c);
const Operand D = reg(Reg::d);
const Operand E = reg(Reg::e);
const Operand H = reg(Reg::h);
const Operand L = reg(Reg::l);
const Operand BC = reg(Reg::bc);
const Operand DE = reg(Reg::de);
const Operand HL = reg(Reg::hl);
const Operand SP = reg(Reg::sp);

// The condition under which a byte comparison's op holds after CP (or XOR) of its two sides (the
// right one first for > and <=, which are then < and >= turned round, and for = and !).
Cond byte_order_holds(char op) {
    switch (op) {
    case '=': return Cond::z;
    case '!': return Cond::nz;
    case '<':
    case '>': return Cond::c;
    default: return Cond::nc;
    }
}

} // namespace

void Compiler::out_number(long n) {
    char buf[24];
    auto result = std::to_chars(buf, buf + sizeof buf, n);
    out_->write(std::string_view(buf, static_cast<std::size_t>(result.ptr - buf)));
}

void Compiler::out_decimal(int n) {
    out_number(wrap16(n));
}

void Compiler::emit_pending() {
    printed_.clear();
    if (!opt_.optimise) {
        print(item_, printed_);
        target_->write(printed_);
    } else {
        // The item is at most one function, the last one begun.
        item_facts_.value_returned = !return_type_.is_void();
        item_facts_.wide_value_returned = return_type_.is_long() || return_type_.is_record();
        keep_inline_body();
        target_->write(optimise_item(item_, item_facts_));
        item_facts_ = {};
    }
    item_.clear();
    // The places of the list begin again: a constant noted in the item before is not one
    // loaded at the same place of the next.
    last_constant_ = {};
    last_cut_ = {};
}

const char* Compiler::kept_name(std::string_view name) {
    auto found = routine_names_.find(name);
    if (found == routine_names_.end()) found = routine_names_.emplace(name).first;
    return found->c_str();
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
    // A local is listed for the linker's symbol file but never another module's; one that is
    // used and not defined in the file is the assembler's error.
    if (sym.module_local()) {
        out_tab_str(".local\t");
    } else if (sym.kept_in_module()) {
        return;
    } else {
        out_tab_str(".globl\t");
    }
    out_name(sym.name.data());
    out_newline();
}

void Compiler::gen_static_alias(std::string_view symbol) {
    if (symbol.empty()) return;
    out_tab_str(".local\t");
    out_str(symbol);
    out_newline();
    out_str(symbol);
    out_str(":\n");
}

void Compiler::gen_local_address(const SymbolEntry& sym) {
    if (sym.storage == STORAGE_LSTATIC) {
        gen_load(Reg::hl, imm_label(sym.offset));
        return;
    }
    // A whole local: its slot is as wide as the local.
    gen_stack_address(sym.offset, sym.bytes != 0 ? sym.bytes : sym.type.size());
}

// HL = the address of the byte at offset in a local: on the stack, or a static's (a compound
// literal's) under its label.
void Compiler::gen_object_address(const SymbolEntry& sym, int offset) {
    if (sym.storage != STORAGE_LSTATIC) {
        gen_stack_address(sym.offset + offset);
        return;
    }
    gen_load(Reg::hl, imm_label(sym.offset, wrap16(offset)));
}

// HL = the address of the stack slot at offset (a level as stack_offset counts it), width bytes
// wide (0: a part of a local, or a block of the generator's own). The slot operand keeps the
// level and the depth; it is written as their difference, SP's distance.
void Compiler::gen_stack_address(int offset, int width) {
    gen_load(Reg::hl, slot(offset, stack_offset_, width));
    emit(Op::add, HL, SP);
}

void Compiler::gen_copy_hl_to_de() {
    emit(Op::ld, D, H);
    emit(Op::ld, E, L);
}

void Compiler::define_function_label(const Name& name) {
    out_->define(target_global(kept_name(name.data())));
}

// HL = the address of the named arguments of a variable list, from the count of argument
// words in A.
void Compiler::gen_named_arguments_address(int named_bytes) {
    emit(Op::ld, L, A);
    emit(Op::ld, H, imm(0));
    gen_double();
    gen_load(Reg::de, imm(wrap16(kIntSize - named_bytes)));
    emit(Op::add, HL, DE);
    emit(Op::add, HL, SP);
}

// A value pushed under the word on top of the stack (the address of the function called
// through a pointer).
void Compiler::gen_push_value_under_top(const CType& type) {
    emit(Op::pop, BC);
    gen_push_value(type);
    emit(Op::push, BC);
}

// The switch value, a long, beyond an int's range: the case table's address on the stack is
// replaced by that of the table's end (beyond_cases), where the default is found.
void Compiler::gen_long_switch_range(int beyond_cases) {
    const int fits = new_label();
    emit(Op::ld, A, H);
    emit(Op::add, A, A);
    emit(Op::sbc, A, A);
    emit(Op::cp, D);
    const int wide = new_label();
    emit(Op::jp, Cond::nz, target_label(wide));
    emit(Op::cp, E);
    emit(Op::jp, Cond::z, target_label(fits));
    define_label(wide);
    emit(Op::pop, BC);
    gen_load(Reg::hl, imm_label(beyond_cases));
    emit(Op::push, HL);
    define_label(fits);
}

void Compiler::gen_load_pool_address(int offset) {
    Operand pool = imm_label(literal_label_, wrap16(offset));
    pool.offset_always = true;
    gen_load(Reg::hl, pool);
}

Operand Compiler::constant_operand(const ConstValue& value) const {
    const int offset = wrap16(value.value);
    if (!value.is_address()) return imm(offset);
    if (value.bank_of) return imm_ref(Base::bank, 0, value.symbol->name.data(), offset);
    if (value.symbol != nullptr) return imm_global(value.symbol->name.data(), offset);
    return imm_label(value.label, offset);
}

// A constant in a data directive: as in an instruction, without the "#".
void Compiler::gen_constant(const ConstValue& value) {
    Operand operand = constant_operand(value);
    operand.kind = Operand::Kind::target;
    std::string text;
    print_operand(operand, text);
    out_str(text);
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
                                int count, const std::vector<ConstValue>& values,
                                std::string_view alias) {
    DataBlock data;
    for (int i = 0; i < count; ++i) {
        ConstValue value = static_cast<std::size_t>(i) < values.size() ? values[i] : ConstValue{};
        data.add_scalar(value, element);
    }
    gen_initial_block(global, label, element.is_const_object(), data, alias);
}

// The bytes and words of data, eight to a line, a line for each run of one size.
void Compiler::gen_initial_block(const SymbolEntry* global, int label, bool in_rom,
                                 const DataBlock& data, std::string_view alias) {
    auto define = [&] {
        if (global != nullptr) {
            out_name(global->name.data());
        } else {
            print_label(label);
        }
        out_str(":\n");
        gen_static_alias(alias);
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
    gen_copy_hl_to_de();
    gen_load_pool_address(offset);
    if (count > 0) gen_copy_bytes(count);
    emit(Op::ld, H, D);
    emit(Op::ld, L, E);
}

// count (> 0) zero bytes from HL on.
void Compiler::gen_clear_bytes(int count) {
    int loop = gen_count_loop(count);
    emit(Op::xor_, A);
    emit(Op::ld, mem_inc(), A);
    gen_count_loop_end(loop);
}

// count (> 0) bytes from HL on copied to DE on.
void Compiler::gen_copy_bytes(int count) {
    int loop = gen_count_loop(count);
    emit(Op::ld, A, mem_inc());
    emit(Op::ld, mem(Reg::de), A);
    emit(Op::inc, DE);
    gen_count_loop_end(loop);
}

// A loop run count times, counted in BC: its label, where the body begins.
int Compiler::gen_count_loop(int count) {
    int loop = new_label();
    gen_load(Reg::bc, imm(count));
    define_label(loop);
    return loop;
}

void Compiler::gen_count_loop_end(int loop) {
    emit(Op::dec, BC);
    emit(Op::ld, A, B);
    emit(Op::or_, C);
    emit(Op::jp, Cond::nz, target_label(loop));
}

void Compiler::gen_fetch_static(const SymbolEntry* sym) {
    if (sym == nullptr) return;
    const char* name = sym->name.data();
    if (sym->type.is_record()) {
        // A structure's value is its address.
        gen_load_global(*sym);
    } else if (sym->type.is_long()) {
        emit(Op::ld, HL, mem_global(name, 2));
        emit(Op::ld, D, H);
        emit(Op::ld, E, L);
        emit(Op::ld, HL, mem_global(name));
    } else if (sym->type.is_byte()) {
        out_->add(Instr{Op::ld, Cond::none, true, A, mem_global(name)});
        if (sym->type.is_unsigned) {
            emit(Op::ld, L, A);
            emit(Op::ld, H, imm(0));
        } else {
            gen_call_runtime(".sxt");
        }
    } else {
        out_->add(Instr{Op::ld, Cond::none, true, HL, mem_global(name)});
    }
}

void Compiler::gen_store_static(const SymbolEntry* sym) {
    if (sym == nullptr) return;
    const char* name = sym->name.data();
    if (sym->type.is_record()) {
        gen_load(Reg::de, imm_global(name));
        gen_record_copy(sym->type.size());
    } else if (sym->type.is_long()) {
        emit(Op::ld, mem_global(name), HL);
        for (int i = 2; i < kLongSize; ++i) {
            emit(Op::ld, A, i == 2 ? E : D);
            emit(Op::ld, mem_global(name, i), A);
        }
    } else if (sym->type.is_byte()) {
        emit(Op::ld, A, L);
        emit(Op::ld, mem_global(name), A);
    } else {
        emit(Op::ld, mem_global(name), HL);
    }
}

void Compiler::gen_fetch_indirect(const CType& type) {
    if (type.is_record()) return; // its address is its value
    if (type.is_long()) {
        gen_call_runtime(".lget");
        return;
    }
    if (type.is_byte() && type.is_unsigned) {
        emit(Op::ld, L, mem(Reg::hl));
        emit(Op::ld, H, imm(0));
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
    emit(Op::push, DE);
    if (size <= 4) {
        for (int i = 0; i < size; ++i) {
            emit(Op::ld, A, mem_inc());
            emit(Op::ld, mem(Reg::de), A);
            if (i + 1 < size) emit(Op::inc, DE);
        }
    } else {
        gen_copy_bytes(size);
    }
    emit(Op::pop, HL);
}

// A structure argument: its size bytes from HL copied into bytes (a whole number of words)
// taken on the stack.
// The structure at HL pushed under the word on top of the stack (the address of the function
// called through a pointer), word by word from its last, so that its first byte lies lowest.
// An odd size takes the byte after it into its last word, where a copy leaves one undefined.
void Compiler::gen_push_record_under_top(int bytes) {
    gen_copy_hl_to_de();
    for (int offset = bytes - kIntSize; offset >= 0; offset -= kIntSize) {
        gen_load_number(offset);
        emit(Op::add, HL, DE);
        emit(Op::ld, A, mem_inc());
        emit(Op::ld, H, mem(Reg::hl));
        emit(Op::ld, L, A);
        gen_swap_stack();
        gen_push();
    }
}

void Compiler::gen_push_record(int size, int bytes) {
    gen_copy_hl_to_de();
    stack_offset_ = gen_adjust_stack(stack_offset_ - bytes);
    emit(Op::lda, HL, sp_plus(0));
    gen_swap();
    if (size > 0) gen_copy_bytes(size);
}

// HL moved on by a member's offset.
void Compiler::gen_offset(int offset) {
    if (offset == 0) return;
    if (offset > 0 && offset <= 3) {
        for (int i = 0; i < offset; ++i) emit(Op::inc, HL);
        return;
    }
    gen_load(Reg::de, imm(offset));
    emit(Op::add, HL, DE);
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
        emit(Op::ld, H, imm(0));
    } else {
        emit(Op::ld, A, L);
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
    gen_load_number(step);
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
    gen_load_number(step);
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
    emit(Op::pop, BC);
    emit(Op::push, HL);
    if (from.compares_unsigned()) {
        gen_load_number(0);
    } else {
        emit(Op::ld, A, B);
        emit(Op::add, A, A);
        emit(Op::sbc, A, A);
        emit(Op::ld, H, A);
        emit(Op::ld, L, A);
    }
    gen_swap_stack();
    emit(Op::push, BC);
    stack_offset_ = wrap16(stack_offset_ - 2);
}

// The long on top of the stack cut to its low word, left there.
void Compiler::gen_narrow_pushed() {
    emit(Op::pop, BC);
    emit(Op::lda, SP, sp_plus(2));
    emit(Op::push, BC);
    stack_offset_ = wrap16(stack_offset_ + 2);
}

// The value of the type pushed: a long as two words, the high one first, so that it lies in
// memory order.
void Compiler::gen_push_value(const CType& type) {
    if (!type.is_long()) {
        gen_push();
        return;
    }
    emit(Op::push, DE);
    gen_push();
    stack_offset_ = wrap16(stack_offset_ - 2);
}

// A long routine of two operands: the left one on the stack, which the routine removes.
void Compiler::gen_long_binary(const char* routine) {
    gen_call_runtime(routine);
    stack_offset_ = wrap16(stack_offset_ + kLongSize);
}

// A long constant into DE:HL, or any other into HL.
void Compiler::gen_load_constant(const ConstValue& value, const CType& type) {
    if (type.is_long()) gen_load(Reg::de, imm(value.is_address() ? 0 : wrap16(value.value >> 16)));
    gen_load(Reg::hl, constant_operand(value));
}

void Compiler::gen_push() {
    emit(Op::push, HL);
    stack_offset_ = wrap16(stack_offset_ - 2);
}

void Compiler::gen_pop() {
    emit(Op::pop, DE);
    stack_offset_ = wrap16(stack_offset_ + 2);
}

void Compiler::gen_swap() {
    emit(Op::push, HL);
    emit(Op::push, DE);
    emit(Op::pop, HL);
    emit(Op::pop, DE);
}

void Compiler::gen_call_named(const char* name) {
    emit(Op::call, target_global(name));
}

void Compiler::keep_inline_body() {
    // A structure's value goes through a return space, and a variable list's arguments lie
    // where the count says: neither body stands on its own.
    const SymbolEntry* sym = find_global(function_name_.data());
    if (sym == nullptr || sym->ident != IDENT_FUNCTION || sym->variadic || return_type_.is_record())
        return;
    std::optional<InlineBody> body = inline_body(item_, sym->name.data(), item_facts_);
    if (body) inline_bodies_.insert_or_assign(sym->name.data(), std::move(*body));
}

bool Compiler::gen_inlined_call(const char* name) {
    const auto found = inline_bodies_.find(name);
    if (found == inline_bodies_.end()) return false;
    const bool in_loop =
        std::any_of(loops_.begin(), loops_.begin() + loop_count_,
                    [](const LoopEntry& loop) { return loop.kind != LOOP_SWITCH; });
    if (!worth_inlining(found->second, in_loop)) return false;
    append_inlined(
        found->second, stack_offset_, [this] { return new_label(); }, *out_);
    return true;
}

void Compiler::gen_call_runtime(const char* name) {
    emit(Op::call, target_routine(name));
}

// The return address is pushed over the function's, which is then jumped to: the LD, EX and
// JP make the five bytes skipped.
void Compiler::gen_call_indirect() {
    gen_load(Reg::hl, imm_skip(5));
    gen_swap_stack();
    emit(Op::jp, mem(Reg::hl));
    stack_offset_ = wrap16(stack_offset_ + 2);
}

void Compiler::gen_move_stack(int bytes) {
    bytes = wrap16(bytes);
    if (bytes == 0) return;
    emit(Op::lda, SP, sp_plus(bytes));
}

int Compiler::gen_adjust_stack(int new_depth) {
    gen_move_stack(new_depth - stack_offset_);
    return wrap16(new_depth);
}

void Compiler::gen_arg_count(int n) {
    emit(Op::ld, A, imm(n));
}

void Compiler::gen_jump(int label) {
    emit(Op::jp, target_label(label));
}

void Compiler::gen_test_jump(int label, bool when_true, const CType& type) {
    emit(Op::ld, A, H);
    emit(Op::or_, L);
    if (type.is_long()) {
        emit(Op::or_, D);
        emit(Op::or_, E);
    }
    emit(Op::jp, when_true ? Cond::nz : Cond::z, target_label(label));
}

void Compiler::gen_halve() {
    // An arithmetic shift, so that a negative byte difference gives a negative count.
    emit(Op::sra, H);
    emit(Op::rr, L);
}

void Compiler::gen_add(const LValue* lv, const LValue* lv2) {
    gen_pop();
    if (lv != nullptr && lv2 != nullptr && lv2->type.step() > 1 && !lv->type.is_pointer()) {
        gen_swap();
        gen_scale(lv2->type.step());
        gen_swap();
    }
    emit(Op::add, HL, DE);
}

void Compiler::gen_inc(const LValue& lv) {
    int step = lv.type.is_pointer() ? lv.type.step() : 1;
    if (step > 4) {
        gen_offset(step);
        return;
    }
    for (int i = 0; i < step; ++i) emit(Op::inc, HL);
}

void Compiler::gen_dec(const LValue& lv) {
    int step = lv.type.is_pointer() ? lv.type.step() : 1;
    if (step > 4) {
        gen_offset(-step);
        return;
    }
    for (int i = 0; i < step; ++i) emit(Op::dec, HL);
}

void Compiler::gen_binary(const char* routine) {
    gen_pop();
    gen_call_runtime(routine);
}

void Compiler::gen_mod(bool is_unsigned) {
    gen_binary(is_unsigned ? ".udiv" : ".div");
    gen_swap();
}

// ---- "*", "/" and "%" by a power of two, on HL; A and DE are free

// byte: HL holds an unsigned char (H is 0), so a quotient needs the low byte only.
void Compiler::gen_constant_step(const ConstantStep& step, bool byte) {
    using Kind = ConstantStep::Kind;
    if (byte && step.kind == Kind::shift_right) {
        gen_byte_shift_right(step.k);
        return;
    }
    // A byte's remainder of 2^8 or more is the byte itself.
    if (byte && step.kind == Kind::low_bits && step.k >= 8) return;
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
    gen_load(Reg::hl, imm(n));
}

void Compiler::gen_byte_operation(Op op, int n) {
    emit(op, imm(n));
}

void Compiler::gen_repeated(std::initializer_list<Instr> instrs, int count) {
    for (int i = 0; i < count; ++i)
        for (const Instr& instr : instrs) out_->add(instr);
}

// A = 0 when A is positive or 0, FF when it is negative.
// The comparison op of E with L, two chars widened alike (signed ones by their sign), as
// their ints compare; its truth in HL as 0 or 1.
void Compiler::gen_byte_compare(char op, bool is_signed) {
    // Equality either way round: A takes the right side, which was loaded last.
    const bool turned = op == '>' || op == 'l' || op == '=' || op == '!';
    const Operand& first = turned ? L : E;
    const Operand& second = turned ? E : L;
    const bool ordered = op != '=' && op != '!';
    if (is_signed && ordered) {
        // Both signs flipped: the signed order becomes the unsigned one.
        emit(Op::ld, A, second);
        emit(Op::xor_, imm(128));
        emit(Op::ld, second, A);
    }
    emit(Op::ld, A, first);
    if (is_signed && ordered) emit(Op::xor_, imm(128));
    emit(ordered ? Op::cp : Op::xor_, second);
    gen_flag_value(byte_order_holds(op));
}

// The comparison op of L, a char widened as is_signed says, with the constant k of its range
// (for > and <=, one below the range's top), as their ints compare; its truth in HL.
void Compiler::gen_byte_compare_constant(char op, bool is_signed, long k) {
    emit(Op::ld, A, L);
    if (op == '=' || op == '!') {
        if (k == 0) {
            emit(Op::or_, A);
        } else {
            emit(Op::cp, imm(static_cast<int>(k & 0xFF)));
        }
        gen_flag_value(byte_order_holds(op));
        return;
    }
    // A signed byte moved up by 128 orders as an unsigned one.
    long biased = is_signed ? k + 128 : k;
    if (is_signed) emit(Op::xor_, imm(128));
    // x > k is x >= k + 1, and x <= k is x < k + 1.
    const bool above = op == '>' || op == 'l';
    if (above) ++biased;
    emit(Op::cp, imm(static_cast<int>(biased)));
    const bool below = op == '<' || op == 'l';
    gen_flag_value(below ? Cond::c : Cond::nc);
}

// The flag's truth as 0 or 1 in HL; under -O a branch on it becomes a jump on the flag.
void Compiler::gen_flag_value(Cond holds) {
    gen_load(Reg::hl, imm(0));
    emit(Op::jr, opposite(holds), target_skip(3));
    emit(Op::inc, L);
}

void Compiler::gen_sign_of_a() {
    emit(Op::add, A, A);
    emit(Op::sbc, A, A);
}

// HL times 2^k (0 <= k <= 15): a byte moved up for 8, a doubling for each step below.
void Compiler::gen_shift_left(int k) {
    if (k >= 8) {
        emit(Op::ld, H, L);
        emit(Op::ld, L, imm(0));
        k -= 8;
    }
    gen_repeated({instr(Op::add, HL, HL)}, k);
}

// A:H:L (A holding the bits above HL) shifted left count times; then the top two bytes made HL:
// HL shifted right by 8 - count.
void Compiler::gen_shift_through_a(int count) {
    gen_repeated({instr(Op::add, HL, HL), instr(Op::rla)}, count);
    emit(Op::ld, L, H);
    emit(Op::ld, H, A);
}

// HL shifted right k times (1 <= k <= 15), zeros shifted in. Up to 3 steps one bit at a time;
// from 4 the shorter way round: left by 8 - k into A, or the high byte rotated into place.
void Compiler::gen_shift_right(int k) {
    if (k < 4) {
        gen_repeated({instr(Op::srl, H), instr(Op::rr, L)}, k);
        return;
    }
    if (k < 8) {
        emit(Op::xor_, A);
        gen_shift_through_a(8 - k);
        return;
    }
    const int rest = k - 8;
    if (rest < 4) {
        emit(Op::ld, L, H);
        emit(Op::ld, H, imm(0));
        gen_repeated({instr(Op::srl, L)}, rest);
        return;
    }
    emit(Op::ld, A, H);
    gen_repeated({instr(Op::rlca)}, 8 - rest);
    gen_byte_operation(Op::and_, 0xFF >> rest);
    emit(Op::ld, L, A);
    emit(Op::ld, H, imm(0));
}

// L shifted right k times (1 <= k <= 15) where H is 0: a bit at a time up to 3, the nibbles
// swapped for 4, the byte rotated round from 5.
void Compiler::gen_byte_shift_right(int k) {
    if (k >= 8) {
        gen_load_number(0);
        return;
    }
    if (k < 4) {
        gen_repeated({instr(Op::srl, L)}, k);
        return;
    }
    emit(Op::ld, A, L);
    if (k == 4) {
        emit(Op::swap, A);
    } else {
        gen_repeated({instr(Op::rlca)}, 8 - k);
    }
    gen_byte_operation(Op::and_, 0xFF >> k);
    emit(Op::ld, L, A);
}

// HL shifted right k times (1 <= k <= 14) with copies of its sign bit.
void Compiler::gen_shift_right_signed(int k) {
    if (k >= 8) {
        emit(Op::ld, A, H);
        emit(Op::ld, L, A);
        gen_sign_of_a();
        emit(Op::ld, H, A);
        gen_repeated({instr(Op::sra, L)}, k - 8);
        return;
    }
    if (k == 7) {
        // Doubled, the sign in the carry: the high byte is the low one of the result.
        gen_double();
        emit(Op::ld, L, H);
        emit(Op::sbc, A, A);
        emit(Op::ld, H, A);
        return;
    }
    if (k >= 5) {
        emit(Op::ld, A, H);
        gen_sign_of_a();
        gen_shift_through_a(8 - k);
        return;
    }
    gen_repeated({instr(Op::sra, H), instr(Op::rr, L)}, k);
}

// DE = 2^k - 1 when HL is negative, else 0 (1 <= k <= 14).
void Compiler::gen_negative_bias(int k) {
    const int mask = (1 << k) - 1;
    emit(Op::ld, A, H);
    gen_sign_of_a();
    if (k < 8) gen_byte_operation(Op::and_, mask);
    emit(Op::ld, E, A);
    if (k <= 8) {
        emit(Op::ld, D, imm(0));
    } else {
        gen_byte_operation(Op::and_, mask >> 8);
        emit(Op::ld, D, A);
    }
}

// HL plus 2^k - 1 when it is negative, so that shifting it right rounds toward zero.
void Compiler::gen_round_toward_zero(int k) {
    gen_negative_bias(k);
    emit(Op::add, HL, DE);
}

// The low k bits of HL (1 <= k <= 15).
void Compiler::gen_low_bits(int k) {
    const int mask = (1 << k) - 1;
    if (k < 8) {
        emit(Op::ld, A, L);
        gen_byte_operation(Op::and_, mask);
        emit(Op::ld, L, A);
        emit(Op::ld, H, imm(0));
    } else if (k == 8) {
        emit(Op::ld, H, imm(0));
    } else {
        emit(Op::ld, A, H);
        gen_byte_operation(Op::and_, mask >> 8);
        emit(Op::ld, H, A);
    }
}

// HL % 2^k with the sign of HL (1 <= k <= 14): the low bits of HL plus the bias of a negative
// value, less the bias again. Below 8 bits the result fits a byte, its sign from the borrow.
void Compiler::gen_signed_remainder(int k) {
    const int mask = (1 << k) - 1;
    if (k < 8) {
        emit(Op::ld, A, H);
        gen_sign_of_a();
        gen_byte_operation(Op::and_, mask);
        emit(Op::ld, E, A);
        emit(Op::ld, A, L);
        emit(Op::add, A, E);
        gen_byte_operation(Op::and_, mask);
        emit(Op::sub, E);
        emit(Op::ld, L, A);
        emit(Op::sbc, A, A);
        emit(Op::ld, H, A);
        return;
    }
    gen_round_toward_zero(k);
    gen_low_bits(k);
    emit(Op::ld, A, L);
    emit(Op::sub, E);
    emit(Op::ld, L, A);
    emit(Op::ld, A, H);
    emit(Op::sbc, A, D);
    emit(Op::ld, H, A);
}

// HL = -HL.
void Compiler::gen_negate() {
    emit(Op::xor_, A);
    emit(Op::sub, L);
    emit(Op::ld, L, A);
    emit(Op::sbc, A, A);
    emit(Op::sub, H);
    emit(Op::ld, H, A);
}

// The same steps on the long in DE:HL. A signed long's quotient and remainder are not among
// them (constant_step leaves those to the routines).
void Compiler::gen_long_constant_step(const ConstantStep& step) {
    using Kind = ConstantStep::Kind;
    switch (step.kind) {
    case Kind::zero:
        gen_load(Reg::de, imm(0));
        gen_load_number(0);
        break;
    case Kind::unchanged: break;
    case Kind::shift_left: gen_long_shift_left(step.k); break;
    case Kind::shift_left_negated:
        gen_long_shift_left(step.k);
        gen_call_runtime(".lminus");
        break;
    case Kind::shift_right: gen_long_shift_right(step.k); break;
    case Kind::low_bits: gen_long_low_bits(step.k); break;
    case Kind::signed_divide:
    case Kind::signed_remainder: break;
    }
}

// DE:HL times 2^k (0 <= k <= 31): whole bytes moved up, then a doubling for each step left.
void Compiler::gen_long_shift_left(int k) {
    if (k >= 16) {
        emit(Op::ld, D, H);
        emit(Op::ld, E, L);
        gen_load_number(0);
        if (k >= 24) {
            emit(Op::ld, D, E);
            emit(Op::ld, E, imm(0));
        }
        gen_repeated({instr(Op::sla, E), instr(Op::rl, D)}, k % 8);
        return;
    }
    if (k >= 8) {
        emit(Op::ld, D, E);
        emit(Op::ld, E, H);
        emit(Op::ld, H, L);
        emit(Op::ld, L, imm(0));
    }
    gen_repeated({instr(Op::add, HL, HL), instr(Op::rl, E), instr(Op::rl, D)}, k % 8);
}

// DE:HL shifted right k times (1 <= k <= 31) with zeros: whole bytes moved down, then a bit at
// a time.
void Compiler::gen_long_shift_right(int k) {
    if (k >= 16) {
        emit(Op::ld, L, E);
        emit(Op::ld, H, D);
        gen_load(Reg::de, imm(0));
        if (k >= 24) {
            emit(Op::ld, L, H);
            emit(Op::ld, H, imm(0));
        }
        gen_repeated({instr(Op::srl, H), instr(Op::rr, L)}, k % 8);
        return;
    }
    if (k >= 8) {
        emit(Op::ld, L, H);
        emit(Op::ld, H, E);
        emit(Op::ld, E, D);
        emit(Op::ld, D, imm(0));
    }
    gen_repeated({instr(Op::srl, D), instr(Op::rr, E), instr(Op::rr, H), instr(Op::rr, L)}, k % 8);
}

// The low k bits of DE:HL (1 <= k <= 31): the byte that holds the top one masked, the bytes
// above it cleared.
void Compiler::gen_long_low_bits(int k) {
    if (k <= 16) {
        if (k < 16) gen_low_bits(k);
        gen_load(Reg::de, imm(0));
        return;
    }
    const int mask = (1 << (k - 16)) - 1;
    if (k < 24) {
        emit(Op::ld, A, E);
        gen_byte_operation(Op::and_, mask);
        emit(Op::ld, E, A);
        emit(Op::ld, D, imm(0));
    } else if (k == 24) {
        emit(Op::ld, D, imm(0));
    } else {
        emit(Op::ld, A, D);
        gen_byte_operation(Op::and_, mask >> 8);
        emit(Op::ld, D, A);
    }
}

} // namespace molvex
