/*
 * Table-driven checks of how a file name is sorted into a type and how a tavrin command line
 * becomes an Options value. Each parsing test hands parse_options a fresh Options per case, so
 * nothing carries over from the line before. The result is asserted first and the fields are
 * compared after it. Most of the tables hold refused lines too, so they also pin what a failed
 * parse leaves behind; first_file is compared only where the result is Ok.
 */
#include "file_types.h"
#include "names.h"
#include "options.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

// Letter case is ignored, so MAIN.C is C here although some compilers take a capital .C for C++.
// An extension outside the table, a missing one and an empty name all give Unknown rather than an
// error.
TEST(FileTypes, ByExtensionInAnyCase) {
    struct Case {
        const char* name;
        FileType type;
    };
    // Two traces: in a.b/c.d/x.s the last component is x.s and its last dot gives s, so Assembly;
    // in out.d/prog the component is prog, which has no dot, so the d of the directory must not be
    // taken.
    const Case cases[] = {
        {"main.c", FileType::C},
        {"MAIN.C", FileType::C},
        {"x.CPP", FileType::Cpp},
        {"util.s", FileType::Assembly},
        {"boot.Asm", FileType::Assembly},
        {"lib.rel", FileType::Object},
        {"cart.ihx", FileType::Hex},
        {"tiles.png", FileType::Image},
        {"Art.PNG", FileType::Image},
        {"gb.h", FileType::Unknown},
        {"x.cc", FileType::Unknown},
        {"x.", FileType::Unknown},
        {"noext", FileType::Unknown},
        {"", FileType::Unknown},
        // A leading dot of the last component is no extension's.
        {".c", FileType::Unknown},
        {"src/.c", FileType::Unknown},
        {".hidden.c", FileType::C},
        // Dots in directory parts never count; the last dot of the component does.
        {"../src/prog.c", FileType::C},
        {"out.d/prog", FileType::Unknown},
        {"a.b/c.d/x.s", FileType::Assembly},
        {"game.v2.c", FileType::C},
        {"level.c.bak", FileType::Unknown},
        {"my dir/a;b.c", FileType::C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(classify_file(c.name), c.type);
    }
}

TEST(Options, CommandLines) {
    struct Case {
        // The program name is args[0], as in main. An empty vector is a case too and must give
        // Usage, not a read past the end.
        std::vector<std::string> args;
        ParseResult result;
        // Counts rather than flags: -c followed by -C gives 2, and the group -cs gives 1 and 1.
        int compile_only, assemble_only;
        // The name as stored: extension dropped, backslashes turned into slashes, cart when none
        // was given. Refused names show how far parsing got: out/.. loses its second dot as an
        // empty extension and leaves out/. behind, while a name that is too long leaves cart
        // untouched.
        const char* output;
        // Index into args, so 1 is the smallest useful value. An option's separate name counts as
        // well: -o game.gb a.c gives 3.
        std::size_t first_file;
    };
    // The output name may be as long as the host takes a name with ".ihx" after it.
    const std::string longest(kit::kPathLimit - 4, 'g');
    // Some cases keep a pointer into longest, which therefore has to be declared before this array
    // and stay unchanged. That name is accepted at exactly kPathLimit - 4 characters and refused
    // with one more.
    const Case cases[] = {
        {{"tavrin", "a.c"}, ParseResult::Ok, 0, 0, "cart", 1},
        {{"tavrin", "-c", "-C", "a.c"}, ParseResult::Ok, 2, 0, "cart", 3},
        {{"tavrin", "-cs", "a.c"}, ParseResult::Ok, 1, 1, "cart", 2},
        {{"tavrin", "-", "a.c"}, ParseResult::Ok, 0, 0, "cart", 2},
        {{"tavrin", "-o", "game.gb", "a.c"}, ParseResult::Ok, 0, 0, "game", 3},
        // Only the last extension is dropped; a leading dot begins the name.
        {{"tavrin", "-o", "my.game.gb", "a.c"}, ParseResult::Ok, 0, 0, "my.game", 3},
        {{"tavrin", "-o", "my.game", "a.c"}, ParseResult::Ok, 0, 0, "my", 3},
        {{"tavrin", "-o", ".x", "a.c"}, ParseResult::Ok, 0, 0, ".x", 3},
        {{"tavrin", "-o", ".x.gb", "a.c"}, ParseResult::Ok, 0, 0, ".x", 3},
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
        {{"tavrin", "-o", longest, "a.c"}, ParseResult::Ok, 0, 0, longest.c_str(), 3},
        {{"tavrin"}, ParseResult::Usage, 0, 0, "cart", 0},
        {{}, ParseResult::Usage, 0, 0, "cart", 0},
        {{"tavrin", "-c"}, ParseResult::Usage, 1, 0, "cart", 0},
        {{"tavrin", "-x", "a.c"}, ParseResult::Usage, 0, 0, "cart", 0},
        {{"tavrin", "-o"}, ParseResult::Usage, 0, 0, "cart", 0},
        {{"tavrin", "-o", "game"}, ParseResult::Usage, 0, 0, "game", 0},
        // Names that leave no file name, or name a directory.
        {{"tavrin", "-o", "", "a.c"}, ParseResult::Usage, 0, 0, "", 0},
        {{"tavrin", "-o", "out/", "a.c"}, ParseResult::Usage, 0, 0, "out/", 0},
        {{"tavrin", "-o", ".", "a.c"}, ParseResult::Usage, 0, 0, ".", 0},
        {{"tavrin", "-o", "out/..", "a.c"}, ParseResult::Usage, 0, 0, "out/.", 0},
        {{"tavrin", "-o", longest + "g", "a.c"}, ParseResult::OutputTooLong, 0, 0, "cart", 0},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters because the cases built on longest would otherwise flood the
        // failure message.
        SCOPED_TRACE(::testing::PrintToString(c.args).substr(0, 80));
        Options options;
        // ASSERT leaves the whole test at the first wrong result, so later cases don't run; the
        // EXPECT lines below let the loop go on.
        ASSERT_EQ(parse_options(c.args, options), c.result);
        // Compared after a refusal too: -c with no file is Usage, yet compile_only is already 1.
        EXPECT_EQ(options.compile_only, c.compile_only);
        EXPECT_EQ(options.assemble_only, c.assemble_only);
        EXPECT_EQ(options.output, c.output);
        if (c.result == ParseResult::Ok) {
            EXPECT_EQ(options.first_file, c.first_file);
        }
    }
}

// -z asks the compiler for -O in either case, alone or in a group. -O alone before a file the
// driver builds or another option asks for it too; before any other name it is the output name.
TEST(Options, Optimise) {
    struct Case {
        std::vector<std::string> args;
        bool optimise;
        // Tells the two readings of -O apart: as a request it leaves the output name alone, as an
        // output option it stores the next argument.
        const char* output;
    };
    // With -O A.C the next name is a file to build, so optimise is set and the output stays cart.
    // With -O game.gb it is not, so the output becomes game. A lone dash counts as a name here,
    // not as another option.
    const Case cases[] = {
        {{"tavrin", "a.c"}, false, "cart"},
        {{"tavrin", "-z", "a.c"}, true, "cart"},
        {{"tavrin", "-Z", "a.c"}, true, "cart"},
        {{"tavrin", "-cz", "a.c"}, true, "cart"},
        {{"tavrin", "-zO", "game", "a.c"}, true, "game"},
        {{"tavrin", "-O", "game", "a.c"}, false, "game"},
        {{"tavrin", "-O", "my game", "a.rel"}, false, "my game"},
        {{"tavrin", "-O", "game.gb", "a.c"}, false, "game"},
        {{"tavrin", "-O", "a.c"}, true, "cart"},
        {{"tavrin", "-O", "A.C", "b.s"}, true, "cart"},
        {{"tavrin", "-O", "t.png", "a.c"}, true, "cart"},
        {{"tavrin", "-c", "-O", "x.rel"}, true, "cart"},
        {{"tavrin", "-O", "a.cpp", "b.asm"}, true, "cart"},
        {{"tavrin", "-o", "x", "-O", "a.c"}, true, "x"},
        {{"tavrin", "-O", "-o", "game", "a.c"}, true, "game"},
        {{"tavrin", "-O", "-j", "4", "a.c"}, true, "cart"},
        {{"tavrin", "-O", "-", "a.c"}, false, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        Options options;
        ASSERT_EQ(parse_options(c.args, options), ParseResult::Ok);
        EXPECT_EQ(options.optimise, c.optimise);
        EXPECT_EQ(options.output, c.output);
    }
}

TEST(Options, PreprocessorDefinitionsAndDirectories) {
    struct Case {
        std::vector<std::string> args;
        ParseResult result;
        std::vector<std::string> passed;
        std::size_t first_file;
    };
    const Case cases[] = {
        {{"tavrin", "-DDEBUG", "a.c"}, ParseResult::Ok, {"-DDEBUG"}, 2},
        {{"tavrin", "-D", "N=3", "-Iinc", "a.c"}, ParseResult::Ok, {"-DN=3", "-Iinc/"}, 4},
        // The rest of the group is the text; letters in either case; order kept.
        {{"tavrin", "-cdX=", "-iA/", "-I", "b\\", "-DY", "a.c"},
         ParseResult::Ok,
         {"-DX=", "-IA/", "-Ib\\", "-DY"},
         6},
        {{"tavrin", "-D", "-c", "a.c"}, ParseResult::Ok, {"-D-c"}, 3},
        {{"tavrin", "-D"}, ParseResult::Usage, {}, 0},
        {{"tavrin", "-I", "a.c"}, ParseResult::Usage, {"-Ia.c/"}, 0},
        {{"tavrin", "-D=1", "a.c"}, ParseResult::Usage, {}, 0},
        {{"tavrin", "-D", "", "a.c"}, ParseResult::Usage, {}, 0},
        {{"tavrin", "-I", "", "a.c"}, ParseResult::Usage, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        Options options;
        ASSERT_EQ(parse_options(c.args, options), c.result);
        EXPECT_EQ(options.preprocessor_options, c.passed);
        if (c.result == ParseResult::Ok) {
            EXPECT_EQ(options.first_file, c.first_file);
        }
    }
}

TEST(Options, JobCounts) {
    struct Case {
        std::vector<std::string> args;
        ParseResult result;
        // Stays at its default of 1 when a count is refused, but keeps a good count when the line
        // fails for another reason: -j 2 without a file is Usage with 2.
        std::size_t jobs;
        const char* refused; // the text a bad count names
        int compile_only;
    };
    // Counts run from 1 to 256, in decimal even with leading zeros, and the last one given wins.
    // The row of nines is too big for 64 bits and must be refused, not wrapped into range.
    const Case cases[] = {
        {{"tavrin", "a.c"}, ParseResult::Ok, 1, "", 0},
        {{"tavrin", "-j4", "a.c"}, ParseResult::Ok, 4, "", 0},
        {{"tavrin", "-j", "4", "a.c"}, ParseResult::Ok, 4, "", 0},
        {{"tavrin", "-J", "2", "-c", "a.c"}, ParseResult::Ok, 2, "", 1},
        {{"tavrin", "-cj3", "a.c"}, ParseResult::Ok, 3, "", 1},
        {{"tavrin", "-j1", "-j", "256", "a.c"}, ParseResult::Ok, 256, "", 0},
        {{"tavrin", "-j", "007", "a.c"}, ParseResult::Ok, 7, "", 0},
        // Whatever follows -j is its count, a file name too.
        {{"tavrin", "-j", "a.c"}, ParseResult::BadJobs, 1, "a.c", 0},
        {{"tavrin", "-j", "0", "a.c"}, ParseResult::BadJobs, 1, "0", 0},
        {{"tavrin", "-j257", "a.c"}, ParseResult::BadJobs, 1, "257", 0},
        {{"tavrin", "-j", "99999999999999999999999", "a.c"},
         ParseResult::BadJobs,
         1,
         "99999999999999999999999",
         0},
        {{"tavrin", "-j", "-2", "a.c"}, ParseResult::BadJobs, 1, "-2", 0},
        {{"tavrin", "-j", "2x", "a.c"}, ParseResult::BadJobs, 1, "2x", 0},
        {{"tavrin", "-j", "", "a.c"}, ParseResult::BadJobs, 1, "", 0},
        {{"tavrin", "-j"}, ParseResult::Usage, 1, "", 0},
        {{"tavrin", "-j", "2"}, ParseResult::Usage, 2, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        Options options;
        ASSERT_EQ(parse_options(c.args, options), c.result);
        EXPECT_EQ(options.jobs, c.jobs);
        // Empty after an accepted count, but also after -j with an empty argument, so only the
        // result tells those two apart.
        EXPECT_EQ(options.jobs_text, c.refused);
        EXPECT_EQ(options.compile_only, c.compile_only);
    }
}

} // namespace
} // namespace tavrin
