// The expression parser: one function per precedence level, code written as operators and
// operands are recognised. HL holds every value; pending left operands wait on the stack.
#include "compiler.h"

namespace molvex {

namespace {

// The bytes by which the plain operand b moves the pointer a, or 0 when nothing is scaled.
int scaling(const LValue& a, const LValue& b) {
    return a.type.is_pointer() && !b.type.is_pointer() ? a.type.step() : 0;
}

// The result of "+" or "-": the pointer operand's descriptor, a number for two pointers, and
// C's arithmetic conversions for two numbers.
void merge_pointer_type(LValue& a, const LValue& b) {
    if (a.type.is_pointer() && b.type.is_pointer()) {
        a.type = kIntType;
    } else if (b.type.is_pointer()) {
        a = b;
    } else if (!a.type.is_pointer()) {
        a.type = arithmetic_result(a.type, b.type);
    }
}

// Only "+" and "-" give a pointer; every other operator's result is a plain number, so that
// (p == q) + 1 or n += (p != 0) is not scaled.
void plain_number(LValue& lv, const CType& type = kIntType) {
    lv.type = type;
}

// The number type of an operator's result from both operands.
CType number_result(const LValue& a, const LValue& b) {
    return arithmetic_result(a.type, b.type);
}

// Which bytes an operand of a comparison is known to fit as C promotes it: an unsigned one
// (0 to 255), a signed one (-128 to 127), or both.
enum ByteRange : unsigned { no_byte = 0, unsigned_byte = 1, signed_byte = 2 };

// A char object's value as it is read: widened by its sign, or an unsigned one with a zero
// high byte.
unsigned fetched_range(const CType& type) {
    if (!type.is_byte()) return no_byte;
    return type.is_unsigned ? unsigned_byte : signed_byte;
}

unsigned constant_range(long k) {
    unsigned range = no_byte;
    if (k >= 0 && k <= 255) range |= unsigned_byte;
    if (k >= -128 && k <= 127) range |= signed_byte;
    return range;
}

// The greatest value of a byte of the range.
long top_of(unsigned range) {
    return range == signed_byte ? 127 : 255;
}

} // namespace

CType Compiler::parse_expression(bool allow_comma, bool whole_long, bool value_used) {
    LValue lv;
    do {
        if (parse_assignment(lv) != 0) gen_rvalue(lv);
        skip_blanks();
        if (!value_used || (allow_comma && cur_char() == ',')) drop_unused_cut();
    } while (allow_comma && match_token(","));
    if (whole_long) complete_long(lv);
    return lv.type;
}

void Compiler::complete_long(LValue& lv) {
    if (!lv.high_pending) return;
    lv.high_pending = false;
    if (!lv.type.is_long()) return;
    gen_load(Reg::de, imm(lv.pending_high));
}

void Compiler::parse_condition(int label, bool when_true) {
    need_token("(");
    const CType type = parse_expression(true);
    refuse_record(type);
    need_token(")");
    gen_test_jump(label, when_true, type);
}

// The left operand of a binary operator, in registers, pushed for the right one.
void Compiler::push_operand(LValue& lv) {
    complete_long(lv);
    gen_push_value(lv.type);
}

// The operands of a binary operator brought to the type of its result, the left one on the
// stack and the right one in registers; returns that type.
CType Compiler::balance(const LValue& left, LValue& right) {
    complete_long(right);
    const CType common = arithmetic_result(left.type, right.type);
    if (common.is_long()) {
        if (!left.type.is_long()) gen_widen_pushed(left.type);
        if (!right.type.is_long()) gen_widen(right.type);
    }
    return common;
}

// ---- "*", "/" and "%" by a constant power of two

Compiler::OperandPush Compiler::push_left_operand(LValue& lv) {
    // A long constant's high word is loaded before the mark: only the push is taken back.
    complete_long(lv);
    OperandPush push{out_->position(), {}, stack_offset_};
    push_operand(lv);
    push.after = out_->position();
    return push;
}

// Under -O always; without it only where an operand's type is one the old dialect did not
// have (an unsigned one, a long), so that every old program compiles as it did. Numbers only.
bool Compiler::shifts_allowed(const CType& left, const CType& right) const {
    for (const CType* type : {&left, &right})
        if (type->is_pointer() || type->is_record()) return false;
    return opt_.optimise || left.is_unsigned || right.is_unsigned || left.is_long() ||
           right.is_long();
}

namespace {

// A constant of type as an operand of a long operation: an int's value widened by its sign,
// an unsigned int's with zeros.
long long long_operand(long value, const CType& type) {
    if (type.is_long()) return value;
    if (type.is_unsigned) return value & 0xFFFF;
    return wrap16(value);
}

// The steps of "x op value" in the operation's type, the operand being of value_type.
std::optional<ConstantStep> operation_step(char op, long value, const CType& value_type,
                                           const CType& type, bool non_negative) {
    if (type.is_long())
        return constant_step(op, long_operand(value, value_type), type.is_unsigned, non_negative,
                             true);
    return constant_step(op, value, type.is_unsigned, non_negative);
}

} // namespace

// Whether the code of out_ from the record's start on is the load it records, and nothing
// else: LD HL,#k, and a CALL .neg after it for each negation. The instructions themselves are
// checked, so that a record left from a list that has since been cleared says nothing.
bool Compiler::constant_load_at_end() const {
    const ConstantLoad& load = last_constant_;
    if (load.out != out_ || load.end != out_->position() || load.start.text != load.end.text)
        return false;
    const auto negations = static_cast<std::size_t>(load.negations);
    if (load.end.items != load.start.items + 1 + negations) return false;
    const std::vector<ListItem>& items = out_->items();
    const ListItem& first = items[load.start.items];
    const long loaded = negations % 2 != 0 ? -load.value : load.value;
    if (first.kind != ListItem::Kind::instr || first.instr.op != Op::ld ||
        first.instr.dst.kind != Operand::Kind::reg || first.instr.dst.reg != Reg::hl ||
        first.instr.src.kind != Operand::Kind::imm || first.instr.src.base != Base::number ||
        ((first.instr.src.value ^ loaded) & 0xFFFF) != 0)
        return false;
    for (std::size_t i = 1; i <= negations; ++i) {
        const ListItem& call = items[load.start.items + i];
        if (call.kind != ListItem::Kind::instr || call.instr.op != Op::call ||
            call.instr.cond != Cond::none || call.instr.dst.base != Base::routine ||
            call.instr.dst.name == nullptr || std::string_view(call.instr.dst.name) != ".neg")
            return false;
    }
    return true;
}

// The value of the constant whose load is all the code written from mark on.
std::optional<long> Compiler::constant_from(ListMark mark) const {
    if (last_constant_.start != mark || !constant_load_at_end()) return std::nullopt;
    return last_constant_.value;
}

// The value of the constant whose load is the last code written.
std::optional<long> Compiler::constant_ending_here() const {
    if (!constant_load_at_end()) return std::nullopt;
    return last_constant_.value;
}

// The code written from mark on taken back; false, with nothing changed, when it cannot be.
bool Compiler::take_back_output(ListMark mark) {
    if (!out_->take_back(mark)) return false;
    if (last_constant_.end > mark) last_constant_.out = nullptr;
    return true;
}

// A constant right operand: its load and the push of the left one taken back, the left one
// worked on in HL. False, with nothing changed, where the run-time's routine is needed.
bool Compiler::step_by_constant_right(char op, LValue& lv, const LValue& lv2,
                                      const OperandPush& push) {
    if (!shifts_allowed(lv.type, lv2.type)) return false;
    const std::optional<long> value = constant_from(push.after);
    if (!value) return false;
    const CType type = arithmetic_result(lv.type, lv2.type);
    // An unsigned char, or an unsigned int in a long, is never negative.
    const bool non_negative = lv.type.is_unsigned && !lv.type.is_long();
    const std::optional<ConstantStep> step =
        operation_step(op, *value, lv2.type, type, non_negative);
    if (!step || !take_back_output(push.before)) return false;
    stack_offset_ = push.depth;
    if (type.is_long()) {
        if (!lv.type.is_long()) gen_widen(lv.type);
        gen_long_constant_step(*step);
    } else {
        // An unsigned char's high byte is 0: a quotient or remainder of it is a byte's.
        gen_constant_step(*step, lv.type.is_byte() && lv.type.is_unsigned);
    }
    lv.type = type;
    return true;
}

// Under -O, a comparison whose operands both fit a byte alike (char objects as they are read,
// or one and a constant): the bytes compared, which order as the promoted ints do. left is the
// type of the left operand fetched from an object, null for any other; right_type the right
// operand's, fetched from an object or not; op is one of < > l (<=) g (>=) = !. False, with
// nothing written, where the words must be compared.
bool Compiler::compare_bytes(char op, const CType* left, const CType& right_type,
                             bool right_fetched, const OperandPush& push) {
    if (!opt_.optimise || left == nullptr) return false;
    std::optional<long> constant;
    unsigned range = fetched_range(*left);
    if (right_fetched) {
        range &= fetched_range(right_type);
    } else {
        // An unsigned constant (127U) makes the comparison one without a sign, in which a
        // negative char lies above every byte.
        if (right_type.is_unsigned && !right_type.is_byte()) return false;
        constant = constant_from(push.after);
        if (!constant) return false;
        range &= constant_range(*constant);
    }
    if (range == no_byte) return false;
    const bool is_signed = range == signed_byte;
    if (!constant) {
        gen_pop();
        gen_byte_compare(op, is_signed);
        return true;
    }
    // Greater than the top value, or at most it, is known without a comparison: left to the
    // word code.
    if ((op == '>' || op == 'l') && *constant == top_of(range)) return false;
    if (!take_back_output(push.before)) return false;
    stack_offset_ = push.depth;
    gen_byte_compare_constant(op, is_signed, *constant);
    return true;
}

// The load of a value worked out from constants, in place of their code: a constant again to
// an operator after it.
void Compiler::gen_folded_constant(long value) {
    const ListMark start = out_->position();
    gen_load_number(wrap16(value));
    last_constant_ = ConstantLoad{out_, start, out_->position(), value};
}

// "k op m" of two 16-bit constants, k's load at left_start and then pushed, m's load all the
// code since: worked out here where shifts may be, so that "x / (2 * 4)" is a shift too. False,
// with nothing changed, otherwise.
bool Compiler::fold_constants(char op, long left, ListMark left_start, LValue& lv,
                              const LValue& lv2, const OperandPush& push) {
    if (!shifts_allowed(lv.type, lv2.type) || lv.type.is_long() || lv2.type.is_long()) return false;
    const std::optional<long> right = constant_from(push.after);
    if (!right || left_start > push.before) return false;
    const CType type = arithmetic_result(lv.type, lv2.type);
    const std::optional<long> value = folded_constant(op, left, *right, type.is_unsigned);
    if (!value || !take_back_output(left_start)) return false;
    stack_offset_ = push.depth;
    gen_folded_constant(*value);
    lv.type = type;
    return true;
}

// "k * x" where the load of k is the last code written: taken back, x computed in its place and
// shifted, with -O or for an unsigned k (the right operand's type is not known yet). False,
// with nothing read or written, otherwise.
bool Compiler::multiply_by_constant_left(LValue& lv) {
    if (lv.type.is_pointer()) return false;
    if (!opt_.optimise && !lv.type.is_unsigned && !lv.type.is_long()) return false;
    const std::optional<long> value = constant_ending_here();
    if (!value || !operation_step('*', *value, lv.type, lv.type, false) ||
        !take_back_output(last_constant_.start))
        return false;
    lv.high_pending = false; // the constant's high word is in the steps
    const ListMark right_start = out_->position();
    LValue lv2;
    if (parse_unary(lv2) != 0) gen_rvalue(lv2);
    refuse_record(lv2.type);
    const CType type = arithmetic_result(lv.type, lv2.type);
    if (!type.is_long() && !lv2.type.is_pointer()) {
        // "2 * 4": the product itself.
        const std::optional<long> right = constant_from(right_start);
        if (right && take_back_output(right_start)) {
            gen_folded_constant(*folded_constant('*', *value, *right, type.is_unsigned));
            plain_number(lv, type);
            return true;
        }
    }
    complete_long(lv2);
    const std::optional<ConstantStep> step = operation_step('*', *value, lv.type, type, false);
    if (!step || lv2.type.is_pointer()) {
        // The routine after all, the constant loaded second: the product is the same.
        push_operand(lv2);
        LValue constant{nullptr, {}, lv.type};
        gen_load_constant(ConstValue{*value}, lv.type);
        gen_operation(".mul", balance(lv2, constant));
    } else if (type.is_long()) {
        if (!lv2.type.is_long()) gen_widen(lv2.type);
        gen_long_constant_step(*step);
    } else {
        gen_constant_step(*step);
    }
    plain_number(lv, type);
    return true;
}

// "k * x" with k pushed before x's type was known: popped unread and x shifted.
bool Compiler::multiply_by_pushed_constant(long value, LValue& lv, LValue& lv2) {
    if (!shifts_allowed(lv.type, lv2.type)) return false;
    const CType type = arithmetic_result(lv.type, lv2.type);
    const std::optional<ConstantStep> step = operation_step('*', value, lv.type, type, false);
    if (!step) return false;
    if (type.is_long()) {
        // DE holds the long's high word: the constant is dropped from the stack unread.
        complete_long(lv2);
        if (!lv2.type.is_long()) gen_widen(lv2.type);
        stack_offset_ = gen_adjust_stack(stack_offset_ + kIntSize);
        gen_long_constant_step(*step);
    } else {
        gen_pop();
        gen_constant_step(*step);
    }
    plain_number(lv, type);
    return true;
}

// A routine of two operands of the type given: the 16-bit one named, or for longs the 32-bit
// one of the same name after ".l".
void Compiler::gen_operation(const char* routine, const CType& type) {
    if (!type.is_long()) {
        gen_binary(routine);
        return;
    }
    std::string name(".l");
    name += routine + 1;
    gen_long_binary(kept_name(name));
}

// A long operand of "&&", "||" or "!" made the int 0 or 1, which the int code then tests.
void Compiler::gen_truth(LValue& lv) {
    complete_long(lv);
    if (lv.type.is_long()) gen_call_runtime(".lbool");
}

void Compiler::gen_rvalue(const LValue& lv) {
    if (lv.symbol != nullptr && lv.indirect_type.empty()) {
        gen_fetch_static(lv.symbol);
    } else {
        gen_fetch_indirect(lv.indirect_type);
    }
}

// The value about to be stored into an object of the target's type, as C converts it: widened
// to a long, or made 0 or 1 for a _Bool (a long by all its 32 bits).
void Compiler::convert_for_store(LValue& value, const CType& target) {
    if (target.is_long()) {
        complete_long(value);
        gen_convert(value.type, target);
    } else if (target.is_bool()) {
        if (value.type.is_long()) complete_long(value);
        gen_to_bool(value.type);
    }
}

// The value of an assignment to a char of C's is the byte stored, as the value of that char
// would be: `(uc += 10)` is 4 when uc was 250.
void Compiler::cut_stored_value(const CType& target) {
    if (!target.is_exact_byte()) return;
    const ListMark start = out_->position();
    gen_convert(kIntType, target);
    last_cut_ = ValueCut{out_, start, out_->position()};
}

// Whether the code of out_ from the record's start on is one of the conversions of a value to a
// byte (LD H,#0, or LD A,L and CALL .sxt) and nothing else. The instructions themselves are
// checked, so that a record left from a list that has since been cleared says nothing.
bool Compiler::is_value_cut(const ValueCut& cut) const {
    if (cut.out != out_ || cut.end != out_->position() || cut.start.text != cut.end.text)
        return false;
    const std::vector<ListItem>& items = out_->items();
    auto is = [&](std::size_t at, Op op, Reg dst, const char* routine) {
        if (at >= items.size()) return false;
        const ListItem& item = items[at];
        if (item.kind != ListItem::Kind::instr || item.instr.op != op ||
            item.instr.cond != Cond::none)
            return false;
        if (routine != nullptr)
            return item.instr.dst.base == Base::routine && item.instr.dst.name != nullptr &&
                   std::string_view(item.instr.dst.name) == routine;
        return item.instr.dst.kind == Operand::Kind::reg && item.instr.dst.reg == dst;
    };
    const std::size_t first = cut.start.items;
    if (cut.end.items == first + 1) {
        const Operand& zero = items[first].instr.src;
        return is(first, Op::ld, Reg::h, nullptr) && zero.kind == Operand::Kind::imm &&
               zero.base == Base::number && zero.value == 0;
    }
    return cut.end.items == first + 2 && is(first, Op::ld, Reg::a, nullptr) &&
           items[first].instr.src.kind == Operand::Kind::reg &&
           items[first].instr.src.reg == Reg::l && is(first + 1, Op::call, Reg::none, ".sxt");
}

// An expression's value that goes nowhere: its last conversion to a byte, when the code ends
// with one, taken back.
void Compiler::drop_unused_cut() {
    if (is_value_cut(last_cut_)) out_->take_back(last_cut_.start);
    last_cut_ = {};
}

void Compiler::gen_store(const LValue& lv) {
    if (lv.symbol != nullptr) {
        ++lv.symbol->writes;
        lv.symbol->last_write = kWriteOther;
    }
    if (!lv.indirect_type.empty()) {
        gen_store_indirect(lv.indirect_type);
    } else {
        gen_store_static(lv.symbol);
    }
}

// C forbids a store into a const object.
void Compiler::check_writable(const LValue& lv) {
    const CType* object = &lv.indirect_type;
    if (object->empty() && lv.symbol != nullptr) object = &lv.symbol->type;
    if (!object->is_const_object()) return;
    bool named = lv.symbol != nullptr && lv.symbol->type.same_as(*object);
    report_error("assignment to const", named ? lv.symbol->name.data() : "");
}

// A whole structure is assigned, passed and returned; no other operator takes it.
void Compiler::refuse_record(const CType& type) {
    if (type.is_record()) report_error("illegal use of a structure");
}

void Compiler::compile_call(const SymbolEntry* sym, const Shape* callee) {
    // The parameters a prototype gave, of the function named or of the one pointed to.
    int params = kParamsUnknown;
    bool variadic = false;
    std::uint32_t long_params = 0;
    if (sym != nullptr) {
        params = sym->params;
        variadic = sym->variadic;
        long_params = sym->long_params;
    } else if (callee != nullptr) {
        params = callee->count;
        variadic = callee->variadic;
        long_params = callee->long_params;
    }
    skip_blanks();
    if (sym == nullptr) gen_push();
    int count = 0; // bytes pushed
    int given = 0;
    bool record_given = false;
    for (;;) {
        if (at_token(")") || at_statement_end()) break;
        LValue arg;
        if (parse_assignment(arg) != 0) gen_rvalue(arg);
        // A prototype's parameter decides the width: an int widened to a long, a long cut.
        if (given < params && given < kLongParamsMax && !arg.type.is_record()) {
            const bool long_param = (long_params >> given & 1U) != 0;
            if (long_param && !arg.type.is_long()) {
                gen_widen(arg.type);
                arg.type = kLongType;
            } else if (!long_param && arg.type.is_long()) {
                arg.type = kIntType;
            }
        }
        ++given;
        if (arg.type.is_long()) {
            complete_long(arg);
            if (sym == nullptr) {
                // The function's address stays on top.
                gen_push_value_under_top(arg.type);
            } else {
                gen_push_value(arg.type);
            }
            count += kLongSize;
        } else if (arg.type.is_record()) {
            // A structure goes by value: its bytes are copied onto the stack.
            const int bytes = argument_bytes(arg.type);
            record_given = true;
            if (sym == nullptr) {
                gen_push_record_under_top(bytes);
            } else {
                gen_push_record(arg.type.size(), bytes);
            }
            count += bytes;
        } else {
            if (sym == nullptr) gen_swap_stack();
            gen_push();
            count += kIntSize;
        }
        if (!match_token(",")) break;
    }
    need_token(")");
    // A prototype or a definition gave the number of arguments.
    if (params != kParamsUnknown && (variadic ? given < params : given != params))
        report_error("wrong number of arguments", sym != nullptr ? sym->name.data() : "");
    // Only a function with "..." reads the count; under -O a call of one that a prototype or
    // definition shows to have none goes without it.
    const bool count_read = !opt_.optimise || params == kParamsUnknown || variadic;
    if (opt_.arg_count && count_read) gen_arg_count(count / kIntSize);
    if (sym == nullptr) {
        gen_call_indirect();
    } else if (!opt_.optimise || variadic || given != params || record_given ||
               !gen_inlined_call(sym->name.data())) {
        // A function kept whole for its calls is copied in their place, else called.
        gen_call_named(sym->name.data());
    }
    stack_offset_ = gen_adjust_stack(count + stack_offset_);
}

// ---- level 1: assignment, grouping from the right

int Compiler::parse_assignment(LValue& lv) {
    if (!enter_nesting()) return 0;
    struct Leave {
        Compiler& c;
        ~Leave() { c.leave_nesting(); }
    } leave{*this};

    int k = parse_conditional(lv);
    LValue lv2;
    if (match_token("=")) {
        if (k == 0) {
            report_error("must be lvalue");
            return 0;
        }
        check_writable(lv);
        if (!lv.indirect_type.empty()) gen_push();
        skip_blanks();
        long number = 0;
        const bool lone = lone_number_follows(number);
        const ListMark value_start = out_->position();
        if (parse_assignment(lv2) != 0) gen_rvalue(lv2);
        const std::optional<long> constant = constant_from(value_start);
        const CType target =
            lv.indirect_type.empty() && lv.symbol != nullptr ? lv.symbol->type : lv.indirect_type;
        if (lone && target.is_byte() && !target.is_bool()) warn_if_cut(number, target);
        // A long constant stored in a smaller object: its high word is dropped.
        if (!target.is_long() && !target.is_bool() && lv2.high_pending && lv2.pending_high != 0 &&
            lv2.pending_high != -1)
            report_warning("integer constant does not fit 16 bits");
        if ((target.is_record() || lv2.type.is_record()) && !target.same_as(lv2.type))
            report_error("incompatible structures");
        convert_for_store(lv2, target);
        gen_store(lv);
        if (lv.symbol != nullptr && constant && !lv2.high_pending) {
            lv.symbol->last_write = kWriteConstant;
            lv.symbol->written_value = *constant;
        }
        cut_stored_value(target);
        if (target.is_record() || target.is_long()) lv = LValue{nullptr, {}, target};
        return 0;
    }
    char op = cur_char();
    static constexpr std::string_view kCompound[] = {
        "-=", "+=", "*=", "/=", "%=", ">>=", "<<=", "&=", "^=", "|="};
    bool found = false;
    for (std::string_view token : kCompound) {
        if (match_token(token)) {
            found = true;
            break;
        }
    }
    if (!found) return k;
    if (k == 0) {
        report_error("must be lvalue");
        return 0;
    }
    check_writable(lv);
    refuse_record(lv.type);
    const LValue target = lv;
    const bool to_bool = lv.type.is_bool();
    if (!lv.indirect_type.empty()) gen_push();
    gen_rvalue(lv);
    const OperandPush push = push_left_operand(lv);
    if (parse_assignment(lv2) != 0) gen_rvalue(lv2);
    refuse_record(lv2.type);
    if ((op == '*' || op == '/' || op == '%') && step_by_constant_right(op, lv, lv2, push)) {
        if (to_bool) gen_to_bool(lv.type);
        gen_store(target);
        cut_stored_value(target.type);
        lv = target;
        return 0;
    }
    if (compound_long(op, lv, lv2)) {
        // The value computed as a long is stored as the target's type.
        if (to_bool) gen_to_bool(lv.type);
        gen_store(target);
        cut_stored_value(target.type);
        lv = target;
        return 0;
    }
    bool is_unsigned = number_result(lv, lv2).is_unsigned_int();
    switch (op) {
    case '-':
        gen_scale(scaling(lv, lv2));
        gen_binary(".sub");
        merge_pointer_type(lv, lv2);
        break;
    case '+':
        gen_scale(scaling(lv, lv2));
        gen_add(&lv, &lv2);
        merge_pointer_type(lv, lv2);
        break;
    case '*': gen_binary(".mul"); break;
    case '/': gen_binary(is_unsigned ? ".udiv" : ".div"); break;
    case '%': gen_mod(is_unsigned); break;
    case '>': gen_binary(promoted(lv.type).is_unsigned_int() ? ".lsr" : ".asr"); break;
    case '<': gen_binary(".asl"); break;
    case '&': gen_binary(".and"); break;
    case '^': gen_binary(".xor"); break;
    case '|': gen_binary(".or"); break;
    default: break;
    }
    if (to_bool) gen_to_bool(kIntType);
    gen_store(target);
    cut_stored_value(target.type);
    lv = target;
    return 0;
}

// A compound assignment whose left or right operand is a long (the left one pushed, the right
// one in registers), worked out in 32 bits. False, with nothing written, for two ints.
bool Compiler::compound_long(char op, LValue& lv, LValue& lv2) {
    if (op == '<' || op == '>') {
        // The left operand alone gives a shift's type; a long count is its low word.
        if (!lv.type.is_long()) return false;
        const bool logical = lv.type.is_unsigned;
        gen_long_binary(op == '<' ? ".lasl" : logical ? ".llsr" : ".lasr");
        return true;
    }
    if (!lv.type.is_long() && !lv2.type.is_long()) return false;
    if (lv.type.is_pointer() || lv2.type.is_pointer()) {
        // A pointer moved by a long: by its low word.
        if (lv.type.is_long()) gen_narrow_pushed();
        lv2.type = kIntType;
        return false;
    }
    const CType type = balance(lv, lv2);
    switch (op) {
    case '-': gen_long_binary(".lsub"); break;
    case '+': gen_long_binary(".ladd"); break;
    case '*': gen_long_binary(".lmul"); break;
    case '/': gen_long_binary(type.is_unsigned ? ".ludiv" : ".ldiv"); break;
    case '%': gen_long_binary(type.is_unsigned ? ".lumod" : ".lmod"); break;
    case '&': gen_long_binary(".land"); break;
    case '^': gen_long_binary(".lxor"); break;
    default: gen_long_binary(".lor"); break;
    }
    lv.type = type;
    return true;
}

// ---- level 2: "?" ":", grouping from the right as in C

int Compiler::parse_conditional(LValue& lv) {
    if (!enter_nesting()) return 0;
    struct Leave {
        Compiler& c;
        ~Leave() { c.leave_nesting(); }
    } leave{*this};

    int k = parse_logical_or(lv);
    skip_blanks();
    if (cur_char() != '?') return k;
    refuse_record(lv.type);
    if (k != 0) gen_rvalue(lv);
    complete_long(lv);
    match_token("?");
    int false_label = new_label();
    gen_test_jump(false_label, false, lv.type);
    // Between "?" and ":" C takes any expression, an assignment too.
    LValue when_true;
    if (parse_assignment(when_true) != 0) gen_rvalue(when_true);
    complete_long(when_true);
    int end_label = new_label();
    gen_jump(end_label);
    define_label(false_label);
    skip_blanks();
    if (!match_token(":")) {
        report_error("missing colon");
        return 0;
    }
    LValue when_false;
    if (parse_conditional(when_false) != 0) gen_rvalue(when_false);
    complete_long(when_false);
    // The value is one of the branches: it is a pointer when a branch is one, else a number.
    const LValue& branch = when_true.type.is_pointer() ? when_true : when_false;
    const CType common = arithmetic_result(when_true.type, when_false.type);
    if (!branch.type.is_pointer() && common.is_long()) {
        // Each branch made a long; the true one on its way to the end.
        if (!when_false.type.is_long()) gen_widen(when_false.type);
        if (!when_true.type.is_long()) {
            const int after = new_label();
            gen_jump(after);
            define_label(end_label);
            gen_widen(when_true.type);
            end_label = after;
        }
    }
    define_label(end_label);
    if (when_true.type.is_record() || when_false.type.is_record()) {
        // Two structures of one type: the address of the one chosen.
        if (!when_true.type.same_as(when_false.type)) report_error("incompatible structures");
        lv = LValue{nullptr, {}, when_true.type};
    } else if (branch.type.is_pointer()) {
        lv = LValue{branch.symbol, {}, branch.type};
    } else {
        lv = LValue{nullptr, {}, common};
    }
    return 0;
}

// ---- levels 3 and 4: "||" and "&&", the right operand skipped when the left decides

int Compiler::parse_logical_or(LValue& lv) {
    return parse_logical_level(lv, "||", true, &Compiler::parse_logical_and);
}

int Compiler::parse_logical_and(LValue& lv) {
    return parse_logical_level(lv, "&&", false, &Compiler::parse_bit_or);
}

// One of the two levels: a chain of `op` whose right operand is skipped by a jump taken when
// the value so far is true (for "||") or false (for "&&"); the result is made 0 or 1.
int Compiler::parse_logical_level(LValue& lv, const char* op, bool jump_when_true,
                                  int (Compiler::*operand)(LValue&)) {
    int k = (this->*operand)(lv);
    skip_blanks();
    if (!at_token(op)) return k;
    refuse_record(lv.type);
    if (k != 0) gen_rvalue(lv);
    gen_truth(lv);
    while (match_token(op)) {
        int label = new_label();
        gen_test_jump(label, jump_when_true);
        LValue lv2;
        if ((this->*operand)(lv2) != 0) gen_rvalue(lv2);
        refuse_record(lv2.type);
        gen_truth(lv2);
        define_label(label);
        gen_call_runtime(".bool");
    }
    plain_number(lv);
    return 0;
}

// ---- levels 5 to 7: "|", "^", "&" (single characters, not "||", "&&" or an assignment)

int Compiler::parse_bit_or(LValue& lv) {
    return parse_bit_level(lv, '|', &Compiler::parse_bit_xor, ".or");
}

int Compiler::parse_bit_xor(LValue& lv) {
    return parse_bit_level(lv, '^', &Compiler::parse_bit_and, ".xor");
}

int Compiler::parse_bit_and(LValue& lv) {
    return parse_bit_level(lv, '&', &Compiler::parse_equality, ".and");
}

// One of the three levels: a chain of `op` (not an assignment, and for "|" and "&" not the
// doubled logical operator), each operand from the next level up, combined by `routine`.
int Compiler::parse_bit_level(LValue& lv, char op, int (Compiler::*operand)(LValue&),
                              const char* routine) {
    bool doubled_is_logical = op != '^';
    auto at_op = [&] {
        return cur_char() == op && !(doubled_is_logical && peek_char() == op) && peek_char() != '=';
    };
    int k = (this->*operand)(lv);
    skip_blanks();
    if (!at_op()) return k;
    refuse_record(lv.type);
    if (k != 0) gen_rvalue(lv);
    while (at_op()) {
        next_input_char();
        push_operand(lv);
        LValue lv2;
        if ((this->*operand)(lv2) != 0) gen_rvalue(lv2);
        refuse_record(lv2.type);
        const CType type = balance(lv, lv2);
        gen_operation(routine, type);
        lv.type = type;
        skip_blanks();
    }
    return 0;
}

// ---- level 8: "==", "!="

int Compiler::parse_equality(LValue& lv) {
    const SourceSpot left_from = here_span();
    int k = parse_relational(lv);
    bool left_hex = hex_rule_operand(left_from);
    skip_blanks();
    if (!at_token("==") && !at_token("!=")) return k;
    refuse_record(lv.type);
    if (k != 0) gen_rvalue(lv);
    bool left_fetched = k != 0;
    for (;;) {
        const char* routine = nullptr;
        if (match_token("==")) {
            routine = ".eq";
        } else if (match_token("!=")) {
            routine = ".ne";
        } else {
            return 0;
        }
        const OperandPush push = push_left_operand(lv);
        LValue lv2;
        const SourceSpot right_from = here_span();
        const int k2 = parse_relational(lv2);
        if (k2 != 0) gen_rvalue(lv2);
        check_hex_rule_comparison(left_hex, lv.type, hex_rule_operand(right_from), lv2.type, false);
        left_hex = false;
        refuse_record(lv2.type);
        const char op = routine[2] == 'q' ? '=' : '!';
        if (!compare_bytes(op, left_fetched ? &lv.type : nullptr, lv2.type, k2 != 0, push))
            gen_operation(routine, balance(lv, lv2));
        left_fetched = false;
        plain_number(lv);
    }
}

// A local int, just fetched, compared with a constant: noted for the loop whose test it may
// be (statement_for), which may narrow it to the low byte once it knows the counter's range.
void Compiler::note_counter_test(char op, const LValue& lv, const LValue& lv2, ListMark start,
                                 const OperandPush& push) {
    last_counter_test_ = CounterTest{};
    SymbolEntry* counter = lv.symbol;
    if (!opt_.optimise || counter == nullptr || counter->storage != STORAGE_AUTO ||
        counter->ident != IDENT_VARIABLE || counter->type.depth != 0 ||
        counter->type.base != BaseKind::int_type || lv2.type.is_long())
        return;
    const std::optional<long> bound = constant_from(push.after);
    if (!bound) return;
    last_counter_test_ = CounterTest{out_, counter, op, *bound, start, start};
}

// ---- level 9: "<=", ">=", "<", ">", unsigned when a pointer takes part

int Compiler::parse_relational(LValue& lv) {
    auto at_op = [&] {
        return (cur_char() == '<' || cur_char() == '>') && !at_token("<<") && !at_token(">>");
    };
    const SourceSpot left_from = here_span();
    const ListMark relation_start = out_->position();
    int k = parse_shift(lv);
    bool left_hex = hex_rule_operand(left_from);
    skip_blanks();
    if (!at_op()) return k;
    refuse_record(lv.type);
    if (k != 0) gen_rvalue(lv);
    bool left_fetched = k != 0;
    for (;;) {
        skip_blanks();
        if (!at_op()) return 0;
        char op;
        if (match_token("<=")) {
            op = 'l';
        } else if (match_token(">=")) {
            op = 'g';
        } else {
            op = next_input_char();
        }
        const OperandPush push = push_left_operand(lv);
        LValue lv2;
        const SourceSpot right_from = here_span();
        const int k2 = parse_shift(lv2);
        if (k2 != 0) gen_rvalue(lv2);
        check_hex_rule_comparison(left_hex, lv.type, hex_rule_operand(right_from), lv2.type, true);
        left_hex = false;
        refuse_record(lv2.type);
        if (compare_bytes(op, left_fetched ? &lv.type : nullptr, lv2.type, k2 != 0, push)) {
            left_fetched = false;
            plain_number(lv);
            skip_blanks();
            continue;
        }
        if (left_fetched) note_counter_test(op, lv, lv2, relation_start, push);
        left_fetched = false;
        const CType type = balance(lv, lv2);
        bool is_unsigned = type.is_long()
                               ? type.is_unsigned
                               : lv.type.compares_unsigned() || lv2.type.compares_unsigned();
        switch (op) {
        case 'l': gen_operation(is_unsigned ? ".ule" : ".le", type); break;
        case 'g': gen_operation(is_unsigned ? ".uge" : ".ge", type); break;
        case '<': gen_operation(is_unsigned ? ".ult" : ".lt", type); break;
        default: gen_operation(is_unsigned ? ".ugt" : ".gt", type); break;
        }
        if (last_counter_test_.out == out_ && last_counter_test_.start == relation_start)
            last_counter_test_.end = out_->position();
        plain_number(lv);
        skip_blanks();
    }
}

// ---- level 10: ">>", "<<" (not ">>=" or "<<=")

int Compiler::parse_shift(LValue& lv) {
    auto at_op = [&] {
        return (at_token(">>") || at_token("<<")) && !at_token(">>=") && !at_token("<<=");
    };
    int k = parse_additive(lv);
    skip_blanks();
    if (!at_op()) return k;
    refuse_record(lv.type);
    if (k != 0) gen_rvalue(lv);
    while (at_op()) {
        char op = next_input_char();
        next_input_char();
        push_operand(lv);
        LValue lv2;
        if (parse_additive(lv2) != 0) gen_rvalue(lv2);
        refuse_record(lv2.type);
        // The result has the type of the promoted left operand; unsigned shifts in zeros. A
        // long count is its low word.
        CType left = promoted(lv.type);
        if (left.is_pointer()) left = kIntType;
        if (op == '>') {
            gen_operation(left.is_unsigned_int() || left.is_unsigned_long() ? ".lsr" : ".asr",
                          left);
        } else {
            gen_operation(".asl", left);
        }
        plain_number(lv, left);
        skip_blanks();
    }
    return 0;
}

// ---- level 11: "+", "-" with the scaling of int pointers

int Compiler::parse_additive(LValue& lv) {
    auto at_op = [&] { return (cur_char() == '+' || cur_char() == '-') && peek_char() != '='; };
    int k = parse_multiplicative(lv);
    skip_blanks();
    if (!at_op()) return k;
    refuse_record(lv.type);
    if (k != 0) gen_rvalue(lv);
    for (;;) {
        skip_blanks();
        if (!at_op()) return 0;
        bool plus = match_token("+");
        if (!plus) match_token("-");
        push_operand(lv);
        LValue lv2;
        if (parse_multiplicative(lv2) != 0) gen_rvalue(lv2);
        refuse_record(lv2.type);
        if (lv.type.is_pointer() || lv2.type.is_pointer()) {
            // A pointer moved by a long: by its low word.
            if (lv.type.is_long()) {
                gen_narrow_pushed();
                lv.type = kIntType;
            }
            if (lv2.type.is_long()) lv2.type = kIntType;
        } else if (lv.type.is_long() || lv2.type.is_long()) {
            lv.type = balance(lv, lv2);
            gen_long_binary(plus ? ".ladd" : ".lsub");
            continue;
        }
        gen_scale(scaling(lv, lv2));
        if (plus) {
            gen_add(&lv, &lv2);
        } else {
            gen_binary(".sub");
            if (lv.type.is_pointer() && lv2.type.is_pointer() && lv.type.step() == lv2.type.step())
                gen_unscale(lv.type.step());
        }
        merge_pointer_type(lv, lv2);
    }
}

// ---- level 12: "*", "/", "%"

int Compiler::parse_multiplicative(LValue& lv) {
    auto at_op = [&] {
        char c = cur_char();
        return (c == '*' || c == '/' || c == '%') && peek_char() != '=';
    };
    int k = parse_unary(lv);
    skip_blanks();
    if (!at_op()) return k;
    refuse_record(lv.type);
    if (k != 0) gen_rvalue(lv);
    for (;;) {
        skip_blanks();
        if (!at_op()) return 0;
        char op = cur_char();
        match_token(std::string_view(&op, 1));
        if (op == '*' && multiply_by_constant_left(lv)) continue;
        const std::optional<long> left_value = constant_ending_here();
        const ListMark left_start = last_constant_.start;
        const OperandPush push = push_left_operand(lv);
        LValue lv2;
        if (parse_unary(lv2) != 0) gen_rvalue(lv2);
        refuse_record(lv2.type);
        if (left_value && fold_constants(op, *left_value, left_start, lv, lv2, push)) continue;
        if (step_by_constant_right(op, lv, lv2, push)) continue;
        if (op == '*' && left_value && multiply_by_pushed_constant(*left_value, lv, lv2)) continue;
        const CType type = balance(lv, lv2);
        bool is_unsigned = type.is_unsigned;
        if (op == '*') {
            gen_operation(".mul", type);
        } else if (op == '/') {
            gen_operation(is_unsigned ? ".udiv" : ".div", type);
        } else if (type.is_long()) {
            gen_long_binary(is_unsigned ? ".lumod" : ".lmod");
        } else {
            gen_mod(is_unsigned);
        }
        plain_number(lv, type);
    }
}

// ---- level 13: prefix and postfix operators

int Compiler::parse_unary(LValue& lv) {
    if (!enter_nesting()) {
        lv = LValue{};
        return 0;
    }
    struct Leave {
        Compiler& c;
        ~Leave() { c.leave_nesting(); }
    } leave{*this};

    if (match_token("++") || match_token("--")) {
        bool inc = line_[line_pos_ - 1] == '+';
        if (parse_unary(lv) == 0) {
            report_error("must be lvalue");
            return 0;
        }
        check_writable(lv);
        refuse_record(lv.type);
        if (!lv.indirect_type.empty()) gen_push();
        gen_rvalue(lv);
        if (lv.type.is_long()) {
            gen_call_runtime(inc ? ".linc" : ".ldec");
        } else if (inc) {
            gen_inc(lv);
        } else {
            gen_dec(lv);
        }
        // A _Bool: ++ makes it 1, -- its opposite.
        if (lv.type.is_bool()) gen_to_bool(kIntType);
        gen_store(lv);
        note_step(lv, inc);
        cut_stored_value(lv.type);
        return 0;
    }
    if (match_token("-") || match_token("~") || match_token("!")) {
        char op = line_[line_pos_ - 1];
        if (parse_unary(lv) != 0) gen_rvalue(lv);
        refuse_record(lv.type);
        complete_long(lv);
        const std::optional<long> negated = constant_ending_here();
        const ConstantLoad before = last_constant_;
        if (lv.type.is_long()) {
            gen_call_runtime(op == '-' ? ".lminus" : op == '~' ? ".lcom" : ".llneg");
        } else {
            gen_call_runtime(op == '-' ? ".neg" : op == '~' ? ".com" : ".lneg");
            // The load and its negation are the constant -k to an operator after them.
            if (op == '-' && negated)
                last_constant_ = ConstantLoad{out_, before.start, out_->position(),
                                              wrap16(-*negated), before.negations + 1};
        }
        CType result = promoted(lv.type);
        plain_number(lv, op == '!' || result.is_pointer() ? kIntType : result);
        return 0;
    }
    if (cur_char() == '+' && peek_char() != '+' && peek_char() != '=' && !signed_number_follows()) {
        // Unary plus: the operand's value, promoted. Signs before a number are the number's.
        next_input_char();
        if (parse_unary(lv) != 0) gen_rvalue(lv);
        refuse_record(lv.type);
        plain_number(lv, promoted(lv.type));
        return 0;
    }
    if (cur_char() == '*' && peek_char() != '=') {
        next_input_char();
        const int operand = parse_unary(lv);
        // "*f" of a function named is the function again, its address in HL.
        if (operand == 0 && lv.symbol != nullptr && lv.symbol->ident == IDENT_FUNCTION) return 0;
        if (operand != 0) gen_rvalue(lv);
        // Through a pointer its element; through a plain number the named symbol's type.
        CType object = kIntType;
        if (lv.type.is_pointer()) {
            object = lv.type.element();
        } else if (lv.symbol != nullptr) {
            object = lv.symbol->type.base_type();
        }
        if (object.is_void()) report_error("dereference of a void pointer");
        lv.indirect_type = object;
        lv.type = object;
        // The array or function reached is its address.
        if (object.decays()) return decay(lv);
        return 1;
    }
    if (cur_char() == '&' && peek_char() != '&' && peek_char() != '=') {
        next_input_char();
        const int operand = parse_unary(lv);
        // An address that may be of the stack: the optimiser keeps no slot of this function in
        // a register through a loop that writes through pointers.
        if (lv.symbol == nullptr || lv.symbol->storage == STORAGE_AUTO ||
            lv.symbol->storage == STORAGE_REGISTER)
            item_facts_.stack_address_taken = true;
        if (operand == 0) {
            // A function named is its address already, as its name alone is.
            if (lv.symbol != nullptr && lv.symbol->ident == IDENT_FUNCTION) return 0;
            // An array named: a pointer to the whole array, at the same address.
            if (lv.symbol != nullptr && lv.symbol->ident == IDENT_ARRAY && lv.array_count == 0) {
                lv.type = array_of(lv.symbol->type, element_count(*lv.symbol)).pointer_to();
                lv.symbol = nullptr;
                lv.indirect_type = CType{};
                return 0;
            }
            // An array whose address is in HL, a row or a member: a pointer to the whole array.
            if (lv.array_count != 0) {
                lv.type = array_of(lv.indirect_type, lv.array_count).pointer_to();
                lv.array_count = 0;
                return 0;
            }
            report_error("illegal address");
            return 0;
        }
        if (lv.symbol != nullptr) lv.symbol->address_taken = true;
        // The address points to the object's type: the element reached through a subscript
        // or "*", or the variable named.
        CType object = kIntType;
        if (!lv.indirect_type.empty()) {
            object = lv.indirect_type;
        } else if (lv.symbol != nullptr) {
            object = lv.symbol->type;
        }
        lv.type = object.pointer_to();
        if (!lv.indirect_type.empty()) return 0;
        if (lv.symbol != nullptr) {
            gen_load_global(*lv.symbol);
            lv.indirect_type = lv.symbol->type;
        }
        return 0;
    }
    if (type_name_follows_paren()) {
        // A cast: the operand's value converted to the type named; or a compound literal, an
        // object of that type, which postfix operators apply to.
        match_token("(");
        CType type;
        read_type_name(type);
        need_token(")");
        if (at_token("{")) {
            const int k = compound_literal(type, lv);
            return postfix_step(lv, parse_postfix_rest(lv, k));
        }
        if (parse_unary(lv) != 0) gen_rvalue(lv);
        refuse_record(lv.type);
        refuse_record(type);
        if (type.is_long() || (type.is_bool() && lv.type.is_long())) complete_long(lv);
        if (type.is_bool()) {
            gen_to_bool(lv.type);
        } else {
            gen_convert(lv.type, type);
        }
        lv = LValue{nullptr, {}, type};
        return 0;
    }
    return postfix_step(lv, parse_postfix(lv));
}

// "b++" or "b--" of a _Bool, whose old value is in HL (the object's address pushed, when it has
// one): 1 or the opposite value is stored, and the old one stays, since neither gives it back.
void Compiler::bool_step(const LValue& lv, bool inc) {
    const bool pushed = !lv.indirect_type.empty();
    if (pushed) {
        // The address on top again, the old value under it, and the value fetched anew.
        gen_swap_stack();
        gen_push();
        gen_fetch_indirect(lv.indirect_type);
    } else {
        gen_push();
    }
    if (inc) {
        gen_inc(lv);
    } else {
        gen_dec(lv);
    }
    gen_to_bool(kIntType);
    gen_store(lv);
    gen_pop();
    gen_swap();
}

// A "++" or "--" after the postfix expression, whose parse_unary result k is.
// The store just made by ++ or -- of a variable noted as its step.
void Compiler::note_step(const LValue& lv, bool inc) {
    if (lv.symbol == nullptr || lv.type.is_long() || lv.type.is_bool()) return;
    lv.symbol->last_write = inc ? kWriteStepUp : kWriteStepDown;
}

int Compiler::postfix_step(LValue& lv, int k) {
    if (match_token("++") || match_token("--")) {
        bool inc = line_[line_pos_ - 1] == '+';
        if (k == 0) {
            report_error("must be lvalue");
            return 0;
        }
        check_writable(lv);
        refuse_record(lv.type);
        if (!lv.indirect_type.empty()) gen_push();
        gen_rvalue(lv);
        if (lv.type.is_long()) {
            gen_call_runtime(inc ? ".linc" : ".ldec");
            gen_store(lv);
            gen_call_runtime(inc ? ".ldec" : ".linc");
        } else if (lv.type.is_bool()) {
            bool_step(lv, inc);
        } else if (inc) {
            gen_inc(lv);
            gen_store(lv);
            note_step(lv, inc);
            gen_dec(lv);
        } else {
            gen_dec(lv);
            gen_store(lv);
            note_step(lv, inc);
            gen_inc(lv);
        }
        return 0;
    }
    return k;
}

// ---- level 14: subscripts and calls

int Compiler::parse_postfix(LValue& lv) {
    return parse_postfix_rest(lv, parse_primary(lv));
}

// The subscripts, calls and members after a primary, whose parse_unary result k is.
int Compiler::parse_postfix_rest(LValue& lv, int k) {
    auto at_member = [&] {
        return (cur_char() == '.' && !is_digit(peek_char())) || at_token("->");
    };
    SymbolEntry* ptr = lv.symbol;
    skip_blanks();
    if (cur_char() != '[' && cur_char() != '(' && !at_member()) {
        if (ptr != nullptr && ptr->ident == IDENT_FUNCTION) {
            gen_load_global(*ptr);
            lv.type = kIntType;
            return 0;
        }
        return k;
    }
    for (;;) {
        if (match_token("[")) {
            bool pointer = lv.type.is_pointer();
            if (!pointer && !lv.type.is_record() &&
                (ptr == nullptr || ptr->ident == IDENT_VARIABLE) && pointer_alone_follows()) {
                k = subscript_number_first(lv, k);
                if (lv.type.empty()) return 0;
                skip_blanks();
                continue;
            }
            if (!pointer && ptr == nullptr) {
                report_error("can't subscript");
                skip_token();
                need_token("]");
                return 0;
            }
            // A pointer is fetched unless HL already holds its value, as after (p + 1) or for
            // an array.
            CType element;
            if (pointer) {
                if (k != 0) gen_rvalue(lv);
                element = lv.type.element();
            } else {
                report_error("can't subscript");
                element = ptr->type.base_type();
            }
            gen_push();
            // A long index moves the pointer by its low word.
            parse_expression(true, false);
            need_token("]");
            gen_scale(element.size());
            gen_add(nullptr, nullptr);
            lv = LValue{nullptr, element, element};
            k = 1;
            // A row of an array of arrays is its address, as an array is.
            if (element.decays()) k = decay(lv);
        } else if (match_token("(")) {
            CType result = kIntType;
            // Through a pointer declared as one to a function: what that returns.
            const CType callee = lv.type.callee_result();
            if (!callee.empty() && !callee.is_void()) result = callee;
            if (ptr == nullptr) {
                // A function's address held in an element or a member is fetched first.
                if (k != 0) gen_rvalue(lv);
                compile_call(nullptr, lv.type.callee_shape());
            } else if (ptr->ident != IDENT_FUNCTION) {
                if (k != 0) gen_rvalue(lv);
                compile_call(nullptr, lv.type.callee_shape());
            } else {
                compile_call(ptr);
                // A void function's value is taken as an int, as it always was.
                if (!ptr->type.is_void()) result = ptr->type;
            }
            k = 0;
            lv = LValue{nullptr, {}, result};
            // What follows applies to the value the call returned, not to the name again.
            ptr = nullptr;
        } else if (match_token("->")) {
            k = parse_member(lv, k, true);
            ptr = nullptr;
        } else if (at_member()) {
            match_token(".");
            k = parse_member(lv, k, false);
            ptr = nullptr;
        } else {
            return k;
        }
        skip_blanks();
    }
}

// Whether what stands before "]" is a pointer by itself: an array's or a pointer's name, or a
// string, or such a name moved by + or - ("n[p + 1]"). Any other subscript of a number stays
// the error it always was.
bool Compiler::pointer_alone_follows() {
    const char* s = here();
    while (*s == ' ' || *s == '\t') ++s;
    if (*s == '"') {
        for (++s; *s != 0 && *s != '"'; ++s)
            if (*s == '\\' && s[1] != 0) ++s;
        if (*s != '"') return false;
        ++s;
        while (*s == ' ' || *s == '\t') ++s;
        return *s == ']';
    }
    if (!is_alpha(*s)) return false;
    Name name{};
    std::size_t n = 0;
    for (; is_alnum(*s); ++s)
        if (n < kNameMax) name[n++] = *s;
    while (*s == ' ' || *s == '\t') ++s;
    if ((*s == '+' || *s == '-') && s[1] != *s && s[1] != '=' && s[1] != '>') {
        // The rest up to the "]" that closes the subscript, on this line.
        int depth = 0;
        for (; *s != 0 && !(*s == ']' && depth == 0); ++s) {
            if (*s == '(' || *s == '[') ++depth;
            if (*s == ')' || *s == ']') --depth;
            if (*s == '"' || *s == '\'') return false;
        }
    }
    if (*s != ']') return false;
    const SymbolEntry* sym = find_local(name.data());
    if (sym == nullptr) sym = find_global(name.data());
    return sym != nullptr &&
           (sym->ident == IDENT_ARRAY || (sym->ident == IDENT_VARIABLE && sym->type.is_pointer()));
}

// "n[p]", the number first: the element p[n] as C defines it. The number is in HL (or named by
// lv); returns what the element gives, lv left empty when the subscript was no pointer.
int Compiler::subscript_number_first(LValue& lv, int k) {
    if (k != 0) gen_rvalue(lv);
    gen_push();
    const CType base = parse_expression(true, false);
    need_token("]");
    if (!base.is_pointer()) {
        report_error("can't subscript");
        gen_pop();
        lv = LValue{};
        return 0;
    }
    const CType element = base.element();
    gen_swap_stack();
    gen_scale(element.size());
    gen_add(nullptr, nullptr);
    lv = LValue{nullptr, element, element};
    // A row of an array of arrays is its address, as an array is.
    if (element.decays()) return decay(lv);
    return 1;
}

// An array or a function whose address is in HL: its value is that address, an array's
// scaled like a pointer to its elements. Returns 0, as for any value already in HL.
int Compiler::decay(LValue& lv) {
    const CType object = lv.indirect_type;
    lv.symbol = nullptr;
    lv.type = object.decayed();
    lv.array_count = 0;
    if (object.is_array()) {
        lv.indirect_type = object.shape->of;
        lv.array_count = object.shape->count;
    }
    return 0;
}

// After "." or "->": the member named. HL is made the structure's address, then the member's;
// an array member is its address, as an array is.
int Compiler::parse_member(LValue& lv, int k, bool arrow) {
    CType record;
    if (arrow) {
        if (k != 0) gen_rvalue(lv);
        record = lv.type.element();
        if (!lv.type.is_pointer() || !record.is_record()) {
            report_error("-> needs a pointer to a structure");
            record = CType{};
        }
    } else {
        record = k != 0 && !lv.indirect_type.empty() ? lv.indirect_type : lv.type;
        if (!record.is_record()) {
            report_error(". needs a structure");
            record = CType{};
        } else if (k != 0 && lv.indirect_type.empty() && lv.symbol != nullptr) {
            // A global or a static, named: its address.
            gen_load_global(*lv.symbol);
        }
    }
    Name name{};
    if (!read_symbol_name(name)) {
        report_illegal_name();
        lv = LValue{nullptr, kIntType, kIntType};
        return 1;
    }
    const Member* member = record.record != nullptr ? record.record->find(name.data()) : nullptr;
    if (member == nullptr) {
        if (record.record != nullptr) {
            if (record.record->complete) {
                report_error("no such member", name.data());
            } else {
                report_error("incomplete structure", name.data());
            }
        }
        lv = LValue{nullptr, kIntType, kIntType};
        return 1;
    }
    gen_offset(member->offset);
    CType type = member->type;
    // A member of a const structure is const itself.
    if (type.depth == 0) type.quals |= record.quals;
    if (member->count != 0) {
        lv = LValue{nullptr, type, type.pointer_to(), member->count};
        return 0;
    }
    lv = LValue{nullptr, type, type};
    return 1;
}

} // namespace molvex
