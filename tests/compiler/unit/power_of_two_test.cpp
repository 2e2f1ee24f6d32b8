// "*", "/" and "%" by a power of two as shifts and masks: which steps a constant gives, when
// the compiler writes them in place of the run-time's routine (always with -O, without it only
// for unsigned operands), and the output's taking back of the code it replaces.
#include "molvex.h"
#include "power_of_two.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using molvex::ConstantStep;
using Kind = molvex::ConstantStep::Kind;

TEST(PowerOfTwo, ConstantsGiveTheirSteps) {
    const struct {
        char op;
        long value;
        bool is_unsigned;
        bool non_negative;
        std::optional<ConstantStep> step;
    } cases[] = {
        {'*', 0, false, false, ConstantStep{Kind::zero}},
        {'*', 1, false, false, ConstantStep{Kind::unchanged}},
        {'*', 2, false, false, ConstantStep{Kind::shift_left, 1}},
        {'*', 4, true, false, ConstantStep{Kind::shift_left, 2}},
        {'*', 0x8000, false, false, ConstantStep{Kind::shift_left, 15}},
        {'*', 0x10008, false, false, ConstantStep{Kind::shift_left, 3}}, // its low 16 bits
        {'*', -1, false, false, ConstantStep{Kind::shift_left_negated, 0}},
        {'*', -8, false, false, ConstantStep{Kind::shift_left_negated, 3}},
        {'*', 0xFFF0, true, false, ConstantStep{Kind::shift_left_negated, 4}},
        {'*', 3, false, false, std::nullopt},
        {'*', -3, false, false, std::nullopt},
        {'/', 1, false, false, ConstantStep{Kind::unchanged}},
        {'/', 8, true, false, ConstantStep{Kind::shift_right, 3}},
        {'/', 8, false, false, ConstantStep{Kind::signed_divide, 3}},
        {'/', 8, false, true, ConstantStep{Kind::shift_right, 3}},
        {'/', 0x4000, false, false, ConstantStep{Kind::signed_divide, 14}},
        {'/', 0x8000, true, false, ConstantStep{Kind::shift_right, 15}},
        {'/', 0x8000, false, false, std::nullopt}, // -32768 as an int
        {'/', -8, false, false, std::nullopt},
        {'/', 0, true, false, std::nullopt},
        {'/', 6, true, false, std::nullopt},
        {'%', 1, false, false, ConstantStep{Kind::zero}},
        {'%', 128, true, false, ConstantStep{Kind::low_bits, 7}},
        {'%', 128, false, false, ConstantStep{Kind::signed_remainder, 7}},
        {'%', 128, false, true, ConstantStep{Kind::low_bits, 7}},
        {'%', 0x8000, true, false, ConstantStep{Kind::low_bits, 15}},
        {'%', 0x8000, false, false, std::nullopt},
        {'%', -2, false, false, std::nullopt},
        {'%', 0, false, false, std::nullopt},
        {'%', 10, true, false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(molvex::constant_step(c.op, c.value, c.is_unsigned, c.non_negative), c.step)
            << c.op << " " << c.value << (c.is_unsigned ? " unsigned" : "");
    }
}

TEST(PowerOfTwo, TwoConstantsAreWorkedOut) {
    const struct {
        char op;
        long a, b;
        bool is_unsigned;
        std::optional<long> value;
    } cases[] = {
        {'*', 300, 300, false, 24464}, // 90000 wrapped
        {'*', -1, -1, false, 1},
        {'*', 0x8000, 2, false, 0},
        {'*', 0xFFFF, 0xFFFF, true, 1},
        {'/', -7, 2, false, -3}, // toward zero
        {'%', -7, 2, false, -1}, // the sign of a
        {'/', 7, -2, false, -3},
        {'%', 7, -2, false, 1},
        {'/', 0xFFFF, 2, true, 0x7FFF}, // unsigned
        {'%', 0xFFFF, 0x10, true, 15},
        {'/', -7, 0xFFFE, false, 3},      // 0xFFFE is -2 as an int
        {'/', 5, 0, false, std::nullopt}, // the routine's own result
        {'%', 5, 0, true, std::nullopt},
        {'/', 0x8000, -1, false, std::nullopt},
        {'%', -32768, -1, false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(molvex::folded_constant(c.op, c.a, c.b, c.is_unsigned), c.value)
            << c.a << " " << c.op << " " << c.b;
    }
}

TEST(PowerOfTwo, LongConstantsGiveTheirSteps) {
    const struct {
        char op;
        long long value;
        bool is_unsigned;
        bool non_negative;
        std::optional<ConstantStep> step;
    } cases[] = {
        {'*', 0x10000, false, false, ConstantStep{Kind::shift_left, 16}},
        {'*', 0x80000000LL, false, false, ConstantStep{Kind::shift_left, 31}},
        {'*', -0x10000, false, false, ConstantStep{Kind::shift_left_negated, 16}},
        {'*', 0xFFFF, false, false, std::nullopt}, // 65535 as a long
        {'/', 0x1000000, true, false, ConstantStep{Kind::shift_right, 24}},
        {'/', 0x80000000LL, true, false, ConstantStep{Kind::shift_right, 31}},
        {'/', 4, false, true, ConstantStep{Kind::shift_right, 2}},
        {'/', 4, false, false, std::nullopt}, // a signed long quotient: the routine
        {'/', 1, false, false, ConstantStep{Kind::unchanged}},
        {'%', 0x10000, true, false, ConstantStep{Kind::low_bits, 16}},
        {'%', 4, false, false, std::nullopt},
        {'%', 1, false, false, ConstantStep{Kind::zero}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(molvex::constant_step(c.op, c.value, c.is_unsigned, c.non_negative, true), c.step)
            << c.op << " " << c.value << (c.is_unsigned ? " unsigned" : "");
    }
}

// The code of one expression statement in a function that declares the names used.
std::string code_of(const std::string& expression, bool optimise) {
    const std::string source = "unsigned u; int i; char c; unsigned char uc; long l;\n"
                               "unsigned long ul; int *p;\n"
                               "int main() {\n" +
                               expression + ";\n}\n";
    molvex::Options options;
    options.optimise = optimise;
    auto result = molvex::compile_text(options, "pow2.c", source);
    EXPECT_EQ(result.errors, 0) << expression << "\n" << result.console;
    std::size_t start = result.assembly.find("_main:");
    std::size_t end = result.assembly.find("RET", start);
    return result.assembly.substr(start, end - start);
}

bool calls_routine(const std::string& code) {
    for (const char* routine :
         {".mul", ".div", ".udiv", ".lmul", ".ldiv", ".ludiv", ".lmod", ".lumod"}) {
        if (code.find(std::string("CALL\t") + routine + "\n") != std::string::npos) return true;
    }
    return false;
}

TEST(PowerOfTwo, ShiftsWhereTheOperandsAllow) {
    const struct {
        const char* expression;
        bool plain_calls; // without -O the run-time's routine is called
        bool optimised_calls;
    } cases[] = {
        // Unsigned operands are shifted and masked in every build.
        {"u = u / 8", false, false},
        {"u = u % 128", false, false},
        {"u = u * 4", false, false},
        {"u = 4u * i", false, false},
        {"u = 4 * u", false, false},
        {"u = i / 8u", false, false},
        {"u /= 4", false, false},
        {"u %= 16", false, false},
        {"u *= 8", false, false},
        {"i = uc / 2", false, false},
        {"i = uc % 2", false, false},
        {"i = 2 * uc", false, false},
        {"u = u / 0x8000", false, false},
        // Signed ones keep the old code without -O.
        {"i = i / 8", true, false},
        {"i = i % 8", true, false},
        {"i = i * 4", true, false},
        {"i = 4 * i", true, false},
        {"i *= 8", true, false},
        {"i /= 4", true, false},
        {"i %= 16", true, false},
        {"i = c * 2", true, false},
        {"i = (4) * i", true, false},
        {"u = u * -4", false, false}, // a negated constant is one too
        {"i = i / -(-4)", true, false},
        {"u = -8 * u", false, false},
        // What shifts and masks cannot do stays a call.
        {"u = u / 6", true, true},
        {"u = u % 0", true, true},
        {"i = i / -8", true, true},
        {"i = i / 0x8000", true, true},
        {"i = i % (4 + 0)", true, true},
        {"i = i / (2 * 4)", true, false}, // the constants' product is 8
        {"u = u / (2u * 4u)", false, false},
        {"u = u / (2 * 4)", true, false}, // ints alone: worked out with -O only
        {"i = (64 / 8) * i", true, false},
        {"i = i * (3 * 4)", true, false}, // 12: the optimiser's shifts and additions
        {"u = u / 4 + i / 3", true, true},
        // Longs are new to the dialect too: shifted and masked in every build, except a signed
        // quotient and remainder.
        {"l = l * 4", false, false},
        {"l = 4 * l", false, false},
        {"l = l * 65536L", false, false},
        {"l = 0x10000L * l", false, false},
        {"l = l * -2", false, false},
        {"l = i * 4L", false, false},
        {"l = 4L * i", false, false},
        {"l *= 8", false, false},
        {"ul = ul / 4", false, false},
        {"ul = ul % 0x10000", false, false},
        {"ul %= 256", false, false},
        {"l = u / 4L", false, false}, // an unsigned int is never negative as a long
        {"l = l / 4", true, true},
        {"l = l % 4", true, true},
        {"l = l * 0xFFFFu", true, true},
        {"l = 0xFFFFu * l", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calls_routine(code_of(c.expression, false)), c.plain_calls)
            << c.expression << "\n"
            << code_of(c.expression, false);
        EXPECT_EQ(calls_routine(code_of(c.expression, true)), c.optimised_calls)
            << c.expression << " -O\n"
            << code_of(c.expression, true);
    }
}

TEST(PowerOfTwo, TheLeftOperandIsStillComputed) {
    // Its side effects happen although the product is known.
    EXPECT_NE(code_of("i = i++ * 0", true).find("LD\t(_i),HL"), std::string::npos);
    EXPECT_NE(code_of("u = (*p++ + u) % 1", false).find("LD\t(_p),HL"), std::string::npos);
}

} // namespace
