// Multiplication, division and remainder by a constant that is a power of two, worked on the
// 16-bit value in HL by shifts and masks in place of the run-time's routines. The rule:
//   x * 2^k       shifted left k times (any k up to 15, 2^15 too); x * 0 is 0, x * 1 is x,
//   x * -(2^k)    shifted left and negated (x * -1 is -x): the low 16 bits of the product
//                 are the same for signed and unsigned operands;
//   x / 2^k       unsigned: shifted right with zeros; signed: 2^k - 1 added to a negative x
//                 first, then shifted with copies of the sign, so that the quotient rounds
//                 toward zero (-7 / 2 is -3);
//   x % 2^k       unsigned: the low k bits; signed: the remainder takes the sign of x
//                 (-7 % 2 is -1), as the run-time's .div gives it.
// A left operand that cannot be negative (an unsigned char promoted to int) takes the unsigned
// forms. A divisor of 0, a negative one and any other number are left to the run-time; two
// constant operands are worked out by folded_constant.
// A long (32 bits, in DE:HL) takes the same rule for "*" and for an unsigned or non-negative
// left operand of "/" and "%"; a signed long quotient or remainder stays the routine's.
#pragma once

#include <optional>

namespace molvex {

struct ConstantStep {
    enum class Kind {
        zero,               // HL = 0
        unchanged,          // HL stays
        shift_left,         // HL << k
        shift_left_negated, // -(HL << k)
        shift_right,        // HL >> k with zeros
        signed_divide,      // HL / 2^k rounded toward zero
        low_bits,           // HL & (2^k - 1)
        signed_remainder    // HL % 2^k with the sign of HL
    };
    Kind kind;
    int k = 0;

    bool operator==(const ConstantStep&) const = default;
};

// k where u (below 2^bits) is 2^k, else -1.
inline int power_of_two_exponent(long long u, int bits = 16) {
    for (int k = 0; k < bits; ++k)
        if (u == 1LL << k) return k;
    return -1;
}

// The steps of "x op value" (op '*', '/' or '%') in 16 bits, or with wide in 32, value taken
// modulo 2^16 or 2^32 (as the operation's type holds it), or none where the run-time's routine
// must do it.
inline std::optional<ConstantStep> constant_step(char op, long long value, bool is_unsigned,
                                                 bool non_negative, bool wide = false) {
    using Kind = ConstantStep::Kind;
    const int bits = wide ? 32 : 16;
    const long long all = (1LL << bits) - 1;
    const long long u = value & all;
    const int k = power_of_two_exponent(u, bits);
    if (op == '*') {
        if (u == 0) return ConstantStep{Kind::zero};
        if (k == 0) return ConstantStep{Kind::unchanged};
        if (k > 0) return ConstantStep{Kind::shift_left, k};
        const int negated = power_of_two_exponent(-u & all, bits);
        if (negated >= 0) return ConstantStep{Kind::shift_left_negated, negated};
        return std::nullopt;
    }
    // A divisor that is a power of two and positive in the operation's type.
    if (k < 0 || (!is_unsigned && u > all >> 1)) return std::nullopt;
    const bool logical = is_unsigned || non_negative;
    if (op != '/' && op != '%') return std::nullopt;
    if (k == 0) return ConstantStep{op == '/' ? Kind::unchanged : Kind::zero};
    if (wide && !logical) return std::nullopt;
    if (op == '/') return ConstantStep{logical ? Kind::shift_right : Kind::signed_divide, k};
    return ConstantStep{logical ? Kind::low_bits : Kind::signed_remainder, k};
}

// "a op b" of two 16-bit constants (op '*', '/' or '%'), worked out as the run-time's routine
// would: a quotient rounded toward zero, a remainder with the sign of a. None for a divisor of
// 0 and for -32768 / -1, whose results are the routine's own.
inline std::optional<long> folded_constant(char op, long a, long b, bool is_unsigned) {
    long x = a & 0xFFFF;
    long y = b & 0xFFFF;
    if (!is_unsigned) {
        x = x >= 0x8000 ? x - 0x10000 : x;
        y = y >= 0x8000 ? y - 0x10000 : y;
    }
    long value = 0;
    if (op == '*') {
        value = x * y;
    } else if (y == 0 || (x == -0x8000 && y == -1)) {
        return std::nullopt;
    } else {
        // C's / and % on long are those of the 16-bit operation.
        value = op == '/' ? x / y : x % y;
    }
    value &= 0xFFFF;
    return is_unsigned || value < 0x8000 ? value : value - 0x10000;
}

} // namespace molvex
