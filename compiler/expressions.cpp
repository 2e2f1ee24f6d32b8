// The expression parser: one function per precedence level, code written as operators and
// operands are recognised. HL holds every value; pending left operands wait on the stack.
#include "compiler.h"

namespace molvex {

namespace {

bool needs_scaling(const LValue& a, const LValue& b) {
    return a.ptr_type == TYPE_INT && b.ptr_type == 0;
}

void merge_pointer_type(LValue& a, const LValue& b) {
    if (a.ptr_type != 0 && b.ptr_type != 0) {
        a.ptr_type = 0;
    } else if (b.ptr_type != 0) {
        a = b;
    }
}

// Only "+" and "-" give a pointer; every other operator's result is a plain number, so that
// (p == q) + 1 or n += (p != 0) is not scaled.
void plain_number(LValue& lv) {
    lv.ptr_type = 0;
}

} // namespace

void Compiler::parse_expression(bool allow_comma) {
    LValue lv;
    do {
        if (parse_assignment(lv) != 0) gen_rvalue(lv);
    } while (allow_comma && match_token(","));
}

void Compiler::parse_condition(int label, bool when_true) {
    need_token("(");
    parse_expression(true);
    need_token(")");
    gen_test_jump(label, when_true);
}

void Compiler::gen_rvalue(const LValue& lv) {
    if (lv.symbol != nullptr && lv.indirect_type == 0) {
        gen_fetch_static(lv.symbol);
    } else {
        gen_fetch_indirect(lv.indirect_type);
    }
}

void Compiler::gen_store(const LValue& lv) {
    if (lv.indirect_type != 0) {
        gen_store_indirect(lv.indirect_type);
    } else {
        gen_store_static(lv.symbol);
    }
}

void Compiler::compile_call(const SymbolEntry* sym) {
    skip_blanks();
    if (sym == nullptr) gen_push();
    int count = 0;
    for (;;) {
        if (at_token(")") || at_statement_end()) break;
        parse_expression(false);
        if (sym == nullptr) gen_swap_stack();
        gen_push();
        count += kIntSize;
        if (!match_token(",")) break;
    }
    need_token(")");
    if (opt_.arg_count) gen_arg_count(count / kIntSize);
    if (sym != nullptr) {
        gen_call_named(sym->name.data());
    } else {
        gen_call_indirect();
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
        if (lv.indirect_type != 0) gen_push();
        if (parse_assignment(lv2) != 0) gen_rvalue(lv2);
        gen_store(lv);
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
    const LValue target = lv;
    if (lv.indirect_type != 0) gen_push();
    gen_rvalue(lv);
    gen_push();
    if (parse_assignment(lv2) != 0) gen_rvalue(lv2);
    switch (op) {
    case '-':
        if (needs_scaling(lv, lv2)) gen_double();
        gen_binary(".sub");
        merge_pointer_type(lv, lv2);
        break;
    case '+':
        if (needs_scaling(lv, lv2)) gen_double();
        gen_add(&lv, &lv2);
        merge_pointer_type(lv, lv2);
        break;
    case '*': gen_binary(".mul"); break;
    case '/': gen_binary(".div"); break;
    case '%': gen_mod(); break;
    case '>': gen_binary(".asr"); break;
    case '<': gen_binary(".asl"); break;
    case '&': gen_binary(".and"); break;
    case '^': gen_binary(".xor"); break;
    case '|': gen_binary(".or"); break;
    default: break;
    }
    gen_store(target);
    return 0;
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
    if (k != 0) gen_rvalue(lv);
    match_token("?");
    int false_label = new_label();
    gen_test_jump(false_label, false);
    LValue when_true;
    if (parse_conditional(when_true) != 0) gen_rvalue(when_true);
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
    define_label(end_label);
    // The value is one of the branches: it is a pointer when a branch is one, else a number.
    const LValue& branch = when_true.ptr_type != 0 ? when_true : when_false;
    lv = LValue{branch.ptr_type != 0 ? branch.symbol : nullptr, 0, branch.ptr_type};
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
    if (k != 0) gen_rvalue(lv);
    while (match_token(op)) {
        int label = new_label();
        gen_test_jump(label, jump_when_true);
        LValue lv2;
        if ((this->*operand)(lv2) != 0) gen_rvalue(lv2);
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
                              std::string_view routine) {
    bool doubled_is_logical = op != '^';
    auto at_op = [&] {
        return cur_char() == op && !(doubled_is_logical && peek_char() == op) && peek_char() != '=';
    };
    int k = (this->*operand)(lv);
    skip_blanks();
    if (!at_op()) return k;
    if (k != 0) gen_rvalue(lv);
    while (at_op()) {
        next_input_char();
        gen_push();
        LValue lv2;
        if ((this->*operand)(lv2) != 0) gen_rvalue(lv2);
        gen_binary(routine);
        skip_blanks();
    }
    plain_number(lv);
    return 0;
}

// ---- level 8: "==", "!="

int Compiler::parse_equality(LValue& lv) {
    int k = parse_relational(lv);
    skip_blanks();
    if (!at_token("==") && !at_token("!=")) return k;
    if (k != 0) gen_rvalue(lv);
    for (;;) {
        std::string_view routine;
        if (match_token("==")) {
            routine = ".eq";
        } else if (match_token("!=")) {
            routine = ".ne";
        } else {
            return 0;
        }
        gen_push();
        LValue lv2;
        if (parse_relational(lv2) != 0) gen_rvalue(lv2);
        gen_binary(routine);
        plain_number(lv);
    }
}

// ---- level 9: "<=", ">=", "<", ">", unsigned when a pointer takes part

int Compiler::parse_relational(LValue& lv) {
    auto at_op = [&] {
        return (cur_char() == '<' || cur_char() == '>') && !at_token("<<") && !at_token(">>");
    };
    int k = parse_shift(lv);
    skip_blanks();
    if (!at_op()) return k;
    if (k != 0) gen_rvalue(lv);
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
        gen_push();
        LValue lv2;
        if (parse_shift(lv2) != 0) gen_rvalue(lv2);
        bool is_unsigned = lv.ptr_type != 0 || lv2.ptr_type != 0;
        switch (op) {
        case 'l': gen_binary(is_unsigned ? ".ule" : ".le"); break;
        case 'g': gen_binary(is_unsigned ? ".uge" : ".ge"); break;
        case '<': gen_binary(is_unsigned ? ".ult" : ".lt"); break;
        default: gen_binary(is_unsigned ? ".ugt" : ".gt"); break;
        }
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
    if (k != 0) gen_rvalue(lv);
    while (at_op()) {
        char op = next_input_char();
        next_input_char();
        gen_push();
        LValue lv2;
        if (parse_additive(lv2) != 0) gen_rvalue(lv2);
        gen_binary(op == '>' ? ".asr" : ".asl");
        skip_blanks();
    }
    plain_number(lv);
    return 0;
}

// ---- level 11: "+", "-" with the scaling of int pointers

int Compiler::parse_additive(LValue& lv) {
    auto at_op = [&] { return (cur_char() == '+' || cur_char() == '-') && peek_char() != '='; };
    int k = parse_multiplicative(lv);
    skip_blanks();
    if (!at_op()) return k;
    if (k != 0) gen_rvalue(lv);
    for (;;) {
        skip_blanks();
        if (!at_op()) return 0;
        bool plus = match_token("+");
        if (!plus) match_token("-");
        gen_push();
        LValue lv2;
        if (parse_multiplicative(lv2) != 0) gen_rvalue(lv2);
        if (needs_scaling(lv, lv2)) gen_double();
        if (plus) {
            gen_add(&lv, &lv2);
        } else {
            gen_binary(".sub");
            if (lv.ptr_type == TYPE_INT && lv2.ptr_type == TYPE_INT) gen_halve();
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
    if (k != 0) gen_rvalue(lv);
    for (;;) {
        skip_blanks();
        if (!at_op()) return 0;
        char op = cur_char();
        match_token(std::string_view(&op, 1));
        gen_push();
        LValue lv2;
        if (parse_unary(lv2) != 0) gen_rvalue(lv2);
        if (op == '*') {
            gen_binary(".mul");
        } else if (op == '/') {
            gen_binary(".div");
        } else {
            gen_mod();
        }
        plain_number(lv);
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
        if (lv.indirect_type != 0) gen_push();
        gen_rvalue(lv);
        if (inc) {
            gen_inc(lv);
        } else {
            gen_dec(lv);
        }
        gen_store(lv);
        return 0;
    }
    if (match_token("-") || match_token("~") || match_token("!")) {
        char op = line_[line_pos_ - 1];
        if (parse_unary(lv) != 0) gen_rvalue(lv);
        gen_call_runtime(op == '-' ? ".neg" : op == '~' ? ".com" : ".lneg");
        plain_number(lv);
        return 0;
    }
    if (cur_char() == '*' && peek_char() != '=') {
        next_input_char();
        if (parse_unary(lv) != 0) gen_rvalue(lv);
        lv.indirect_type = lv.symbol != nullptr ? lv.symbol->type : static_cast<int>(TYPE_INT);
        lv.ptr_type = 0;
        return 1;
    }
    if (cur_char() == '&' && peek_char() != '&' && peek_char() != '=') {
        next_input_char();
        if (parse_unary(lv) == 0) {
            report_error("illegal address");
            return 0;
        }
        // Without a symbol (an element reached through a subscript or "*") the address
        // points to the element's type.
        lv.ptr_type = lv.symbol != nullptr ? lv.symbol->type : lv.indirect_type;
        if (lv.indirect_type != 0) return 0;
        if (lv.symbol != nullptr) {
            gen_immediate();
            out_name(lv.symbol->name.data());
            out_newline();
            lv.indirect_type = lv.symbol->type;
        }
        return 0;
    }
    int k = parse_postfix(lv);
    if (match_token("++") || match_token("--")) {
        bool inc = line_[line_pos_ - 1] == '+';
        if (k == 0) {
            report_error("must be lvalue");
            return 0;
        }
        if (lv.indirect_type != 0) gen_push();
        gen_rvalue(lv);
        if (inc) {
            gen_inc(lv);
            gen_store(lv);
            gen_dec(lv);
        } else {
            gen_dec(lv);
            gen_store(lv);
            gen_inc(lv);
        }
        return 0;
    }
    return k;
}

// ---- level 14: subscripts and calls

int Compiler::parse_postfix(LValue& lv) {
    int k = parse_primary(lv);
    SymbolEntry* ptr = lv.symbol;
    skip_blanks();
    if (cur_char() != '[' && cur_char() != '(') {
        if (ptr != nullptr && ptr->ident == IDENT_FUNCTION) {
            gen_immediate();
            out_name(ptr->name.data());
            out_newline();
            return 0;
        }
        return k;
    }
    for (;;) {
        if (match_token("[")) {
            if (ptr == nullptr) {
                report_error("can't subscript");
                skip_token();
                need_token("]");
                return 0;
            }
            // A pointer is fetched unless HL already holds a computed value, as after (p + 1).
            if (ptr->ident == IDENT_POINTER) {
                if (k != 0) gen_rvalue(lv);
            } else if (ptr->ident != IDENT_ARRAY) {
                report_error("can't subscript");
            }
            gen_push();
            parse_expression(true);
            need_token("]");
            if (ptr->type == TYPE_INT) gen_double();
            gen_add(nullptr, nullptr);
            // The element itself is no pointer, whatever the name it was reached through.
            lv = LValue{nullptr, ptr->type, 0};
            k = 1;
        } else if (match_token("(")) {
            if (ptr == nullptr) {
                compile_call(nullptr);
            } else if (ptr->ident != IDENT_FUNCTION) {
                if (k != 0) gen_rvalue(lv);
                compile_call(nullptr);
            } else {
                compile_call(ptr);
            }
            k = 0;
            lv.symbol = nullptr;
            lv.ptr_type = 0;
            // What follows applies to the value the call returned, not to the name again.
            ptr = nullptr;
        } else {
            return k;
        }
    }
}

} // namespace molvex
