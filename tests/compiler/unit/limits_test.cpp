// The tables of the compiler, filled to their limits and one past them, and those that grow.
#include "molvex.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Compiles from memory with default options; "limits.c" is only the name given to the text. The
// tests read the error count, console and assembly from the result.
molvex::MemoryResult compile(const std::string& source) {
    return molvex::compile_text(molvex::Options{}, "limits.c", source);
}

// Each search starts one character after the last match, so overlapping matches count too.
int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Names run from g0 to g(n-1), one definition a line, so n is the number of global entries the
// source asks for.
std::string globals(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "int g" + std::to_string(i) + ";\n";
    return s;
}

// The symbol tables have no fixed size: a file holds as many globals as it needs, and the
// summary counts them all.
TEST(Limits, GlobalTableGrowsAsTheFileNeeds) {
    for (int n : {148, 149, 3000}) {
        auto result =
            compile(globals(n) + "int main() { return g" + std::to_string(n - 1) + "; }\n");
        EXPECT_EQ(result.errors, 0) << result.console.substr(0, 2000);
        EXPECT_NE(result.assembly.find("_g" + std::to_string(n - 1) + ":"), std::string::npos);
        EXPECT_NE(result.assembly.find("; global pool : " + std::to_string(22 * (n + 1))),
                  std::string::npos);
    }
}

// Arguments are a0, a1 and so on, locals l0, l1 and so on, so no two names clash. Two arguments
// and one local give "int f(int a0, int a1)" with "int l0;" in its body.
std::string function_with(int args, int locals) {
    std::string s = "int f(";
    for (int i = 0; i < args; ++i) s += (i ? ", int a" : "int a") + std::to_string(i);
    s += ")\n{\n";
    for (int i = 0; i < locals; ++i) s += "\tint l" + std::to_string(i) + ";\n";
    s += "\treturn 0;\n}\n";
    return s;
}

TEST(Limits, LocalTableGrowsAsTheFunctionNeeds) {
    for (auto [args, locals] : {std::pair{20, 28}, {20, 29}, {50, 0}, {100, 300}}) {
        auto result = compile(function_with(args, locals));
        EXPECT_EQ(result.errors, 0) << args << " " << locals << result.console.substr(0, 2000);
    }
    // The last argument and the last local are each in their place.
    std::string s = function_with(60, 60);
    s.replace(s.find("return 0"), 8, "return a59 + l59");
    auto result = compile(s);
    EXPECT_EQ(result.errors, 0) << result.console.substr(0, 2000);
}

// The 40 outer locals and one block of 8 come to 48, the table's limit. Were the entries of a
// closed block kept, the second block would already need 56, and its repeated w names would meet
// the old ones.
TEST(Limits, LocalsOfFinishedStatementsFreeTheirEntries) {
    std::string s = "int f()\n{\n";
    for (int i = 0; i < 40; ++i) s += "\tint l" + std::to_string(i) + ";\n";
    for (int round = 0; round < 5; ++round) {
        s += "\twhile (l0) {\n";
        for (int i = 0; i < 8; ++i) s += "\t\tint w" + std::to_string(i) + ";\n";
        s += "\t\tbreak;\n\t}\n";
        s += "\tif (l1) {\n";
        for (int i = 0; i < 8; ++i) s += "\t\tint w" + std::to_string(i) + ";\n";
        s += "\t\tl1 = 0;\n\t}\n";
    }
    s += "\treturn 0;\n}\n";
    auto result = compile(s);
    EXPECT_EQ(result.errors, 0) << result.console;
}

// The loops have no braces, so each is the whole body of the one outside it, and the single break
// belongs to the innermost.
std::string nested_loops(int depth) {
    std::string s = "int f()\n{\n";
    for (int i = 0; i < depth; ++i) s += "while (1)\n";
    s += "break;\nreturn 0;\n}\n";
    return s;
}

// Each loop's body a block holding a statement, as loops are usually written.
std::string nested_block_loops(int depth) {
    // The one variable is declared outside the loops, so deeper nesting uses up the control stack
    // and not the local table.
    std::string s = "int f()\n{\n\tint i;\n";
    for (int i = 0; i < depth; ++i) s += "while ((i = (i + 1)) < 10) {\n";
    s += "i = i + 1;\nbreak;\n";
    for (int i = 0; i < depth; ++i) s += "}\n";
    s += "return 0;\n}\n";
    return s;
}

TEST(Limits, ControlStackHoldsItsEntriesThenRefuses) {
    EXPECT_EQ(compile(nested_loops(100)).errors, 0);
    auto over = compile(nested_loops(101));
    // Only the report is counted here; the loops with blocks below must also keep the error total
    // at 1.
    EXPECT_EQ(count_of(over.console, "too many active whiles"), 1);

    auto blocks = compile(nested_block_loops(100));
    EXPECT_EQ(blocks.errors, 0) << blocks.console.substr(0, 400);
    auto blocks_over = compile(nested_block_loops(101));
    EXPECT_EQ(blocks_over.errors, 1) << blocks_over.console.substr(0, 400);
    EXPECT_EQ(count_of(blocks_over.console, "too many active whiles"), 1);
}

// The values differ, so no label is a duplicate and only their number matters.
std::string switch_with(int cases) {
    std::string s = "int f(int v)\n{\n\tswitch (v) {\n";
    for (int i = 0; i < cases; ++i) s += "\tcase " + std::to_string(i) + ": v = 1;\n";
    s += "\t}\n\treturn v;\n}\n";
    return s;
}

TEST(Limits, CaseTableHoldsItsEntriesThenRefuses) {
    auto full = compile(switch_with(100));
    EXPECT_EQ(full.errors, 0);
    EXPECT_EQ(count_of(full.assembly, "\t.dw\t"), 26); // 25 lines of four pairs, the default
    auto over = compile(switch_with(101));
    EXPECT_EQ(over.errors, 1);
    EXPECT_EQ(count_of(over.console, "too many case labels"), 1);
}

// The outer switch holds 60 + 1 labels when the inner one adds 39, which makes 100. After the
// inner switch ends, 39 more outer labels reach 100 again; with the inner ones still held, the
// table would need 139.
TEST(Limits, CasesOfAnEndedInnerSwitchAreFreed) {
    std::string s = "int f(int v)\n{\n\tswitch (v) {\n";
    for (int i = 0; i < 60; ++i) s += "\tcase " + std::to_string(i) + ": v = 1;\n";
    s += "\tcase 99: switch (v) {\n";
    for (int i = 0; i < 39; ++i) s += "\t\tcase " + std::to_string(i) + ": v = 2;\n";
    s += "\t\t}\n";
    // Ends at 98, since 99 already labels the inner switch.
    for (int i = 60; i < 99; ++i) s += "\tcase " + std::to_string(i) + ": v = 1;\n";
    s += "\t}\n\treturn v;\n}\n";
    auto result = compile(s);
    EXPECT_EQ(result.errors, 0) << result.console;
}

// Too deep a nesting is fatal: one error, and the rest of the file is not read, so the levels
// that unwind report nothing more.
TEST(Limits, DeepNestingIsRefusedOnceNotFollowedIntoTheHostStack) {
    std::string chain = "int a;\nint f() { a";
    for (int i = 0; i < 3000; ++i) chain += i % 100 == 0 ? "\n = a" : " = a";
    chain += "; }\n";
    // Structures inside structures, one a line; the undeclared name after them is not read.
    std::string records;
    for (int i = 0; i < 3000; ++i) records += "struct {\n";
    records += "int x;\n";
    for (int i = 0; i < 3000; ++i) records += "} m" + std::to_string(i) + ";\n";
    records += "int f() { return y; }\n";
    std::string blocks = "int f()\n";
    for (int i = 0; i < 10000; ++i) blocks += "{\n";
    for (int i = 0; i < 10000; ++i) blocks += "}\n";
    const std::string cases[] = {
        "int f() { return " + std::string(2000, '(') + "1;\n}\nint g() { return z; }\n",
        "int f() " + std::string(2000, '{') + "\n", chain, records, blocks};
    for (const std::string& source : cases) {
        auto result = compile(source);
        EXPECT_EQ(result.errors, 1) << result.console.substr(0, 2000);
        EXPECT_EQ(count_of(result.console, "too deeply nested"), 1);
        EXPECT_LT(result.console.size(), 20000u);
    }
}

// Pieces of one string over many lines fill the pool as one constant: the pool holds 2000
// bytes, and the pieces past it are read to their end without a second report.
TEST(Limits, JoinedStringFillsThePoolThenIsRefusedOnce) {
    auto joined = [](int lines) {
        std::string s = "char *s = \"\"\n";
        for (int i = 0; i < lines; ++i) s += "\t\"" + std::string(99, 'a') + "\"\n";
        return s + ";\nint x;\n";
    };
    // 19 pieces of 99 characters and a closing zero take 1882 bytes; the 117 of t and its zero
    // take 118, which makes 2000 exactly.
    auto full = compile(joined(19) + "char *t = \"" + std::string(117, 'b') + "\";\n");
    EXPECT_EQ(full.errors, 0) << full.console;
    EXPECT_NE(full.assembly.find("; literal pool : 2000"), std::string::npos) << full.assembly;

    // 25 pieces of 99 are 2475 characters, well past the pool, yet x after them must still get its
    // label.
    auto over = compile(joined(25));
    EXPECT_EQ(over.errors, 1) << over.console;
    EXPECT_EQ(count_of(over.console, "string space exhausted"), 1);
    EXPECT_NE(over.assembly.find("_x:"), std::string::npos);
}

} // namespace
