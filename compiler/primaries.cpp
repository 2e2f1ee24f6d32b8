// Primaries: names, constants, "sizeof" and parenthesised expressions; the readers of numeric,
// character and string constants; the literal pool.
#include "char_codes.h"
#include "compiler.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace molvex {

int Compiler::parse_primary(LValue& lv) {
    lv.type = kIntType;
    lv.high_pending = false;
    if (match_token("(")) {
        int k = parse_assignment(lv);
        // The comma operator: each value but the last is dropped, and the last is a value,
        // not an object.
        if (at_token(",")) {
            while (match_token(",")) {
                if (k != 0) gen_rvalue(lv);
                drop_unused_cut();
                k = parse_assignment(lv);
            }
            if (k != 0 && !lv.type.is_record()) {
                gen_rvalue(lv);
                k = 0;
                lv.symbol = nullptr;
                lv.indirect_type = CType{};
            }
        }
        need_token(")");
        return k;
    }
    if (match_keyword("sizeof")) {
        parse_sizeof();
        lv.symbol = nullptr;
        lv.indirect_type = CType{};
        // An int, as it always was here, so that sizeof in a comparison stays signed.
        return 0;
    }
    if (match_keyword("__bank")) {
        parse_bank_of(lv);
        return 0;
    }
    if (match_keyword("__builtin_LINE")) {
        // The number of the line it stands on, also from a macro's body, where the
        // preprocessor's __LINE__ gives 1: assert.h reports its caller's line so.
        need_token("(");
        need_token(")");
        gen_load_number(static_cast<int>(line_number_));
        lv.symbol = nullptr;
        lv.indirect_type = CType{};
        lv.type = kIntType;
        return 0;
    }
    Name name{};
    if (read_symbol_name(name)) {
        SymbolEntry* sym = find_local(name.data());
        bool local = sym != nullptr;
        if (!local) sym = find_global(name.data());
        if (sym == nullptr && in_function_ && std::string_view(name.data()) == "__func__") {
            function_name_literal(lv);
            return 0;
        }
        if (sym != nullptr && sym->ident == IDENT_CONSTANT) {
            gen_load_number(sym->offset);
            lv.symbol = nullptr;
            lv.indirect_type = CType{};
            return 0;
        }
        if (local) {
            gen_local_address(*sym);
            lv.symbol = sym;
            lv.indirect_type = sym->type;
            lv.type = sym->type;
            if (sym->ident == IDENT_ARRAY) {
                // An array's value is its address, scaled like a pointer to its elements.
                lv.type = sym->type.pointer_to();
                return 0;
            }
            return 1;
        }
        if (sym != nullptr && sym->ident != IDENT_FUNCTION) {
            lv.symbol = sym;
            lv.indirect_type = CType{};
            lv.type = sym->type;
            if (sym->ident == IDENT_ARRAY) {
                gen_load_global(*sym);
                lv.indirect_type = sym->type;
                lv.type = sym->type.pointer_to();
                return 0;
            }
            return 1;
        }
        // A known function used without a call is its address, as in C; only a name that
        // is known nowhere is an error.
        skip_blanks();
        if (sym == nullptr && cur_char() != '(') {
            report_error("undeclared variable", name.data());
        } else if (sym == nullptr) {
            // Taken as a function returning int, as C89 has it; a misspelt name is found here
            // rather than at the link.
            report_warning("implicit declaration of function '" + std::string(name.data()) + "'");
        }
        lv.symbol = add_global(name.data(), IDENT_FUNCTION, kIntType, 0, STORAGE_PUBLIC);
        lv.indirect_type = CType{};
        return 0;
    }
    lv.indirect_type = CType{};
    if (parse_constant(lv)) {
        lv.symbol = nullptr;
        return 0;
    }
    report_error("invalid expression");
    gen_load_number(0);
    // The end of the statement or block is left for the statement to find.
    if (!at_statement_end() && cur_char() != '}' && cur_char() != '{') skip_token();
    lv.symbol = nullptr;
    lv.indirect_type = CType{};
    return 0;
}

// __func__: the function's name as a string, an array of chars like a string literal.
void Compiler::function_name_literal(LValue& lv) {
    const std::string_view text(function_name_.data());
    const int offset = literal_count_;
    if (literal_count_ + static_cast<int>(text.size()) >= kLiteralMax) {
        report_error("string space exhausted");
    } else {
        for (char c : text) literal_pool_[literal_count_++] = static_cast<unsigned char>(c);
        literal_pool_[literal_count_++] = 0;
    }
    gen_load_pool_address(offset);
    lv.symbol = nullptr;
    lv.type = kCharType.pointer_to();
    lv.indirect_type = kCharType;
    lv.array_count = literal_count_ - offset;
}

// "sizeof": of a type name, of a name (an array gives all its bytes), or of any other
// expression, which is parsed for its type only and leaves no code.
void Compiler::parse_sizeof() {
    skip_blanks();
    const int start = line_pos_;
    const unsigned long line = lines_read_;
    if (type_name_follows_paren()) {
        match_token("(");
        CType type;
        read_type_name(type);
        check_complete(type, "");
        // An array type: the element's size times the count.
        long size = type.size();
        if (specified_count_ != 0 && !type.is_pointer()) size *= specified_count_;
        while (match_token("[")) size *= array_size();
        need_token(")");
        if (at_token("{") && lines_read_ == line) {
            // A compound literal: an expression, whose type may take its size from the list.
            line_pos_ = start;
            gen_load_number(size_of_expression());
            return;
        }
        gen_load_number(wrap16(size));
        return;
    }
    bool paren = cur_char() == '(';
    if (name_alone_follows(paren)) {
        if (paren) need_token("(");
        Name name{};
        read_symbol_name(name);
        const long size = sizeof_name(name);
        if (paren) need_token(")");
        gen_load_number(static_cast<int>(size));
        return;
    }
    int size = size_of_expression();
    gen_load_number(size);
}

// Whether a lone name follows: "( name )" in parentheses, else a name that no subscript or
// call goes on from.
bool Compiler::name_alone_follows(bool in_parens) {
    const char* s = here();
    if (in_parens) {
        ++s;
        while (*s == ' ' || *s == '\t') ++s;
    }
    if (!is_alpha(*s)) return false;
    while (is_alnum(*s)) ++s;
    while (*s == ' ' || *s == '\t') ++s;
    if (in_parens) return *s == ')';
    return *s != '[' && *s != '(' && *s != '.' && !(s[0] == '+' && s[1] == '+') &&
           !(s[0] == '-' && (s[1] == '-' || s[1] == '>'));
}

// The size of the type of the unary expression at hand. Its code goes nowhere, and the
// labels, strings and implicit declarations it made are taken back.
int Compiler::size_of_expression() {
    InstrList* saved_out = out_;
    int saved_stack = stack_offset_;
    int saved_labels = label_counter_;
    int saved_literals = literal_count_;
    int saved_globals = global_count_;
    out_ = &discard_;
    LValue lv;
    int k = parse_unary(lv);
    out_ = saved_out;
    if (out_ != &discard_) {
        discard_.clear();
        if (last_constant_.out == &discard_) last_constant_ = {};
    }
    stack_offset_ = saved_stack;
    label_counter_ = saved_labels;
    literal_count_ = saved_literals;
    global_count_ = saved_globals;
    if (k == 0 && lv.array_count != 0) return lv.array_count * lv.indirect_type.size();
    CType type = k != 0 && !lv.indirect_type.empty() ? lv.indirect_type : lv.type;
    return type.size();
}

long Compiler::sizeof_name(const Name& name) {
    SymbolEntry* sym = find_local(name.data());
    if (sym == nullptr) sym = find_global(name.data());
    if (sym == nullptr && in_function_ && std::string_view(name.data()) == "__func__")
        return static_cast<long>(std::string_view(function_name_.data()).size()) + 1;
    if (sym == nullptr) {
        report_error("sizeof undeclared variable", name.data());
        return 0;
    }
    if (sym->ident == IDENT_CONSTANT) return kIntSize;
    if (sym->storage == STORAGE_AUTO) {
        // A stack local's offset is no element count: its size was noted at its declaration.
        int size = sym->bytes;
        if (size == 0) size = sym->type.size();
        return size;
    }
    if (sym->storage == STORAGE_LSTATIC) report_error("sizeof local static");
    int element = sym->ident == IDENT_FUNCTION ? kIntSize : sym->type.size();
    return static_cast<long>(sym->offset) * element;
}

bool Compiler::parse_constant(LValue& lv) {
    CType& type = lv.type;
    ConstValue number;
    if (read_integer_constant(number)) {
        type = number.type;
        if (type.is_long()) {
            // The high word is loaded only when the long is used as one: a constant cut to an
            // int costs what it always did.
            lv.high_pending = true;
            lv.pending_high = wrap16(number.value >> 16);
        }
        const ListMark start = out_->position();
        gen_load(Reg::hl, constant_operand(number));
        last_constant_ = ConstantLoad{out_, start, out_->position(), number.value};
        return true;
    }
    int value = 0;
    if (parse_char_constant(value)) {
        const ListMark start = out_->position();
        gen_load_number(value);
        last_constant_ = ConstantLoad{out_, start, out_->position(), value};
        return true;
    }
    int offset = 0;
    if (parse_string_constant(offset)) {
        gen_load_pool_address(offset);
        // An array of chars whose address is in HL: it is subscripted as one, and sizeof
        // gives its bytes with the closing 0.
        lv.type = kCharType.pointer_to();
        lv.indirect_type = kCharType;
        lv.array_count = literal_count_ - offset;
        return true;
    }
    return false;
}

// The value of a number that stands alone up to the end of an expression (a ",", ";", ")" or
// "}" after it), read without moving on: what an initialiser or an assignment is checked
// against. A hexadecimal or octal one up to 0xFFFF is an int, as the old rule has it.
bool Compiler::lone_number_follows(long& value) const {
    const char* s = here();
    bool negative = false;
    for (; *s == '+' || *s == '-' || *s == ' ' || *s == '\t'; ++s)
        if (*s == '-') negative = !negative;
    if (!is_digit(*s)) return false;
    const bool decimal = *s != '0';
    char* end = nullptr;
    unsigned long long n = std::strtoull(s, &end, 0);
    s = end;
    bool suffix = false;
    for (; *s == 'u' || *s == 'U' || *s == 'l' || *s == 'L'; ++s) suffix = true;
    if (is_alnum(*s) || *s == '.') return false;
    while (*s == ' ' || *s == '\t') ++s;
    if (*s != ';' && *s != ',' && *s != ')' && *s != '}') return false;
    n = std::min(n, 0x100000000ULL);
    long magnitude = static_cast<long>(n);
    if (!decimal && !suffix && n <= 0xFFFF) magnitude = wrap16(magnitude);
    value = negative ? -magnitude : magnitude;
    return true;
}

// A constant stored in a char or an int that does not fit it loses its high bits.
void Compiler::warn_if_cut(long value, const CType& type) {
    if (type.depth != 0) return;
    if (type.is_byte() && (value < -128 || value > 255)) {
        report_warning("integer constant does not fit 8 bits");
    } else if (type.base == BaseKind::int_type && (value < -32768 || value > 65535)) {
        report_warning("integer constant does not fit 16 bits");
    }
}

// Whether the operand read from `from` on was the constant that the old rule made an int where
// C makes it unsigned, and nothing else.
bool Compiler::hex_rule_operand(const SourceSpot& from) const {
    if (hex_rule_.line != lines_read_ || hex_rule_.start != from.start) return false;
    for (int i = hex_rule_.end; i < line_pos_; ++i)
        if (line_[i] != ' ' && line_[i] != '\t') return false;
    return true;
}

// A comparison with such a constant alone on one side: it is ordered with its sign here,
// without one in C, so the result differs where the other side is signed (or for ==, a long).
void Compiler::check_hex_rule_comparison(bool left_hex, const CType& left, bool right_hex,
                                         const CType& right, bool ordering) {
    if (left_hex == right_hex) return;
    const CType& other = left_hex ? right : left;
    if (!other.is_long() && (!ordering || other.compares_unsigned())) return;
    const std::string text(&line_[hex_rule_.start], &line_[hex_rule_.end]);
    report_warning(text +
                   " is an int here, unsigned in C: this comparison may differ from C's (write " +
                   text + "U)");
}

// Whether the text at hand is a run of signs and blanks before a digit: a constant, signs and all.
bool Compiler::signed_number_follows() const {
    const char* s = here();
    while (*s == '+' || *s == '-' || *s == ' ' || *s == '\t') ++s;
    return is_digit(*s);
}

// A numeric constant after optional signs (any run of "+" and "-"), with the type C gives it:
// an int when it fits, else a long, else an unsigned long. A hexadecimal or octal one up to
// 0xFFFF is an int as it always was here; a U suffix makes one up to 0xFFFF an unsigned int
// and a larger one an unsigned long, an L leaves only the longs.
bool Compiler::read_integer_constant(ConstValue& value) {
    skip_blanks();
    const int start = line_pos_;
    const unsigned long line = lines_read_;
    bool negative = false;
    for (;;) {
        bool sign = false;
        if (match_token("+")) sign = true;
        if (match_token("-")) {
            negative = !negative;
            sign = true;
        }
        if (!sign) break;
    }
    if (!is_digit(cur_char())) return false;
    constexpr unsigned long kBound = 0x100000000UL;
    unsigned long n = 0;
    bool too_large = false;
    auto take = [&](unsigned base, unsigned digit) {
        n = n * base + digit;
        if (n >= kBound) {
            too_large = true;
            n &= kBound - 1;
        }
    };
    bool decimal = false;
    if (match_token("0x") || match_token("0X")) {
        for (;;) {
            const int digit = kit::hex_digit(cur_char());
            if (digit < 0) break;
            next_input_char();
            take(16, static_cast<unsigned>(digit));
        }
    } else {
        decimal = cur_char() != '0';
        unsigned base = decimal ? 10 : 8;
        while (is_digit(cur_char())) take(base, static_cast<unsigned>(next_input_char() - '0'));
    }
    bool is_unsigned = false;
    bool is_long = false;
    for (;;) {
        const char c = cur_char();
        if ((c == 'u' || c == 'U') && !is_unsigned) {
            is_unsigned = true;
        } else if ((c == 'l' || c == 'L') && !is_long) {
            is_long = true;
        } else {
            break;
        }
        next_input_char();
    }
    if (cur_char() == 'l' || cur_char() == 'L') {
        // Read as a long, so that nothing after it is reported too.
        report_error("long long is not supported");
        next_input_char();
        if (!is_unsigned && (cur_char() == 'u' || cur_char() == 'U')) next_input_char();
    }
    if (too_large) report_warning("integer constant does not fit 32 bits");
    CType type = kUnsignedLongType;
    if (!is_long && !is_unsigned && n <= 0x7FFF) {
        type = kIntType;
    } else if (!is_long && !is_unsigned && !decimal && n <= 0xFFFF) {
        type = kIntType;
        if (lines_read_ == line) hex_rule_ = SourceSpot{line, start, line_pos_};
    } else if (!is_long && is_unsigned && n <= 0xFFFF) {
        type = kUnsignedType;
    } else if (!is_unsigned && n <= 0x7FFFFFFF) {
        type = kLongType;
    }
    const long magnitude = static_cast<long>(n);
    value = ConstValue{stored_as(negative ? -magnitude : magnitude, type), type};
    return true;
}

bool Compiler::parse_char_constant(int& value) {
    if (!match_token("'")) return false;
    unsigned v = 0;
    int count = 0;
    for (;;) {
        if (cur_char() == 0) {
            // The line ends before the closing quote: the constant ends with it.
            report_error("missing quote");
            break;
        }
        unsigned char c = raw_char();
        get_char();
        if (c == '\'') break;
        unsigned byte = c == '\\' ? static_cast<unsigned>(read_escape(true)) : c;
        v = ((v & 0xFF) << 8) + byte;
        ++count;
    }
    if (count > 2) report_warning("character constant does not fit 16 bits");
    // One character is a char: a byte above 127 is negative, as a char variable holding it.
    if (count == 1 && v >= 0x80) v |= 0xFF00;
    value = wrap16(v);
    return true;
}

// Adjacent constants, on one line or on the next, are one string, as in C: "ab" "cd" is "abcd",
// with one NUL at its end.
bool Compiler::parse_string_constant(int& offset) {
    if (!match_token("\"")) return false;
    offset = literal_count_;
    bool room = true;
    do {
        // Bytes are taken as read, so that one above 127 whose low bits are a quote ends
        // nothing.
        while (raw_char() != '"' && cur_char() != 0) {
            if (room && literal_count_ >= kLiteralMax - 1) {
                report_error("string space exhausted");
                room = false;
            }
            unsigned char c = raw_char();
            get_char();
            int byte = c == '\\' ? read_escape(room) : c;
            // Past the end of the pool the rest is read to its closing quote and dropped.
            if (room) literal_pool_[literal_count_++] = static_cast<unsigned char>(byte);
        }
        get_char();
    } while (match_token("\""));
    if (!room) return true;
    if (literal_count_ >= kLiteralMax) {
        // No room for the terminating NUL of a string that begins at the very end.
        report_error("string space exhausted");
        return true;
    }
    literal_pool_[literal_count_++] = 0;
    return true;
}

int Compiler::read_escape(bool report) {
    char c = cur_char();
    if (c == 0) return 0;
    unsigned char raw = raw_char();
    get_char();
    if (kit::is_octal_digit(c)) {
        // Up to three octal digits, as in C: \0, \012, \101.
        unsigned value = static_cast<unsigned>(c - '0');
        for (int digits = 1; digits < 3 && kit::is_octal_digit(cur_char()); ++digits)
            value = value * 8 + static_cast<unsigned>(get_char() - '0');
        if (value > 0xFF && report) report_warning("octal escape does not fit a byte");
        return static_cast<int>(value & 0xFF);
    }
    if (c == 'x') {
        if (kit::hex_digit(cur_char()) < 0) {
            if (report) report_error("hex escape without digits");
            return 0;
        }
        unsigned value = 0;
        bool too_large = false;
        while (kit::hex_digit(cur_char()) >= 0) {
            value = value * 16 + static_cast<unsigned>(kit::hex_digit(get_char()));
            if (value > 0xFF) too_large = true;
            value &= 0xFFF;
        }
        if (too_large && report) report_warning("hex escape does not fit a byte");
        return static_cast<int>(value & 0xFF);
    }
    switch (c) {
    case 'n': return 10;
    case 't': return 9;
    case 'r': return 13;
    case 'f': return 12;
    case 'b': return 8;
    case 'a': return 7;
    case 'v': return 11;
    default: return raw; // a backslash, a quote, "?" and any other byte stand for themselves
    }
}

void Compiler::dump_literal_pool() {
    if (literal_count_ == 0) return;
    print_label(literal_label_);
    out_str(":\n");
    for (int i = 0; i < literal_count_; ++i) {
        if (i % 8 == 0) {
            gen_def_byte();
        } else {
            out_char(',');
        }
        out_decimal(literal_pool_[i]);
        if (i % 8 == 7 || i + 1 == literal_count_) out_newline();
    }
}

} // namespace molvex
