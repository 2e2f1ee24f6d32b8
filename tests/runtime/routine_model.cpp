// Host model of the run-time routines: writes, as assembly, the operand lists and the
// results each routine must give, for the emulator-side driver (routines/driver.s) to
// check. The model follows C on 16-bit ints: division truncates toward zero, the remainder
// has the sign of the dividend, and division by zero, shift counts of 16 or more and
// negative counts have the kit's defined results.
//
// With --arith it writes instead the multiplication and division routines over a wider
// list: the edges again, divisors around 128 and 256, and random values of every length.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Word = std::uint16_t;

// What the driver sets up and checks; the numbers are the driver's.
enum class Kind : int {
    Binary = 0,   // DE = left, HL = right; HL checked
    Division = 1, // as Binary; HL and DE checked
    Unary = 2,    // HL = left; HL checked
    Extend = 3,   // A = low byte of left; HL checked
    Fetch = 4,    // a cell holds left, HL = its address; HL checked
    Store = 5,    // DE = address of a cell holding A5A5, HL = left; HL and the cell checked
};

struct Result {
    Word hl;
    Word second; // DE for Division, the cell for Store
};

struct Routine {
    const char* name;
    Kind kind;
    bool counts; // right operands are shift counts
    std::function<Result(Word, Word)> model;
};

std::int16_t s(Word w) {
    return static_cast<std::int16_t>(w);
}
Word w(long v) {
    return static_cast<Word>(v & 0xFFFF);
}
Result one(long v) {
    return {w(v), 0};
}
Word sign_extend(Word v) {
    return w(static_cast<std::int8_t>(v & 0xFF));
}

Result divide(Word l, Word r) {
    if (r == 0) return {0, l};
    long q = static_cast<long>(s(l)) / s(r);
    long m = static_cast<long>(s(l)) % s(r);
    return {w(q), w(m)};
}

Result divide_unsigned(Word l, Word r) {
    if (r == 0) return {0, l};
    return {w(l / r), w(l % r)};
}

Result shift_right(Word l, Word r) {
    if (r >= 16) return one(s(l) < 0 ? -1 : 0);
    return one(s(l) >> r);
}

Result shift_right_logical(Word l, Word r) {
    return one(r >= 16 ? 0 : l >> r);
}

Result shift_left(Word l, Word r) {
    return one(r >= 16 ? 0 : static_cast<long>(l) << r);
}

const std::vector<Routine>& routines() {
    static const std::vector<Routine> list = {
        {".sub", Kind::Binary, false, [](Word l, Word r) { return one(l - r); }},
        {".mul", Kind::Binary, false, [](Word l, Word r) { return one(static_cast<long>(l) * r); }},
        {".div", Kind::Division, false, divide},
        {".udiv", Kind::Division, false, divide_unsigned},
        {".or", Kind::Binary, false, [](Word l, Word r) { return one(l | r); }},
        {".and", Kind::Binary, false, [](Word l, Word r) { return one(l & r); }},
        {".xor", Kind::Binary, false, [](Word l, Word r) { return one(l ^ r); }},
        {".asr", Kind::Binary, true, shift_right},
        {".asl", Kind::Binary, true, shift_left},
        {".lsr", Kind::Binary, true, shift_right_logical},
        {".eq", Kind::Binary, false, [](Word l, Word r) { return one(l == r); }},
        {".ne", Kind::Binary, false, [](Word l, Word r) { return one(l != r); }},
        {".lt", Kind::Binary, false, [](Word l, Word r) { return one(s(l) < s(r)); }},
        {".le", Kind::Binary, false, [](Word l, Word r) { return one(s(l) <= s(r)); }},
        {".gt", Kind::Binary, false, [](Word l, Word r) { return one(s(l) > s(r)); }},
        {".ge", Kind::Binary, false, [](Word l, Word r) { return one(s(l) >= s(r)); }},
        {".ult", Kind::Binary, false, [](Word l, Word r) { return one(l < r); }},
        {".ule", Kind::Binary, false, [](Word l, Word r) { return one(l <= r); }},
        {".ugt", Kind::Binary, false, [](Word l, Word r) { return one(l > r); }},
        {".uge", Kind::Binary, false, [](Word l, Word r) { return one(l >= r); }},
        {".neg", Kind::Unary, false, [](Word l, Word) { return one(-static_cast<long>(l)); }},
        {".com", Kind::Unary, false, [](Word l, Word) { return one(~l); }},
        {".lneg", Kind::Unary, false, [](Word l, Word) { return one(l == 0); }},
        {".bool", Kind::Unary, false, [](Word l, Word) { return one(l != 0); }},
        {".sxt", Kind::Extend, false, [](Word l, Word) { return one(sign_extend(l)); }},
        {".gchar", Kind::Fetch, false, [](Word l, Word) { return one(sign_extend(l)); }},
        {".gint", Kind::Fetch, false, [](Word l, Word) { return one(l); }},
        {".pchar", Kind::Store, false,
         [](Word l, Word) {
             return Result{l, w(0xA500 | (l & 0xFF))};
         }},
        {".pint", Kind::Store, false,
         [](Word l, Word) {
             return Result{l, l};
         }},
    };
    return list;
}

// Operands: the edges of 16-bit arithmetic, small values, mixed signs.
const std::vector<long> kValues = {0,   1,    -1,   2,      255,    256,  32767,  -32768,
                                   3,   -2,   10,   -7,     100,    -100, 0x1234, -0x1234,
                                   127, -128, 0x80, 0xFF7F, 0x00FF, -256, 7,      -3};
// The routines whose paths depend on the operands' sizes, for --arith.
bool is_arithmetic(const Routine& r) {
    return std::string(r.name) == ".mul" || std::string(r.name) == ".div" ||
           std::string(r.name) == ".udiv";
}

// The edges, each divisor size the routines treat apart, and random values whose lengths
// run from 1 to 16 bits, half of them negated; the seed is fixed, so the list is too.
std::vector<long> arithmetic_values() {
    std::vector<long> list = {0,     1,      -1,      2,      3,      7,      -7,     10,
                              127,   128,    129,     200,    255,    256,    257,    1000,
                              -1000, 0x7FFF, -0x7FFF, -32768, 0xC001, 0xFF00, 0xFF7F, 0xFFFE};
    std::mt19937 random(14);
    while (list.size() < 44) {
        unsigned bits = 1 + random() % 16;
        long v = static_cast<long>(random() & ((1UL << bits) - 1));
        list.push_back(random() % 2 ? -v : v);
    }
    return list;
}

const std::vector<long> kCounts = {0, 1, 2, 3, 4, 7, 8, 9, 12, 14, 15, 16, 17, 255, 256, -1, 32767};

void write_words(std::FILE* out, const std::vector<Word>& words) {
    for (size_t i = 0; i < words.size(); i += 8) {
        std::fputs("\t.dw\t", out);
        for (size_t k = i; k < words.size() && k < i + 8; ++k) {
            std::fprintf(out, "%s0x%04X", k == i ? "" : ",", words[k]);
        }
        std::fputc('\n', out);
    }
}

std::vector<Word> as_words(const std::vector<long>& values) {
    std::vector<Word> words;
    for (long v : values) words.push_back(w(v));
    return words;
}

} // namespace

int main(int argc, char** argv) {
    const bool arith = argc == 3 && std::string(argv[1]) == "--arith";
    if (argc != 2 && !arith) {
        std::fprintf(stderr, "usage: routine_model [--arith] OUTPUT.s\n");
        return 2;
    }
    const char* path = argv[argc - 1];
    std::FILE* out = std::fopen(path, "w");
    if (!out) {
        std::perror(path);
        return 2;
    }
    const std::vector<Word> values = as_words(arith ? arithmetic_values() : kValues);
    const std::vector<Word> counts = as_words(kCounts);
    const std::vector<Word> none = {0};

    std::fputs("; Written by routine_model: operands and the results the routines must give.\n"
               "\t.module\texpect\n\t.area\t_DATA\n\t.globl\ttests\n",
               out);
    std::fputs("\t.globl\t.sub,.mul,.div,.udiv,.or,.and,.xor,.asr,.asl,.lsr\n"
               "\t.globl\t.eq,.ne,.lt,.le,.gt,.ge\n"
               "\t.globl\t.ult,.ule,.ugt,.uge,.neg,.com,.lneg,.bool,.sxt,.gchar,.gint\n"
               "\t.globl\t.pchar,.pint\n",
               out);
    std::fputs("values:\n", out);
    write_words(out, values);
    std::fputs("counts:\n", out);
    write_words(out, counts);
    std::fputs("none:\n\t.dw\t0\n", out);

    // One record per routine: routine, kind, left count, right count, 0, left, right, results.
    std::fputs("tests:\n", out);
    std::vector<Routine> list;
    for (const Routine& r : routines()) {
        if (!arith || is_arithmetic(r)) list.push_back(r);
    }
    for (size_t n = 0; n < list.size(); ++n) {
        const Routine& r = list[n];
        bool unary = r.kind != Kind::Binary && r.kind != Kind::Division;
        const std::vector<Word>& right = unary ? none : r.counts ? counts : values;
        std::fprintf(out, "\t.dw\t%s\n\t.db\t%d,%zu,%zu,0\n\t.dw\tvalues,%s,results%zu\n", r.name,
                     static_cast<int>(r.kind), values.size(), right.size(),
                     unary      ? "none"
                     : r.counts ? "counts"
                                : "values",
                     n);
    }
    std::fputs("\t.dw\t0\n", out);

    for (size_t n = 0; n < list.size(); ++n) {
        const Routine& r = list[n];
        bool unary = r.kind != Kind::Binary && r.kind != Kind::Division;
        bool two = r.kind == Kind::Division || r.kind == Kind::Store;
        const std::vector<Word>& right = unary ? none : r.counts ? counts : values;
        std::vector<Word> results;
        for (Word l : values) {
            for (Word rv : right) {
                Result res = r.model(l, rv);
                results.push_back(res.hl);
                if (two) results.push_back(res.second);
            }
        }
        std::fprintf(out, "results%zu:\t\t; %s\n", n, r.name);
        write_words(out, results);
    }
    if (std::fclose(out) != 0) {
        std::perror(path);
        return 2;
    }
    return 0;
}
