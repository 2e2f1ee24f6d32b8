/*
 * Checks the helpers that sort, cut and rewrite file names, then the parser that turns an argument
 * list into Options. The two larger tests walk a table of inputs with expected results, so a new
 * rule usually needs just a new row. The smaller ones compare a few fixed strings directly.
 * Nothing here touches the disk: the names are plain text, and the files they mention need not
 * exist.
 */
#include "names.h"
#include "options.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(Names, TypesAndBases) {
    struct Case {
        const char* name;
        FileType type;
        // The name without its extension, directories kept. An unknown extension is cut as well:
        // gb.h gives gb, and x. loses its bare dot.
        const char* base;
    };
    const Case cases[] = {
        {"main.c", FileType::C, "main"},
        {"MAIN.C", FileType::C, "MAIN"},
        {"x.CPP", FileType::Cpp, "x"},
        {"util.s", FileType::Assembly, "util"},
        {"boot.Asm", FileType::Assembly, "boot"},
        {"lib.rel", FileType::Object, "lib"},
        {"cart.ihx", FileType::Hex, "cart"},
        {"gb.h", FileType::Unknown, "gb"},
        {"x.cc", FileType::Unknown, "x"},
        {"x.", FileType::Unknown, "x"},
        {"noext", FileType::Unknown, "noext"},
        {"", FileType::Unknown, ""},
        // A leading dot of the last component is no extension.
        {".c", FileType::Unknown, ".c"},
        {"src/.c", FileType::Unknown, "src/.c"},
        // Dots in directory parts never count.
        {"../src/prog.c", FileType::C, "../src/prog"},
        {"out.d/prog", FileType::Unknown, "out.d/prog"},
        {"a.b/c.d/x.s", FileType::Assembly, "a.b/c.d/x"},
        // The last dot of the component counts.
        {"game.v2.c", FileType::C, "game.v2"},
        {"my dir/a;b.c", FileType::C, "my dir/a;b"},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, as the loop's expectations share the same
        // source lines.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(classify_file(c.name), c.type);
        EXPECT_EQ(cut_extension(c.name), c.base);
    }
}

TEST(Names, HostPath) {
    // The doubled backslashes are C++ escapes, so the input is ..\src.d\x.c with single ones.
    EXPECT_EQ(host_path("..\\src.d\\x.c"), "../src.d/x.c");
    EXPECT_EQ(host_path("a/b.c"), "a/b.c");
}

TEST(Names, CompilerOutput) {
    EXPECT_EQ(compiler_output("main.cpp"), "main.s");
    // Just the last extension gives way to .s, so the .v2 stays.
    EXPECT_EQ(compiler_output("game.v2.cpp"), "game.v2.s");
    EXPECT_EQ(compiler_output("my.dir/x.cpp"), "my.dir/x.s");
}

TEST(Options, CommandLines) {
    struct Case {
        std::vector<std::string> args;
        ParseResult result;
        // Counts rather than flags: -c -C gives compile_only 2, while -cs raises both to 1.
        int compile_only, assemble_only;
        const char* output;
        // Index into args, program name included: in tavrin -o game.gb a.c the file is at 3. Rows
        // that fail hold 0 as a filler, which is not compared.
        std::size_t first_file;
    };
    const Case cases[] = {
        {{"tavrin", "a.c"}, ParseResult::Ok, 0, 0, "cart", 1},
        {{"tavrin", "-c", "-C", "a.c"}, ParseResult::Ok, 2, 0, "cart", 3},
        {{"tavrin", "-cs", "a.c"}, ParseResult::Ok, 1, 1, "cart", 2},
        {{"tavrin", "-", "a.c"}, ParseResult::Ok, 0, 0, "cart", 2},
        {{"tavrin", "-o", "game.gb", "a.c"}, ParseResult::Ok, 0, 0, "game", 3},
        {{"tavrin", "-O", "../out/game", "a.c"}, ParseResult::Ok, 0, 0, "../out/game", 3},
        {{"tavrin", "-o", "out.d/game", "a.c"}, ParseResult::Ok, 0, 0, "out.d/game", 3},
        {{"tavrin", "-o", "out.d\\game", "a.c"}, ParseResult::Ok, 0, 0, "out.d/game", 3},
        {{"tavrin", "-co", "g.x", "-o", "h.y", "a.c"}, ParseResult::Ok, 1, 0, "h", 5},
        // Letters after o are ignored; options go on after the name.
        {{"tavrin", "-oxyz", "g", "-s", "a.c"}, ParseResult::Ok, 0, 1, "g", 4},
        {{"tavrin", "-o", "-c", "a.c"}, ParseResult::Ok, 0, 0, "-c", 3},
        // Files begin at the first argument without a dash; later dashes are files.
        {{"tavrin", "a.c", "-c"}, ParseResult::Ok, 0, 0, "cart", 1},
        {{"tavrin", "", "-c"}, ParseResult::Ok, 0, 0, "cart", 1},
        {{"tavrin"}, ParseResult::Usage, 0, 0, "cart", 0},
        {{}, ParseResult::Usage, 0, 0, "cart", 0},
        {{"tavrin", "-c"}, ParseResult::Usage, 1, 0, "cart", 0},
        {{"tavrin", "-x", "a.c"}, ParseResult::Usage, 0, 0, "cart", 0},
        {{"tavrin", "-o"}, ParseResult::Usage, 0, 0, "cart", 0},
        {{"tavrin", "-o", "game"}, ParseResult::Usage, 0, 0, "game", 0},
        {{"tavrin", "-o", "", "a.c"}, ParseResult::Usage, 0, 0, "", 0},
        {{"tavrin", "-o", "out/", "a.c"}, ParseResult::Usage, 0, 0, "out/", 0},
        {{"tavrin", "-o", std::string(kNameLimit + 1, 'g'), "a.c"},
         ParseResult::OutputTooLong,
         0,
         0,
         "cart",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // Fresh for every row, since counts or an output name left from the row before would spoil
        // the expected defaults, such as cart.
        Options options;
        // A wrong result ends the whole test here, leaving later rows unrun.
        ASSERT_EQ(parse_options(c.args, options), c.result);
        // Compared after a failed parse too, because options read before the failure stay set:
        // tavrin -c without a file is Usage with compile_only 1.
        EXPECT_EQ(options.compile_only, c.compile_only);
        EXPECT_EQ(options.assemble_only, c.assemble_only);
        EXPECT_EQ(options.output, c.output);
        if (c.result == ParseResult::Ok) {
            EXPECT_EQ(options.first_file, c.first_file);
        }
    }
}

} // namespace
} // namespace tavrin
