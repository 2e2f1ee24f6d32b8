// Expressions: C operators and precedence over 64-bit values, with names that relocate. A
// relocatable value may only gain or lose a constant; the difference of two offsets in the same
// area is a constant. Nothing wraps: a result beyond 64 bits is an error, and every narrower
// field checks the true value it is given.
#include "assembler.hpp"
#include "char_codes.h"
#include "text.hpp"

#include <cstdint>
#include <string>

namespace okrand {

namespace {

// Evaluates one operand expression by recursive descent straight from the text, without building a
// tree. Control runs from run() through the binary operators to unary operators and then to
// primaries, which are numbers, characters, names, '$', bank() and parentheses; these call back
// into the binary level. All the parsers share one cursor, pos_, and each leaves it behind what it
// has read. A failure is reported where it is found and passed up as nullopt, so callers must test
// each result before using it. Names are looked up in the Assembler's symbols, and in pass 2 a use
// of an undefined one is recorded there.
constexpr int kMaxDepth = 200;

class Evaluator {
public:
    Evaluator(Assembler& as, std::string_view text, bool early)
        : as_(as), text_(text), early_(early) {}

    std::optional<Value> run() {
        auto v = parse_or();
        if (!v) return std::nullopt;
        // The whole text must be used up: in "1 2" the parser stops after the 1, and the 2 is
        // reported here.
        skip_blanks();
        if (pos_ < text_.size())
            return fail("unexpected '" + std::string(1, text_[pos_]) + "' in expression");
        return v;
    }

private:
    Assembler& as_;
    std::string_view text_;
    bool early_;
    size_t pos_ = 0;
    int depth_ = 0;

    std::optional<Value> fail(std::string_view message) {
        as_.error(message);
        return std::nullopt;
    }

    void skip_blanks() {
        while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
    }

    std::optional<Value> overflow() { return fail("value of expression does not fit in 64 bits"); }

    // Computes the operators that have no meaning for an address, so both operands must be
    // constants. '+' and '-' have their own methods because they accept relocatable values.
    std::optional<Value> constant_op(char op, const Value& a, const Value& b) {
        if (!is_constant(a) || !is_constant(b))
            return fail(std::string("operator '") + op + "' needs constant operands");
        int64_t x = a.addend, y = b.addend;
        int64_t r = 0;
        switch (op) {
        case '*':
            if (__builtin_mul_overflow(x, y, &r)) return overflow();
            break;
        case '/':
        case '%':
            if (y == 0) return fail("division by zero");
            // The quotient would be 2^63, one more than int64_t can hold. The remainder is refused
            // as well, since C++ leaves both undefined for this pair.
            if (x == INT64_MIN && y == -1) return overflow();
            r = (op == '/') ? x / y : x % y;
            break;
        case '&': r = x & y; break;
        case '|': r = x | y; break;
        case '^': r = x ^ y; break;
        case '<':
            if (y < 0) return fail("negative shift count");
            // Zero shifted by any count stays zero, so it skips the limit on the count.
            if (x == 0) break;
            // Shifting is done as a multiplication so that lost bits show up as overflow: 3 << 4
            // is 3 * 16 = 48. The count is tested first because int64_t{1} << 63 would not fit the
            // factor itself.
            if (y >= 63 || __builtin_mul_overflow(x, int64_t{1} << y, &r)) return overflow();
            break;
        case '>':
            if (y < 0) return fail("negative shift count");
            // From 63 on only the sign is left, -1 or 0. Answering directly avoids a shift by 64
            // or more, which C++ leaves undefined.
            r = (y >= 63) ? (x < 0 ? -1 : 0) : (x >> y);
            break;
        default: break;
        }
        return Value{ValueKind::Constant, 0, r};
    }

    // The binary operator at the cursor: its character ('<' and '>' stand for the shifts),
    // length and precedence; precedence 0 when there is none.
    int peek_operator(char& op, size_t& length) {
        skip_blanks();
        if (pos_ >= text_.size()) return 0;
        op = text_[pos_];
        length = 1;
        bool doubled = pos_ + 1 < text_.size() && text_[pos_ + 1] == op;
        switch (op) {
        // "||" and "&&" are not operators here. Returning 0 stops the parse in front of them, and
        // the caller reports the leftover character.
        case '|': return doubled ? 0 : 1;
        case '^': return 2;
        case '&': return doubled ? 0 : 3;
        case '<':
        case '>':
            // A single '<' or '>' is no operator either; only the doubled forms count, as shifts.
            if (!doubled) return 0;
            length = 2;
            return 4;
        case '+':
        case '-': return 5;
        case '*':
        case '/':
        case '%': return 6;
        default: return 0;
        }
    }

    // Precedence climbing: operators of equal precedence group from the left.
    std::optional<Value> parse_binary(int min_precedence) {
        auto left = parse_unary();
        // The loop also ends when add, subtract or constant_op fails, as left is then nullopt, and
        // that is what gets returned.
        while (left) {
            char op = 0;
            size_t length = 0;
            int precedence = peek_operator(op, length);
            if (precedence == 0 || precedence < min_precedence) break;
            pos_ += length;
            // The right side takes only tighter operators. In 10-4-3 it reads just the 4, giving 6
            // and then 3; in 1+2*3 it reads 2*3, giving 7.
            auto right = parse_binary(precedence + 1);
            if (!right) return std::nullopt;
            if (op == '+')
                left = add(*left, *right);
            else if (op == '-')
                left = subtract(*left, *right);
            else
                left = constant_op(op, *left, *right);
        }
        return left;
    }

    std::optional<Value> parse_or() { return parse_binary(1); }

    std::optional<Value> add(const Value& a, const Value& b) {
        if (!is_constant(a) && !is_constant(b)) return fail("cannot add two relocatable values");
        // Starts from the relocatable operand, if there is one, so the sum keeps its area or name:
        // both label+3 and 3+label refer to the label's area.
        Value sum = is_constant(b) ? a : b;
        if (__builtin_add_overflow(a.addend, b.addend, &sum.addend)) return overflow();
        return sum;
    }

    std::optional<Value> subtract(const Value& a, const Value& b) {
        // Equal kind and index mean the same area or the same name, so the unknown base cancels
        // out: offset 0x120 minus offset 0x100 in one area is the constant 0x20. A constant minus
        // a label is refused.
        bool same = a.kind == b.kind && a.index == b.index;
        if (!is_constant(b) && !same)
            return fail("cannot subtract values of different areas or names");
        int64_t difference = 0;
        if (__builtin_sub_overflow(a.addend, b.addend, &difference)) return overflow();
        if (is_constant(b)) {
            // Taking away a constant only moves the value; the copy keeps everything else about
            // it.
            Value moved = a;
            moved.addend = difference;
            return moved;
        }
        return Value{ValueKind::Constant, 0, difference};
    }

    std::optional<Value> parse_unary() {
        skip_blanks();
        if (pos_ < text_.size() &&
            (text_[pos_] == '-' || text_[pos_] == '~' || text_[pos_] == '+')) {
            char op = text_[pos_++];
            // Signs and parentheses count against one limit, which bounds the recursion and so the
            // stack. The count drops again on the way out, so only nesting adds up: "(1)+(2)"
            // never goes deeper than 1.
            if (++depth_ > kMaxDepth) return fail("expression nested too deeply");
            auto v = parse_unary();
            --depth_;
            if (!v) return std::nullopt;
            // A unary plus changes nothing, so it is allowed on a relocatable value as well.
            if (op == '+') return v;
            if (!is_constant(*v))
                return fail(std::string("operator '") + op + "' needs a constant operand");
            int64_t x = v->addend;
            // Negating INT64_MIN has no 64-bit result.
            if (op == '-' && x == INT64_MIN) return overflow();
            return Value{ValueKind::Constant, 0, op == '-' ? -x : ~x};
        }
        return parse_primary();
    }

    // Reads an unsigned number of at most 16 bits. The sign belongs to parse_unary, so -32768 is
    // read as 32768 and then negated.
    std::optional<Value> parse_number() {
        size_t start = pos_;
        int radix = 10;
        // Only a letter after the 0 changes the radix: 0x10 is 16, 0b10 is 2 and 0o10 is 8, while
        // 010 is decimal 10.
        if (text_[pos_] == '0' && pos_ + 1 < text_.size()) {
            char p = to_upper(text_[pos_ + 1]);
            if (p == 'X')
                radix = 16;
            else if (p == 'B')
                radix = 2;
            else if (p == 'O')
                radix = 8;
            if (radix != 10) pos_ += 2;
        }
        size_t digits_start = pos_;
        uint32_t value = 0;
        bool too_big = false;
        // Runs over all name characters, not just digits, so 12z is one bad number rather than 12
        // followed by a name.
        while (pos_ < text_.size() && is_name_char(text_[pos_])) {
            const int d = kit::hex_digit(text_[pos_]);
            if (d < 0 || d >= radix)
                return fail("bad number '" + std::string(text_.substr(start, pos_ + 1 - start)) +
                            "'");
            value = value * radix + d;
            // Holding the value at 0x10000 keeps further digits from wrapping the 32-bit variable.
            // Reading goes on so that the message can quote the whole number.
            if (value > 0xFFFF) too_big = true, value = 0x10000;
            ++pos_;
        }
        // Catches a prefix with no digits after it, such as a bare 0x.
        if (pos_ == digits_start) return fail("bad number");
        if (too_big)
            return fail("number " + std::string(text_.substr(start, pos_ - start)) +
                        " does not fit in 16 bits");
        return Value{ValueKind::Constant, 0, static_cast<int32_t>(value)};
    }

    std::optional<Value> parse_name() {
        size_t n = name_length(text_.substr(pos_));
        std::string_view name = text_.substr(pos_, n);
        pos_ += n;
        int index = as_.intern_symbol(name);
        Symbol& sym = as_.symbols[index];
        // In pass 2 the symbol already has its definition from pass 1, so the line comparison is
        // what still refuses a name defined on this line or later. Both passes thus come to the
        // same decision.
        if (early_ &&
            (sym.kind == SymbolKind::Undefined || !sym.known_early || sym.def_line >= as_.line_no))
            return fail("'" + std::string(name) + "' must be defined before this line");
        if (sym.kind != SymbolKind::Undefined) {
            Value v = sym.value;
            // Records which name led to this address, so that fixup_for can relocate by the
            // label's slot instead of by the area. For a label, v.index is its area.
            if (sym.kind == SymbolKind::Label && (sym.global || sym.local) &&
                as_.is_code_area(v.index))
                v.label = index;
            return v;
        }
        // In pass 1 the definition may still follow, so only pass 2 marks a reference. Testing the
        // mark keeps use_line at the first use.
        if (as_.pass == 2 && !sym.referenced) {
            sym.referenced = true;
            sym.use_line = as_.line_no;
        }
        return Value{ValueKind::External, index, 0};
    }

    // "bank(" in any letter case, blanks allowed before the parenthesis.
    bool at_bank_operator() const {
        // The name must be exactly four characters long and be followed by '(', so a symbol called
        // bank can still be used by itself.
        if (name_length(text_.substr(pos_)) != 4 || !equals_upper(text_.substr(pos_, 4), "BANK"))
            return false;
        size_t p = pos_ + 4;
        while (p < text_.size() && is_blank(text_[p])) ++p;
        return p < text_.size() && text_[p] == '(';
    }

    // bank(NAME): the bank the linker gives a global name, defined here or in another module,
    // or a .local one of this module. A plain label or an equate has none the linker could know.
    std::optional<Value> parse_bank() {
        // at_bank_operator has already seen the '(', so find cannot miss it.
        pos_ = text_.find('(', pos_) + 1;
        skip_blanks();
        size_t n = name_length(text_.substr(pos_));
        if (n == 0) return fail("bank() takes a name, as in bank(_tiles)");
        std::string_view name = text_.substr(pos_, n);
        pos_ += n;
        skip_blanks();
        if (pos_ >= text_.size()) return fail("missing ')'");
        if (text_[pos_] != ')') return fail("bank() takes a single name, as in bank(_tiles)");
        ++pos_;
        const std::string quoted = "'" + std::string(name) + "'";
        // Early values decide sizes and addresses, which cannot wait for the linker.
        if (early_) return fail("bank of " + quoted + " is known only when the program is linked");
        int index = as_.intern_symbol(name);
        Symbol& sym = as_.symbols[index];
        if (sym.kind == SymbolKind::Equate)
            return fail("bank of " + quoted + ": " +
                        (is_constant(sym.value) ? "a constant has no bank"
                                                : "an equate has no bank; name the label itself"));
        // The marks come from the whole of pass 1, so a .globl or .local further down the source
        // is enough.
        if (sym.kind == SymbolKind::Label && !sym.global && !sym.local)
            return fail("bank of " + quoted +
                        ": a plain label has no bank the linker knows; name it with .globl, '::' "
                        "or .local");
        // An undefined name is recorded as used, just as parse_name does.
        if (sym.kind == SymbolKind::Undefined && as_.pass == 2 && !sym.referenced) {
            sym.referenced = true;
            sym.use_line = as_.line_no;
        }
        return Value{ValueKind::BankOf, index, 0};
    }

    std::optional<Value> parse_primary() {
        skip_blanks();
        if (pos_ >= text_.size()) return fail("missing value in expression");
        char c = text_[pos_];
        if (c == '(') {
            ++pos_;
            if (++depth_ > kMaxDepth) return fail("expression nested too deeply");
            // Starts again at the lowest precedence, so any operator may appear inside the
            // parentheses.
            auto v = parse_or();
            --depth_;
            if (!v) return std::nullopt;
            skip_blanks();
            if (pos_ >= text_.size() || text_[pos_] != ')') return fail("missing ')'");
            ++pos_;
            return v;
        }
        if (is_digit(c)) return parse_number();
        if (c == '\'') {
            ++pos_;
            auto code = read_char_constant(text_, pos_);
            if (!code) return fail("bad character constant");
            return Value{ValueKind::Constant, 0, *code};
        }
        // A '$' stands for the location counter only if no name character follows; otherwise the
        // tests below decide.
        if (c == '$' && (pos_ + 1 >= text_.size() || !is_name_char(text_[pos_ + 1]))) {
            ++pos_;
            return as_.here();
        }
        // Must come before the name test, which would otherwise take "bank" as an ordinary symbol.
        if (at_bank_operator()) return parse_bank();
        if (is_name_start(c)) return parse_name();
        return fail("unexpected '" + std::string(1, c) + "' in expression");
    }
};

} // namespace

// Each call gets a new Evaluator, so cursor and depth start at zero; what lasts beyond it is kept
// in the Assembler.
std::optional<Value> evaluate(Assembler& as, std::string_view text, bool early) {
    return Evaluator(as, text, early).run();
}

} // namespace okrand
