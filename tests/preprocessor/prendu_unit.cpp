// Behaviour that the golden cases cannot reach from a command line: the kit's own include
// directory, output write failures, read failures, line numbers beyond 16 bits, and the
// writing and reading of file names as C strings; and tables of the C forms (comments,
// stringizing and pasting, #error, 32-bit #if) checked line by line.
#include "format.h"
#include "prendu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// What one run of prendu left behind: the text of both streams and the returned status.
struct Captured {
    std::string out, err;
    int status = 0;
};

// Runs prendu over the source text with the given host settings, capturing both streams.
Captured run_text(const std::string& source, prendu::Host host,
                  std::vector<std::string> args = {}) {
    Captured c;
    // The stream reads the string's own memory, so source must outlive it. The const_cast does no
    // harm to the text because mode "r" does not write.
    std::FILE* in = fmemopen(const_cast<char*>(source.data()), source.size(), "r");
    // fmemopen may refuse a buffer of size zero, so an empty source is read from an empty
    // temporary file.
    if (source.empty()) in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // host is a by-value copy, so the caller's streams stay as they were.
    host.in = in;
    host.out = out;
    host.err = err;
    c.status = prendu::run(args, host);
    // Reads back what the run wrote by going to the start of each temporary file, which disappears
    // when closed.
    for (auto [f, s] : {std::pair{out, &c.out}, std::pair{err, &c.err}}) {
        std::fflush(f);
        std::rewind(f);
        int ch;
        while ((ch = std::fgetc(f)) != EOF) s->push_back(static_cast<char>(ch));
        std::fclose(f);
    }
    std::fclose(in);
    return c;
}

// A scratch directory that lasts as long as the object; the destructor removes the whole tree.
class TempDir {
public:
    TempDir() {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/prendu_unit.XXXXXX";
        path_ = mkdtemp(tmpl);
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    // Makes missing parent directories first, so "include/kitonly.h" also creates include. The
    // temporary stream closes at the end of its statement, so the text is on file when a test goes
    // on to run prendu.
    void write(const std::string& rel, const std::string& text) const {
        fs::create_directories((path_ / rel).parent_path());
        std::ofstream(path_ / rel) << text;
    }

private:
    fs::path path_;
};

TEST(PrenduHost, KitIncludeHoldsTheSystemHeaders) {
    TempDir kit;
    kit.write("include/kitonly.h", "int from_kit;\n");
    prendu::Host host;
    // The trailing slash belongs to the setting: the #line name expected below is this string
    // followed directly by the header name.
    host.kit_include = (kit.path() / "include").string() + "/";
    Captured c = run_text("#include <kitonly.h>\n", host);
    EXPECT_EQ(c.status, 0) << c.err;
    EXPECT_NE(c.out.find("int from_kit;\n"), std::string::npos) << c.out;
    EXPECT_NE(c.out.find("#line 1 \"" + host.kit_include + "kitonly.h\""), std::string::npos);
}

TEST(PrenduHost, WithoutKitIncludeAMissingHeaderIsFatal) {
    Captured c = run_text("#include <kitonly_absent.h>\n", prendu::Host{});
    EXPECT_EQ(c.status, 1);
    // Compares the whole error text: the report, the source line it is about, and the line for
    // editors.
    EXPECT_EQ(c.err, "cpp: line 1, Fatal error: Cannot open include file \"kitonly_absent.h\"\n"
                     "#include <kitonly_absent.h>\n"
                     "<stdin>:1: fatal error: Cannot open include file \"kitonly_absent.h\"\n");
}

// Beside each report, the line an editor jumps to: the file that holds the line, by its #line
// name if it has one, at the line of that file.
TEST(PrenduReports, EditorLineNamesTheFileThatHoldsTheLine) {
    const std::string dir = (fs::temp_directory_path() / "prendu_editor_lines").string();
    fs::create_directories(dir);
    std::ofstream(dir + "/h.h") << "int a;\n#foo\n#define BAD(x) x\n";
    struct Case {
        std::string source;
        std::string line;
    };
    const Case cases[] = {
        {"#include \"" + dir + "/h.h\"\n", dir + "/h.h:2: error: Illegal # command \"foo\"\n"},
        {"\n\n#bar\n", "<stdin>:3: error: Illegal # command \"bar\"\n"},
        {"#line 40 \"game.c\"\n#foo\n", "game.c:40: error: Illegal # command \"foo\"\n"},
        {"#include \"" + dir + "/h.h\"\nint y;\nBAD(1,2)\n",
         "<stdin>:3: warning: Wrong number of macro arguments for \"BAD\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const Captured got = run_text(c.source, prendu::Host{});
        // Searches instead of comparing whole, because other reports stand beside the expected
        // line; the last case also reports the header's #foo.
        EXPECT_NE(got.err.find(c.line), std::string::npos) << got.err;
    }
    fs::remove_all(dir);
}

TEST(PrenduHost, FailedOutputWriteIsAnError) {
    prendu::Host host;
    // "-" names standard input and /dev/full the output file; Linux fails writes to that device
    // with "No space left on device".
    Captured c = run_text("int a;\n", host, {"-", "/dev/full"});
    EXPECT_EQ(c.status, 1);
    EXPECT_NE(c.err.find("/dev/full: No space left on device\n"), std::string::npos) << c.err;
    EXPECT_NE(c.err.find("Can't write output file \"/dev/full\""), std::string::npos) << c.err;
}

// Calls prendu::run directly, because run_text would replace the input with a stream of its own
// over a string.
TEST(PrenduHost, ReadFailureOfTheInputIsFatal) {
    prendu::Host host;
    std::FILE* directory = std::fopen("/", "r"); // opens, but every read fails
    ASSERT_NE(directory, nullptr);
    std::FILE* err = std::tmpfile();
    host.in = directory;
    host.out = nullptr;
    host.err = err;
    EXPECT_EQ(prendu::run({}, host), 1);
    std::rewind(err);
    std::string text;
    for (int ch; (ch = std::fgetc(err)) != EOF;) text.push_back(static_cast<char>(ch));
    EXPECT_NE(text.find("-: Is a directory\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Fatal error: Can't read input file \"-\""), std::string::npos) << text;
    std::fclose(err);
    std::fclose(directory);
}

TEST(PrenduNames, WrittenAsCStringLiterals) {
    // Unprintable bytes become octal escapes of three digits, so in \0351 the final 1 stays a
    // character of its own. Quotes and backslashes are escaped, or the second name would end its
    // literal early, while bytes above ASCII pass unchanged.
    const struct {
        std::string name, literal;
    } cases[] = {
        {"plain.c", "\"plain.c\""},
        {"x\"); return 99; puts(\".c", "\"x\\\"); return 99; puts(\\\".c\""},
        {"dir\\a.c", "\"dir\\\\a.c\""},
        {"new\nline\r.c", "\"new\\nline\\r.c\""},
        {"mark\x1e\x1d"
         "1.c",
         "\"mark\\036\\0351.c\""},
        {"tab\t\x7f", "\"tab\\t\\177\""},
        {"\xc3\x84.c", "\"\xc3\x84.c\""},
    };
    // Goes both ways: the name must give the literal, and the literal must give back the name.
    for (const auto& k : cases) {
        EXPECT_EQ(prendu::c_string_literal(k.name), k.literal) << k.name;
        const std::string& lit = k.literal;
        // c_string_value takes the text between the quotes, so substr drops the first and last
        // character.
        EXPECT_EQ(prendu::c_string_value(std::string_view(lit).substr(1, lit.size() - 2)), k.name);
    }
}

TEST(PrenduNames, ValueOfEscapes) {
    // \x4a2 reads as 0x4A2 and keeps its low byte, 0xA2, whereas an octal escape stops after three
    // digits: \0612 is \061, the character 1, and then a 2. An unknown escape drops its backslash,
    // \x without digits leaves x, and a lone backslash at the end stays.
    const struct {
        std::string content, value;
    } cases[] = {
        {"\\a\\b\\f\\n\\r\\t\\v", "\a\b\f\n\r\t\v"},
        {"\\x41\\x4a2", "A\xa2"}, // every hex digit belongs to the escape
        {"\\101\\0612", "A12"},
        {"\\?\\'\\\"\\\\", "?'\"\\"},
        {"\\q\\x", "qx"},
        {"end\\", "end\\"},
    };
    for (const auto& k : cases) EXPECT_EQ(prendu::c_string_value(k.content), k.value) << k.content;
}

TEST(PrenduHost, LineNumbersGoBeyondSixteenBits) {
    std::string source(40000, '\n');
    source += "int last = __LINE__;\n";
    Captured c = run_text(source, prendu::Host{});
    EXPECT_EQ(c.status, 0) << c.err;
    EXPECT_NE(c.out.find("#line 40001\nint last = 40001;\n"), std::string::npos);
}

TEST(PrenduHost, OpenHookServesIncludes) {
    prendu::Host host;
    // Being static, the header can be used in the lambda without a capture, and its memory stays
    // valid while the stream from fmemopen reads it.
    static std::string header = "int hooked;\n";
    host.open_read = [](const std::string& path) -> std::FILE* {
        // Null stands for a file that cannot be opened.
        if (path != "virtual.h") return nullptr;
        return fmemopen(header.data(), header.size(), "r");
    };
    Captured c = run_text("#include \"virtual.h\"\n", host);
    EXPECT_EQ(c.status, 0) << c.err;
    // Compares the whole output; the path handed to the hook is also the name in the #line marker.
    EXPECT_EQ(c.out, "#line 1 \"\"\n\n#line 1 \"virtual.h\"\nint hooked;\n");
}

// The last line of the output that holds text.
std::string last_text_line(const std::string& out) {
    // Walks backwards line by line, with end just past the current line's text. For "a\nb\n" the
    // first step finds the empty piece after the last newline, the second returns "b".
    std::size_t end = out.size();
    while (end > 0) {
        std::size_t start = out.rfind('\n', end - 1);
        start = start == std::string::npos ? 0 : start + 1;
        // Passes over empty lines and #line markers.
        if (start < end && out.compare(start, 5, "#line") != 0)
            return out.substr(start, end - start);
        // A line at offset 0 has none before it, and start - 1 would wrap around.
        if (start == 0) break;
        end = start - 1;
    }
    return {};
}

TEST(PrenduText, CFormsOfMacrosAndComments) {
    // Just the last text line of each output is compared, so every source ends with the line of
    // interest. Operands of ## and # are taken unexpanded: C(A, 2) gives A2, but X(A, 2) expands A
    // to 1 on the way to C and gives 12. A pasted name is scanned again, so a##b becomes ab and
    // then no.
    const struct {
        std::string source, line;
    } cases[] = {
        {"int a; // gone\n", "int a;"},
        {"int a = 4 // gone\n/ 2;\n", "/ 2;"},
        {"char *s = \"a // b\"; // c\n", "char *s = \"a // b\";"},
        {"char c = '/'; //\n", "char c = '/';"},
        {"#define S(x) #x\nS(  a  +  \"b\\n\"  )\n", "\"a + \\\"b\\\\n\\\"\""},
        {"#define S(x) #x\nS()\n", "\"\""},
        {"#define C(a, b) a ## b\nC(un, signed) C(1, 2) C(, x) C(y, )\n", "unsigned 12 x y"},
        {"#define C(a, b) a##b\n#define ab no\nC(a, b)\n", "no"},
        {"#define C(a, b) a##b\n#define A 1\nC(A, 2)\n", "A2"},
        {"#define C(a, b) a##b\n#define X(a, b) C(a, b)\n#define A 1\nX(A, 2)\n", "12"},
        {"#define S(x) #x\n#define X(x) S(x)\n#define N 42\nS(N) X(N)\n", "\"N\" \"42\""},
        {"#define I(x) x\n#define N 7\nI(I(I(N)))\n", "7"},
        {"#define L 12\n#line L\nint n = __LINE__;\n", "int n = 12;"},
    };
    for (const auto& k : cases) {
        Captured c = run_text(k.source, prendu::Host{});
        EXPECT_EQ(c.status, 0) << k.source << c.err;
        EXPECT_EQ(last_text_line(c.out), k.line) << k.source;
    }
}

TEST(PrenduText, IfComputesInThirtyTwoBits) {
    // Several cases would turn out otherwise in 16 bits, such as 65536 == 0. Others fix the
    // unsigned rules: in -7 / 2u the -7 becomes 4294967289, giving 2147483644, and in 0 ? 1u : -1
    // the unused arm still makes the result unsigned, so it is not below 0.
    const struct {
        std::string expression;
        bool value;
    } cases[] = {
        {"931*43 > 531", true},
        {"32767 + 1 > 0", true},
        {"65536 == 0", false},
        {"0x7FFFFFFF > 0", true},
        {"0x80000000 > 0", true},
        {"-2147483647 - 1 < 0", true},
        {"-1 < 0u", false},
        {"-1 > 1u", true},
        {"(0u - 1) >> 31 == 1", true},
        {"(-1 >> 31) == -1", true},
        {"(1 << 31) < 0", true},
        {"(-7 / 2u) > 7", true},
        {"(-7 / 2) == -3", true},
        {"(-7 % 2) == -1", true},
        {"(1 ? 1u : -1) > 0", true},
        {"(0 ? 1u : -1) < 0", false},
        {"'ab' == 0x6162", true},
        {"10000 * 10000 == 100000000", true},
    };
    for (const auto& k : cases) {
        // The branch that survives shows the value of the expression.
        Captured c = run_text("#if " + k.expression + "\nyes\n#else\nno\n#endif\n", prendu::Host{});
        EXPECT_EQ(last_text_line(c.out), k.value ? "yes" : "no") << k.expression << c.err;
    }
}

TEST(PrenduText, ErrorWarningAndSkippedGroups) {
    // #error gives status 1 and #warning 0; the message squeezes runs of spaces, while the echoed
    // source line keeps them. Inside a skipped group bad directives go unreported, even under a
    // nested #if 1.
    const struct {
        std::string source;
        int status;
        std::string err;
    } cases[] = {
        {"#error stop  here\n", 1, "cpp: line 1, Error: #error stop here\n#error stop  here\n"},
        {"#warning look\nint a;\n", 0, "cpp: line 1, Warning: #warning look\n#warning look\n"},
        {"#if 0\n#error x\n#bogus\n#include <none.h>\n#endif\n", 0, ""},
        {"#ifdef NONE\n#if 1\n#error x\n#endif\n#else\n#endif\n", 0, ""},
        {"#bogus\n", 1, "Illegal # command \"bogus\""},
    };
    for (const auto& k : cases) {
        Captured c = run_text(k.source, prendu::Host{});
        EXPECT_EQ(c.status, k.status) << k.source << c.err;
        // An empty expectation needs an exact comparison, since find would succeed for an empty
        // string whatever was reported.
        if (k.err.empty())
            EXPECT_EQ(c.err, "") << k.source;
        else
            EXPECT_NE(c.err.find(k.err), std::string::npos) << k.source << c.err;
    }
}

} // namespace
