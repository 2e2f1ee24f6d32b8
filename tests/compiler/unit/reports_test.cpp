// What the compiler writes about its input: the module name of the header, error reports,
// source echo and #asm copies that keep the bytes of the line as read, the error count in full.
#include "molvex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Compiles under the fixed name "reports.c" with default options apart from the echo, so the
// expected diagnostics below start with that name unless a #line marker gives another. It checks
// nothing itself: a test that wants a build without errors has to look at the result. Tests that
// need another file name or another option call compile_text directly.
molvex::MemoryResult compile(const std::string& source, bool echo = false) {
    molvex::Options options;
    options.echo_source = echo;
    return molvex::compile_text(options, "reports.c", source);
}

TEST(Reports, ErrorCountIsWrittenInFull) {
    // Each line gives one error, 65536 in all: a 16-bit count would read 0.
    std::string source = "int main() {\n";
    // The total is right only if the parser recovers at the end of each line. A follow-on error
    // for one line, or a line skipped while recovering, would change it.
    for (int i = 0; i < 65536; ++i) source += "1=1;\n";
    source += "}\n";
    auto result = compile(source);
    EXPECT_EQ(result.errors, 65536);
    // The newline and "; " in front tie the number to the start of a line, so a longer number that
    // merely ends in 65536 does not match. The field, the assembly and the console are checked
    // apart because a count held in full could still be cut when it is printed.
    EXPECT_NE(result.assembly.find("\n; 65536 error(s) in compilation\n"), std::string::npos);
    EXPECT_NE(result.console.find("\n65536 Error(s)\n"), std::string::npos);
}

TEST(Reports, LinesAreCopiedWithTheirOwnBytes) {
    // "\xC3\x80" is a UTF-8 letter; with its top bits cleared the second byte would end the line.
    const std::string asm_line = "\t.ascii\t\"\xC3\x80 bient\xC3\xB4t\"";
    // The searched text has a newline on both sides, so the line must come out whole, tab and
    // quotes included. Clearing the top bits would turn 0xC3 into 0x43 and 0x80 into 0. The space
    // after \x80 in the literal is needed: a hex escape takes all the hex digits that follow it,
    // and the "b" of the next word is one.
    auto copied = compile("#asm\n" + asm_line + "\n#easm\n");
    EXPECT_EQ(copied.errors, 0) << copied.console;
    EXPECT_NE(copied.assembly.find("\n" + asm_line + "\n"), std::string::npos);

    // The "9" is at index 4 of this line and the report puts "; " before it, so the caret belongs
    // at index 6, after one ";" and five spaces. If the text before the "9" changes, the spaces in
    // the expected report must change with it.
    const std::string bad_line = "int 9, \"\xC3\x80\";";
    // The echo is on because the next check looks for the source line in the assembly, where it is
    // copied as a comment.
    auto echoed = compile(bad_line + "\n", true);
    EXPECT_NE(echoed.assembly.find("\n; " + bad_line + "\n"), std::string::npos);
    // The first error report quotes the line as it was read, the caret under the bad "9".
    EXPECT_EQ(echoed.console.find("; " + bad_line + "\n;     ^\n; ******  illegal symbol name"), 0u)
        << echoed.console;
}

// Between them the rows fix the rules: a slash of either kind ends a directory, the name stops at
// its first dot ("a.b.cpp" gives "a"), the part before a "-" is dropped, and 15 characters are
// kept ("a_very_long_mod"). A name without an extension is used as it is.
TEST(Reports, ModuleNameComesFromTheLastNameOfThePath) {
    const struct {
        const char* source_name;
        const char* module;
    } cases[] = {
        {"C:\\SRC\\GAME.CPP", "GAME"},
        {"../src/a.b.cpp", "a"},
        {"we ird/x-y.c", "y"},
        {"a_very_long_module_name.c", "a_very_long_mod"},
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        // The source text is empty, so the header has to be written from the file name alone.
        auto result = molvex::compile_text(molvex::Options{}, c.source_name, "");
        std::string module = c.module;
        // The newline after the name closes it, so a name cut one character too late,
        // "a_very_long_modu", fails. Both directives must carry the same name.
        EXPECT_NE(result.assembly.find("\n\t.title\t" + module + "\n\t.module\t" + module + "\n\n"),
                  std::string::npos)
            << c.source_name;
    }
}

TEST(Reports, PassedThroughLinesMeetTheEndOfTheInput) {
    // An #asm block that the input ends in is copied once; a last #line is dropped quietly.
    auto block = compile("int a;\n#asm\n\tNOP\n  HALT");
    EXPECT_EQ(block.errors, 0) << block.console;
    // HALT has no newline in the input, yet its line must be ended before the .area directive. As
    // the directive has to follow at once, a last line copied twice would break the match.
    EXPECT_NE(block.assembly.find("\n\tNOP\n  HALT\n\t.area\t_DATA\n"), std::string::npos)
        << block.assembly;
    // These two inputs stop right on the directive, without even a newline after it. The empty
    // block and the last marker must both be accepted without an error.
    EXPECT_EQ(compile("int a;\n#asm").errors, 0);
    EXPECT_EQ(compile("int a;\n#line 3").errors, 0);
    auto in_function = compile("int f()\n{\n#asm\n\tNOP");
    EXPECT_EQ(in_function.errors, 1); // the block is never closed
    // With the count of one above, this text shows that the single error is for the open brace of
    // the function; the open #asm block adds none of its own.
    EXPECT_NE(in_function.console.find("missing closing bracket"), std::string::npos);
    // A failed compilation still keeps the assembly written so far, so the copied line is there.
    EXPECT_NE(in_function.assembly.find("\n\tNOP\n"), std::string::npos);
}

TEST(Reports, LineMarkersArePassedOverWhereverTheyStand) {
    auto result = compile("int a;\nint f()\n{\n#line 4\n\tint x;\n  #line 6 \"f.c\"\n\tchar c;\n"
                          "\ta = x +\n#line 9\n\t\tc;\n}\n",
                          true);
    // A marker taken for code would show up here as an error. The check after it wants the two
    // bytes of x reserved directly after the echo of its declaration.
    EXPECT_EQ(result.errors, 0) << result.console;
    // The echo still shows them; the code is that of the lines without them.
    EXPECT_NE(result.assembly.find("\n; #line 4\n; \tint x;\n\tLDA\tSP,-2(SP)\n"),
              std::string::npos)
        << result.assembly;
    // Inside an #asm block every line is copied.
    auto block = compile("#asm\n#line 2\n#easm\n");
    // The echo is off and the match has no "; " in front, so this line can only be the block's own
    // copy.
    EXPECT_NE(block.assembly.find("\n#line 2\n"), std::string::npos);
}

} // namespace

// This test and those after it stand outside the unnamed namespace and can still call compile(),
// since its names stay visible in the rest of the same source file. The whole text of the
// diagnostics is compared, so the order, the line numbers and the absence of further reports are
// checked together.
TEST(Reports, DiagnosticLinesNameTheUsersFileAndLine) {
    const struct {
        const char* source;
        // 4294967296 is 2 to the power 32, one more than 32 bits can hold, and gives a single
        // warning although the function returns an int. 70000 needs 17 bits; 40000 and 65535 fit
        // 16 as unsigned values, so they pass without a warning even when stored in an int.
        const char* diagnostics;
    } cases[] = {
        // Lines ended by CR LF, by CR alone and by LF count alike.
        {"int a;\r\n\r\nint main() { return y; }\r\n",
         "reports.c:3: error: undeclared variable: y\n"},
        {"\r\rint f() { return y; }\n", "reports.c:3: error: undeclared variable: y\n"},
        // A marker's name is a C string literal; the line after it has the marker's number.
        {"#line 20 \"a\\\\b\\\"c.c\"\nint main() { return y; }\n",
         "a\\b\"c.c:20: error: undeclared variable: y\n"},
        {"#line 5\n\nint main() { return y; }\n", "reports.c:6: error: undeclared variable: y\n"},
        // The preprocessor opens with a marker for line 1 and one empty line of its own.
        {"#line 1 \"r.c\"\n\nint main() { return y; }\n", "r.c:1: error: undeclared variable: y\n"},
        {"#line 1 \"r.c\"\n\n\nint main() { return y; }\n",
         "r.c:2: error: undeclared variable: y\n"},
        {"#line 1 \"r.c\"\nint main() { return y; }\n", "r.c:1: error: undeclared variable: y\n"},
        {"int a;\n#line 1 \"r.c\"\n\nint main() { return y; }\n",
         "r.c:2: error: undeclared variable: y\n"},
        // The error at the end of the input is on the last line, not past it.
        {"int main() {\n", "reports.c:1: error: missing closing bracket\n"},
        {"int main() { return 4294967296; }\n",
         "reports.c:1: warning: integer constant does not fit 32 bits\n"},
        // A long constant cut to an int loses its high bits; one that fits 16 bits does not.
        {"int y = 70000;\nunsigned u = 40000;\nint t[] = {1, -70000};\n",
         "reports.c:1: warning: integer constant does not fit 16 bits\n"
         "reports.c:3: warning: integer constant does not fit 16 bits\n"},
        {"int x;\nint main() { x = 70000; x = 40000; x = 65535; return 0; }\n",
         "reports.c:2: warning: integer constant does not fit 16 bits\n"},
        {"long l = 70000;\nint main() { long m; m = 70000; return 0; }\n", ""},
    };
    for (const auto& c : cases) {
        auto result = compile(c.source);
        // An empty expected text, as in the last row, demands that neither a warning nor an error
        // is written.
        EXPECT_EQ(result.diagnostics, c.diagnostics) << c.source;
    }
}

// Recovery can fail in two ways, and the rows guard against both: reporting one mistake again
// under another name, and skipping so far that a later mistake is lost. That is why some rows
// place an undeclared name after the first mistake.
TEST(Reports, OneMistakeGivesOneError) {
    const struct {
        const char* source;
        const char* diagnostics;
    } cases[] = {
        // Not followed by "must be lvalue" and "missing semicolon".
        {"int main() { y = 3; return 0; }\n", "reports.c:1: error: undeclared variable: y\n"},
        // Not followed by "missing closing bracket" at the end of the file.
        {"int main() { return 1 }\n", "reports.c:1: error: missing semicolon\n"},
        // The argument list is left at its ")", so the body compiles.
        {"int f(int a, b) { return a; }\nint g() { return 1; }\n",
         "reports.c:1: error: illegal argument type\n"},
        {"int 9bad;\nint ok;\n", "reports.c:1: error: illegal symbol name\n"},
        // Each statement has its own mistakes.
        {"int main()\n{\n\tint x;\n\tx = (1 + ;\n\tx = z;\n\tx = 1 x = 2;\n}\n",
         "reports.c:4: error: invalid expression\n"
         "reports.c:5: error: undeclared variable: z\n"
         "reports.c:6: error: missing semicolon\n"},
        // A case outside any switch: its label is read, the statement after it compiles.
        {"int main() { int a; while (a) { case 1: a = y; } return a; }\n",
         "reports.c:1: error: no active switch\n"},
        // A stray brace at the top level is passed over.
        {"}\nint main() { return q; }\n",
         "reports.c:1: error: missing return type for function call\n"
         "reports.c:2: error: undeclared variable: q\n"},
    };
    for (const auto& c : cases) {
        auto result = compile(c.source);
        EXPECT_EQ(result.diagnostics, c.diagnostics) << c.source;
    }
}

// Function pointers, whether declared, taken as a parameter or used in a cast, appear in these
// rows without an error of their own. They sit beside the refused types to show that such
// declarators are read to their end.
TEST(Reports, UnsupportedConstructsAreNamedOnceAndPassedOver) {
    // Each construct gives its one error; what follows compiles, so only its own mistake (the
    // undeclared y) is reported. The names a refused type declares are known from then on.
    const struct {
        // A refused type is reported once per declaration, not per name: "unsigned float x, z"
        // gives one error. The row with "register float i" gives two because the for statement
        // declares j as well, and since i and j are then known, its body reports only y.
        const char* source;
        // 70000 does not fit a 16-bit int, so the case is refused although n is a long, and the
        // code after the switch is still compiled. A function with a refused return type has its
        // body compiled too, which is why "return 1 }" adds its missing semicolon.
        const char* diagnostics;
    } cases[] = {
        // At the top level.
        {"long long x;\nint f() { return x + y; }\n",
         "reports.c:1: error: long long is not supported\n"
         "reports.c:2: error: undeclared variable: y\n"},
        {"long x = 5LL;\nint f() { return x + y; }\n",
         "reports.c:1: error: long long is not supported\n"
         "reports.c:2: error: undeclared variable: y\n"},
        {"int f(long n) { switch (n) { case 70000: return 2; } return y; }\n",
         "reports.c:1: error: a case of a long switch must fit an int\n"
         "reports.c:1: error: undeclared variable: y\n"},
        {"struct s { int a; int b : 3; };\nint f() { return y; }\n",
         "reports.c:1: error: bit fields are not supported\n"
         "reports.c:2: error: undeclared variable: y\n"},
        {"float x;\nint f() { return x + y; }\n", "reports.c:1: error: float is not supported\n"
                                                  "reports.c:2: error: undeclared variable: y\n"},
        {"unsigned float x, z;\nint f() { return x + z + y; }\n",
         "reports.c:1: error: float is not supported\n"
         "reports.c:2: error: undeclared variable: y\n"},
        {"const float x;\nint f() { return x + y; }\n",
         "reports.c:1: error: float is not supported\n"
         "reports.c:2: error: undeclared variable: y\n"},
        {"static double x[4];\nint f() { return x[1] + y; }\n",
         "reports.c:1: error: double is not supported\n"
         "reports.c:2: error: undeclared variable: y\n"},
        {"int (*fp)(int), n;\nint f() { return y; }\n",
         "reports.c:2: error: undeclared variable: y\n"},
        {"float f() { return 1 }\nint g() { return y; }\n",
         "reports.c:1: error: float is not supported\n"
         "reports.c:1: error: missing semicolon\n"
         "reports.c:2: error: undeclared variable: y\n"},
        // In a function.
        {"int f()\n{\n\tfloat t;\n\tt = y;\n}\n", "reports.c:3: error: float is not supported\n"
                                                  "reports.c:4: error: undeclared variable: y\n"},
        {"int f()\n{\n\tint (*fp)(int);\n\treturn y;\n}\n",
         "reports.c:4: error: undeclared variable: y\n"},
        {"int f()\n{\n\tregister float i;\n\tfor (float j = 0; j < 3; j++) i = j + y;\n}\n",
         "reports.c:3: error: float is not supported\n"
         "reports.c:4: error: float is not supported\n"
         "reports.c:4: error: undeclared variable: y\n"},
        // In casts and sizeof, the rest of the statement is not reported.
        {"int f(int k)\n{\n\tk = (float)k + z;\n\treturn y;\n}\n",
         "reports.c:3: error: float is not supported\n"
         "reports.c:4: error: undeclared variable: y\n"},
        {"int f(int k)\n{\n\tk = (int (*)(int))k;\n\treturn y;\n}\n",
         "reports.c:4: error: undeclared variable: y\n"},
        {"char buf[sizeof(double)];\nint g() { return y; }\n",
         "reports.c:1: error: double is not supported\n"
         "reports.c:2: error: undeclared variable: y\n"},
        // In parameter lists: the body still compiles, its arguments where they befloat.
        {"int f(float a, int b) { return a + b + y; }\n",
         "reports.c:1: error: float is not supported\n"
         "reports.c:1: error: undeclared variable: y\n"},
        {"int f(int (*cb)(int), int b) { return cb + b + y; }\n",
         "reports.c:1: error: undeclared variable: y\n"},
        {"int p(double);\nint q(void (*)(void));\nint g() { return y; }\n",
         "reports.c:1: error: double is not supported\n"
         "reports.c:3: error: undeclared variable: y\n"},
        // A struct the input ends in.
        {"struct s {\n\tint a;\n", "reports.c:2: error: missing bracket: }\n"},
    };
    for (const auto& c : cases) {
        auto result = compile(c.source);
        EXPECT_EQ(result.diagnostics, c.diagnostics) << c.source;
    }
}

// Rows that report nothing but y hold accepted forms, such as a typedef of a function returning a
// function pointer, or a pointer to an array of unknown length.
TEST(Reports, DeclaratorMistakesAreNamed) {
    // The mistake's one error, then the undeclared y: what follows it still compiles.
    const struct {
        // After an error the rest of the statement stays quiet: "g(1, 2) + y" reports the argument
        // count but not y, and "fp(1, 2) + (*fp)()" has two wrong calls and gives one error. A new
        // row therefore needs its y in a later statement if y is to be reported.
        const char* source;
        // The array takes 2 * 300 * 300 = 180000 bytes, which 16 bits would wrap to 48928, so the
        // size must be judged before it is cut. In the const row p itself is const while q only
        // points to const chars: "q = 0" and "*p = 1" pass, and "p = 0" is refused.
        const char* diagnostics;
    } cases[] = {
        {"int (*fp(int);\nint g() { return y; }\n",
         "reports.c:1: error: a declarator in parentheses must end on its line\n"
         "reports.c:2: error: undeclared variable: y\n"},
        {"struct s { int (*pick(int))(int); };\nint g() { return y; }\n",
         "reports.c:1: error: a member cannot be a function: pick\n"
         "reports.c:2: error: undeclared variable: y\n"},
        {"typedef int (*maker(int))(int);\nmaker m;\nint g() { return y; }\n",
         "reports.c:3: error: undeclared variable: y\n"},
        {"typedef int op(int);\nop table[3];\nint g() { return y; }\n",
         "reports.c:2: error: function types are not supported: table\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"typedef int op(int);\nint f()\n{\n\top g, t[2];\n\treturn g(1, 2) + y;\n}\n",
         "reports.c:4: error: function types are not supported: t\n"
         "reports.c:5: error: wrong number of arguments: g\n"},
        {"typedef int op(int);\nop f;\nint g() { return f(1, 2) + y; }\n",
         "reports.c:3: error: wrong number of arguments: f\n"},
        {"int f()\n{\n\tint (*pick(int))(int), g(int, int);\n\treturn pick(1, 2)(3) + y;\n}\n",
         "reports.c:4: error: wrong number of arguments: pick\n"},
        {"int (*fp)(int,\n int);\nint g() { return y; }\n",
         "reports.c:2: error: a declarator in parentheses must end on its line\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"char big[2][300][300];\nint g() { return y; }\n",
         "reports.c:1: error: array too large\n"
         "reports.c:2: error: undeclared variable: y\n"},
        {"int (*fp)(int);\nint f() { return fp(1, 2) + (*fp)(); }\nint g() { return y; }\n",
         "reports.c:2: error: wrong number of arguments\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"int pick;\nint (*pick(int n))(int) { return 0; }\nint g() { return y; }\n",
         "reports.c:2: error: already defined: pick\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"char *const p = 0;\nconst char *q;\nint f() { q = 0; *p = 1; p = 0; }\n"
         "int g() { return y; }\n",
         "reports.c:3: error: assignment to const: p\n"
         "reports.c:4: error: undeclared variable: y\n"},
        {"int (*rows)[];\nint g() { return y; }\n", "reports.c:2: error: undeclared variable: y\n"},
        {"struct s { int t[2][]; };\nint g() { return y; }\n",
         "reports.c:2: error: undeclared variable: y\n"},
    };
    for (const auto& c : cases) {
        auto result = compile(c.source);
        EXPECT_EQ(result.diagnostics, c.diagnostics) << c.source;
    }
}

// Structures are told apart by their declaration, not their contents: p and r both hold one int x,
// yet assigning one to the other is refused. An incomplete structure may be pointed to, but
// declaring a variable of it, reaching a member or taking its size is an error.
TEST(Reports, StructureMistakesAreNamed) {
    // The mistake's one error, then the undeclared y: what follows it still compiles.
    const struct {
        // One error is given per statement, not per use: "if (a)", "a++" and "-a + (int)a" make
        // three errors although the last uses the structure wrongly twice. "v.z + y" likewise
        // reports z and leaves out y.
        const char* source;
        // In the size row, a ends at 20000 without a report; b brings the total to 40000 and is
        // the member named. The initialiser rows differ by place: a local structure may start from
        // k and k + 1, while a global one refuses &n for a char as not constant.
        const char* diagnostics;
    } cases[] = {
        {"struct p { int x; } v;\nint f() { return v.z + y; }\n",
         "reports.c:2: error: no such member: z\n"},
        {"struct p { int x; } v;\nint f() { return v.x; }\nint g() { return y; }\n",
         "reports.c:3: error: undeclared variable: y\n"},
        {"int n;\nint f() { return n.x; }\nint g() { return y; }\n",
         "reports.c:2: error: . needs a structure\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"struct p { int x; } v;\nint f() { return v->x; }\nint g() { return y; }\n",
         "reports.c:2: error: -> needs a pointer to a structure\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"struct q *p;\nint f() { return p->x; }\nint g() { return y; }\n",
         "reports.c:2: error: incomplete structure: x\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"struct q v;\nint g() { return y; }\n", "reports.c:1: error: incomplete structure: v\n"
                                                 "reports.c:2: error: undeclared variable: y\n"},
        {"struct p { int x; };\nunion p *u;\nint g() { return y; }\n",
         "reports.c:2: error: struct and union of one tag: p\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"struct p { int x; };\nstruct p { int z; };\nint g() { return y; }\n",
         "reports.c:2: error: already defined: p\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"struct p { int x; int x; };\nint g() { return y; }\n",
         "reports.c:1: error: already defined: x\n"
         "reports.c:2: error: undeclared variable: y\n"},
        {"struct p { int x; } a;\nstruct r { int x; } b;\nint f() { a = b; }\n"
         "int g() { return y; }\n",
         "reports.c:3: error: incompatible structures\n"
         "reports.c:4: error: undeclared variable: y\n"},
        {"struct p { int x; } a;\nint f() { a = 1; }\nint g() { return y; }\n",
         "reports.c:2: error: incompatible structures\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"struct p { int x; } a;\nstruct p f() { return 1; }\nint g() { return y; }\n",
         "reports.c:2: error: incompatible structures\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"typedef int Row[4];\nRow grid[2];\nint g() { return y; }\n",
         "reports.c:3: error: undeclared variable: y\n"},
        {"typedef int T;\ntypedef char T;\nint g() { return y; }\n",
         "reports.c:2: error: already defined: T\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"typedef int F(int);\nint g() { return y; }\n",
         "reports.c:2: error: undeclared variable: y\n"},
        {"struct p { int x, y; } a = {1, 2, 3};\nint g() { return y; }\n",
         "reports.c:1: error: too many initialisers\n"
         "reports.c:2: error: undeclared variable: y\n"},
        {"struct p { int x, y; } a[2] = {{1}, {2}, {3}};\nint g() { return y; }\n",
         "reports.c:1: error: too many initialisers\n"
         "reports.c:2: error: undeclared variable: y\n"},
        {"struct p { int x, y; } a = 4;\nint g() { return y; }\n",
         "reports.c:1: error: bad initialiser\n"
         "reports.c:2: error: undeclared variable: y\n"},
        {"int n;\nstruct p { char c; int x; } a = {&n, 1};\nint g() { return y; }\n",
         "reports.c:2: error: must be constant\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"struct p { int x, y; };\nint f(int k) { struct p a = {k, k + 1, 3}; return y; }\n",
         "reports.c:2: error: too many initialisers\n"
         "reports.c:2: error: undeclared variable: y\n"},
        {"struct p { int x; } a, b;\nint f() { return a == b; }\nint g() { return y; }\n",
         "reports.c:2: error: illegal use of a structure\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"struct p { int x; } a;\nint f() { if (a) return 1; a++; return -a + (int)a; }\n"
         "int g() { return y; }\n",
         "reports.c:2: error: illegal use of a structure\n"
         "reports.c:2: error: illegal use of a structure\n"
         "reports.c:2: error: illegal use of a structure\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"struct p { int x; } a;\nint f() { a += 1; }\nint g() { return y; }\n",
         "reports.c:2: error: illegal use of a structure\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"struct p { int x; } a;\nunsigned n;\nint f() { n *= a; n += a; }\nint g() { return y; "
         "}\n",
         "reports.c:3: error: illegal use of a structure\n"
         "reports.c:3: error: illegal use of a structure\n"
         "reports.c:4: error: undeclared variable: y\n"},
        {"struct p { char a[20000]; char b[20000]; } v;\nint g() { return y; }\n",
         "reports.c:1: error: structure too large: b\n"
         "reports.c:2: error: undeclared variable: y\n"},
        {"struct p { int x; } a;\nint f(int n) { a = (struct p)n; }\nint g() { return y; }\n",
         "reports.c:2: error: illegal use of a structure\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"struct q;\nint f() { return sizeof(struct q); }\nint g() { return y; }\n",
         "reports.c:2: error: incomplete structure\n"
         "reports.c:3: error: undeclared variable: y\n"},
        {"typedef unsigned char B;\nB unsigned x;\nint g() { return y; }\n",
         "reports.c:2: error: two types in one declaration\n"
         "reports.c:3: error: undeclared variable: y\n"},
    };
    for (const auto& c : cases) {
        auto result = compile(c.source);
        EXPECT_EQ(result.diagnostics, c.diagnostics) << c.source;
    }
}

TEST(Reports, OldStyleArgumentsOfMoreThanOneWordAreRefused) {
    // Each argument of an old-style definition has one word, so the places of the others hold.
    molvex::Options options;
    // Turning this off makes the compiler read the argument types between the ")" and the "{". The
    // compile() helper cannot set it, so the test calls compile_text itself.
    options.new_style = false;
    auto result = molvex::compile_text(
        options, "reports.c",
        "struct p { int x, y; };\nf(a, b)\nstruct p a;\nint b;\n{\n\treturn b + y;\n}\n");
    EXPECT_EQ(result.diagnostics, "reports.c:3: error: a structure argument needs a typed list\n"
                                  "reports.c:6: error: undeclared variable: y\n");
}

// A long has 32 bits and an int 16, so a caller going by the prototype and a body going by the
// definition would disagree on the size of the arguments. The mismatch is tested in both
// directions and in both positions, and the error falls on the definition's line.
TEST(Reports, APrototypesLongParametersAreThoseOfItsDefinition) {
    const struct {
        // The last two rows must pass: parameter names may differ between prototype and
        // definition, and so may the sign of a long, since the size stays the same.
        const char* source;
        const char* diagnostics;
    } cases[] = {
        {"long f(long a, int b);\nlong f(int a, int b) { return a; }\n",
         "reports.c:2: error: conflicting declaration: f\n"},
        {"int f(int a, long b);\nint f(int a, int b) { return a; }\n",
         "reports.c:2: error: conflicting declaration: f\n"},
        {"long f(long a, int b);\nlong f(long x, int y) { return x + y; }\n", ""},
        {"long f(unsigned long a);\nlong f(long x) { return x; }\n", ""},
    };
    for (const auto& c : cases) {
        auto result = compile(c.source);
        EXPECT_EQ(result.diagnostics, c.diagnostics) << c.source;
    }
}
