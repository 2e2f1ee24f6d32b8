// Host model of the run-time routines: writes, as assembly, the operand lists and the
// results each routine must give, for the emulator-side driver (routines/driver.s) to
// check. The model follows C on 16-bit ints and 32-bit longs: division truncates toward
// zero, the remainder has the sign of the dividend, and division by zero, the most negative
// value divided by -1, shift counts past the width and negative counts have the kit's
// defined results.
//
// The routines come in sets, each small enough for one cartridge's ROM:
//   routine_model --sets          lists the sets
//   routine_model SET OUTPUT.s    writes one set
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "model_sets.h"

namespace {

using Word = std::uint16_t;
using Long = std::uint32_t;

// How the driver sets the registers up; the numbers are the driver's.
enum class Kind : int {
    Binary = 0, // DE = left, HL = right; a long left is pushed, a long right is DE:HL
    Unary = 1,  // HL = left (DE:HL for a long)
    Extend = 2, // A = low byte of left
    Fetch = 3,  // a cell holds left, HL = its address
    Store = 4,  // DE = address of a cell holding A5A5A5A5, HL = left; for a long DE:HL = left
                // and the address is pushed
};

// The words the driver compares, as bits of the record.
enum Check : int {
    // write_set puts the words of one case out in this order, low bit first, and leaves out those
    // whose bit is clear. A routine checked with kHL | kDE so takes two words a case, HL before
    // DE.
    kHL = 1,
    kDE = 2,
    kCellLow = 4,
    kCellHigh = 8,
};

// Names a list of operand values. A new enumerator needs a case in operand_list and in list_label
// and a place in write_set's loop, or records would refer to a label that is not defined.
enum class Operands {
    Words,      // the word values
    ArithWords, // the word values for multiplication and division
    Counts,     // the word shift counts
    Longs,      // the long values
    LongCounts, // the word shift counts for longs
    None,       // a single 0: the routine takes one operand
};

// What a routine must leave behind. Only the fields named in Routine::checks are written, so a
// model may leave the others 0 without claiming that the register or cell holds 0.
struct Result {
    Word hl = 0;
    Word de = 0;
    Long cell = 0;
};

// One routine under test. The name is written as an assembler symbol, so it must match the
// routine's label exactly. The model gets word operands zero-extended to 32 bits and has to apply
// s16 itself where the sign counts.
struct Routine {
    const char* name;
    Kind kind;
    Operands left;
    Operands right;
    int checks;
    std::function<Result(Long, Long)> model;
};

// Drops the high half before taking the sign, so 0x8000 reads as -32768 whatever the upper bits
// hold.
std::int16_t s16(Long v) {
    return static_cast<std::int16_t>(static_cast<Word>(v));
}
std::int32_t s32(Long v) {
    return static_cast<std::int32_t>(v);
}
// Keeps the low 16 bits in two's complement: -1 gives 0xFFFF, and 32768 gives 0x8000.
Word w(long long v) {
    return static_cast<Word>(v & 0xFFFF);
}
Result one(long long v) {
    return {w(v), 0, 0};
}
// Splits a long as the registers hold it: 0x12345678 gives HL = 0x5678 and DE = 0x1234.
Result wide(Long v) {
    return {static_cast<Word>(v), static_cast<Word>(v >> 16), 0};
}
// Only the low byte counts: 0x1234 gives 0x0034, and 0xFF80 or 0x0080 both give 0xFF80.
Word sign_extend(Long v) {
    return w(static_cast<std::int8_t>(v & 0xFF));
}

// 16-bit routines

Result divide(Long left, Long right) {
    // Quotient in HL, remainder in DE. -7 / 2 gives -3 and -1, that is 0xFFFD and 0xFFFF.
    Word l = static_cast<Word>(left), r = static_cast<Word>(right);
    // A zero divisor gives quotient 0 and hands the dividend back as the remainder; the test must
    // come before the division, which the host does not define for zero.
    if (r == 0) return {0, l, 0};
    // The division is done in long, so -32768 / -1 is 32768 here and w folds it to 0x8000, with
    // remainder 0.
    long q = static_cast<long>(s16(l)) / s16(r);
    long m = static_cast<long>(s16(l)) % s16(r);
    return {w(q), w(m), 0};
}

// The same layout and zero rule as divide, with the operands unsigned: 0xFFFF / 2 gives 0x7FFF and
// remainder 1, where the signed routine gives 0 and -1.
Result divide_unsigned(Long left, Long right) {
    Word l = static_cast<Word>(left), r = static_cast<Word>(right);
    if (r == 0) return {0, l, 0};
    return {w(l / r), w(l % r), 0};
}

Result shift_right(Long l, Long r) {
    // The count is compared as an unsigned word, so -1 is 65535 and lies past the width. What
    // remains then is the sign alone: -1 for a negative value, 0 otherwise.
    if (static_cast<Word>(r) >= 16) return one(s16(l) < 0 ? -1 : 0);
    // The sign is copied in from the left, so this rounds down: -7 >> 1 is -4, where .div by 2
    // gives -3.
    return one(s16(l) >> r);
}

Result shift_right_logical(Long l, Long r) {
    Word v = static_cast<Word>(l);
    return one(static_cast<Word>(r) >= 16 ? 0 : v >> r);
}

Result shift_left(Long l, Long r) {
    Word v = static_cast<Word>(l);
    // Bits pushed past bit 15 survive in the long and are cut off by one(): 0x1234 << 4 is
    // 0x12340, which gives 0x2340.
    return one(static_cast<Word>(r) >= 16 ? 0 : static_cast<long>(v) << r);
}

// 32-bit routines

Long negate(Long v) {
    // Unsigned subtraction wraps, so 0x80000000 has a defined negative, itself.
    return 0u - v;
}

Long quotient(Long l, Long r, bool is_signed) {
    // Together with remainder's rule for zero this matches the 16-bit division: quotient 0,
    // remainder equal to the dividend.
    if (r == 0) return 0;
    if (!is_signed) return l / r;
    if (s32(l) == INT32_MIN && s32(r) == -1) return l; // wraps, as the machine does
    return static_cast<Long>(s32(l) / s32(r));
}

Long remainder(Long l, Long r, bool is_signed) {
    if (r == 0) return l;
    if (!is_signed) return l % r;
    // Each value divided by -1 leaves 0. Answering early also keeps the host from computing
    // INT32_MIN % -1, whose quotient does not fit and which C++ leaves undefined.
    if (s32(r) == -1) return 0;
    return static_cast<Long>(s32(l) % s32(r));
}

Long long_shift_left(Long l, Long count) {
    // The host's own shift is undefined from 32 on, so those counts are answered apart. A count of
    // -1 arrives as 65535 and falls among them.
    return count >= 32 ? 0 : l << count;
}

Long long_shift_right(Long l, Long count, bool arithmetic) {
    bool negative = arithmetic && s32(l) < 0;
    if (count >= 32) return negative ? 0xFFFFFFFFu : 0;
    Long v = l >> count;
    // Fills the bits that the logical shift left at zero. For 0xFFFF8000 by 8, v is 0x00FFFF80,
    // the mask is 0xFF000000 and the result 0xFFFFFF80.
    if (negative && count > 0) v |= ~(0xFFFFFFFFu >> count);
    return v;
}

// The expected truth value is exactly 1 or 0, so a routine that gives another nonzero value for
// true fails the comparison.
Result relation(bool holds) {
    return one(holds ? 1 : 0);
}

const std::vector<Routine>& word_routines() {
    using O = Operands;
    // Operands come zero-extended, and one() keeps the low word, so wrapping needs no care here:
    // .sub of 1 and 2 gives 0xFFFF. The low word of a product is the same for signed and unsigned
    // operands, so .mul needs no s16: 0xFFFF times 0xFFFF is 0xFFFE0001, which gives 1.
    static const std::vector<Routine> list = {
        {".sub", Kind::Binary, O::Words, O::Words, kHL, [](Long l, Long r) { return one(l - r); }},
        {".mul", Kind::Binary, O::Words, O::Words, kHL,
         [](Long l, Long r) { return one(static_cast<long long>(l) * r); }},
        {".div", Kind::Binary, O::Words, O::Words, kHL | kDE, divide},
        {".udiv", Kind::Binary, O::Words, O::Words, kHL | kDE, divide_unsigned},
        {".or", Kind::Binary, O::Words, O::Words, kHL, [](Long l, Long r) { return one(l | r); }},
        {".and", Kind::Binary, O::Words, O::Words, kHL, [](Long l, Long r) { return one(l & r); }},
        {".xor", Kind::Binary, O::Words, O::Words, kHL, [](Long l, Long r) { return one(l ^ r); }},
        {".asr", Kind::Binary, O::Words, O::Counts, kHL, shift_right},
        {".asl", Kind::Binary, O::Words, O::Counts, kHL, shift_left},
        {".lsr", Kind::Binary, O::Words, O::Counts, kHL, shift_right_logical},
        {".neg", Kind::Unary, O::Words, O::None, kHL,
         [](Long l, Long) { return one(-static_cast<long long>(l)); }},
        {".com", Kind::Unary, O::Words, O::None, kHL, [](Long l, Long) { return one(~l); }},
        {".lneg", Kind::Unary, O::Words, O::None, kHL, [](Long l, Long) { return one(l == 0); }},
        {".bool", Kind::Unary, O::Words, O::None, kHL, [](Long l, Long) { return one(l != 0); }},
        {".sxt", Kind::Extend, O::Words, O::None, kHL,
         [](Long l, Long) { return one(sign_extend(l)); }},
        {".gchar", Kind::Fetch, O::Words, O::None, kHL,
         [](Long l, Long) { return one(sign_extend(l)); }},
        {".gint", Kind::Fetch, O::Words, O::None, kHL, [](Long l, Long) { return one(l); }},
        {".pchar", Kind::Store, O::Words, O::None, kHL | kCellLow | kCellHigh,
         [](Long l, Long) {
             // Only the low byte of the cell may change; the A5 bytes left above it show up a
             // store that is too wide. Storing 0x1234 expects A5A5A534 in the cell and HL still
             // 0x1234.
             return Result{w(l), 0, 0xA5A5A500u | (l & 0xFF)};
         }},
        {".pint", Kind::Store, O::Words, O::None, kHL | kCellLow | kCellHigh,
         [](Long l, Long) {
             // The upper half must keep its pattern: storing 0x1234 expects A5A51234.
             return Result{w(l), 0, 0xA5A50000u | (l & 0xFFFF)};
         }},
    };
    return list;
}

// The relations apart: all the word routines together would fill the cartridge's ROM.
const std::vector<Routine>& word_compare_routines() {
    using O = Operands;
    // The signed relations go through s16, the unsigned ones compare the zero-extended operands
    // directly. With 0x8000 on the left and 1 on the right, .lt gives 1 and .ult gives 0.
    static const std::vector<Routine> list = {
        {".eq", Kind::Binary, O::Words, O::Words, kHL, [](Long l, Long r) { return one(l == r); }},
        {".ne", Kind::Binary, O::Words, O::Words, kHL, [](Long l, Long r) { return one(l != r); }},
        {".lt", Kind::Binary, O::Words, O::Words, kHL,
         [](Long l, Long r) { return one(s16(l) < s16(r)); }},
        {".le", Kind::Binary, O::Words, O::Words, kHL,
         [](Long l, Long r) { return one(s16(l) <= s16(r)); }},
        {".gt", Kind::Binary, O::Words, O::Words, kHL,
         [](Long l, Long r) { return one(s16(l) > s16(r)); }},
        {".ge", Kind::Binary, O::Words, O::Words, kHL,
         [](Long l, Long r) { return one(s16(l) >= s16(r)); }},
        {".ult", Kind::Binary, O::Words, O::Words, kHL, [](Long l, Long r) { return one(l < r); }},
        {".ule", Kind::Binary, O::Words, O::Words, kHL, [](Long l, Long r) { return one(l <= r); }},
        {".ugt", Kind::Binary, O::Words, O::Words, kHL, [](Long l, Long r) { return one(l > r); }},
        {".uge", Kind::Binary, O::Words, O::Words, kHL, [](Long l, Long r) { return one(l >= r); }},
    };
    return list;
}

// Multiplication and division over every path their operands' sizes choose, random pairs too.
const std::vector<Routine>& word_arith_routines() {
    static const std::vector<Routine> list = [] {
        std::vector<Routine> chosen;
        for (const Routine& r : word_routines()) {
            // Made a std::string so that the comparisons below look at the characters and not at
            // pointers.
            std::string name = r.name;
            if (name != ".mul" && name != ".div" && name != ".udiv") continue;
            // Works on a copy, since the entries of word_routines are shared with the "word" set
            // and must keep their own operand lists.
            Routine wider = r;
            // Both sides take the list of 44 values, so each routine runs over 44 * 44 = 1936
            // pairs.
            wider.left = wider.right = Operands::ArithWords;
            chosen.push_back(wider);
        }
        return chosen;
    }();
    return list;
}

const std::vector<Routine>& long_arith_routines() {
    using O = Operands;
    // Both halves of each result are checked, so a carry or borrow lost between the words is seen.
    // Sums, differences and products wrap at 32 bits.
    const int both = kHL | kDE;
    static const std::vector<Routine> list = {
        {".ladd", Kind::Binary, O::Longs, O::Longs, both,
         [](Long l, Long r) { return wide(l + r); }},
        {".lsub", Kind::Binary, O::Longs, O::Longs, both,
         [](Long l, Long r) { return wide(l - r); }},
        {".lmul", Kind::Binary, O::Longs, O::Longs, both,
         [](Long l, Long r) { return wide(l * r); }},
        {".land", Kind::Binary, O::Longs, O::Longs, both,
         [](Long l, Long r) { return wide(l & r); }},
        {".lor", Kind::Binary, O::Longs, O::Longs, both,
         [](Long l, Long r) { return wide(l | r); }},
        {".lxor", Kind::Binary, O::Longs, O::Longs, both,
         [](Long l, Long r) { return wide(l ^ r); }},
    };
    return list;
}

const std::vector<Routine>& long_divide_routines() {
    using O = Operands;
    const int both = kHL | kDE;
    // Quotient and remainder are separate routines here, each with its result in DE:HL, unlike
    // .div, which gives both at once. The shifts take a long on the left but a word count on the
    // right, which sets only the left bit of the record's sizes.
    static const std::vector<Routine> list = {
        {".ldiv", Kind::Binary, O::Longs, O::Longs, both,
         [](Long l, Long r) { return wide(quotient(l, r, true)); }},
        {".lmod", Kind::Binary, O::Longs, O::Longs, both,
         [](Long l, Long r) { return wide(remainder(l, r, true)); }},
        {".ludiv", Kind::Binary, O::Longs, O::Longs, both,
         [](Long l, Long r) { return wide(quotient(l, r, false)); }},
        {".lumod", Kind::Binary, O::Longs, O::Longs, both,
         [](Long l, Long r) { return wide(remainder(l, r, false)); }},
        {".lasl", Kind::Binary, O::Longs, O::LongCounts, both,
         [](Long l, Long r) { return wide(long_shift_left(l, r)); }},
        {".lasr", Kind::Binary, O::Longs, O::LongCounts, both,
         [](Long l, Long r) { return wide(long_shift_right(l, r, true)); }},
        {".llsr", Kind::Binary, O::Longs, O::LongCounts, both,
         [](Long l, Long r) { return wide(long_shift_right(l, r, false)); }},
    };
    return list;
}

const std::vector<Routine>& long_other_routines() {
    using O = Operands;
    const int both = kHL | kDE;
    // The relations check HL alone, so DE may hold anything after them. The later entries check DE
    // as well, because their result is a long or DE has to be kept.
    static const std::vector<Routine> list = {
        {".leq", Kind::Binary, O::Longs, O::Longs, kHL,
         [](Long l, Long r) { return relation(l == r); }},
        {".lne", Kind::Binary, O::Longs, O::Longs, kHL,
         [](Long l, Long r) { return relation(l != r); }},
        {".llt", Kind::Binary, O::Longs, O::Longs, kHL,
         [](Long l, Long r) { return relation(s32(l) < s32(r)); }},
        {".lle", Kind::Binary, O::Longs, O::Longs, kHL,
         [](Long l, Long r) { return relation(s32(l) <= s32(r)); }},
        {".lgt", Kind::Binary, O::Longs, O::Longs, kHL,
         [](Long l, Long r) { return relation(s32(l) > s32(r)); }},
        {".lge", Kind::Binary, O::Longs, O::Longs, kHL,
         [](Long l, Long r) { return relation(s32(l) >= s32(r)); }},
        {".lult", Kind::Binary, O::Longs, O::Longs, kHL,
         [](Long l, Long r) { return relation(l < r); }},
        {".lule", Kind::Binary, O::Longs, O::Longs, kHL,
         [](Long l, Long r) { return relation(l <= r); }},
        {".lugt", Kind::Binary, O::Longs, O::Longs, kHL,
         [](Long l, Long r) { return relation(l > r); }},
        {".luge", Kind::Binary, O::Longs, O::Longs, kHL,
         [](Long l, Long r) { return relation(l >= r); }},
        {".lminus", Kind::Unary, O::Longs, O::None, both,
         [](Long l, Long) { return wide(negate(l)); }},
        {".lcom", Kind::Unary, O::Longs, O::None, both, [](Long l, Long) { return wide(~l); }},
        {".linc", Kind::Unary, O::Longs, O::None, both, [](Long l, Long) { return wide(l + 1); }},
        {".ldec", Kind::Unary, O::Longs, O::None, both, [](Long l, Long) { return wide(l - 1); }},
        // The truth values keep DE: the driver loads it with the operand's high word.
        {".llneg", Kind::Unary, O::Longs, O::None, both,
         [](Long l, Long) {
             return Result{static_cast<Word>(l == 0), static_cast<Word>(l >> 16), 0};
         }},
        {".lbool", Kind::Unary, O::Longs, O::None, both,
         [](Long l, Long) {
             return Result{static_cast<Word>(l != 0), static_cast<Word>(l >> 16), 0};
         }},
        {".lsxt", Kind::Unary, O::Words, O::None, both,
         [](Long l, Long) { return wide(static_cast<Long>(static_cast<std::int32_t>(s16(l)))); }},
        {".lzxt", Kind::Unary, O::Words, O::None, both,
         [](Long l, Long) { return wide(l & 0xFFFF); }},
        {".lget", Kind::Fetch, O::Longs, O::None, both, [](Long l, Long) { return wide(l); }},
        {".lput", Kind::Store, O::Longs, O::None, both | kCellLow | kCellHigh,
         [](Long l, Long) {
             // A long store replaces all four bytes of the pattern, and the value is expected to
             // be still in DE:HL afterwards.
             Result r = wide(l);
             r.cell = l;
             return r;
         }},
    };
    return list;
}

// Holds the function and not the list, so printing the names builds no routine table.
struct Set {
    const char* name;
    const std::vector<Routine>& (*routines)();
};

const Set kSets[] = {
    {"word", word_routines},
    {"word-compare", word_compare_routines},
    {"word-arith", word_arith_routines},
    {"long-arith", long_arith_routines},
    {"long-divide", long_divide_routines},
    {"long-other", long_other_routines},
};

// Word operands: the edges of 16-bit arithmetic, small values, mixed signs.
const std::vector<long> kWords = {0,   1,    -1,   2,      255,    256,  32767,  -32768,
                                  3,   -2,   10,   -7,     100,    -100, 0x1234, -0x1234,
                                  127, -128, 0x80, 0xFF7F, 0x00FF, -256, 7,      -3};
// The edges, each divisor size the routines treat apart, and random values whose lengths
// run from 1 to 16 bits, half of them negated; the seed is fixed, so the list is too.
std::vector<long> arithmetic_values() {
    std::vector<long> list = {0,     1,      -1,      2,      3,      7,      -7,     10,
                              127,   128,    129,     200,    255,    256,    257,    1000,
                              -1000, 0x7FFF, -0x7FFF, -32768, 0xC001, 0xFF00, 0xFF7F, 0xFFFE};
    std::mt19937 random(14);
    // The 24 fixed values are followed by 20 random ones. Each number is drawn in a statement of
    // its own or a fixed order of statements, so the list stays the same from call to call.
    while (list.size() < 44) {
        // A width from 1 to 16 is picked first, then masked to: 3 bits give 0 to 7. Drawing 16
        // bits straight away would make short operands rare.
        unsigned bits = 1 + random() % 16;
        long v = static_cast<long>(random() & ((1UL << bits) - 1));
        list.push_back(random() % 2 ? -v : v);
    }
    return list;
}
// Counts on either side of 8 and 16, then ones past the width. 256 has a zero low byte, so a
// routine that looks only at that byte would take it for no shift at all.
const std::vector<long> kCounts = {0, 1, 2, 3, 4, 7, 8, 9, 12, 14, 15, 16, 17, 255, 256, -1, 32767};

// Long operands: the edges of 32 bits and of its halves, small values of both signs, the
// divisors around 128 and 256 where the division changes its way, and values drawn with a fixed
// seed, so that the cross product also gives random pairs.
std::vector<Long> long_values() {
    std::vector<Long> values = {
        0,          1,          0xFFFFFFFF, 2,          0x80000000, 0x7FFFFFFF, 0xFFFF,  0x10000,
        0x8000,     0xFFFF8000, 10,         0xFFFFFFF6, 7,          0xFFFFFFFD, 1000000, 0xFFF0BDC0,
        0x12345678, 0xDEADBEEF, 0x00FF0000, 0x0001FFFF, 128,        129,        255,     256};
    std::uint32_t seed = 12;
    auto next = [&seed] {
        // The seed is captured by reference, so each call moves it on; the product wraps modulo 2
        // to the 32nd.
        seed = seed * 1103515245u + 12345u;
        return seed;
    };
    // Random values of 32, 24, 17 and 16 significant bits.
    for (Long mask :
         {0xFFFFFFFFu, 0xFFFFFFFFu, 0x00FFFFFFu, 0x0001FFFFu, 0x0000FFFFu, 0xFFFFFFFFu}) {
        Long v = (next() >> 8) ^ (next() << 12);
        values.push_back(v & mask);
    }
    return values;
}
// Counts around each byte boundary up to 32. 255, 256, -1 and 0x8000 lie past the width, the last
// two being negative as 16-bit ints.
const std::vector<long> kLongCounts = {0,  1,  2,  3,  7,  8,  9,   15,  16, 17,
                                       23, 24, 25, 31, 32, 33, 255, 256, -1, 0x8000};

// Builds the list afresh at each call. write_set asks for it separately for the values, the counts
// and the results, so contents and order must be the same each time.
std::vector<Long> operand_list(Operands kind) {
    std::vector<Long> out;
    auto add_words = [&out](const std::vector<long>& list) {
        // w makes -1 into 0x0000FFFF, not 0xFFFFFFFF; the unsigned models and the count tests rely
        // on the upper half being 0.
        for (long v : list) out.push_back(w(v));
    };
    switch (kind) {
    case Operands::Words: add_words(kWords); break;
    case Operands::ArithWords: add_words(arithmetic_values()); break;
    case Operands::Counts: add_words(kCounts); break;
    case Operands::LongCounts: add_words(kLongCounts); break;
    case Operands::Longs: out = long_values(); break;
    // One value and not an empty list: the loop over right operands must run once for a routine
    // with one operand to get its results.
    case Operands::None: out = {0}; break;
    }
    return out;
}

// The labels tie the parts of the output together: write_list defines them and the records in
// write_set refer to them.
const char* list_label(Operands kind) {
    switch (kind) {
    case Operands::Words: return "words";
    case Operands::ArithWords: return "arith_words";
    case Operands::Counts: return "counts";
    case Operands::LongCounts: return "long_counts";
    case Operands::Longs: return "longs";
    case Operands::None: return "none";
    }
    return "none";
}

bool is_long(Operands kind) {
    return kind == Operands::Longs;
}

void write_words(std::FILE* out, const std::vector<Word>& words) {
    for (size_t i = 0; i < words.size(); i += 8) {
        std::fputs("\t.dw\t", out);
        // The last line may be short: 10 words give a line of 8 and a line of 2. An empty list
        // writes nothing.
        for (size_t k = i; k < words.size() && k < i + 8; ++k) {
            std::fprintf(out, "%s0x%04X", k == i ? "" : ",", words[k]);
        }
        std::fputc('\n', out);
    }
}

void write_list(std::FILE* out, Operands kind) {
    std::vector<Word> words;
    for (Long v : operand_list(kind)) {
        words.push_back(static_cast<Word>(v));
        // Low word first: 0x12345678 is written as 0x5678,0x1234.
        if (is_long(kind)) words.push_back(static_cast<Word>(v >> 16));
    }
    std::fprintf(out, "%s:\n", list_label(kind));
    write_words(out, words);
}

void write_set(std::FILE* out, const std::vector<Routine>& list) {
    std::fputs("; Written by routine_model: operands and the results the routines must give.\n"
               "\t.module\texpect\n\t.area\t_DATA\n\t.globl\ttests\n",
               out);
    for (const Routine& r : list) std::fprintf(out, "\t.globl\t%s\n", r.name);
    // All lists are written, used by this set or not, so any label a record names is defined.
    for (Operands kind : {Operands::Words, Operands::ArithWords, Operands::Counts, Operands::Longs,
                          Operands::LongCounts, Operands::None}) {
        write_list(out, kind);
    }

    // One record per routine: routine, kind, left count, right count, sizes, checks, 0, left,
    // right, results.
    std::fputs("tests:\n", out);
    for (size_t n = 0; n < list.size(); ++n) {
        const Routine& r = list[n];
        // Bit 0 marks a long left operand, bit 1 a long right one: .ladd has 3, .lasl 1, .add-like
        // word routines 0.
        int sizes = (is_long(r.left) ? 1 : 0) | (is_long(r.right) ? 2 : 0);
        // The counts are of values, not words: the 30 longs count as 30 though they take 60 words.
        // Each count is a single byte, so a list must not grow beyond 255 values.
        std::fprintf(out, "\t.dw\t%s\n\t.db\t%d,%zu,%zu,%d,%d,0\n\t.dw\t%s,%s,results%zu\n", r.name,
                     static_cast<int>(r.kind), operand_list(r.left).size(),
                     operand_list(r.right).size(), sizes, r.checks, list_label(r.left),
                     list_label(r.right), n);
    }
    // A zero where the next routine's address would stand ends the table.
    std::fputs("\t.dw\t0\n", out);

    for (size_t n = 0; n < list.size(); ++n) {
        const Routine& r = list[n];
        std::vector<Word> results;
        // The right operand changes fastest, so the case for left i and right j is number i *
        // (right count) + j. The driver has to walk the lists in this order; .div over the 24 word
        // values takes 24 * 24 * 2 = 1152 words.
        for (Long l : operand_list(r.left)) {
            for (Long rv : operand_list(r.right)) {
                Result res = r.model(l, rv);
                if (r.checks & kHL) results.push_back(res.hl);
                if (r.checks & kDE) results.push_back(res.de);
                if (r.checks & kCellLow) results.push_back(static_cast<Word>(res.cell));
                if (r.checks & kCellHigh) results.push_back(static_cast<Word>(res.cell >> 16));
            }
        }
        // The number is the routine's place in the list, the same n its record used above, so both
        // loops must go through the list in the same order.
        std::fprintf(out, "results%zu:\t\t; %s\n", n, r.name);
        write_words(out, results);
    }
}

} // namespace

int main(int argc, char** argv) {
    int status = 0;
    const Set* chosen = model_sets::chosen(
        kSets, argc, argv, "usage: routine_model --sets | routine_model SET OUTPUT.s", status);
    if (chosen == nullptr) return status;
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::perror(argv[2]);
        return 2;
    }
    write_set(out, chosen->routines());
    if (std::fclose(out) != 0) {
        std::perror(argv[2]);
        return 2;
    }
    return 0;
}
