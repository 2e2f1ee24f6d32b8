/*
 * Turns a string of bytes into the text of a C program, with each byte or pair of bytes settling
 * one choice. The input is split between two Choices streams, and Generator appends the globals,
 * the functions and then main to one string, so that a function stands before the code that calls
 * it. A Scope handed down through the statement and expression makers says what may be read,
 * written or called at that point. Indexes, divisors and shift counts are held in range by masks
 * or by fixed lists, and what the program computes is folded into the hash h, which its main
 * returns.
 */
#include "random_program.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {
namespace {

// The input read as a stream of choices. Once it is used up every choice is 0, and choice 0 is
// always the one that ends a list or an expression soonest.
class Choices {
public:
    // Keeps the pointer and copies nothing, so the bytes must outlive this object.
    Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // A number below n.
    unsigned below(unsigned n) {
        // One option needs no decision, so no byte is spent on it. An n of 0 also gives 0, so a
        // caller that indexes a list with the result must have made sure that the list is not
        // empty.
        if (n <= 1) return 0;
        unsigned value = next();
        // A byte has only 256 values, so a larger n takes two, the first as the high half: bytes
        // 0x12 and 0x34 with n = 0x10000 give 0x1234, which is 4660.
        if (n > 256) value = value << 8 | next();
        return value % n;
    }

    template <std::size_t N> std::string_view pick(const std::array<std::string_view, N>& from) {
        return from[below(N)];
    }

private:
    // pos_ stops at size_, so data_ is not read at all when the input is empty.
    unsigned next() { return pos_ < size_ ? data_[pos_++] : 0; }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A piece of C text with what the maker must know of its type. The text carries no outer
// parentheses of its own, so whoever puts it beside an operator has to add them.
struct Expr {
    std::string text;
    // Decides how far the value may be shifted, 31 or 15 places. A false here for a long only
    // narrows the choice, but a true for an int would allow a shift past its 16 bits.
    bool wide = false; // a long or an unsigned long
};

// The name may also be a member such as gs.x or sp->y; plain_names() leaves those out where two
// separate objects are needed.
struct Variable {
    std::string name;
    bool wide = false;
};

// One C array may have several entries, as gsa does, where each entry reads a different member of
// the element.
struct Array {
    std::string name;
    unsigned size = 8; // a power of two, so that an index is kept inside by a mask
    bool wide = false;
    bool writable = true;
    bool holds_ints = false;  // an int array of 8, which int pointers and arguments take
    bool holds_chars = false; // a char array of 8, which char pointers and arguments take
    std::string member = {};  // of an array of structures: the member of the element read
};

// A pointer 0 to 3 elements into an array of 8, so that p[0] to p[4] lie inside it.
struct Pointer {
    std::string name;
    // Unknown for the pointer parameters of functions, since each call passes another array. Such
    // a pointer is neither compared with others nor set anew.
    std::string array; // the array it points into; empty when it is not known
    bool writable = true;
};

enum class Param { Int, Char, Unsigned, Long, IntPointer, CharPointer, Record };

struct Function {
    std::string name;
    std::vector<Param> params;
    // Pure functions of level 0 are made with call_level 0 and call nothing, those of level 1 call
    // only level 0, and main and the procedures, with call_level 2, call both. Calls therefore
    // form no cycle, apart from the one that rec makes to itself.
    int level = 0;          // callable where the caller's level is higher
    bool recursive = false; // its first argument is the depth, kept below 8
    bool wide = false;      // returns a long
    std::string type;       // the declaration of a pointer to it, with the name fp
};

// What the code being written may use. Nested statements work on copies with more added, so a name
// declared inside a block is forgotten when the block ends.
struct Scope {
    std::vector<Variable> readable;
    std::vector<Variable> writable;
    std::vector<Array> arrays;
    std::vector<Pointer> pointers;
    std::vector<std::string> records; // the structures, which are passed and copied whole
    int call_level = 0;               // functions of a lower level may be called
    bool pure = false; // changes nothing but its own locals: no mix(), no globals written
    bool in_function = false;
    bool procedures = false; // main: the procedures may be called
    bool through_fp = false; // main: the first function may be called through fp
    // Also the number in the counter's name: a loop in main at depth 0 counts with i0, and one
    // inside it with i1.
    int loop_depth = 0;
    // Must not exceed the counters that the function declares: main has i0 and i1, the other
    // functions only j0. It also bounds the work, as two nested loops of 8 make at most 64 rounds.
    int max_loops = 2;
    unsigned max_count = 8; // the most iterations of one loop
    // Set inside a loop or a switch, the two places where a break may stand.
    bool breakable = false;
    // Counts the enclosing branches, loops, switches and blocks; statement() opens no more of them
    // from 3 on.
    int nesting = 0;
    std::string counter_prefix = "i";
};

// Values at the edges of 8 and 16 bits, none of them long, since constant() marks them so. The
// least int is written as a difference because 32768 in decimal does not fit an int of 16 bits and
// would be a long. Negative values carry parentheses so that they can follow any operator.
constexpr std::array<std::string_view, 23> kSpecialConstants{
    "32767", "(-32767 - 1)", "255",     "256",     "128", "127",    "(-128)", "0x7F",
    "0xFF",  "0xFFFF",       "0x8000",  "1000",    "017", "40000U", "65535U", "'a'",
    "'\\n'", "'\\0'",        "'\\x7f'", "'\\377'", "254", "(-127)", "(-129)"};
// Long through a suffix or through their size alone: 65536 does not fit 16 bits and so needs no L.
// constant() marks each of them as wide.
constexpr std::array<std::string_view, 10> kLongConstants{
    "70000",      "100000L", "0x12345678", "(-1L)",      "2147483647",
    "0x80000000", "65536",   "(-70000)",   "0xFFFFFFFF", "1L"};
// None is 0 or -1, so each can divide any value. division() knows the long ones by an L in the
// text and 100000 by name; another long divisor written without a suffix would have to be named
// there as well.
constexpr std::array<std::string_view, 28> kDivisors{
    "1",    "2",    "3",     "7",   "8",      "10",      "16",      "100",   "256",   "(-2)",
    "(-3)", "(-7)", "(-16)", "255", "0x7FFF", "1000",    "3U",      "7L",    "(-5L)", "100000",
    "4",    "128",  "4096",  "64U", "0x4000", "0x8000U", "65536UL", "0x100L"};
// Constant factors: powers of two (shifts), their negatives and neighbours (the routine).
constexpr std::array<std::string_view, 16> kFactors{
    "0",    "1",    "2", "4",  "8",       "256", "0x4000", "0x8000",
    "(-1)", "(-4)", "3", "8U", "0x8000U", "16L", "65536L", "0x1000000UL"};
// "+" stands twice to come up more often, and "&&" also stands for "||", which expr() puts in its
// place half the time.
constexpr std::array<std::string_view, 14> kBinary{"+", "-",  "*", "&",  "|",  "^",  "+",
                                                   "<", "<=", ">", ">=", "==", "!=", "&&"};
// expr() takes a cast as wide when its name contains "long".
constexpr std::array<std::string_view, 9> kCasts{"char", "unsigned char", "signed char",
                                                 "int",  "unsigned",      "short",
                                                 "long", "unsigned long", "unsigned int"};
// What a function that returns no long gives back.
constexpr std::array<std::string_view, 4> kResultTypes{"int ", "int ", "unsigned ", "signed char "};
// The types of a loop's own counter: a byte counts as far as any loop here goes.
constexpr std::array<std::string_view, 4> kCounterTypes{"int", "char", "unsigned char",
                                                        "signed char"};
constexpr std::array<std::string_view, 6> kCompound{"+=", "-=", "*=", "&=", "|=", "^="};

// The program's text past which no statement is added, so that its code fits the cartridge
// with room to spare, unoptimised.
constexpr std::size_t kMostSource = 10000;

// True for the operators whose result is an int of 0 or 1 whatever the operands are, so that a
// comparison of two longs does not count as wide.
bool is_comparison(std::string_view op) {
    return op == "<" || op == "<=" || op == ">" || op == ">=" || op == "==" || op == "!=" ||
           op == "&&" || op == "||";
}

std::string indent(int depth) {
    return std::string(static_cast<std::size_t>(depth), '\t');
}

// Writes one program, once: the list of functions made, the number for fresh names and the budgets
// for statements and blocks are carried from each part of the text to the next.
class Generator {
public:
    // The globals and the functions take their choices from one stream, main from the other,
    // so that a short input already gives main statements of its own.
    Generator(Choices& functions, Choices& main) : in_(&functions), main_(main) {}

    // Writes the whole program and moves from the first stream to the second just before main.
    std::string program();

private:
    // ---- expressions

    Expr constant() {
        // The result names no variable, so it may also start a global, where C demands a constant.
        switch (in_->below(8)) {
        case 0: return {std::to_string(in_->below(10))};
        case 1: return {"(-" + std::to_string(1 + in_->below(9)) + ")"};
        case 2: {
            const std::string_view text = in_->pick(kSpecialConstants);
            return {std::string(text)};
        }
        case 3: {
            const unsigned value = in_->below(0x10000);
            // From 32768 on the number is written in hexadecimal, which C takes as unsigned int
            // when it fits 16 bits; the same value in decimal would be a long and the Expr would
            // be marked wrongly. So 40000 becomes 0x9C40, its digits taken from shifts of 12, 8, 4
            // and 0.
            if (value < 0x8000) return {std::to_string(value)};
            static constexpr char digits[] = "0123456789ABCDEF";
            std::string text = "0x";
            for (int shift = 12; shift >= 0; shift -= 4) text += digits[(value >> shift) & 15];
            return {text};
        }
        case 4: return {std::string(in_->pick(kLongConstants)), true};
        // Known only at the link (0 in a link without banks): an immediate the optimiser
        // must carry through as it stands, also into initial values.
        case 5: return {"__bank(mix)"};
        default: return {std::to_string(in_->below(300))};
        }
    }

    // Gives an index from 0 to size - 1. A computed one is masked, which works only for a power of
    // two: with size 8, a value of -1 gives -1 & 7 = 7. The text ends in a bare "& 7", so a caller
    // that adds it to something must put parentheses around it.
    Expr index_expr(const Scope& scope, unsigned size) {
        if (in_->below(2) == 0) return {std::to_string(in_->below(size))};
        Expr e = expr(scope, 1);
        return {"(" + e.text + ") & " + std::to_string(size - 1)};
    }

    Expr element(const Scope& scope, const Array& array) {
        return {array.name + "[" + index_expr(scope, array.size).text + "]" + array.member,
                array.wide};
    }

    // The same access in three spellings. The index is at most 3 and the pointer at most 3
    // elements into its array of 8, so the last element reached is 6.
    Expr through_pointer(const Scope& scope, const Pointer& pointer) {
        switch (in_->below(3)) {
        case 0: return {"*" + pointer.name};
        case 1: return {pointer.name + "[" + index_expr(scope, 4).text + "]"};
        default: return {"*(" + pointer.name + " + (" + index_expr(scope, 4).text + "))"};
        }
    }

    // An argument for a pointer parameter, taken from the arrays of 8 in scope with the right
    // element type, or from the globals ga and ca if there is none. The offset is at most 3, which
    // is what the called function counts on when it indexes up to 3 further.
    std::string pointer_argument(const Scope& scope, bool chars) {
        std::vector<const Array*> candidates;
        for (const Array& array : scope.arrays)
            if (chars ? array.holds_chars : array.holds_ints) candidates.push_back(&array);
        const std::string array = candidates.empty()
                                      ? chars ? "ca" : "ga"
                                      : candidates[in_->below(candidates.size())]->name;
        if (in_->below(2) == 0) return "&" + array + "[" + std::to_string(in_->below(4)) + "]";
        return array + " + (" + index_expr(scope, 4).text + ")";
    }

    Expr call(const Scope& scope) {
        std::vector<const Function*> callable;
        // A function enters functions_ only when its text is complete, so those found here stand
        // earlier in the program.
        for (const Function& f : functions_)
            if (f.level < scope.call_level) callable.push_back(&f);
        if (callable.empty()) return constant();
        const Function& f = *callable[in_->below(callable.size())];
        std::string text = f.name + "(";
        // The pointer is used for about half of the calls to the function it holds, and written in
        // both forms that C allows.
        if (scope.through_fp && f.name == pointed_.name && in_->below(2) == 1)
            text = in_->below(2) == 0 ? "fp(" : "(*fp)(";
        for (std::size_t i = 0; i < f.params.size(); ++i) {
            if (i > 0) text += ", ";
            if (f.params[i] == Param::IntPointer || f.params[i] == Param::CharPointer) {
                text += pointer_argument(scope, f.params[i] == Param::CharPointer);
            } else if (f.params[i] == Param::Record) {
                // Needs at least one structure in the scope; each scope that may call functions
                // starts from global_read_scope(), which lists four.
                text += scope.records[in_->below(scope.records.size())];
            } else if (i == 0 && f.recursive) {
                // The mask keeps the depth between 0 and 7, so rec calls itself at most 7 times
                // for one call from outside.
                text += "(" + expr(scope, 1).text + ") & 7";
            } else {
                text += expr(scope, 2).text;
            }
        }
        return {text + ")", f.wide};
    }

    Expr leaf(const Scope& scope) {
        const unsigned k = in_->below(10);
        // A stream that is used up lands here with k = 0, so each expression then ends in a
        // constant and the recursion between leaf() and expr() stops.
        if (k < 2 || scope.readable.empty()) return constant();
        if (k < 5) {
            const Variable& v = scope.readable[in_->below(scope.readable.size())];
            return {v.name, v.wide};
        }
        // Elements, pointer reads and calls contain expressions of their own, so they are offered
        // only while few operators surround them. A kind that is refused passes on to the next one
        // down, and at last to a plain variable.
        if (k < 7 && depth_ < 3 && !scope.arrays.empty())
            return element(scope, scope.arrays[in_->below(scope.arrays.size())]);
        if (k < 8 && depth_ < 3 && !scope.pointers.empty())
            return through_pointer(scope, scope.pointers[in_->below(scope.pointers.size())]);
        if (k < 9 && depth_ < 2 && scope.call_level > 0) return call(scope);
        const Variable& v = scope.readable[in_->below(scope.readable.size())];
        return {v.name, v.wide};
    }

    // A quotient or a remainder whose divisor is never 0, and never -1 when the dividend could
    // be the most negative value.
    Expr division(const Scope& scope, int budget) {
        const std::string op = in_->below(2) == 0 ? " / " : " % ";
        Expr a = expr(scope, budget - 1);
        switch (in_->below(3)) {
        case 0: {
            // The divisor lies between 1 and 128: for b = -1 the mask gives 127 and the sum 128,
            // and for b = 0 the divisor is 1.
            Expr b = expr(scope, budget - 1);
            return {"(" + a.text + ")" + op + "(((" + b.text + ") & 127) + 1)", a.wide || b.wide};
        }
        case 1: {
            // Setting the lowest bit makes the divisor odd, so it is not 0 but may be -1. The
            // dividend is halved for that reason: -32768 / -1 would not fit an int, while -16384 /
            // -1 does.
            Expr b = expr(scope, budget - 1);
            return {"((" + a.text + ") >> 1)" + op + "((" + b.text + ") | 1)", a.wide || b.wide};
        }
        default: {
            // The list holds neither 0 nor -1, so the dividend needs no care.
            const std::string_view divisor = in_->pick(kDivisors);
            return {"(" + a.text + ")" + op + std::string(divisor),
                    a.wide || divisor.find('L') != std::string_view::npos || divisor == "100000"};
        }
        }
    }

    // A product with a constant factor, on either side.
    Expr product(const Scope& scope, int budget) {
        // The constant may come first or second, so that both operand orders reach the optimiser.
        Expr a = expr(scope, budget - 1);
        const std::string_view factor = in_->pick(kFactors);
        const bool wide = a.wide || factor.find('L') != std::string_view::npos;
        if (in_->below(2) == 0) return {std::string(factor) + " * (" + a.text + ")", wide};
        return {"(" + a.text + ") * " + std::string(factor), wide};
    }

    // A count from 0 to 15, or to 31 for a long; C leaves a shift by the width or more undefined.
    // A char counts as 16 bits, since it is promoted to int before the shift.
    std::string shift_count(const Scope& scope, bool wide) {
        const unsigned width = wide ? 32 : 16;
        if (in_->below(2) == 0) return std::to_string(in_->below(width));
        return "((" + expr(scope, 1).text + ") & " + std::to_string(width - 1) + ")";
    }

    Expr expr(const Scope& scope, int budget) {
        // budget limits how many operators may nest from here. One time in four the expression
        // ends early, and with the stream used up it does so at once.
        if (budget <= 0 || in_->below(4) == 0) return leaf(scope);
        // leaf() reads depth_ to hold back elements and calls, so it has to come down again before
        // the return.
        ++depth_;
        Expr result;
        const unsigned k = in_->below(20);
        if (k < 10) {
            std::string_view op = in_->pick(kBinary);
            // The one entry for the logical operators is split evenly between the two.
            if (op == "&&" && in_->below(2) == 0) op = "||";
            Expr a = expr(scope, budget - 1);
            Expr b = expr(scope, budget - 1);
            result = {"(" + a.text + ") " + std::string(op) + " (" + b.text + ")",
                      !is_comparison(op) && (a.wide || b.wide)};
        } else if (k < 12) {
            const std::string_view op =
                std::array<std::string_view, 3>{"-", "~", "!"}[in_->below(3)];
            Expr a = expr(scope, budget - 1);
            // "!" yields an int even for a long, while "-" and "~" keep the type of the operand.
            result = {std::string(op) + "(" + a.text + ")", op != "!" && a.wide};
        } else if (k < 14) {
            const std::string_view type = in_->pick(kCasts);
            Expr a = expr(scope, budget - 1);
            result = {"(" + std::string(type) + ")(" + a.text + ")",
                      type.find("long") != std::string_view::npos};
        } else if (k < 16) {
            Expr c = expr(scope, budget - 1);
            Expr a = expr(scope, budget - 1);
            Expr b = expr(scope, budget - 1);
            result = {"(" + c.text + ") ? (" + a.text + ") : (" + b.text + ")", a.wide || b.wide};
        } else if (k < 17) {
            result = in_->below(3) == 0 ? product(scope, budget) : division(scope, budget);
        } else if (k < 19) {
            // The operand is made first because its type decides how large the count may be.
            Expr a = expr(scope, budget - 1);
            const std::string op = in_->below(2) == 0 ? " << " : " >> ";
            result = {"(" + a.text + ")" + op + shift_count(scope, a.wide), a.wide};
        } else {
            result = pointer_expr(scope);
        }
        --depth_;
        return result;
    }

    // Two pointers into one array: their difference or a comparison.
    Expr pointer_expr(const Scope& scope) {
        std::vector<std::pair<const Pointer*, const Pointer*>> pairs;
        // Pointers are paired only when both are known to lie in the same array, since C defines a
        // difference or an order only there. In main p and q share ga, and each pointer also pairs
        // with itself, which makes 6 pairs. The parameters of functions have no known array and
        // make none.
        for (const Pointer& p : scope.pointers)
            for (const Pointer& q : scope.pointers)
                if (!p.array.empty() && p.array == q.array) pairs.emplace_back(&p, &q);
        if (pairs.empty()) return leaf(scope);
        const auto [p, q] = pairs[in_->below(pairs.size())];
        static constexpr std::array<std::string_view, 7> ops{"-", "<", "<=", ">", ">=", "==", "!="};
        return {"(" + p->name + " " + std::string(in_->pick(ops)) + " " + q->name + ")"};
    }

    // ---- statements

    struct Place {
        std::string text;
        bool wide = false;
    };

    // Something that can be stored to: a variable for k from 0 to 2, an element for 3 and 4, a
    // store through a pointer for 5. When the scope has no writable array or pointer a variable is
    // taken instead, so writable must not be empty.
    Place lvalue(const Scope& scope) {
        const unsigned k = in_->below(6);
        std::vector<const Array*> arrays;
        for (const Array& array : scope.arrays)
            if (array.writable) arrays.push_back(&array);
        std::vector<const Pointer*> pointers;
        for (const Pointer& pointer : scope.pointers)
            if (pointer.writable) pointers.push_back(&pointer);
        if (k >= 3 && k < 5 && !arrays.empty()) {
            const Array& array = *arrays[in_->below(arrays.size())];
            Expr e = element(scope, array);
            return {e.text, e.wide};
        }
        if (k == 5 && !pointers.empty()) {
            const Pointer& pointer = *pointers[in_->below(pointers.size())];
            if (in_->below(2) == 0) return {"*" + pointer.name};
            return {pointer.name + "[" + index_expr(scope, 4).text + "]"};
        }
        const Variable& v = scope.writable[in_->below(scope.writable.size())];
        return {v.name, v.wide};
    }

    // A store of any kind, as a statement or, outside pure code, with its value mixed in.
    void assignment(const Scope& scope, std::string& out, int depth) {
        const std::string text = assignment_text(scope);
        // pure is tested first, so a pure function spends no choice here and writes no call to
        // mix(), which changes h.
        if (!scope.pure && in_->below(4) == 0) {
            out += indent(depth) + "mix(" + text + ");\n";
        } else {
            out += indent(depth) + text + ";\n";
        }
    }

    std::string assignment_text(const Scope& scope) {
        // The target is settled first, as its type limits the shift count further down.
        const Place place = lvalue(scope);
        const std::string& line = place.text;
        switch (in_->below(7)) {
        case 0:
        case 1:
        case 2: return line + " = " + expr(scope, 3).text;
        case 3:
            // One time in three a product with a constant factor, which the list of compound
            // operators would seldom give.
            if (in_->below(3) == 0) return line + " *= " + std::string(in_->pick(kFactors));
            return line + " " + std::string(in_->pick(kCompound)) + " " + expr(scope, 2).text;
        case 4: {
            const std::string op = in_->below(2) == 0 ? " /= " : " %= ";
            // Both forms keep the divisor away from 0 and -1, as division() does: one through the
            // list, the other with a range from 1 to 128.
            if (in_->below(2) == 0) return line + op + std::string(in_->pick(kDivisors));
            return line + op + "(((" + expr(scope, 2).text + ") & 127) + 1)";
        }
        case 5: {
            const std::string op = in_->below(2) == 0 ? " <<= " : " >>= ";
            return line + op + shift_count(scope, place.wide);
        }
        default: {
            static constexpr std::array<std::string_view, 4> forms{"++", "--", "pre++", "pre--"};
            const std::string_view form = in_->pick(forms);
            // "pre" only marks the forms that go in front, so "pre++" on *p gives ++*p, which
            // steps the value pointed to and needs no parentheses.
            if (form.starts_with("pre")) return std::string(form.substr(3)) + line;
            // "*p++" would step the pointer, not what it points to.
            if (line.starts_with('*')) return "(" + line + ")" + std::string(form);
            return line + std::string(form);
        }
        }
    }

    void block(Scope& scope, std::string& out, int depth, unsigned most) {
        // From 0 to most statements; a used-up stream gives 0, so lists end by themselves.
        const unsigned count = in_->below(most + 1);
        for (unsigned i = 0; i < count; ++i) statement(scope, out, depth);
    }

    // The body of a loop or a branch, one level deeper.
    void body(Scope scope, std::string& out, int depth) {
        ++scope.nesting;
        block(scope, out, depth, 3);
    }

    // The bound of a loop, which is evaluated anew at every test. A computed one stays below
    // max_count whatever its value becomes: the mask is 7 for 8, and 5 for 6, which leaves 0, 1, 4
    // or 5. As the counter only rises, the loop ends.
    std::string loop_bound(const Scope& scope) {
        if (in_->below(2) == 0) return std::to_string(in_->below(scope.max_count + 1));
        return "((" + expr(scope, 1).text + ") & " + std::to_string(scope.max_count - 1) + ")";
    }

    void loop(const Scope& scope, std::string& out, int depth) {
        // The counter is added to what the body may read but not to what it may write, so no
        // statement inside can hold the loop back. The bound is made from the outer scope.
        Scope inner = scope;
        inner.loop_depth++;
        inner.breakable = true;
        std::string counter = scope.counter_prefix + std::to_string(scope.loop_depth);
        const std::string at = indent(depth);
        const std::string bound = loop_bound(scope);
        switch (in_->below(5)) {
        case 0:
            inner.readable.push_back({counter});
            out += at + "for (" + counter + " = 0; " + counter + " < " + bound + "; " + counter +
                   "++) {\n";
            body(inner, out, depth + 1);
            break;
        case 1:
            // This counter is declared in the loop itself, so its name is numbered to differ from
            // others, which may enclose it.
            counter = "w" + std::to_string(++counter_);
            inner.readable.push_back({counter});
            out += at + "for (" + std::string(in_->pick(kCounterTypes)) + " " + counter + " = 0; " +
                   counter + " < " + bound + "; " + counter + "++) {\n";
            body(inner, out, depth + 1);
            break;
        case 2:
            inner.readable.push_back({counter});
            out += at + counter + " = 0;\n" + at + "while (" + counter + " < " + bound + ") {\n";
            // The step comes before the body, so that a continue in the body cannot skip it and
            // leave the loop running for ever.
            out += at + "\t" + counter + "++;\n";
            body(inner, out, depth + 1);
            break;
        case 3:
            inner.readable.push_back({counter});
            // Stepped first here as well: a continue goes straight to the test, which then sees
            // the new value.
            out += at + counter + " = 0;\n" + at + "do {\n" + at + "\t" + counter + "++;\n";
            body(inner, out, depth + 1);
            out += at + "} while (" + counter + " < " + bound + ");\n";
            // The closing line with its test is already written, so the brace after the switch
            // must not follow.
            return;
        default:
            inner.readable.push_back({counter});
            out += at + "for (" + counter + " = " +
                   std::to_string(in_->below(scope.max_count + 1)) + "; " + counter + " > 0; " +
                   counter + "--) {\n";
            body(inner, out, depth + 1);
            break;
        }
        out += at + "}\n";
    }

    void switch_statement(const Scope& scope, std::string& out, int depth) {
        // A break inside now leaves the switch. loop_depth stays as it was, so a continue still
        // belongs to the loop around it, if there is one.
        Scope inner = scope;
        inner.breakable = true;
        const std::string at = indent(depth);
        out += at + "switch ((" + expr(scope, 2).text + ") & 7) {\n";
        unsigned used = 0;
        bool falls_through = false;
        const unsigned cases = 1 + in_->below(3);
        for (unsigned i = 0; i < cases; ++i) {
            const unsigned value = in_->below(8);
            // C allows a value only once as a label in a switch, so a repeated one is dropped:
            // after case 3 used is 8, and a second 3 finds bit 3 set. The first value drawn is
            // always kept.
            if ((used >> value & 1) != 0) continue;
            used |= 1u << value;
            out += at + "case " + std::to_string(value) + ":\n";
            body(inner, out, depth + 1);
            // Some cases fall through into the next.
            falls_through = in_->below(3) == 0;
            if (!falls_through) out += at + "\tbreak;\n";
        }
        if (in_->below(2) == 1) {
            out += at + "default:\n";
            body(inner, out, depth + 1);
            // The default part is written without a break, so the one below closes it.
            falls_through = true;
        }
        // A label needs a statement after it.
        if (falls_through) out += at + "\tbreak;\n";
        out += at + "}\n";
    }

    // A block with locals of its own, initialised from expressions.
    void local_block(const Scope& scope, std::string& out, int depth) {
        Scope inner = scope;
        // The number makes the names differ from those of other blocks, so an inner block hides
        // none of an outer one.
        const std::string n = std::to_string(++counter_);
        const std::string at = indent(depth) + "\t";
        out += indent(depth) + "{\n";
        // The initial values are made from the outer scope, so they do not read the new names
        // before these have a value.
        out += at + "int k" + n + " = " + expr(scope, 2).text + ";\n";
        out += at + "char kc" + n + " = " + expr(scope, 2).text + ";\n";
        out += at + "long kl" + n + " = " + expr(scope, 2).text + ";\n";
        // Two values for four elements, in order or by designators; C sets the remaining ones to
        // 0, so all four may be read.
        if (in_->below(2) == 0) {
            out += at + "int ka" + n + "[4] = {" + expr(scope, 1).text + ", " +
                   expr(scope, 1).text + "};\n";
        } else {
            out += at + "int ka" + n + "[4] = {[" + std::to_string(1 + in_->below(3)) +
                   "] = " + expr(scope, 1).text + ", [0] = " + expr(scope, 1).text + "};\n";
        }
        for (const char* name : {"k", "kc"}) {
            inner.readable.push_back({name + n});
            inner.writable.push_back({name + n});
        }
        inner.readable.push_back({"kl" + n, true});
        inner.writable.push_back({"kl" + n, true});
        // Marked as holding neither ints nor chars for pointers: with 4 elements, an offset of 3
        // and an index of 3 would reach past its end.
        inner.arrays.push_back({"ka" + n, 4});
        ++inner.nesting;
        block(inner, out, depth + 1, 3);
        const std::string sum =
            "k" + n + " + kc" + n + " + ka" + n + "[0] + ka" + n + "[3] + kl" + n;
        // The locals must reach the result, or a wrong value in them would go unseen. A pure
        // function may not call mix_long(), so it adds them to its first writable variable, which
        // is its own local z.
        if (scope.pure) {
            out += at + scope.writable.front().name + " += " + sum + ";\n";
        } else {
            out += at + "mix_long(" + sum + ");\n";
        }
        out += indent(depth) + "}\n";
    }

    void statement(Scope& scope, std::string& out, int depth) {
        // Each statement, however deep, takes one from the budget of its function, which bounds
        // the recursion. The length is checked only before a statement, so text already begun is
        // still finished and the closing lines of main always follow.
        if (statements_left_ == 0 || out.size() > kMostSource) return;
        --statements_left_;
        const std::string at = indent(depth);
        const bool nest = scope.nesting < 3;
        const unsigned k = in_->below(24);
        // k picks a kind, and a kind not allowed here passes on to the next that is. The last two
        // branches accept any scope, so one statement is tried for each one counted.
        if (k < 6) {
            assignment(scope, out, depth);
        } else if (k < 9 && !scope.pure) {
            out += at + "mix(" + expr(scope, 4).text + ");\n";
        } else if (k < 11 && nest) {
            out += at + "if (" + expr(scope, 3).text + ") {\n";
            body(scope, out, depth + 1);
            if (in_->below(2) == 1) {
                out += at + "} else {\n";
                body(scope, out, depth + 1);
            }
            out += at + "}\n";
        } else if (k < 13 && nest && scope.loop_depth < scope.max_loops) {
            loop(scope, out, depth);
        } else if (k < 14 && nest) {
            switch_statement(scope, out, depth);
        } else if (k < 15 && scope.breakable) {
            // A switch outside a loop allows a break but no continue, so loop_depth is checked on
            // its own.
            const bool can_continue = scope.loop_depth > 0 && in_->below(2) == 1;
            out += at + "if (" + expr(scope, 2).text + ") " +
                   (can_continue ? "continue" : "break") + ";\n";
        } else if (k < 16 && nest && blocks_left_ > 0) {
            --blocks_left_;
            local_block(scope, out, depth);
        } else if (k < 17 && !scope.pointers.empty() && scope.pointers.front().writable &&
                   !scope.in_function) {
            const Pointer& pointer = scope.pointers[in_->below(scope.pointers.size())];
            // The pointer is set 0 to 3 elements into the array it already belongs to. Accesses
            // through it then stay inside the 8 elements, and the array recorded for it stays
            // true.
            if (in_->below(2) == 0)
                out += at + pointer.name + " = &" + pointer.array + "[" +
                       std::to_string(in_->below(4)) + "];\n";
            else
                out += at + pointer.name + " = " + pointer.array + " + (" +
                       index_expr(scope, 4).text + ");\n";
        } else if (k < 18 && scope.procedures && !procedures_.empty()) {
            // Procedures change globals, so they are called as statements of their own and not
            // inside an expression, where C would leave the order of their effects open.
            const Function& p = procedures_[in_->below(procedures_.size())];
            out += at + p.name + "(" + pointer_argument(scope, false) + ", " +
                   pointer_argument(scope, true) + ", " + expr(scope, 2).text + ");\n";
        } else if (k < 19) {
            // A jump forward over the statements that follow, within this list.
            const std::string label = "skip" + std::to_string(++counter_);
            // The statements jumped over are in the same list, and declarations stand only inside
            // blocks and loops of their own, so the jump enters the scope of none. The empty
            // statement is there because a label needs one after it.
            out += at + "if (" + expr(scope, 2).text + ") goto " + label + ";\n";
            block(scope, out, depth, 2);
            out += at + label + ":\n" + at + ";\n";
        } else if (k < 20 && plain_names(scope).size() >= 2) {
            // Two variables that no pointer reaches, so that they are two objects.
            const std::vector<std::string> names = plain_names(scope);
            // Two different places in the list: with 5 names, first = 3 and a draw of 2, second is
            // (3 + 1 + 2) % 5 = 1. The draw is at most 3, so the sum never comes round to first.
            // One object changed twice, as in a = a++, would be undefined.
            const std::size_t first = in_->below(names.size());
            const std::size_t second = (first + 1 + in_->below(names.size() - 1)) % names.size();
            // The value of an assignment, a compound one or an increment, stored again.
            const std::string& to = names[first];
            const std::string& from = names[second];
            switch (in_->below(4)) {
            case 0: out += at + to + " = " + from + " = " + expr(scope, 3).text + ";\n"; break;
            case 1:
                out += at + to + " = (" + from + " " + std::string(in_->pick(kCompound)) + " " +
                       expr(scope, 2).text + ");\n";
                break;
            case 2:
                out += at + to + " = " + from + (in_->below(2) == 0 ? "++" : "--") + ";\n";
                break;
            default:
                out += at + to + " = " + (in_->below(2) == 0 ? "++" : "--") + from + ";\n";
                break;
            }
        } else if (k < 21 && !scope.pure && !scope.records.empty()) {
            record_statement(scope, out, depth);
        } else if (k < 22 && scope.in_function) {
            out += at + "if (" + expr(scope, 2).text + ") return " + expr(scope, 3).text + ";\n";
        } else if (k < 23 && !scope.in_function && scope.loop_depth < scope.max_loops) {
            walk(scope, out, depth);
        } else if (!scope.pure) {
            out += at + "mix(" + expr(scope, 3).text + ");\n";
        } else {
            assignment(scope, out, depth);
        }
    }

    // A pointer walked over its array with ++, then put back within its first four elements.
    void walk(const Scope& scope, std::string& out, int depth) {
        // Only main comes here; its pointers have known arrays.
        const Pointer& pointer = scope.pointers[in_->below(scope.pointers.size())];
        const std::string at = indent(depth);
        const std::string& p = pointer.name;
        const std::string counter = scope.counter_prefix + std::to_string(scope.loop_depth);
        // An expression such as *p++ = *p reads the pointer while it is being stepped, which C
        // leaves undefined.
        Scope values = scope; // what is stored reads no pointer
        values.pointers.clear();
        // It starts at 3 at the most and takes at most 4 steps, so *++p reads up to element 7, the
        // last of the 8, and p itself does not leave the array.
        out += at + p + " = " + pointer.array + " + " + std::to_string(in_->below(4)) + ";\n";
        out += at + "for (" + counter + " = 0; " + counter + " < " +
               std::to_string(1 + in_->below(4)) + "; " + counter + "++)";
        switch (in_->below(4)) {
        case 0: out += " mix(*" + p + "++);\n"; break;
        case 1: out += " *" + p + "++ = " + expr(values, 2).text + ";\n"; break;
        case 2: out += " *" + p + "++ += " + expr(values, 2).text + ";\n"; break;
        default: out += " mix(*++" + p + ");\n"; break;
        }
        // After the walk p may stand at element 7, where p[3] would lie outside, so it is set back
        // before other statements use it.
        out += at + p + " = " + pointer.array + " + " + std::to_string(in_->below(4)) + ";\n";
    }

    // Drops members, whose names hold a "." or "->". While sp points to ls, sp->x and ls.x are one
    // object under two names.
    static std::vector<std::string> plain_names(const Scope& scope) {
        std::vector<std::string> names;
        for (const Variable& v : scope.writable)
            if (v.name.find_first_of(".-") == std::string::npos) names.push_back(v.name);
        return names;
    }

    // A structure copied whole: assigned, made by a function, or pointed at.
    void record_statement(const Scope& scope, std::string& out, int depth) {
        const std::string at = indent(depth);
        const std::string& to = scope.records[in_->below(scope.records.size())];
        switch (in_->below(3)) {
        case 0:
            out += at + to + " = " + scope.records[in_->below(scope.records.size())] + ";\n";
            return;
        case 1: out += at + to + " = mk(" + expr(scope, 2).text + ");\n"; return;
        default:
            // sp is a local of main, so no other function can set it; nothing is written there.
            if (scope.in_function) return;
            // Two globals and a structure that lives as long as main, so sp-> stays valid wherever
            // it is used.
            static constexpr std::array<std::string_view, 3> targets{"&gs", "&gs2", "&ls"};
            out += at + "sp = " + std::string(in_->pick(targets)) + ";\n";
            return;
        }
    }

    // ---- functions

    static std::string param_type(Param param) {
        switch (param) {
        case Param::Int: return "int";
        case Param::Char: return "char";
        case Param::Unsigned: return "unsigned";
        case Param::Long: return "long";
        // restrict promises that what is reached through the pointer is not changed by another
        // way. It holds for the functions declared with it, as they write only to their own
        // locals, even when two parameters point into one array.
        case Param::IntPointer: return "int *restrict";
        case Param::CharPointer: return "char *";
        case Param::Record: return "struct pt";
        }
        return {};
    }

    static std::string param_decl(Param param, const std::string& name) {
        // A space is added unless the type ends in "*", giving "char *a1" but "int *restrict a0".
        const std::string type = param_type(param);
        return type + (type.back() == '*' ? "" : " ") + name;
    }

    Scope global_read_scope() {
        Scope scope;
        // Globals that any function may read. Nothing is writable yet, and the arrays are marked
        // so too; main and the procedures open them for themselves.
        scope.readable = {{"g0"},       {"g1"},   {"gc"},   {"gu"},         {"gb"},   {"gbo"},
                          {"gl", true}, {"gs.x"}, {"gs.y"}, {"gs.z", true}, {"gs2.y"}};
        scope.arrays = {{"ga", 8, false, false, true},
                        {"ca", 8, false, false, false, true},
                        {"gk", 8, false, false},
                        {"gw", 8, true, false},
                        {"gs.t", 4, false, false},
                        {"gsa", 4, false, false, false, false, ".x"},
                        {"gsa", 4, false, false, false, false, ".y"},
                        {"gsa", 4, true, false, false, false, ".z"},
                        {"gsa", 4, false, false, false, false, ".t[2]"}};
        // Used by pure functions only as arguments passed by value, so nothing in them changes.
        scope.records = {"gs", "gs2", "gsa[0]", "gsa[3]"};
        return scope;
    }

    // A function that changes nothing but its own locals, so that calls to it may stand
    // anywhere in an expression.
    void pure_function(std::string& out, int index, int level) {
        Function f;
        const bool wide = in_->below(4) == 0;
        f.name = std::string(wide ? "lf" : "f") + std::to_string(index);
        f.level = level;
        f.wide = wide;
        // The limits here match what the text declares below: one loop level, for the one counter
        // j0.
        Scope scope = global_read_scope();
        scope.pure = true;
        scope.in_function = true;
        scope.call_level = level;
        scope.max_loops = 1;
        scope.max_count = 6;
        scope.counter_prefix = "j";
        const unsigned count = 1 + in_->below(4);
        static constexpr std::array<Param, 6> kinds{Param::Int,        Param::Char,
                                                    Param::Unsigned,   Param::Long,
                                                    Param::IntPointer, Param::CharPointer};
        std::string params;
        std::string types;
        for (unsigned i = 0; i < count; ++i) {
            const Param param = kinds[in_->below(kinds.size())];
            const std::string name = "a" + std::to_string(i);
            f.params.push_back(param);
            if (i > 0) params += ", ", types += ", ";
            params += param_decl(param, name);
            types += param_type(param);
            if (param == Param::IntPointer || param == Param::CharPointer) {
                // Marked as not writable, since the array behind it belongs to the caller and a
                // store would break the rule for pure functions. It also has no known array.
                scope.pointers.push_back({name, "", false});
            } else {
                scope.readable.push_back({name, param == Param::Long});
                scope.writable.push_back({name, param == Param::Long});
            }
        }
        // A signed char function cuts its value to a byte with its sign, as C does.
        const std::string result = wide ? "long " : std::string(in_->pick(kResultTypes));
        // The types are listed without names, so for a function with an int and a char this may
        // read "int (*fp)(int, char)", ready for main to declare.
        f.type = result + "(*fp)(" + types + ")";
        out += result + f.name + "(" + params + ")\n{\n";
        // x, y and z join the scope only after their initial values are made, so none of them is
        // read before it is set.
        out += "\tint x = " + expr(scope, 2).text + ";\n";
        out += "\tint y = " + expr(scope, 2).text + ";\n";
        out += "\tchar z = " + expr(scope, 1).text + ";\n";
        out += "\tint fa[4] = {" + expr(scope, 1).text + ", 3};\n";
        out += "\tint j0 = 0;\n";
        for (const char* name : {"x", "y", "z"}) {
            // Put at the front so that local_block() finds a local first, and so that there is
            // something to write to even if all parameters are pointers.
            scope.writable.insert(scope.writable.begin(), {name});
            scope.readable.push_back({name});
        }
        scope.readable.push_back({"j0"});
        scope.arrays.push_back({"fa", 4});
        // Each function gets a budget of its own, whatever the one before left over.
        statements_left_ = 10;
        blocks_left_ = 1;
        block(scope, out, 1, 6);
        // The last line returns a value, so the function has one to give even if its body has no
        // return.
        out += "\treturn " + expr(scope, 3).text + ";\n}\n\n";
        // Only the first function is kept; program() makes at least one, so main has a target for
        // fp.
        if (pointed_.name.empty()) pointed_ = f;
        functions_.push_back(f);
    }

    void recursive_function(std::string& out) {
        Scope scope;
        // No arrays, pointers or calls are offered, so the text calls nothing but rec itself. n
        // falls by 1 each time until it is 0.
        scope.readable = {{"n"}, {"acc"}, {"g0"}};
        out += "int rec(int n, int acc)\n{\n\tif (n <= 0) return acc;\n";
        out += "\treturn rec(n - 1, " + expr(scope, 2).text + ") + n;\n}\n\n";
        functions_.push_back({"rec", {Param::Int, Param::Int}, 0, true, false, ""});
    }

    // A function called only as a statement: it changes the globals, through its pointer too,
    // and keeps a count of its own.
    void procedure(std::string& out, int index) {
        const std::string name = "pr" + std::to_string(index);
        const std::string counter = "st" + std::to_string(index);
        Scope scope = global_read_scope();
        // The loop counter j0 is left out here and is only readable. v and the static counter may
        // be changed freely, as no loop depends on them.
        scope.writable = {{"g0"},   {"g1"},   {"gc"},         {"gu"},    {"gb"},    {"gl", true},
                          {"gs.x"}, {"gs.y"}, {"gs.z", true}, {"gs2.y"}, {counter}, {"v"}};
        scope.readable.push_back({"v"});
        scope.readable.push_back({counter});
        scope.readable.push_back({"j0"});
        // gk is const, so a store to it would not compile.
        for (Array& array : scope.arrays) array.writable = array.name != "gk";
        // Both may be written through, unlike the pointers of a pure function, and so they are
        // declared without restrict in the text: p may point into ga, which the body can also
        // change by name.
        scope.pointers.push_back({"p", "", true});
        scope.pointers.push_back({"t", "", true});
        scope.in_function = true;
        scope.call_level = 2;
        scope.max_loops = 1;
        scope.max_count = 6;
        scope.counter_prefix = "j";
        out += "void " + name + "(int *p, char *t, int v)\n{\n\tstatic int " + counter +
               ";\n\tint j0 = 0;\n";
        // The static counter keeps a trace of each call and its order: from 0, calls with v = 2
        // and v = 5 give 2 and then 11, provided the body does not change it.
        out += "\t" + counter + " = " + counter + " * 3 + v;\n";
        statements_left_ = 10;
        blocks_left_ = 1;
        block(scope, out, 1, 6);
        out += "}\n\n";
        // Kept apart from functions_, so that call() cannot put one into an expression.
        procedures_.push_back(
            {name, {Param::IntPointer, Param::CharPointer, Param::Int}, 0, false, false, ""});
    }

    // A pointer, so that it can be turned to the other stream before main is written.
    Choices* in_;
    Choices& main_;
    std::vector<Function> functions_;
    std::vector<Function> procedures_;
    Function pointed_; // the function that main's fp points to: the first one made
    int counter_ = 0;  // numbers block locals, labels and loop variables
    int depth_ = 0;    // of the expression being made
    unsigned statements_left_ = 0;
    unsigned blocks_left_ = 0;
};

std::string Generator::program() {
    // h = h * 31 + v depends on the order of the values as well as on the values: 5 then 7 gives
    // 162, 7 then 5 gives 222. mix_long() sends both halves of a long, as mix() takes only 16
    // bits.
    std::string out =
        "unsigned h;\n"
        "void mix(unsigned v)\n{\n\th = h * 31 + v;\n}\n\n"
        "void mix_long(long v)\n{\n\tmix((unsigned)v);\n\tmix((unsigned)(v >> 16));\n}\n\n";
    // Globals, some of them starting with values.
    auto initial = [&](std::string type, std::string name) {
        // Sometimes first a tentative definition, as C89 has them.
        if (in_->below(3) == 0) out += type + " " + name + ";\n";
        out += type + " " + name;
        if (in_->below(2) == 1) out += " = " + constant().text;
        out += ";\n";
    };
    initial("int", "g0");
    initial("int", "g1");
    initial("char", "gc");
    initial("unsigned", "gu");
    initial("unsigned char", "gb");
    initial("long", "gl");
    initial("_Bool", "gbo");
    // An array of 8 with a list of count numbers from low up, or none when count is 0.
    auto array = [&](std::string declaration, unsigned count, int low, int span) {
        out += declaration;
        if (count > 0) {
            out += " = {";
            for (unsigned i = 0; i < count; ++i) {
                if (i > 0) out += ", ";
                // Runs from low to low + span - 1: -128 with 256 ends at 127, and -32767 with
                // 65535 ends at 32767. Elements without a value in the list are 0 by the rules of
                // C.
                out +=
                    std::to_string(low + static_cast<int>(in_->below(static_cast<unsigned>(span))));
            }
            out += "}";
        }
        out += ";\n";
    };
    array("int ga[8]", in_->below(9), -3000, 6000);
    array("char ca[8]", in_->below(9), -128, 256);
    array("const int gk[8]", 8, -32767, 65535);
    array("long gw[8]", in_->below(9), -32767, 65535);
    out += "struct pt {\n\tchar x;\n\tint y;\n\tlong z;\n\tunsigned char t[4];\n};\n";
    out += "struct pt gs";
    // In the designated form the first index for t is at most 2, so the value after it goes to
    // element 3 at the latest and stays inside the array of 4.
    if (in_->below(3) == 1) {
        out += " = {" + constant().text + ", " + constant().text + ", " + constant().text + ", {" +
               constant().text + ", " + constant().text + "}}";
    } else if (in_->below(2) == 1) {
        // Designated, in another order, a value after a designated one going to the next.
        out += " = {.t = {[" + std::to_string(in_->below(3)) + "] = " + constant().text + ", " +
               constant().text + "}, .y = " + constant().text + ", .x = " + constant().text +
               ", .t[3] = " + constant().text + "}";
    }
    out += ";\nstruct pt gs2;\nstruct pt gsa[4];\n\n";
    // A structure made, and one taken, whole.
    out += "struct pt mk(int k)\n{\n\tstruct pt v = {k, k * 3, k, {k, 2}};\n\tv.t[k & 3] += 5;\n"
           "\treturn v;\n}\n\n";
    out += "int sf(struct pt v, int k)\n{\n\tv.y += k;\n"
           "\treturn v.x * 3 + v.y + v.t[k & 3] + (int)(v.z >> 3);\n}\n\n";
    // The first parameter is a whole structure; call() takes one from the records of the scope.
    functions_.push_back({"sf", {Param::Record, Param::Int}, 0, false, false, ""});

    // Made in the order of their levels, since a function can call only what is already in the
    // list and in the text.
    const unsigned leaves = 1 + in_->below(3);
    int index = 0;
    for (unsigned i = 0; i < leaves; ++i) pure_function(out, index++, 0);
    recursive_function(out);
    const unsigned callers = in_->below(3);
    for (unsigned i = 0; i < callers; ++i) pure_function(out, index++, 1);
    const unsigned procedures = in_->below(3);
    for (unsigned i = 0; i < procedures; ++i) procedure(out, static_cast<int>(i));
    in_ = &main_;

    Scope scope = global_read_scope();
    // Names of main's locals, which are declared further down in the text before any statement
    // uses them.
    scope.readable.insert(
        scope.readable.end(),
        {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"ua"}, {"uc"}, {"l0", true}, {"m0", true}});
    scope.writable = {{"a"},   {"b"},        {"c"},        {"d"},       {"e"},  {"ua"},
                      {"uc"},  {"g0"},       {"g1"},       {"gc"},      {"gu"}, {"gb"},
                      {"gbo"}, {"l0", true}, {"m0", true}, {"gl", true}};
    // Readable only, so that no statement changes a loop counter from inside the loop.
    scope.readable.insert(scope.readable.end(), {{"i0"}, {"i1"}});
    for (Array& array : scope.arrays) array.writable = array.name != "gk";
    // The two local arrays of 8 are marked for pointers, so functions and procedures also get
    // arguments that point into main's own data.
    scope.arrays.push_back({"la", 8, false, true, true});
    scope.arrays.push_back({"lc", 8, false, true, false, true});
    // The arrays named here must be the ones that the declarations below start the pointers in, as
    // pointer_expr() and walk() rely on them.
    scope.pointers = {{"p", "ga"}, {"q", "ga"}, {"s", "ca"}, {"r", "la"}};
    scope.records = {"gs", "gs2", "ls", "*sp", "gsa[1]", "gsa[2]"};
    for (const char* member : {"ls.x", "ls.y", "sp->x", "sp->y"}) {
        scope.readable.push_back({member});
        scope.writable.push_back({member});
    }
    // Kept apart from the members above because these are longs and must be marked as wide.
    for (const char* member : {"ls.z", "sp->z"}) {
        scope.readable.push_back({member, true});
        scope.writable.push_back({member, true});
    }
    for (const char* member : {"gs.x", "gs.y", "gs2.y"}) scope.writable.push_back({member});
    scope.writable.push_back({"gs.z", true});
    scope.arrays.push_back({"ls.t", 4});
    scope.arrays.push_back({"sp->t", 4});
    scope.call_level = 2;
    scope.procedures = true;
    scope.through_fp = true;
    out += "int main()\n{\n";
    out += "\tint a = " + constant().text + ", b = " + constant().text +
           ", c = " + constant().text + ";\n";
    out += "\tchar d = " + constant().text + ", e = " + constant().text + ";\n";
    out += "\tunsigned ua = " + constant().text + ";\n";
    out += "\tunsigned char uc = " + constant().text + ";\n";
    out += "\tlong l0 = " + constant().text + ";\n";
    out += "\tunsigned long m0 = " + constant().text + ";\n";
    out += "\tint i0 = 0, i1 = 0;\n";
    // At least one value, unlike for the global arrays: a local array without a list would start
    // with undefined contents, while any list sets the remaining elements to 0.
    array("\tint la[8]", 1 + in_->below(8), -32767, 65535);
    array("\tchar lc[8]", 1 + in_->below(8), -128, 256);
    out += "\tint *p = ga, *q = &ga[" + std::to_string(in_->below(4)) + "], *r = la + " +
           std::to_string(in_->below(4)) + ";\n";
    out += "\tchar *s = ca + " + std::to_string(in_->below(4)) + ";\n";
    if (in_->below(2) == 0) {
        out += "\tstruct pt ls = {" + constant().text + ", " + constant().text + ", " +
               constant().text + ", {" + constant().text + "}};\n";
    } else {
        out += "\tstruct pt ls = {.z = " + constant().text + ", .t[1] = " + constant().text +
               ", .x = " + constant().text + "};\n";
    }
    out += "\tstruct pt *sp = &gs;\n";
    // Becomes, for example, "int (*fp)(int) = f0;". fp is not changed afterwards, so a call
    // through it reaches the same function as a call by name.
    out += "\t" + pointed_.type + " = " + pointed_.name + ";\n";
    // Counts the statements at all depths, while the call below puts at most 24 in the outermost
    // list.
    statements_left_ = 64;
    blocks_left_ = 4;
    block(scope, out, 1, 24);
    // Each variable that could be written is mixed in at the end, so a store lost by one build
    // shows in the result even if no later statement read it.
    for (const Variable& v : scope.writable)
        out += std::string(v.wide ? "\tmix_long(" : "\tmix(") + v.name + ");\n";
    // The arrays follow, as a wrong store through a pointer or index may have touched any element.
    out += "\tfor (i0 = 0; i0 < 8; i0++) {\n\t\tmix(ga[i0] + ca[i0] + la[i0] + lc[i0]);\n"
           "\t\tmix_long(gw[i0]);\n\t}\n";
    out +=
        "\tfor (i0 = 0; i0 < 4; i0++) {\n\t\tmix(gs.t[i0] + gs2.t[i0] * 3 + ls.t[i0] * 5);\n"
        "\t\tmix(gsa[i0].x + gsa[i0].y * 3 + gsa[i0].t[2] * 5);\n\t\tmix_long(gsa[i0].z);\n\t}\n";
    out += "\tmix(gs2.x);\n\tmix_long(gs2.z);\n\tmix(sp == &ls);\n\tmix(sp == &gs2);\n";
    // Distances from the start of the array are mixed in rather than the addresses, which may
    // differ between two builds that are both right.
    out += "\tmix(p - ga);\n\tmix(q - ga);\n\tmix(r - la);\n\tmix(s - ca);\n";
    out += "\treturn h;\n}\n";
    return out;
}

} // namespace

std::string random_program(const std::uint8_t* data, std::size_t size) {
    // main takes the first half and the functions the rest: 5 bytes give main 2 and the functions
    // 3. With no input both streams are empty and each choice is 0, which still makes a whole
    // program.
    const std::size_t half = size / 2;
    Choices main(data, half);
    Choices functions(data + half, size - half);
    return Generator(functions, main).program();
}

} // namespace fuzz
