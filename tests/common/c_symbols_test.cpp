/*
 * Checks how a static variable inside a C function gets its symbol, and how a dotted path of C
 * names leads to the same symbol. The two functions are compared with literals and once with each
 * other, so a change to the naming must be made in both.
 */
#include "c_symbols.h"

#include "banks.h"
#include "object_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kit::symbols::of_c_path;
using kit::symbols::of_function_static;

TEST(CSymbols, FunctionStaticIsNamedAfterItsFunctionAndItself) {
    struct Case {
        const char* function;
        const char* name;
        unsigned repeat;
        const char* symbol;
    };
    // The first static of a name carries no number; later ones end in their count. The underscore
    // is added even to names that already start with one.
    const Case cases[] = {
        {"f", "calls", 1, "_f._calls"},
        {"f", "calls", 2, "_f._calls.2"},
        {"main", "t", 12, "_main._t.12"},
        {"_g", "_x", 1, "__g.__x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(of_function_static(c.function, c.name, c.repeat), c.symbol) << c.symbol;
}

// A static called "far" must not take the name of its function's trampoline or stubs.
TEST(CSymbols, FunctionStaticIsNoTrampolineOfItsFunction) {
    const std::string function = kit::symbols::of_c_name("f");
    const std::string trampoline = function + std::string(kit::banks::kTrampolineSuffix);
    EXPECT_NE(of_function_static("f", "far", 1), trampoline);
    // rfind with position 0 matches only at the start, so this is a prefix test: _f._far.2 must
    // not begin with the trampoline's name.
    for (unsigned repeat : {1u, 2u, 3u}) {
        const std::string symbol = *of_function_static("f", "far", repeat);
        EXPECT_NE(symbol.rfind(trampoline, 0), 0u) << symbol;
    }
}

TEST(CSymbols, FunctionStaticTooLongForAnObjectHasNoSymbol) {
    // '_', the function, "._", the name: the limit exactly, then one over.
    const std::size_t room = kit::object::kNameLimit - 3;
    const std::string function(room / 2, 'f');
    // Taking the rest of the room, not half again, keeps the sum exact when the room is odd.
    const std::string name(room - function.size(), 'n');
    ASSERT_TRUE(of_function_static(function, name, 1));
    EXPECT_EQ(of_function_static(function, name, 1)->size(), kit::object::kNameLimit);
    EXPECT_FALSE(of_function_static(function, name + "n", 1));
    // A repeat of 2 appends ".2", which no longer fits.
    EXPECT_FALSE(of_function_static(function, name, 2));
}

TEST(CSymbols, PathOfCNamesFindsTheSymbol) {
    struct Case {
        const char* path;
        const char* symbol;
    };
    // Names gain an underscore, while a trailing number stays bare.
    const Case cases[] = {
        {"score", "_score"},
        {"f.calls", "_f._calls"},
        {"f.calls.2", "_f._calls.2"},
        {"helper.n.10", "_helper._n.10"},
    };
    for (const Case& c : cases) EXPECT_EQ(of_c_path(c.path), c.symbol) << c.path;
    // What the compiler names is what the path finds.
    EXPECT_EQ(of_c_path("draw.frame.3"), of_function_static("draw", "frame", 3));
}

} // namespace
