// The #if evaluator: operator precedence over 32-bit values, signed or unsigned as in C for a
// 32-bit long, with defined, sizeof and character constants.
#include "format.h"
#include "preprocessor.h"

#include <bit>

namespace prendu {

namespace {

// Evaluates the expression of #if, #elif and #assert with two stacks, one of operators and one of
// values. eval_if takes tokens from if_token, which expands macros and calls the readers for
// numbers, character constants and sizeof; a waiting operator goes to apply_operator when the next
// one does not bind tighter. Each reader puts back the byte that ended its token, and the line end
// stays unread for the caller's end check. Both sides of &&, || and ?: are computed, and a skip
// value passed along with the operators silences warnings in operands that do not count. After an
// error the condition is true.
constexpr std::size_t STACK_LIMIT = 127;

// op_info is indexed by the Op codes, so its rows must keep their order. Priorities are compared
// as whole bytes, low bits included. "+" is 0x61: bit 0 set, it needs an operand before it; bit 1
// clear, it needs one after it. ")" is 0x0B with both bits, as it follows an operand and completes
// one; "(" is 0x78 with neither.
struct OpInfo {
    const char* name;
    uint8_t priority; // bit 0: follows an operand; bit 1: an operand has been seen after it
};

// "^" has a level of its own between "&" and "|", as in C.
constexpr OpInfo op_info[31] = {
    {"end of expression", 0x01},
    {"val", 0x02},
    {"id", 0x00},
    {"+", 0x61},
    {"-", 0x61},
    {"*", 0x69},
    {"/", 0x69},
    {"%", 0x69},
    {"<<", 0x59},
    {">>", 0x59},
    {"&", 0x41},
    {"|", 0x39},
    {"^", 0x3D},
    {"==", 0x49},
    {"!=", 0x49},
    {"<", 0x51},
    {"<=", 0x51},
    {">=", 0x51},
    {">", 0x51},
    {"&&", 0x31},
    {"||", 0x29},
    {"?", 0x21},
    {":", 0x21},
    {",", 0x19},
    {"unary +", 0x70},
    {"unary -", 0x70},
    {"~", 0x70},
    {"!", 0x70},
    {"(", 0x78},
    {")", 0x0B},
    {"(none)", 0x13},
};

// Relies on the four prefix operators having neighbouring codes.
bool is_unary(int op) {
    return op >= OP_PLU && op <= OP_NOT;
}

IfValue signed_value(int32_t v) {
    return {static_cast<uint32_t>(v), false};
}

// Comparisons and logical operators give a signed 0 or 1 even for unsigned operands, as in C.
IfValue truth_value(bool v) {
    return {v ? 1u : 0u, false};
}

// Letters count on past f up to 35, so the caller must compare the result with its radix.
int digit_value(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return -1;
}

struct TypeWord {
    const char* word;
    int bit;
};

// The bits of the words in a sizeof are combined into one type code; if_sizeof adds 0x0100 for a
// pointer and 0x0200 for a pointer to a function.
constexpr TypeWord type_words[] = {
    {"char", 0x0001},  {"int", 0x0002},  {"float", 0x0004},  {"double", 0x0008},
    {"short", 0x0010}, {"long", 0x0020}, {"signed", 0x0040}, {"unsigned", 0x0080},
};

} // namespace

// Returns true after any error, so the group is compiled and #assert stays quiet. The tokens left
// on the line are not read here.
bool Preprocessor::eval_if() {
    struct OpEntry {
        uint8_t op, priority, skip;
    };
    std::vector<OpEntry> ops;
    ops.reserve(STACK_LIMIT + 1);
    // The bottom entry is never popped, so ops.back() is valid throughout. Its priority 0x13 lies
    // above ")" and the end of the expression, which stop at it, and below the other operators,
    // which are pushed onto it.
    ops.push_back({OP_NONE, 0x13, 0});
    std::vector<IfValue> values;
    values.reserve(STACK_LIMIT);
    // False where an operand must come next, true after a complete one. It tells unary from binary
    // + and -, and exposes two operands or two operators in a row.
    bool want_operator = false;

    for (;;) {
        IfValue value;
        // The operator on top decides whether the coming operand counts, so its skip value goes to
        // the reader.
        int t = if_token(ops.back().skip, value);
        if (!want_operator) {
            if (t == OP_SUB) t = OP_NEG;
            if (t == OP_ADD) t = OP_PLU;
        }
        if (t == OP_FAIL) return true;
        if (t == OP_VAL) {
            if (want_operator) {
                error("misplaced constant in #if");
                return true;
            }
            if (values.size() >= STACK_LIMIT) {
                error("#if value stack overflow");
                return true;
            }
            values.push_back(value);
            want_operator = true;
            continue;
        }
        // Character classes without an operator code arrive here, such as the "." of `.5`.
        if (t > OP_NONE) {
            error("Illegal #if line");
            return true;
        }
        const uint8_t p = op_info[t].priority;
        // Also catches an empty expression: its end must follow an operand, and there is none.
        if (((p & 1) != 0) != want_operator) {
            error(format("Operator %s in incorrect context", op_info[t].name));
            return true;
        }
        want_operator = (p & 2) != 0;

        // Applies waiting operators until the new one can be pushed. Equal priorities are applied
        // first, which groups from the left: in 8 - 2 - 1 the second "-" finds the first at 0x61,
        // not below its own 0x61, so 6 is computed and then 5.
        for (;;) {
            // A copy, because the entry is popped below before its op and skip are used.
            const OpEntry top = ops.back();
            // "?" after a complete "?" ":" pair starts that pair's false branch, so the
            // conditional operator groups from the right as in C.
            if (is_unary(t) || top.priority < p || (t == OP_QUE && top.op == OP_COL)) {
                // "(" arrives with a high priority so that nothing is applied before it, but waits
                // with 0x0B so that all inside it is pushed above and only ")" or the end reaches
                // it. "?" waits with 0x1C, below the 0x21 of its ":", which is thus pushed on top
                // of it.
                uint8_t stacked = t == OP_LPA ? 0x0B : t == OP_QUE ? 0x1C : p;
                if (ops.size() - 1 >= STACK_LIMIT) {
                    error(format("expression stack overflow at op \"%s\"", op_info[t].name));
                    return true;
                }
                // The value on top is the finished left operand of &&, || or ?, since everything
                // binding tighter has been applied by now.
                const bool v = !values.empty() && values.back().bits != 0;
                const uint8_t old = top.skip;
                // Nonzero means the operand after this operator does not decide the result. Bit 0
                // is for the branches of ?: and is flipped at the ":"; bit 1 comes from && and ||
                // and is carried into nested operators. In `0 && 1/0` the && gets 2, the "/"
                // inherits it, and no warning is given. In `0 ? 1/0 : 5` the "?" gets 1 and the
                // ":" 0.
                uint8_t skip = old;
                if ((t == OP_ANA && !v) || (t == OP_ORO && v))
                    skip = 2;
                else if (t == OP_QUE)
                    skip = static_cast<uint8_t>((v ? 0 : 1) | (old & 2));
                else if (t == OP_COL)
                    skip = static_cast<uint8_t>(((old & 1) ? 0 : 1) | (old & 2));
                ops.push_back({static_cast<uint8_t>(t), stacked, skip});
                break;
            }
            // `1 ? 2` is caught this way: the end is dropped, but want_operator is now false, so
            // when the same line end is read again it is reported as out of context.
            if (top.op == OP_QUE) break; // nothing to reduce: the token is dropped
            if (top.op == OP_COL) {
                // A ":" must lie directly on its "?". Both go, and the three values are folded
                // into one.
                ops.pop_back();
                if (ops.back().op != OP_QUE) {
                    error(format("Misplaced '?' or ':', previous operator is %s",
                                 op_info[ops.back().op].name));
                    return true;
                }
                ops.pop_back();
                apply_operator(OP_COL, top.skip, values);
                continue;
            }
            if (top.op == OP_LPA) {
                if (t == OP_RPA) {
                    ops.pop_back();
                    break;
                }
                error(format("unbalanced paren's, op is \"%s\"", op_info[t].name));
                return true;
            }
            if (top.op == OP_NONE) {
                // The line is done once the end has worked its way down to the bottom entry; the
                // last value decides.
                if (t == OP_END) return values.empty() || values.back().bits != 0;
                break; // a ")" without its "(" is ignored
            }
            ops.pop_back();
            apply_operator(top.op, top.skip, values);
        }
    }
}

// Operands of different signedness meet as unsigned, as C converts them; sums, products and
// shifts wrap at 32 bits.
bool Preprocessor::apply_operator(int op, uint8_t skip, std::vector<IfValue>& values) {
    auto pop = [&]() -> IfValue {
        if (values.empty()) return {};
        IfValue v = values.back();
        values.pop_back();
        return v;
    };
    if (op == OP_COL) {
        // Popped in reverse order of reading, so the three names must stay in this order.
        const IfValue if_false = pop(), if_true = pop(), condition = pop();
        IfValue r = condition.bits != 0 ? if_true : if_false;
        // The branch not chosen also decides the type: (1 ? -1 : 0u) is 0xFFFFFFFF unsigned, so it
        // is greater than 0.
        r.is_unsigned = if_true.is_unsigned || if_false.is_unsigned;
        values.push_back(r);
        return true;
    }
    if (is_unary(op)) {
        const IfValue a = pop();
        switch (op) {
        case OP_PLU: values.push_back(a); break;
        // Subtracting the bits as unsigned keeps the most negative value free of signed overflow;
        // it negates to itself.
        case OP_NEG: values.push_back({0u - a.bits, a.is_unsigned}); break;
        case OP_COM: values.push_back({~a.bits, a.is_unsigned}); break;
        default: values.push_back(truth_value(a.bits == 0)); break;
        }
        return true;
    }
    // A comma has a priority but no evaluation and is reported here by its code, 23. A value is
    // still pushed, so that the caller's stack has a result.
    if (op < OP_ADD || op > OP_COL) {
        error(format("#if bug, operand = %d.", op));
        values.push_back({});
        return false;
    }
    // The right operand was pushed last and comes off first: for 7 - 2, b is 2 and a is 7.
    const IfValue b = pop(), a = pop();
    // One unsigned operand makes the whole operation unsigned: -1 < 0u compares 0xFFFFFFFF with 0
    // and is false.
    const bool is_unsigned = a.is_unsigned || b.is_unsigned;
    const int32_t sa = static_cast<int32_t>(a.bits), sb = static_cast<int32_t>(b.bits);
    IfValue r{0, is_unsigned};
    switch (op) {
    case OP_ADD: r.bits = a.bits + b.bits; break;
    case OP_SUB: r.bits = a.bits - b.bits; break;
    case OP_MUL: r.bits = a.bits * b.bits; break;
    case OP_DIV:
    case OP_MOD:
        // r already holds 0 with the common signedness, so only the warning is left to do, and
        // that is dropped where the operand does not count.
        if (b.bits == 0) {
            if (skip == 0)
                warning(format("%s by zero in #if, zero result assumed",
                               op == OP_DIV ? "divide" : "mod"));
        } else if (is_unsigned) {
            r.bits = op == OP_DIV ? a.bits / b.bits : a.bits % b.bits;
        } else if (sb == -1) {
            // The most negative value divided by -1 wraps to itself, with remainder 0.
            r.bits = op == OP_DIV ? 0u - a.bits : 0u;
        } else {
            r = signed_value(op == OP_DIV ? sa / sb : sa % sb);
        }
        break;
    case OP_ASL:
    case OP_ASR: {
        // The result has the left operand's type; a count outside 0 to 31 shifts every bit out.
        r.is_unsigned = a.is_unsigned;
        // Tested first because shifting a 32-bit value by 32 or more is undefined in C++. 1 << 32
        // gives 0, and -1 >> 40 stays -1, since a negative signed value fills with ones.
        const bool in_range = b.is_unsigned ? b.bits < 32 : (sb >= 0 && sb < 32);
        const bool negative = !a.is_unsigned && sa < 0;
        if (op == OP_ASL)
            r.bits = in_range ? a.bits << b.bits : 0u;
        else if (!in_range)
            r.bits = negative ? ~0u : 0u;
        else
            r.bits = a.is_unsigned ? a.bits >> b.bits : static_cast<uint32_t>(sa >> b.bits);
        break;
    }
    case OP_AND: r.bits = a.bits & b.bits; break;
    case OP_OR: r.bits = a.bits | b.bits; break;
    case OP_XOR: r.bits = a.bits ^ b.bits; break;
    case OP_EQ: r = truth_value(a.bits == b.bits); break;
    case OP_NE: r = truth_value(a.bits != b.bits); break;
    case OP_LT: r = truth_value(is_unsigned ? a.bits < b.bits : sa < sb); break;
    case OP_LE: r = truth_value(is_unsigned ? a.bits <= b.bits : sa <= sb); break;
    case OP_GE: r = truth_value(is_unsigned ? a.bits >= b.bits : sa >= sb); break;
    case OP_GT: r = truth_value(is_unsigned ? a.bits > b.bits : sa > sb); break;
    // Both operands have been evaluated by now; the short circuit of C shows only in the skip
    // value set when the operator was pushed.
    case OP_ANA: r = truth_value(a.bits != 0 && b.bits != 0); break;
    case OP_ORO: r = truth_value(a.bits != 0 || b.bits != 0); break;
    default:
        error(format("#if bug, operand = %d.", op));
        r = {};
        break;
    }
    values.push_back(r);
    return true;
}

// Returns an operator code, OP_VAL with value filled in, OP_END, OP_FAIL after a reported error,
// or a character class that eval_if rejects. + and - come back as binary, since only the caller
// knows the context.
int Preprocessor::if_token(uint8_t skip, IfValue& value) {
    for (;;) {
        int c = expand_names(skip_white());
        if (c == 0 || is_line_end(c)) {
            // Put back, so the end can be read again and is still there for the caller's end
            // check.
            unread_char();
            return OP_END;
        }
        const uint8_t k = class_of(c);
        // The name was joined to something else, so reading starts over to pick up the result.
        if (k == CC_IDENT && paste_after_name()) continue;
        if (k == CC_OTHER) {
            // Reported also in an operand that does not decide the result: the evaluation
            // stops here, and a silent stop would make the condition true unnoticed.
            if (is_showable(c))
                error(format("illegal character '%c' in #if", c));
            else
                error(format("illegal character (%d decimal) in #if", c));
            return OP_FAIL;
        }
        if (c == '\'') {
            value = signed_value(if_char_constant(skip));
            return OP_VAL;
        }
        if (c == '"') {
            error("Can't use a string in an #if");
            return OP_FAIL;
        }
        if (k == CC_IDENT) {
            if (name_ == "defined") {
                // Read without expansion: a defined macro would otherwise be replaced before
                // find_macro could look up its name.
                c = skip_white();
                const bool paren = c == '(';
                if (paren) c = skip_white();
                if (class_of(c) != CC_IDENT) {
                    keep_line_end(c);
                    error("Bad #if ... defined() syntax");
                    return OP_FAIL;
                }
                value = truth_value(find_macro(c) != nullptr);
                if (paren) {
                    c = skip_white();
                    if (c != ')') {
                        keep_line_end(c);
                        error("Bad #if ... defined() syntax");
                        return OP_FAIL;
                    }
                }
                return OP_VAL;
            }
            if (name_ == "sizeof") return if_sizeof(value);
            // A name that is still a name after expansion counts as zero, so `#if UNKNOWN` is
            // false.
            value = {};
            return OP_VAL;
        }
        if (k == CC_DIGIT) {
            value = if_number(c);
            return OP_VAL;
        }
        // For the remaining one-character operators the class is already the operator code. Those
        // listed need a second byte to tell, for example, < from << and <=.
        if (c != '!' && c != '=' && c != '<' && c != '>' && c != '&' && c != '|' && c != '\\')
            return k;
        const int n = input_char_no_paste();
        switch (c) {
        case '<':
        case '>':
            if (n == c) return c == '<' ? OP_ASL : OP_ASR;
            if (n == '=') return c == '<' ? OP_LE : OP_GE;
            unread_char();
            return c == '<' ? OP_LT : OP_GT;
        case '!':
            if (n == '=') return OP_NE;
            unread_char();
            return OP_NOT;
        case '=':
            if (n == '=') return OP_EQ;
            unread_char();
            error("= not allowed in #if");
            return OP_FAIL;
        case '&':
        case '|':
            if (n == c) return c == '&' ? OP_ANA : OP_ORO;
            unread_char();
            return c == '&' ? OP_AND : OP_OR;
        default: // backslash
            // A backslash before a line end is passed over, and the expression goes on in the next
            // line.
            if (is_line_end(n)) continue;
            unread_char();
            error("Unexpected \\ in #if");
            return OP_FAIL;
        }
    }
}

// A number is unsigned with a U suffix or when it does not fit a signed 32-bit long.
IfValue Preprocessor::if_number(int c) {
    // The first byte that is no digit of the radix ends the number and goes back. In 08 the 8 is
    // no octal digit, so the value is 0 and the 8 returns as a second constant, which eval_if
    // calls misplaced.
    int radix = 10;
    uint64_t value = 0;
    bool too_large = false;
    if (c == '0') {
        c = input_char_no_paste();
        if (c == 'x' || c == 'X') {
            radix = 16;
            c = input_char_no_paste();
        } else {
            radix = 8;
        }
    }
    for (;;) {
        int d = digit_value(c);
        if (d < 0 || d >= radix) break;
        value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
        // Cutting to 32 bits at each digit keeps the 64-bit product from overflowing and still
        // gives the right low bits: 0x100000001 ends as 1.
        if (value > 0xFFFFFFFFu) {
            too_large = true;
            value &= 0xFFFFFFFFu;
        }
        c = input_char_no_paste();
    }
    // U and L are accepted once each, in either order; L changes nothing, as values have 32 bits
    // anyway.
    bool long_seen = false, unsigned_seen = false;
    for (;;) {
        if (!unsigned_seen && (c == 'u' || c == 'U'))
            unsigned_seen = true;
        else if (!long_seen && (c == 'l' || c == 'L'))
            long_seen = true;
        else
            break;
        c = input_char_no_paste();
    }
    unread_char();
    if (too_large) warning("#if constant does not fit 32 bits, only its low 32 bits are kept");
    // 2147483648 is just above the signed range, so it is unsigned even without a suffix.
    return {static_cast<uint32_t>(value), unsigned_seen || value > 0x7FFFFFFFu};
}

// Reads a character constant after its opening quote. A line end is never taken, so that an
// unclosed constant cannot carry the expression into the next line.
int32_t Preprocessor::if_char_constant(uint8_t skip) {
    in_literal_ = true;
    // Every exit goes through here, because in_literal_ must not stay set once the constant is
    // done.
    auto finish = [&](uint32_t v) {
        in_literal_ = false;
        return static_cast<int32_t>(v);
    };
    int c = input_char_no_paste();
    uint32_t value;
    if (c == 0 || is_line_end(c)) {
        unread_char();
        return finish(0);
    }
    // An empty constant '' has the value 0.
    if (c == '\'') return finish(0);
    if (c == '\\') {
        int e = input_char_no_paste();
        switch (e) {
        case 'a': value = 7; break;
        case 'b': value = 8; break;
        case 'f': value = 12; break;
        case 'n': value = 10; break;
        case 'r': value = 13; break;
        case 't': value = 9; break;
        case 'v': value = 11; break;
        // Takes up to three hex digits, so '\x41' is 65; a byte that is no hex digit goes back.
        case 'x': {
            value = 0;
            int count = 0;
            for (;;) {
                int h = input_char_no_paste();
                int d = digit_value(h);
                if (d < 0 || d >= 16) {
                    unread_char();
                    break;
                }
                value = value * 16 + d;
                if (++count == 3) break;
            }
            break;
        }
        default:
            // Up to three octal digits: '\101' is 1 * 64 + 0 * 8 + 1 = 65.
            if (e >= '0' && e <= '7') {
                value = e - '0';
                for (int count = 1; count < 3; ++count) {
                    int o = input_char_no_paste();
                    if (o < '0' || o > '7') {
                        unread_char();
                        break;
                    }
                    value = value * 8 + (o - '0');
                }
            } else if (e == 0 || is_line_end(e)) {
                unread_char();
                return finish(0);
            } else {
                // Any other escaped byte stands for itself, which is how a quote or a backslash is
                // written.
                value = e;
            }
            break;
        }
    } else {
        value = c;
    }
    for (;;) {
        c = input_char_no_paste();
        if (c == '\'') break;
        if (c == 0 || is_line_end(c)) {
            unread_char();
            break;
        }
        // Further bytes are appended at the low end: 'ab' is 97 * 256 + 98 = 24930. Beyond four
        // bytes the earliest ones are shifted out.
        value = value * 256 + static_cast<uint32_t>(c);
        if (skip == 0) warning(format("multi-byte constant '%c' isn't portable", c));
    }
    return finish(value);
}

// Collects the type words as bits, rejects combinations that cannot go together, reduces the rest
// to one code and looks that up in type_sizes_. For sizeof(unsigned int *) the bits are 0x0182;
// without signedness they are 0x0102, so row 0x0002 supplies its pointer size.
int Preprocessor::if_sizeof(IfValue& value) {
    auto syntax_error = [&](int c) {
        keep_line_end(c);
        error("#if ... sizeof() syntax error");
        return OP_FAIL;
    };
    int c = skip_white();
    if (c != '(') return syntax_error(c);
    int bits = 0;
    for (;;) {
        // Expanded, so a macro may stand for a type word.
        c = expand_names(skip_white());
        if (c == 0 || is_line_end(c)) return syntax_error(c);
        // An inner parenthesis can only be the (*) of a pointer to a function or array, optionally
        // followed by ().
        if (c == '(') {
            if ((c = skip_white()) != '*') return syntax_error(c);
            if ((c = skip_white()) != ')') return syntax_error(c);
            c = skip_white();
            if (c == '(') {
                if ((c = skip_white()) != ')') return syntax_error(c);
            } else {
                // The byte belongs to whatever follows the (*), and the loop reads it again.
                unread_char();
            }
            bits |= 0x0200;
            continue;
        }
        if (class_of(c) == CC_IDENT) {
            if (paste_after_name()) continue;
            int bit = 0;
            for (const auto& w : type_words)
                if (name_ == w.word) bit = w.bit;
            if (bit == 0) {
                error(format("#if sizeof, unknown type \"%s\"", name_));
                return OP_FAIL;
            }
            bits |= bit;
            continue;
        }
        break;
    }
    if (c == '*') {
        bits |= 0x0100;
        c = skip_white();
    }
    if (c != ')') return syntax_error(c);
    // Each mask holds words that exclude one another, among them 0x003C for float, double, short
    // and long, and 0x0031 for char, short and long. More than one bit left under a mask is an
    // error, so short long (0x0030) fails at the first.
    for (int mask : {0x003C, 0x000F, 0x00CC, 0x0031}) {
        if (std::popcount(static_cast<unsigned>(bits & mask)) > 1) {
            error("#if ... sizeof: illegal type combination");
            return OP_FAIL;
        }
    }
    if (bits & 0x0200) {
        // The size of such a pointer does not depend on the type it leads to, so the words are
        // dropped, and 0x0100 selects the pointer size of row 0x0200.
        bits = 0x0300;
    } else {
        // Signedness does not change a size, and the int in long int or short int adds nothing, so
        // each size needs just one row.
        bits &= ~0x00C0;
        if (bits & 0x0030) bits &= ~0x0002;
    }
    if ((bits & ~0x0100) == 0) {
        error("#if sizeof() error, no type specified");
        return OP_FAIL;
    }
    for (const TypeSize& row : type_sizes_) {
        if (row.type_code == (bits & ~0x0100)) {
            value = signed_value((bits & 0x0100) ? row.pointer_size : row.size);
            return OP_VAL;
        }
    }
    error(format("#if ... sizeof: bug, unknown type code 0x%x", bits));
    return OP_FAIL;
}

} // namespace prendu
