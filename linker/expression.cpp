// The evaluator of -b and -g expressions: precedence climbing over 16-bit unsigned values.
#include "linker.h"

#include "char_codes.h"

namespace felvor {

namespace {

// Deeper nesting than this is not an expression anyone writes; it only guards the stack.
constexpr int max_depth = 200;

// Rank 0 means "not a binary operator" and ends an expression; the zero character at the end of
// the text gets it too. The ranks are not those of C: ^ binds tighter than &, so 6 & 3 ^ 1 is 6 &
// 2 = 2.
int precedence(char op) {
    switch (op) {
    case '*':
    case '/':
    case '%': return 10;
    case '+':
    case '-': return 7;
    case '<':
    case '>': return 5;
    case '^': return 4;
    case '&': return 3;
    case '|': return 1;
    default: return 0;
    }
}

// One character of a ' or " constant, with its escapes; the end of the text gives 255.
unsigned constant_character(LineCursor& cursor) {
    // The end is tested here because get() would return a zero character there, which could not be
    // told from a zero byte in the text.
    if (cursor.pos >= cursor.text.size()) return 255;
    char c = cursor.get();
    if (c != '\\') return static_cast<unsigned char>(c);
    if (cursor.pos >= cursor.text.size()) return 255;
    c = cursor.get();
    if (auto code = kit::letter_escape(c)) return *code;
    if (kit::is_octal_digit(c)) return kit::octal_escape(c, cursor.text, cursor.pos);
    return static_cast<unsigned char>(c);
}

// A number whose first digit has been read: decimal, or after 0b, 0o, 0q, 0@, 0d, 0h or 0x
// in the radix that the prefix names.
unsigned number(LineCursor& cursor, char first) {
    unsigned radix = 10;
    if (first == '0') {
        switch (cursor.peek()) {
        case 'b':
        case 'B': radix = 2; break;
        case 'o':
        case 'O':
        case 'q':
        case 'Q':
        case '@': radix = 8; break;
        case 'd':
        case 'D': radix = 10; break;
        case 'h':
        case 'H':
        case 'x':
        case 'X': radix = 16; break;
        default: radix = 0; break;
        }
        // Without a prefix letter nothing more is consumed and the radix returns to 10, so 010 is
        // ten, not eight.
        if (radix != 0)
            cursor.get();
        else
            radix = 10;
    }
    unsigned value = static_cast<unsigned>(first - '0');
    for (;;) {
        int digit = kit::hex_digit(cursor.peek());
        // A digit too large for the radix ends the number and stays unread: 0b12 gives 1 and
        // leaves the 2. Values wrap at 16 bits, so 65536 becomes 0.
        if (digit < 0 || digit >= static_cast<int>(radix)) break;
        cursor.get();
        value = (value * radix + static_cast<unsigned>(digit)) & 0xFFFFu;
    }
    return value;
}

// expression() and primary() call each other: primary() reads one operand with its unary
// operators, expression() joins operands by rank, and apply() computes. All three share the
// cursor, and results are cut to 16 bits at each step.
class Evaluator {
public:
    Evaluator(Linker& linker, LineCursor& cursor) : linker_(linker), cursor_(cursor) {}

    unsigned expression(int level) {
        // Parentheses, unary operators and right operands each add a level. The count is undone
        // before leaving because the outer calls go on using it, and the flag keeps one expression
        // from repeating the warning at every level.
        if (++depth_ > max_depth) {
            --depth_;
            if (!too_deep_reported_) warn(linker_, "Invalid expression");
            too_deep_reported_ = true;
            return 0;
        }
        unsigned left = primary();
        for (;;) {
            std::size_t before = cursor_.pos;
            char op = cursor_.get_nonblank();
            int rank = precedence(op);
            // Stopping at an equal rank makes operators group to the left: in 10-4-3 the right
            // side of the first minus is only 4, giving 6 and then 3.
            if (rank == 0 || rank <= level) {
                // Restoring the position also returns skipped blanks; unget() would step back over
                // a real character at the end of the text, where get() does not advance.
                cursor_.pos = before; // put the character back
                break;
            }
            if (op == '<' || op == '>') {
                if (cursor_.get() != op) {
                    warn(linker_, "Invalid expression");
                    break;
                }
            }
            unsigned right = expression(rank);
            left = apply(op, left, right) & 0xFFFFu;
        }
        --depth_;
        return left;
    }

private:
    unsigned apply(char op, unsigned left, unsigned right) {
        switch (op) {
        case '*': return left * right;
        case '/':
        case '%':
            if (right == 0) {
                warn(linker_, "Division by zero\n");
                return 0;
            }
            return op == '/' ? left / right : left % right;
        case '+': return left + right;
        case '-': return left - right;
        // Only the low byte of the count is used: 16 to 255 give 0, while 257 shifts by 1.
        case '<': return (right & 0xFF) >= 16 ? 0 : left << (right & 0xFF);
        case '>': return (right & 0xFF) >= 16 ? 0 : left >> (right & 0xFF);
        case '^': return left ^ right;
        case '&': return left & right;
        case '|': return left | right;
        default: return left;
        }
    }

    unsigned primary() {
        char c = cursor_.get_nonblank();
        if (c == '#') c = cursor_.get_nonblank();
        switch (c) {
        case '(': {
            unsigned value = expression(0);
            if (cursor_.get_nonblank() != ')') warn(linker_, "Missing delimiter");
            return value;
        }
        // Level 100 is above every rank, so a unary operator takes just the next operand: -2+3 is
        // (-2)+3 = 1.
        case '-': return (0u - expression(100)) & 0xFFFFu;
        case '~': return ~expression(100) & 0xFFFFu;
        case '<': return expression(100) & 0xFFu;
        case '>': return (expression(100) >> 8) & 0xFFu;
        case '\'': return constant_character(cursor_);
        case '"': {
            unsigned first = constant_character(cursor_);
            unsigned second = constant_character(cursor_);
            // With high_first, "AB gives 0x4142; with low_first, 0x4241.
            return linker_.byte_order == ByteOrder::high_first ? (first << 8) | second
                                                               : (second << 8) | first;
        }
        default: break;
        }
        if (c >= '0' && c <= '9') return number(cursor_, c);
        if (is_letter(c)) {
            cursor_.unget();
            Name name = read_name(cursor_);
            Symbol* symbol = find_symbol(linker_, name);
            if (symbol != nullptr) return absolute_value(*symbol);
            warn(linker_, "Undefined symbol %8s\n", name.text().c_str());
            return 0;
        }
        return 0;
    }

    Linker& linker_;
    LineCursor& cursor_;
    int depth_ = 0;
    bool too_deep_reported_ = false;
};

} // namespace

// Each call has its own depth count and warning flag. A level above 0 leaves operators of that
// rank or lower unread for the caller.
std::uint16_t evaluate_expression(Linker& linker, LineCursor& cursor, int level) {
    Evaluator evaluator(linker, cursor);
    return static_cast<std::uint16_t>(evaluator.expression(level));
}

} // namespace felvor
