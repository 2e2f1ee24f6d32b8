/*
 * Runs the whole driver through run_driver against a FakeHost, so no real tool starts and no real
 * file is touched. A test first sets what the host should pretend (tools that fail, files that are
 * missing, names that are aliases), then passes a full argument vector, and last reads back what
 * the host recorded: the commands, the link list, the texts of both streams and the order of
 * events. Those records belong to one run, so each run gets a host of its own. With nothing set,
 * files exist, tools succeed and standard output and standard error count as one file.
 */
#include "driver.h"
#include "fake_host.h"
#include "names.h"
#include "plan.h"

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <gtest/gtest.h>

namespace tavrin {
namespace {

using testing::FakeHost;

// Written out rather than taken from the layout: the link command echoed is the one the
// manual shows, and a change of the layout must show here.
constexpr const char* kLink =
    "bin/felvor -imcy -b_CODE=0x200 -b_BSS=0xC000 cart.ihx lib/hovrel.rel @link.lst\n";
// Both constants carry their own line end, so a test can append them straight to the steps it
// expects. The checks of the echoed text put "\n-----> " before each of them.
constexpr const char* kImage = "bin/ruskan cart.gb cart.ihx\n";

// A tool that ran and ended by itself with this status. The same second field holds an errno for
// NotStarted and a signal number for Killed, so the kind has to be set with it.
StepOutcome exited(int status) {
    return {StepOutcome::Kind::Exited, status};
}

TEST(Driver, MixedFilesRunInArgumentOrder) {
    FakeHost host;
    // The header and the file without an extension fail the run; the rest is still built.
    EXPECT_EQ(run_driver({"tavrin", "MAIN.C", "x.cpp", "util.S", "boot.asm", "LIB.REL", "gb.h",
                          "old.ihx", "noext"},
                         host),
              1);
    // The value 100 is the kit's version by the rule in the usage text,
    // major*10000+minor*100+patch: version 0.1 gives 0 + 100 + 0. A new version changes this line
    // in nearly every test. Made files get lower-case extensions, MAIN.cpp from MAIN.C.
    EXPECT_EQ(host.command_lines(), std::string("bin/prendu -N -D__GBKIT__=100 MAIN.C MAIN.cpp\n"
                                                "bin/molvex MAIN.cpp\n"
                                                "bin/okrand -lo MAIN.s\n"
                                                "bin/molvex x.cpp\n"
                                                "bin/okrand -lo x.s\n"
                                                "bin/okrand -lo util.S\n"
                                                "bin/okrand -lo boot.asm\n") +
                                        kLink + kImage);
    // A module given as an argument keeps its spelling, LIB.REL, while the made ones end in .rel.
    // The order is that of the arguments, and the refused files leave no entry.
    EXPECT_EQ(host.list, "MAIN.rel\nx.rel\nutil.rel\nboot.rel\nLIB.REL\n# End\n");
    // A hex file that exists is passed over in silence: no step, no list entry, no message. One
    // that is missing is reported, as UnknownAndMissingFilesFail shows.
    EXPECT_EQ(host.out_text.find("old.ihx"), std::string::npos);
    EXPECT_NE(host.out_text.find("\n-----> bin/prendu -N -D__GBKIT__=100 MAIN.C MAIN.cpp\n"),
              std::string::npos);
    EXPECT_NE(host.out_text.find("Unknown file type: gb.h\nUnknown file type: noext\n"),
              std::string::npos);
    // The two refusals stand on standard output alone, because this host has not set apart: the
    // driver repeats its own messages on standard error only when that is another file.
    EXPECT_EQ(host.err_text, "");
}

// Spaces, semicolons and quotes in a name must reach the tool unchanged inside one argument, with
// no shell splitting or reading them.
TEST(Driver, EachFileArgumentStaysOneArgument) {
    FakeHost host;
    EXPECT_EQ(run_driver({"tavrin", "-o", "my game", "my dir/a;b c.c", "../x.d/'q'.s"}, host), 0);
    const std::vector<std::vector<std::string>> want = {
        {"bin/prendu", "-N", "-D__GBKIT__=100", "my dir/a;b c.c", "my dir/a;b c.cpp"},
        {"bin/molvex", "my dir/a;b c.cpp"},
        {"bin/okrand", "-lo", "my dir/a;b c.s"},
        {"bin/okrand", "-lo", "../x.d/'q'.s"},
        {"bin/felvor", "-imcy", "-b_CODE=0x200", "-b_BSS=0xC000", "my game.ihx", "lib/hovrel.rel",
         "@link.lst"},
        {"bin/ruskan", "my game.gb", "my game.ihx"},
    };
    // The vectors are compared here, not command_lines(): joined with spaces, "my game.ihx" as one
    // argument and as two would read the same.
    EXPECT_EQ(host.commands, want);
    EXPECT_EQ(host.list, "my dir/a;b c.rel\n../x.d/'q'.rel\n# End\n");

    // Names that begin with '-' reach the tools as ./-x, never as options.
    FakeHost dash;
    // The value after -o is taken even when it begins with a dash, and after -- every argument is
    // a file. The ./ goes before the name itself, so the names derived from it, ./-x.cpp and
    // ./-x.s, carry it too.
    EXPECT_EQ(run_driver({"tavrin", "-o", "-game", "a.c", "--", "-x.c", "-y.rel"}, dash), 0);
    EXPECT_EQ(dash.command_lines(),
              "bin/prendu -N -D__GBKIT__=100 a.c a.cpp\nbin/molvex a.cpp\nbin/okrand -lo a.s\n"
              "bin/prendu -N -D__GBKIT__=100 ./-x.c ./-x.cpp\nbin/molvex ./-x.cpp\nbin/okrand -lo "
              "./-x.s\n"
              "bin/felvor -imcy -b_CODE=0x200 -b_BSS=0xC000 ./-game.ihx lib/hovrel.rel @link.lst\n"
              "bin/ruskan ./-game.gb ./-game.ihx\n");
    EXPECT_EQ(dash.list, "a.rel\n./-x.rel\n./-y.rel\n# End\n");

    // The linker takes an argument that begins with none of its name characters for no name at
    // all: an output name like that reaches it as ./name, ./-name included.
    for (const char* out : {"#game", "+game", "@game", "~game", "(game)"}) {
        SCOPED_TRACE(out);
        FakeHost odd;
        EXPECT_EQ(run_driver({"tavrin", "-o", out, "a.rel"}, odd), 0);
        const std::string base = std::string("./") + out;
        // A hard stop, since the lines below index both commands and would read past the end if
        // the link or the image step had not run.
        ASSERT_EQ(odd.commands.size(), 2u);
        // Argument 4 is the hex file: the tool, -imcy and the two -b options stand before it.
        EXPECT_EQ(odd.commands[0].at(4), base + ".ihx");
        EXPECT_EQ(odd.commands[1],
                  (std::vector<std::string>{"bin/ruskan", base + ".gb", base + ".ihx"}));
    }
    // A letter, a digit, $, _, a dot or a slash may begin a name for the linker, so these go
    // through unchanged. Putting ./ before /tmp/game would even turn an absolute path into a
    // relative one.
    for (const char* out : {"game", "9lives", "$game", "_game", ".game", "/tmp/game"}) {
        SCOPED_TRACE(out);
        FakeHost plain;
        EXPECT_EQ(run_driver({"tavrin", "-o", out, "a.rel"}, plain), 0);
        EXPECT_EQ(plain.commands.at(0).at(4), std::string(out) + ".ihx");
    }

    // A module whose name begins with '#' must not read as a comment of the list.
    FakeHost hash;
    EXPECT_EQ(run_driver({"tavrin", "#1.c", "#2.rel"}, hash), 0);
    // The list's own last line, # End, is such a comment, which is why a module named #1.rel needs
    // the ./ to be linked at all.
    EXPECT_EQ(hash.list, "./#1.rel\n./#2.rel\n# End\n");
}

TEST(Driver, BackslashesAreSeparators) {
    // Names written with DOS separators reach every tool with '/', and a dot in a directory
    // part is still no extension; the messages name the argument as given.
    FakeHost host;
    // Assembling is made to fail so that a message about src.d\main.c is printed. The cost is that
    // main.rel never reaches the list and lib/x.REL is linked alone.
    host.outcomes["bin/okrand"] = exited(1);
    EXPECT_EQ(
        run_driver({"tavrin", "-o", "out.d\\game", "src.d\\main.c", "lib\\x.REL", "src.d\\noext"},
                   host),
        1);
    EXPECT_EQ(host.command_lines(),
              "bin/prendu -N -D__GBKIT__=100 src.d/main.c src.d/main.cpp\n"
              "bin/molvex src.d/main.cpp\n"
              "bin/okrand -lo src.d/main.s\n"
              "bin/felvor -imcy -b_CODE=0x200 -b_BSS=0xC000 out.d/game.ihx lib/hovrel.rel "
              "@link.lst\n"
              "bin/ruskan out.d/game.gb out.d/game.ihx\n");
    EXPECT_EQ(host.list, "lib/x.REL\n# End\n");
    // The message keeps the backslash although the assembler was given src.d/main.s: the name is
    // converted for the tools, not for the user.
    EXPECT_NE(host.out_text.find("Error while assembling src.d\\main.c\n"), std::string::npos);
    EXPECT_NE(host.out_text.find("Unknown file type: src.d\\noext\n"), std::string::npos);
}

TEST(Driver, EveryNameByTheLastDotOfItsLastComponent) {
    // level.c and level.v2.c make files of their own, and so do names with a leading dot.
    FakeHost host;
    // Only the last extension is replaced: my.game.gb becomes my.game.ihx and my.game.gb, and
    // level.v2.c keeps its .v2. Cutting at the first dot would make level.c and level.v2.c write
    // the same files.
    EXPECT_EQ(run_driver({"tavrin", "-o", "my.game.gb", "main.c", "level.c", "level.v2.c",
                          ".hidden.c", "v.d/x.y.cpp", "u.v2.s"},
                         host),
              0);
    EXPECT_EQ(host.command_lines(),
              "bin/prendu -N -D__GBKIT__=100 main.c main.cpp\nbin/molvex main.cpp\nbin/okrand -lo "
              "main.s\n"
              "bin/prendu -N -D__GBKIT__=100 level.c level.cpp\nbin/molvex level.cpp\nbin/okrand "
              "-lo level.s\n"
              "bin/prendu -N -D__GBKIT__=100 level.v2.c level.v2.cpp\nbin/molvex level.v2.cpp\n"
              "bin/okrand -lo level.v2.s\n"
              "bin/prendu -N -D__GBKIT__=100 .hidden.c .hidden.cpp\nbin/molvex .hidden.cpp\n"
              "bin/okrand -lo .hidden.s\n"
              "bin/molvex v.d/x.y.cpp\nbin/okrand -lo v.d/x.y.s\n"
              "bin/okrand -lo u.v2.s\n"
              "bin/felvor -imcy -b_CODE=0x200 -b_BSS=0xC000 my.game.ihx lib/hovrel.rel @link.lst\n"
              "bin/ruskan my.game.gb my.game.ihx\n");
    EXPECT_EQ(host.list,
              "main.rel\nlevel.rel\nlevel.v2.rel\n.hidden.rel\nv.d/x.y.rel\nu.v2.rel\n# End\n");

    // A dot at the start of the name begins no extension, so .x has none to replace and .x.gb
    // loses only .gb. Both therefore give .x.ihx, where the other reading would leave nothing
    // before .ihx for the first.
    for (const char* out : {".x", ".x.gb"}) {
        SCOPED_TRACE(out);
        FakeHost dot;
        EXPECT_EQ(run_driver({"tavrin", "-o", out, "a.rel"}, dot), 0);
        EXPECT_EQ(dot.command_lines(),
                  "bin/felvor -imcy -b_CODE=0x200 -b_BSS=0xC000 .x.ihx lib/hovrel.rel @link.lst\n"
                  "bin/ruskan .x.gb .x.ihx\n");
    }
}

TEST(Driver, FailedFileIsSkippedAndTheRunFails) {
    // Each failing step ends its file's steps with its own message; the rest still links.
    struct Case {
        const char* tool;
        const char* file;
        const char* message;
        const char* steps;
    };
    // Each file type is chosen so that the failing tool is the first one its file needs. That is
    // why a single command is expected for it before the link of b.rel.
    const Case cases[] = {
        {"bin/prendu", "a.c", "Error while preprocessing a.c\n",
         "bin/prendu -N -D__GBKIT__=100 a.c a.cpp\n"},
        {"bin/molvex", "a.cpp", "Error while compiling a.cpp\n", "bin/molvex a.cpp\n"},
        {"bin/okrand", "a.s", "Error while assembling a.s\n", "bin/okrand -lo a.s\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        FakeHost host;
        // An outcome set under the tool's name holds for every run of that tool. To fail one
        // file's step alone, command_outcomes takes the whole command line.
        host.outcomes[c.tool] = exited(1);
        EXPECT_EQ(run_driver({"tavrin", c.file, "b.rel"}, host), 1);
        EXPECT_EQ(host.command_lines(), std::string(c.steps) + kLink + kImage);
        EXPECT_EQ(host.list, "b.rel\n# End\n");
        EXPECT_NE(host.out_text.find(c.message), std::string::npos);
    }
}

// Pins the full text of a run with a failure in the middle: an empty line and an arrow before each
// command, and the error right after the step that caused it.
TEST(Driver, CompileErrorInOneOfTwoFiles) {
    FakeHost host;
    host.outcomes["bin/molvex"] = exited(1);
    EXPECT_EQ(run_driver({"tavrin", "bad.c", "good.s"}, host), 1);
    EXPECT_EQ(host.list, "good.rel\n# End\n");
    // The error names bad.c, the argument the user typed, although the compiler was given bad.cpp.
    EXPECT_EQ(host.out_text, "\n-----> bin/prendu -N -D__GBKIT__=100 bad.c bad.cpp\n"
                             "\n-----> bin/molvex bad.cpp\n"
                             "Error while compiling bad.c\n"
                             "\n-----> bin/okrand -lo good.s\n"
                             "\n-----> " +
                                 std::string(kLink) + "\n-----> " + kImage);
}

// With -c only the steps up to assembly text run, so b.s and c.rel need nothing. With -s, or -S,
// the run goes on to the object files and stops before the link.
TEST(Driver, CompileAndAssembleOnly) {
    struct Case {
        std::vector<std::string> args;
        bool fail;
        int status;
        const char* steps;
    };
    const Case cases[] = {
        {{"tavrin", "-c", "a.c", "b.s", "c.rel"},
         false,
         0,
         "bin/prendu -N -D__GBKIT__=100 a.c a.cpp\nbin/molvex a.cpp\n"},
        {{"tavrin", "-c", "a.c"},
         true,
         1,
         "bin/prendu -N -D__GBKIT__=100 a.c a.cpp\nbin/molvex a.cpp\n"},
        {{"tavrin", "-s", "a.c", "b.s", "c.rel"},
         false,
         0,
         "bin/prendu -N -D__GBKIT__=100 a.c a.cpp\nbin/molvex a.cpp\nbin/okrand -lo "
         "a.s\nbin/okrand -lo b.s\n"},
        {{"tavrin", "-S", "a.c", "b.s"},
         true,
         1,
         "bin/prendu -N -D__GBKIT__=100 a.c a.cpp\nbin/molvex a.cpp\nbin/okrand -lo b.s\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        FakeHost host;
        // Only the compiler fails, so in the last case a.s is not assembled while b.s, which needs
        // no compiler, still is.
        if (c.fail) host.outcomes["bin/molvex"] = exited(1);
        EXPECT_EQ(run_driver(c.args, host), c.status);
        EXPECT_EQ(host.command_lines(), c.steps);
        // No link means no link.lst: the list must not even be locked, since another run in the
        // same directory may be using it.
        EXPECT_EQ(host.list_locks, 0);
    }
}

TEST(Driver, LinkAndImageFailures) {
    {
        FakeHost host;
        host.outcomes["bin/felvor"] = exited(1);
        EXPECT_EQ(run_driver({"tavrin", "a.rel"}, host), 1);
        // The comparison is exact: after a failed link the image maker must not run, or it would
        // work from a missing or old hex file.
        EXPECT_EQ(host.command_lines(), kLink);
        EXPECT_TRUE(host.out_text.ends_with("Error while linking\n"));
    }
    {
        FakeHost host;
        // The driver does not hand on a tool's own status: 3 from the image maker still comes out
        // as 1.
        host.outcomes["bin/ruskan"] = exited(3);
        EXPECT_EQ(run_driver({"tavrin", "a.rel"}, host), 1);
        EXPECT_TRUE(host.out_text.ends_with("Error while building image\n"));
    }
}

TEST(Driver, UnknownAndMissingFilesFail) {
    // Nothing is left to link: nothing is linked, and no output is touched.
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // An empty argument is a file without an extension and is refused like one. In the last case
    // old.ihx exists and is passed over without a word, so only notes.txt is reported.
    const Case cases[] = {
        {{"tavrin", "hello.cc"}, "Unknown file type: hello.cc\n"},
        {{"tavrin", ""}, "Unknown file type: \n"},
        {{"tavrin", "nothere.ihx"}, "No such file: nothere.ihx\n"},
        {{"tavrin", "old.ihx", "notes.txt"}, "Unknown file type: notes.txt\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        FakeHost host;
        // Files exist in the fake host unless they are listed here, so only nothere.ihx is
        // reported as missing.
        host.missing = {"nothere.ihx"};
        EXPECT_EQ(run_driver(c.args, host), 1);
        EXPECT_EQ(host.out_text, std::string(c.out) + "Nothing to link: no image made\n");
        EXPECT_TRUE(host.commands.empty());
        EXPECT_EQ(host.list_locks, 0);
    }

    // With a module left, it is linked, and the run still fails; with -c or -s likewise.
    FakeHost some;
    // A refused file fails the run but does not stop it. A makefile sees the status 1 although
    // cart.gb was made from the rest.
    EXPECT_EQ(run_driver({"tavrin", "a.rel", "x.cc"}, some), 1);
    EXPECT_EQ(some.command_lines(), std::string(kLink) + kImage);
    FakeHost only;
    EXPECT_EQ(run_driver({"tavrin", "-c", "a.c", "x.cc"}, only), 1);
    EXPECT_EQ(only.command_lines(), "bin/prendu -N -D__GBKIT__=100 a.c a.cpp\nbin/molvex a.cpp\n");

    // Every file failed.
    FakeHost failed;
    failed.outcomes["bin/prendu"] = exited(1);
    EXPECT_EQ(run_driver({"tavrin", "a.c"}, failed), 1);
    EXPECT_EQ(failed.command_lines(), "bin/prendu -N -D__GBKIT__=100 a.c a.cpp\n");
    // The second line tells this apart from a failed link: the only file dropped out, so there was
    // no module to hand to the linker.
    EXPECT_TRUE(failed.out_text.ends_with(
        "Error while preprocessing a.c\nNothing to link: no image made\n"));
}

// Before the first step the driver works out every file the run would write and compares these
// with the inputs and with each other. A clash stops the whole run, unlike an unknown file type,
// which drops one file only, because a step could otherwise destroy a source.
TEST(Driver, ClashingNamesStopTheRunBeforeAnything) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // In the first case helper.c makes helper.cpp, helper.s, helper.rel and helper.lst, and
    // helper.s makes the last two. That gives one input written over and two files made twice, in
    // this order. When two arguments are the same file, that is said once instead of a line for
    // each file they would make.
    const Case cases[] = {
        {{"tavrin", "main.c", "helper.c", "helper.s"},
         "Name clash: helper.c would write over the input helper.s\n"
         "Name clash: helper.c and helper.s both make helper.rel\n"
         "Name clash: helper.c and helper.s both make helper.lst\n"},
        {{"tavrin", "-s", "a.c", "a.cpp"},
         "Name clash: a.c would write over the input a.cpp\n"
         "Name clash: a.c and a.cpp both make a.s\n"
         "Name clash: a.c and a.cpp both make a.rel\n"
         "Name clash: a.c and a.cpp both make a.lst\n"},
        {{"tavrin", "a.s", "a.ASM"},
         "Name clash: a.s and a.ASM both make a.rel\nName clash: a.s and a.ASM both make a.lst\n"},
        {{"tavrin", "x.s", "x.rel"}, "Name clash: x.s would write over the input x.rel\n"},
        {{"tavrin", "x.s", "x.lst"}, "Name clash: x.s would write over the input x.lst\n"},
        {{"tavrin", "a.c", "a.c"}, "Name clash: a.c is named twice\n"},
        {{"tavrin", "a.s", "./a.s", "d/../a.s"},
         "Name clash: a.s and ./a.s are the same file\nName clash: a.s and d/../a.s are the same "
         "file\n"},
        {{"tavrin", "-s", "src\\a.s", "src/a.s"},
         "Name clash: src\\a.s and src/a.s are the same file\n"},
        {{"tavrin", "main.c", "link.s"}, "Name clash: link.s and the link both make link.lst\n"},
        {{"tavrin", "main.c", "cart.ihx"},
         "Name clash: the link would write over the input cart.ihx\n"},
        {{"tavrin", "-o", "game", "main.c", "game.map"},
         "Name clash: the link would write over the input game.map\n"},
        {{"tavrin", "main.c", "cart.sym"},
         "Name clash: the link would write over the input cart.sym\n"},
        {{"tavrin", "cart.gb"}, "Name clash: the image would write over the input cart.gb\n"},
        {{"tavrin", "lib/hovrel.s"},
         "Name clash: lib/hovrel.s would write over the input lib/hovrel.rel\n"},
        // Without the link, only what the steps run make counts.
        {{"tavrin", "-c", "a.c", "a.s"}, "Name clash: a.c would write over the input a.s\n"},
    };
    // Nothing may have run when the clash is found, so the checks want the exact messages, no
    // command and no lock on the list.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        FakeHost host;
        EXPECT_EQ(run_driver(c.args, host), 1);
        EXPECT_EQ(host.out_text, c.out);
        EXPECT_TRUE(host.commands.empty());
        EXPECT_EQ(host.list_locks, 0);
    }

    // Names that meet no other: each builds.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"tavrin", "-s", "link.s"},
                                               {"tavrin", "-c", "a.s", "a.rel"},
                                               {"tavrin", "-o", "main", "main.c"},
                                               {"tavrin", "a.c", "A.c"},
                                               {"tavrin", "lib/hovrel.rel", "a.rel"}}) {
        // link.s makes link.lst, but under -s no link writes it as well. Under -c a.s is not
        // assembled, so a.rel is in no danger. The names main.cpp to main.lst and the link's
        // main.ihx and main.gb do not meet, a.c and A.c differ by case, and the run-time's own
        // object is only read.
        SCOPED_TRACE(::testing::PrintToString(args));
        FakeHost host;
        EXPECT_EQ(run_driver(args, host), 0);
        EXPECT_EQ(host.out_text.find("clash"), std::string::npos);
    }
}

// -cdFAST is two options in one argument, -c and then -d with the value FAST, which reaches the
// tool as -DFAST. The -c in it is why nothing here is assembled or linked and b.s causes no step.
TEST(Driver, PreprocessorOptionsReachEveryCFileInTheirOrder) {
    FakeHost host;
    EXPECT_EQ(
        run_driver({"tavrin", "-DLEVEL=2", "-I", "inc", "-cdFAST", "-Ilib\\", "a.c", "b.s", "c.c"},
                   host),
        0);
    EXPECT_EQ(host.command_lines(),
              "bin/prendu -N -D__GBKIT__=100 -DLEVEL=2 -Iinc/ -DFAST -Ilib\\ a.c a.cpp\n"
              "bin/molvex a.cpp\n"
              "bin/prendu -N -D__GBKIT__=100 -DLEVEL=2 -Iinc/ -DFAST -Ilib\\ c.c c.cpp\n"
              "bin/molvex c.cpp\n");
}

// An image takes one step more than an assembly file: bin/png2tiles writes its .s beside it, and
// from there it is assembled and linked like any other. The extension is again matched without
// regard to case.
TEST(Driver, ImageBecomesAssemblyAndIsLinked) {
    FakeHost host;
    EXPECT_EQ(run_driver({"tavrin", "game.c", "art/Tiles.PNG"}, host), 0);
    EXPECT_EQ(host.command_lines(), std::string("bin/prendu -N -D__GBKIT__=100 game.c game.cpp\n"
                                                "bin/molvex game.cpp\n"
                                                "bin/okrand -lo game.s\n"
                                                "bin/png2tiles -a art/Tiles.PNG\n"
                                                "bin/okrand -lo art/Tiles.s\n") +
                                        kLink + kImage);
    EXPECT_EQ(host.list, "game.rel\nart/Tiles.rel\n# End\n");

    // Its assembly is a made file like any other; -c stops after the conversion.
    FakeHost clash;
    // An image has no .cpp stage, so its made files are tiles.s, tiles.rel and tiles.lst: one is
    // an input here and the other two are made twice.
    EXPECT_EQ(run_driver({"tavrin", "tiles.png", "tiles.s"}, clash), 1);
    EXPECT_EQ(clash.out_text, "Name clash: tiles.png would write over the input tiles.s\n"
                              "Name clash: tiles.png and tiles.s both make tiles.rel\n"
                              "Name clash: tiles.png and tiles.s both make tiles.lst\n");
    FakeHost compile_only;
    EXPECT_EQ(run_driver({"tavrin", "-c", "tiles.png"}, compile_only), 0);
    EXPECT_EQ(compile_only.command_lines(), "bin/png2tiles -a tiles.png\n");

    // A failed conversion costs only the image: game.rel is still linked, and the run ends with 1.
    FakeHost failed;
    failed.outcomes["bin/png2tiles"] = exited(1);
    EXPECT_EQ(run_driver({"tavrin", "game.c", "tiles.png"}, failed), 1);
    EXPECT_NE(failed.out_text.find("Error while converting tiles.png\n"), std::string::npos);
    EXPECT_EQ(failed.list, "game.rel\n# End\n");
}

// The image options reach png2tiles for every image and --verbose-asm the compiler alone,
// wherever they stand.
TEST(Driver, ImageOptionsGoToEveryImage) {
    struct Case {
        std::vector<std::string> args;
        const char* commands;
    };
    // The converter's options come out in a fixed order, -c, -p and then -z, whatever order the
    // user chose, as the second case shows. Options for images with no image to use them are
    // accepted in silence. In the last case -z is the driver's own, optimise for speed: it becomes
    // the compiler's -O and must not reach bin/png2tiles, where -z means packed.
    const Case cases[] = {
        {{"tavrin", "--png-colour", "-c", "a.png", "b.c", "sub/c.png"},
         "bin/png2tiles -a -c a.png\n"
         "bin/prendu -N -D__GBKIT__=100 b.c b.cpp\n"
         "bin/molvex b.cpp\n"
         "bin/png2tiles -a -c sub/c.png\n"},
        {{"tavrin", "-c", "a.png", "--png-packed", "--png-palette=1", "--png-color"},
         "bin/png2tiles -a -c -p 1 -z a.png\n"},
        {{"tavrin", "-s", "--png-packed", "--objdir=out", "a.png"},
         "bin/png2tiles -a -z -o out/a.s a.png\n"
         "bin/okrand -lo out/a.s\n"},
        {{"tavrin", "-c", "--png-colour", "--png-packed", "game.c"},
         "bin/prendu -N -D__GBKIT__=100 game.c game.cpp\n"
         "bin/molvex game.cpp\n"},
        // --verbose-asm is the compiler's alone: each C line a comment in the assembly.
        {{"tavrin", "-c", "game.c", "--verbose-asm", "-z", "a.png"},
         "bin/prendu -N -D__GBKIT__=100 game.c game.cpp\n"
         "bin/molvex -O -t game.cpp\n"
         "bin/png2tiles -a a.png\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        FakeHost host;
        // The case with --objdir=out needs this: a name that is not set as a directory is refused
        // before any step.
        host.directories = {"out"};
        EXPECT_EQ(run_driver(c.args, host), 0) << host.out_text;
        EXPECT_EQ(host.command_lines(), c.commands);
    }

    // A refused option runs nothing and says why.
    FakeHost refused;
    // Palettes run from 0 to 7. The bad value stops the run even though the image itself could
    // have been converted.
    EXPECT_EQ(run_driver({"tavrin", "--png-palette=9", "--png-colour", "a.png"}, refused), 1);
    EXPECT_EQ(refused.command_lines(), "");
    EXPECT_NE(refused.out_text.find("Bad value for --png-palette: 9 (give a number from 0 to 7)\n"),
              std::string::npos);
}

TEST(Driver, ClashingFilesFoundByWhatTheyAre) {
    // Another name of one file: a link to it, or the same place through a linked directory.
    FakeHost linked;
    // An alias maps a name to what it stands for, so b.c is a.c under another name, which
    // comparing the spellings would not find.
    linked.aliases = {{"b.c", "a.c"}};
    EXPECT_EQ(run_driver({"tavrin", "a.c", "b.c"}, linked), 1);
    EXPECT_EQ(linked.out_text, "Name clash: a.c and b.c are the same file\n");

    FakeHost through;
    // Here the directory is the alias: sub stands for the current one, which makes x.s and sub/x.s
    // one file.
    through.aliases = {{"sub", "."}};
    through.missing = {"x.rel", "sub/x.rel"};
    EXPECT_EQ(run_driver({"tavrin", "x.s", "sub/x.s"}, through), 1);
    EXPECT_EQ(through.out_text, "Name clash: x.s and sub/x.s are the same file\n");

    FakeHost made;
    made.aliases = {{"sub", "."}};
    // h.s is marked as not there, so the match between what h.c would write and the input sub/h.s
    // has to come from the directory they share through the alias.
    made.missing = {"h.s", "sub/h.s"};
    EXPECT_EQ(run_driver({"tavrin", "h.c", "sub/h.s"}, made), 1);
    EXPECT_EQ(made.out_text, "Name clash: h.c would write over the input sub/h.s\n"
                             "Name clash: h.c and sub/h.s both make h.rel\n"
                             "Name clash: h.c and sub/h.s both make h.lst\n");
    EXPECT_TRUE(made.commands.empty());
}

TEST(Driver, StepThatWritesNothingFailsItsFile) {
    // A tool that ends with 0 but leaves its output as it was (or missing, or no file) feeds
    // nothing to the next step.
    struct Case {
        // The output is the file that the tool leaves alone although it ends with 0. With
        // directory set, a directory stands in its place, which must not count as a written file
        // either.
        std::vector<std::string> args;
        const char* output;
        bool directory;
        const char* steps;
        const char* message;
    };
    const Case cases[] = {
        {{"tavrin", "H.CPP"},
         "H.s",
         false,
         "bin/molvex H.CPP\n",
         "Error while compiling H.CPP\nNothing to link: no image made\n"},
        {{"tavrin", "a.c", "b.rel"},
         "a.cpp",
         false,
         "bin/prendu -N -D__GBKIT__=100 a.c a.cpp\n",
         "Error while preprocessing a.c\n"},
        {{"tavrin", "a.s", "b.rel"},
         "a.rel",
         false,
         "bin/okrand -lo a.s\n",
         "Error while assembling a.s\n"},
        {{"tavrin", "-s", "a.cpp"},
         "a.s",
         true,
         "bin/molvex a.cpp\n",
         "Error while compiling a.cpp\n"},
        {{"tavrin", "b.rel"}, "cart.ihx", false, "", "Error while linking\n"},
        {{"tavrin", "b.rel"}, "cart.gb", false, "", "Error while building image\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args) + c.output);
        // With an old file and with none the run must end alike. The old one is the harder case:
        // that the file exists is no proof that this step wrote it.
        for (const bool existed : {true, false}) {
            FakeHost host;
            host.unwritten = {c.output};
            if (!existed) host.missing = {c.output};
            if (c.directory) host.directories = {c.output};
            EXPECT_EQ(run_driver(c.args, host), 1);
            // Only the start is compared, since b.rel is still linked after the failure. In the
            // two link cases the steps are empty and this check passes with any command; the
            // message below decides there.
            EXPECT_TRUE(host.command_lines().starts_with(c.steps));
            EXPECT_NE(host.out_text.find(c.message), std::string::npos) << host.out_text;
            EXPECT_NE(host.err_text.find(std::string(" ended well but did not write ") + c.output),
                      std::string::npos);
        }
    }
    // The stale H.s is never assembled.
    FakeHost stale;
    stale.unwritten = {"H.s"};
    // Without the check, okrand would assemble an H.s left by an earlier run, and the image would
    // hold old code without any error.
    EXPECT_EQ(run_driver({"tavrin", "H.CPP"}, stale), 1);
    EXPECT_EQ(stale.command_lines(), "bin/molvex H.CPP\n");
    EXPECT_EQ(stale.err_text, "bin/molvex ended well but did not write H.s\n");

    // A link that wrote no hex file makes no image.
    FakeHost nolink;
    nolink.unwritten = {"cart.ihx"};
    EXPECT_EQ(run_driver({"tavrin", "b.rel"}, nolink), 1);
    // The image maker is not started, although cart.ihx may exist from an earlier link.
    EXPECT_EQ(nolink.command_lines(), kLink);
}

TEST(Driver, LinkListIsHeldUntilTheLinkerHasReadIt) {
    FakeHost host;
    EXPECT_EQ(run_driver({"tavrin", "a.s", "b.s"}, host), 0);
    // The list is locked when the first module is ready, after a.s is assembled and before b.s. It
    // is released as soon as the linker ends, so another run in the directory need not wait for
    // the image.
    EXPECT_EQ(host.events, (std::vector<std::string>{"run okrand", "lock", "run okrand",
                                                     "run felvor", "release", "run ruskan"}));

    FakeHost failed; // a failed link gives the list up too
    // Were the list kept after a failure, the next run in the directory would find it held.
    failed.outcomes["bin/felvor"] = exited(1);
    EXPECT_EQ(run_driver({"tavrin", "a.rel"}, failed), 1);
    EXPECT_EQ(failed.events, (std::vector<std::string>{"lock", "run felvor", "release"}));
}

// A tool can fail without an exit status: it never started, or a signal ended it. Both count as a
// failed step, with the cause on standard error and the usual message for the file on standard
// output, and the next file still gets its turn.
TEST(Driver, ToolsThatDoNotRunAreFailures) {
    FakeHost host;
    host.outcomes["bin/prendu"] = {StepOutcome::Kind::NotStarted, ENOENT};
    host.outcomes["bin/okrand"] = {StepOutcome::Kind::Killed, SIGSEGV};
    EXPECT_EQ(run_driver({"tavrin", "-s", "a.c", "b.s"}, host), 1);
    EXPECT_EQ(host.err_text, "Cannot run bin/prendu: No such file or directory\n"
                             "bin/okrand was killed by signal 11 (Segmentation fault)\n");
    EXPECT_NE(host.out_text.find("Error while preprocessing a.c\n"), std::string::npos);
    EXPECT_NE(host.out_text.find("Error while assembling b.s\n"), std::string::npos);
    // A tool that never started has no status to give, so result() answers -1, which no exit
    // status can be mistaken for.
    EXPECT_EQ(StepOutcome({StepOutcome::Kind::NotStarted, ENOENT}).result(), -1);
}

TEST(Driver, ToolsComeFromTheDriversKitAlone) {
    FakeHost host;
    host.kit = "/opt/kit";
    // A bin/ and a lib/ of the current directory belong to the project: never run or linked.
    EXPECT_TRUE(host.is_file("bin/molvex") && host.is_file("lib/hovrel.rel"));
    // The tools and the run-time take the kit's directory before their names. The list and the
    // cartridge's files do not: they stay in the current directory.
    EXPECT_EQ(run_driver({"tavrin", "a.c"}, host), 0);
    EXPECT_EQ(host.command_lines(),
              "/opt/kit/bin/prendu -N -D__GBKIT__=100 a.c a.cpp\n"
              "/opt/kit/bin/molvex a.cpp\n"
              "/opt/kit/bin/okrand -lo a.s\n"
              "/opt/kit/bin/felvor -imcy -b_CODE=0x200 -b_BSS=0xC000 cart.ihx "
              "/opt/kit/lib/hovrel.rel @link.lst\n"
              "/opt/kit/bin/ruskan cart.gb cart.ihx\n");

    FakeHost lost; // no kit of its own: the names stay relative, and starting them fails
    // The fake host starts whatever it is given, so the run ends with 0 here and only the form of
    // the name is checked.
    EXPECT_EQ(run_driver({"tavrin", "-s", "a.s"}, lost), 0);
    EXPECT_EQ(lost.command_lines(), "bin/okrand -lo a.s\n");
}

TEST(Driver, LinkListProblemsEndTheRun) {
    // The list is opened only once a module is ready, so a.s has been assembled by the time this
    // shows. The failure ends the run at once: b.s is never assembled and nothing is linked.
    FakeHost host;
    host.list_lockable = false;
    EXPECT_EQ(run_driver({"tavrin", "a.s", "b.s"}, host), 1);
    EXPECT_EQ(host.command_lines(), "bin/okrand -lo a.s\n");
    EXPECT_EQ(host.err_text, "Cannot open file link.lst\n");

    FakeHost full;
    // Here the list can be locked but not written. The linker must not run, since it would read an
    // incomplete list.
    full.list_writable = false;
    EXPECT_EQ(run_driver({"tavrin", "a.rel"}, full), 1);
    EXPECT_EQ(full.commands.size(), 0u);
    EXPECT_EQ(full.err_text, "Cannot write file link.lst\n");
}

TEST(Driver, UsageAndBadNames) {
    // The name after "Usage: " is the first argument as given, ./tv. The text is written out in
    // full, so an option added to the driver has to be added here too.
    const char* usage =
        "Usage: ./tv [-cs] [-o outfile] files...\n"
        "\t-c\tCompile without assembling\n"
        "\t-s\tAssemble without linking\n"
        "\t-o NAME\tThe output's name (its extension replaced): the cartridge NAME.gb,\n"
        "\t\tor with -c or -s the one file's NAME.s or NAME.rel\n"
        "\t-O, -z\tOptimise the compiled code for speed\n"
        "\t-g\tThe line table NAME.lines beside NAME.sym, for gbrun\n"
        "\t--verbose-asm\tEach C line as a comment in the assembly (molvex -t)\n"
        "\t-D NAME[=VALUE], -U NAME, -I DIR\tDefine, undefine, search for headers\n"
        "\t\t(the kit defines __GBKIT__, its version as major*10000+minor*100+patch)\n"
        "\t-j N\tBuild N files at once\n"
        "\t-q\tQuiet: no echo lines of the steps\n"
        "\t-MD [-MF FILE] [-MT TARGET] [-MP]\tA make rule of each C file's headers (X.d)\n"
        "\t--objdir=DIR\tMake the files made from the sources in DIR\n"
        "\t--\tEvery argument after it is a file\n"
        "\t--help, --version\tThis text, or the kit's version\n"
        "Options may stand before, among or after the files.\n"
        "The cartridge (chosen from the program when not given):\n"
        "\t--mbc=none|mbc3|mbc5\tMemory bank controller (mbc5 for banks or RAM)\n"
        "\t--rom=KB\tROM size: 32, 64 ... 8192 (the smallest that holds the program)\n"
        "\t--ram=KB\tCartridge RAM: 0, 8, 32, 64 or 128 (what its variables need)\n"
        "\t--battery\tBattery-backed RAM (with variables in cartridge RAM)\n"
        "The header:\n"
        "\t--title=TEXT\tTitle, at most 15 characters\n"
        "\t--cgb=enhanced|only\tColour GameBoy functions, or the Colour GameBoy only\n"
        "\t--sgb\tSuper GameBoy functions\n"
        "\t--licensee=XX\tNew licensee code\n"
        "\t--rom-version=N\tVersion, 0 to 255\n"
        "Every image (.png), converted by png2tiles -a and:\n"
        "\t--png-colour\tIn colour (-c): palettes and attributes too (also --png-color)\n"
        "\t--png-palette=N\tWith --png-colour, the first palette's number, 0 to 7 (-p N)\n"
        "\t--png-packed\tTiles, map and attributes packed for set_tiles_packed (-z)\n";
    // In turn: no argument, an option without a file, an unknown short option, -o without its
    // value, an unknown long option, and a valid header option without a file. All print the whole
    // usage text and end with 1.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"./tv"},
                                               {"./tv", "-c"},
                                               {"./tv", "-k", "a.c"},
                                               {"./tv", "-o"},
                                               {"./tv", "--q", "a.c"},
                                               {"./tv", "--sgb"}}) {
        FakeHost host;
        EXPECT_EQ(run_driver(args, host), 1);
        EXPECT_EQ(host.out_text, usage);
        EXPECT_TRUE(host.commands.empty());
    }
    FakeHost none;
    // With no arguments at all there is not even a program name to print, so the text falls back
    // on tavrin.
    EXPECT_EQ(run_driver({}, none), 1);
    EXPECT_TRUE(none.out_text.starts_with("Usage: tavrin "));

    // The linker reads a carriage return, alone too, as a line end of link.lst.
    for (const char* odd : {"a\nb.s", "a\rb.s", "ab.s\r"}) {
        FakeHost broken;
        EXPECT_EQ(run_driver({"tavrin", "-s", odd, "c.s"}, broken), 1);
        // The first 31 characters are the message and the letter a, which the three names share.
        // What follows differs from name to name.
        EXPECT_EQ(broken.out_text.substr(0, 31), "File name holds a line break: a");
        EXPECT_EQ(broken.command_lines(), "bin/okrand -lo c.s\n");
    }

    FakeHost longout;
    // One character over the limit. An output name that is too long stops the run before any step,
    // as it would spoil every file of the link.
    EXPECT_EQ(run_driver({"tavrin", "-o", std::string(kit::kPathLimit + 1, 'g'), "a.s"}, longout),
              1);
    EXPECT_EQ(longout.out_text, "Output name too long\n");
    EXPECT_TRUE(longout.commands.empty());

    FakeHost longname;
    // The limit counts the extension too: this name is two characters over it. Unlike a long
    // output name, it only drops its own file, and b.s is still assembled.
    const std::string name = std::string(kit::kPathLimit, 'a') + ".c";
    EXPECT_EQ(run_driver({"tavrin", "-s", name, "b.s"}, longname), 1);
    EXPECT_EQ(longname.out_text.substr(0, 20), "File name too long: ");
    EXPECT_EQ(longname.command_lines(), "bin/okrand -lo b.s\n");
}

// A run whose tools talk and fail: each file says something, on both streams, and some fail
// in each way a step can.
FakeHost talking_host() {
    FakeHost host;
    // The texts are keyed by whole command lines, so each belongs to one step of one file. The
    // compiler's go to standard output and the preprocessor's to standard error, which lets the
    // tests see how the two streams are interleaved.
    for (const char* name : {"a", "c", "f"}) {
        const std::string file(name);
        host.says["bin/molvex " + file + ".cpp"] = "Compiling " + file + ".cpp...\n";
        host.complains["bin/prendu -N -D__GBKIT__=100 " + file + ".c " + file + ".cpp"] =
            "cpp: note on " + file + "\n";
    }
    host.says["bin/okrand -lo b.s"] = "b.s assembled\n";
    // One kind of failure for each file: c.cpp ends with a bad status, g.s is killed, h.s never
    // starts, and i.rel is not written although its tool ends with 0.
    host.command_outcomes["bin/molvex c.cpp"] = exited(1);
    host.command_outcomes["bin/okrand -lo g.s"] = {StepOutcome::Kind::Killed, SIGSEGV};
    host.command_outcomes["bin/okrand -lo h.s"] = {StepOutcome::Kind::NotStarted, ENOENT};
    host.unwritten.insert("i.rel");
    return host;
}

// Side by side, the order of the commands depends on which step ends first, so only the collection
// can be compared. The argument is a copy: the host's record keeps its order.
std::vector<std::vector<std::string>> sorted(std::vector<std::vector<std::string>> commands) {
    std::sort(commands.begin(), commands.end());
    return commands;
}

// The run without -j is the reference. For each job count, and whichever step ends first, the run
// with -j must give the same texts, link list and status, so a user can add -j without seeing any
// difference but speed.
TEST(Driver, SideBySideGivesTheSerialRunsOutputAndStatus) {
    const std::vector<std::vector<std::string>> runs = {
        {"a.c", "b.s", "c.c", "d.rel", "e.h", "f.c", "old.ihx", "g.s", "h.s", "i.s", "j.png"},
        {"-c", "a.c", "b.s", "c.c", "f.c", "j.png"},
        {"-s", "a.c", "c.c", "g.s", "i.s", "d.rel"},
        {"-o", "game", "f.c", "a.c", "b.s"},
    };
    for (const std::vector<std::string>& files : runs) {
        std::vector<std::string> serial_args{"tavrin"};
        serial_args.insert(serial_args.end(), files.begin(), files.end());
        FakeHost serial = talking_host();
        const int status = run_driver(serial_args, serial);
        // 2 and 3 make files wait for a free place; 16 is more than any of the runs has files, so
        // all may start at once.
        for (const char* jobs : {"2", "3", "16"}) {
            for (const bool newest_first : {true, false}) {
                SCOPED_TRACE(::testing::PrintToString(files) + " -j " + jobs +
                             (newest_first ? " newest first" : " oldest first"));
                std::vector<std::string> args{"tavrin", "-j", jobs};
                args.insert(args.end(), files.begin(), files.end());
                FakeHost host = talking_host();
                // Chooses which of the running steps the fake ends first. Oldest first stays close
                // to the serial order; newest first makes later files finish before earlier ones.
                host.newest_first = newest_first;
                EXPECT_EQ(run_driver(args, host), status);
                // both_text holds the two streams in the order they were written, which the
                // separate texts below cannot show.
                EXPECT_EQ(host.both_text, serial.both_text);
                EXPECT_EQ(host.out_text, serial.out_text);
                EXPECT_EQ(host.err_text, serial.err_text);
                EXPECT_EQ(host.list, serial.list);
                EXPECT_EQ(sorted(host.commands), sorted(serial.commands));
                EXPECT_LE(host.most_running, std::stoul(jobs));
                // Guards the test itself: a driver that ignored -j would pass all the comparisons
                // above, but it would never have two steps running.
                EXPECT_GE(host.most_running, 2u);
                // The link and the image wait for every file's steps.
                const auto link = std::find(host.events.begin(), host.events.end(), "run felvor");
                // From the link on, no assembler may still end. In the runs with -c or -s there is
                // no link, so the range is empty and the count is 0.
                EXPECT_EQ(std::count(link, host.events.end(), "end okrand"), 0);
                // Steps run side by side are recorded as a start and an end. A "run okrand" would
                // mean that a file's step had been waited for on the spot.
                EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "run okrand"), 0);
            }
        }
    }
}

TEST(Driver, SideBySideStepsOfOneFileKeepTheirOrder) {
    FakeHost host;
    host.says["bin/molvex b.cpp"] = "b compiled\n";
    EXPECT_EQ(run_driver({"tavrin", "-j", "2", "a.c", "b.c", "c.c"}, host), 0);
    // The second file's steps end first, the first's go on meanwhile; the third starts when a
    // file is done.
    EXPECT_EQ(host.command_lines(), "bin/prendu -N -D__GBKIT__=100 a.c a.cpp\n"
                                    "bin/prendu -N -D__GBKIT__=100 b.c b.cpp\n"
                                    "bin/molvex b.cpp\n"
                                    "bin/okrand -lo b.s\n"
                                    "bin/prendu -N -D__GBKIT__=100 c.c c.cpp\n"
                                    "bin/molvex c.cpp\n"
                                    "bin/okrand -lo c.s\n"
                                    "bin/molvex a.cpp\n"
                                    "bin/okrand -lo a.s\n" +
                                        std::string(kLink) + kImage);
    // The output follows the arguments and not the clock: b.c was done first, yet its echo lines
    // and its "b compiled" are held back until those of a.c are out.
    EXPECT_EQ(host.out_text, "\n-----> bin/prendu -N -D__GBKIT__=100 a.c a.cpp\n"
                             "\n-----> bin/molvex a.cpp\n"
                             "\n-----> bin/okrand -lo a.s\n"
                             "\n-----> bin/prendu -N -D__GBKIT__=100 b.c b.cpp\n"
                             "\n-----> bin/molvex b.cpp\n"
                             "b compiled\n"
                             "\n-----> bin/okrand -lo b.s\n"
                             "\n-----> bin/prendu -N -D__GBKIT__=100 c.c c.cpp\n"
                             "\n-----> bin/molvex c.cpp\n"
                             "\n-----> bin/okrand -lo c.s\n"
                             "\n-----> " +
                                 std::string(kLink) + "\n-----> " + kImage);
    EXPECT_EQ(host.list, "a.rel\nb.rel\nc.rel\n# End\n");
}

TEST(Driver, SideBySideEndsLikeTheSerialRunWhenTheListCannotBeCreated) {
    FakeHost serial;
    serial.list_lockable = false;
    EXPECT_EQ(run_driver({"tavrin", "a.s", "b.s", "c.s"}, serial), 1);

    FakeHost host;
    host.list_lockable = false;
    // Makes a.s end first, while b.s is still running, so the failure to open the list comes with
    // a step under way.
    host.newest_first = false;
    host.says["bin/okrand -lo b.s"] = "b.s assembled\n";
    EXPECT_EQ(run_driver({"tavrin", "-j", "2", "a.s", "b.s", "c.s"}, host), 1);
    // b.s was running when a.s ended: it is waited for, and says nothing; c.s never starts.
    EXPECT_EQ(host.both_text, serial.both_text);
    EXPECT_EQ(host.err_text, "Cannot open file link.lst\n");
    // The attempt to lock is recorded even though it fails. The last event is b.s ending: the
    // driver waits for it and does not leave a tool running behind it.
    EXPECT_EQ(host.events, (std::vector<std::string>{"start okrand", "start okrand", "end okrand",
                                                     "lock", "end okrand"}));
}

TEST(Driver, BadJobCount) {
    // 0 and 257 lie just outside the range of 1 to 256; the other two are no numbers at all. The
    // value is repeated in the message as given, even when it is empty.
    for (const char* count : {"0", "x", "257", ""}) {
        SCOPED_TRACE(count);
        FakeHost host;
        EXPECT_EQ(run_driver({"tavrin", "-j", count, "a.c"}, host), 1);
        EXPECT_EQ(host.out_text, "Bad number of jobs for -j: " + std::string(count) +
                                     " (give a number from 1 to 256)\n");
        EXPECT_TRUE(host.commands.empty());
    }
}

} // namespace
} // namespace tavrin

namespace tavrin {
namespace {

using testing::FakeHost;

TEST(Driver, HelpAndVersionOnStandardOutputWithStatusZero) {
    FakeHost help;
    EXPECT_EQ(run_driver({"tavrin", "--help"}, help), 0);
    EXPECT_TRUE(help.out_text.starts_with("Usage: tavrin [-cs] [-o outfile] files...\n"));
    EXPECT_NE(help.out_text.find("\t-q\tQuiet"), std::string::npos);
    FakeHost version;
    // --version wins over the file beside it: the version is printed, a.c is not built and the
    // status is 0.
    EXPECT_EQ(run_driver({"tavrin", "a.c", "--version"}, version), 0);
    EXPECT_EQ(version.out_text, "tavrin (gbkit) 0.1\n");
    EXPECT_TRUE(help.commands.empty() && version.commands.empty());
}

TEST(Driver, OptionsAfterTheFiles) {
    FakeHost host;
    // Options apply to the whole run wherever they stand, so hello.c is preprocessed with the -D
    // and -U that come after it, and the link uses the name game.
    EXPECT_EQ(run_driver({"tavrin", "hello.c", "-o", "game", "-DX", "-UPC"}, host), 0);
    EXPECT_EQ(host.command_lines(),
              "bin/prendu -N -D__GBKIT__=100 -DX -UPC hello.c hello.cpp\n"
              "bin/molvex hello.cpp\nbin/okrand -lo hello.s\n"
              "bin/felvor -imcy -b_CODE=0x200 -b_BSS=0xC000 game.ihx lib/hovrel.rel @link.lst\n"
              "bin/ruskan game.gb game.ihx\n");
}

TEST(Driver, QuietRunEchoesNoStep) {
    // Nothing but what went wrong: the progress lines of the steps that succeed are dropped,
    // a failed step's and every standard error kept.
    FakeHost host;
    // Three steps talk here: the failing compile of a.cpp, the good one of c.cpp and the linker.
    // Only the first may be heard.
    host.command_outcomes["bin/molvex a.cpp"] = exited(1);
    host.says["bin/molvex a.cpp"] = "Compiling a.cpp...\n1 Error(s)\n";
    host.says["bin/molvex c.cpp"] = "Compiling c.cpp...\nNo errors\n";
    host.complains["bin/okrand -lo b.s"] = "b.s:1: warning: x\n";
    host.says["bin/felvor -imcy -b_CODE=0x200 -b_BSS=0xC000 cart.ihx lib/hovrel.rel @link.lst"] =
        "Linking...\n";
    EXPECT_EQ(run_driver({"tavrin", "-q", "a.c", "b.s", "c.c"}, host), 1);
    // The failed step's own text is kept whole, its progress line included, but its command is not
    // echoed even then.
    EXPECT_EQ(host.out_text, "Compiling a.cpp...\n1 Error(s)\nError while compiling a.c\n");
    EXPECT_EQ(host.err_text, "b.s:1: warning: x\n");
    EXPECT_EQ(host.list, "b.rel\nc.rel\n# End\n");
    FakeHost side;
    side.outcomes["bin/molvex"] = exited(1);
    // With -j the texts are held back and printed later, so the quiet rule is checked on that path
    // as well.
    EXPECT_EQ(run_driver({"tavrin", "-q", "-j", "2", "a.c", "b.s"}, side), 1);
    EXPECT_EQ(side.out_text, "Error while compiling a.c\n");
}

TEST(Driver, OwnMessagesAlsoOnStandardErrorWhenItIsAnotherFile) {
    const std::vector<std::vector<std::string>> runs = {{"tavrin", "a.c", "x.h"},
                                                        {"tavrin", "-j", "2", "a.c", "x.h"}};
    for (const std::vector<std::string>& args : runs) {
        SCOPED_TRACE(::testing::PrintToString(args));
        FakeHost host;
        // Tells the driver that its two streams go to different places, as when standard output is
        // sent to a log. Its own messages then go to both, so the user still sees them.
        host.apart = true;
        host.outcomes["bin/molvex"] = exited(1);
        EXPECT_EQ(run_driver(args, host), 1);
        const std::string said = "Error while compiling a.c\nUnknown file type: x.h\n"
                                 "Nothing to link: no image made\n";
        EXPECT_EQ(host.err_text, said);
        // Standard output also has the echo lines of the steps, which come before the messages;
        // standard error must hold the messages and nothing else.
        EXPECT_TRUE(host.out_text.ends_with(said));
    }
    FakeHost clash;
    clash.apart = true;
    EXPECT_EQ(run_driver({"tavrin", "a.c", "a.c"}, clash), 1);
    EXPECT_EQ(clash.err_text, "Name clash: a.c is named twice\n");
    // A clash comes before any step, so there is no echo line and the two texts are equal in full.
    EXPECT_EQ(clash.out_text, clash.err_text);
    // One file for both: said once.
    FakeHost one;
    one.outcomes["bin/molvex"] = exited(1);
    EXPECT_EQ(run_driver({"tavrin", "-s", "a.c"}, one), 1);
    EXPECT_EQ(one.err_text, "");
}

TEST(Driver, MadeFilesInAnObjectDirectory) {
    FakeHost host;
    // The directory must exist already: the driver does not make it, as the last loop of this test
    // shows.
    host.directories = {"obj"};
    EXPECT_EQ(run_driver({"tavrin", "--objdir=obj", "src/main.c", "art/t.png", "u.s", "v.cpp",
                          "w.rel", "-o", "game"},
                         host),
              0);
    // Made files keep only the last part of the source's name: src/main.c gives obj/main.cpp.
    // Later tools write beside their input, which is then in obj already. So only u.s and v.cpp,
    // whose first tool would write beside the source, need --out. The cartridge is not moved.
    EXPECT_EQ(host.command_lines(),
              "bin/prendu -N -D__GBKIT__=100 src/main.c obj/main.cpp\n"
              "bin/molvex obj/main.cpp\nbin/okrand -lo obj/main.s\n"
              "bin/png2tiles -a -o obj/t.s art/t.png\nbin/okrand -lo obj/t.s\n"
              "bin/okrand -lo --out=obj/u.rel u.s\n"
              "bin/molvex --out=obj/v.s v.cpp\nbin/okrand -lo obj/v.s\n"
              "bin/felvor -imcy -b_CODE=0x200 -b_BSS=0xC000 game.ihx lib/hovrel.rel @link.lst\n"
              "bin/ruskan game.gb game.ihx\n");
    EXPECT_EQ(host.list, "obj/main.rel\nobj/t.rel\nobj/u.rel\nobj/v.rel\nw.rel\n# End\n");

    // Two sources of one name would make one object: refused before anything runs.
    FakeHost clash;
    clash.directories = {"obj/"};
    // The slash at the end of obj/ is not doubled in the message, which names obj/x.cpp. Without
    // --objdir these two files would not clash, as each would be made in its own directory.
    EXPECT_EQ(run_driver({"tavrin", "--objdir=obj/", "a/x.c", "b/x.c"}, clash), 1);
    EXPECT_TRUE(clash.out_text.starts_with("Name clash: a/x.c and b/x.c both make obj/x.cpp\n"))
        << clash.out_text;
    EXPECT_TRUE(clash.commands.empty());

    // A name that does not exist and one that is an ordinary file get the same answer.
    for (const char* dir : {"none", "file"}) {
        FakeHost missing;
        missing.missing = {"none"};
        EXPECT_EQ(run_driver({"tavrin", std::string("--objdir=") + dir, "a.c"}, missing), 1);
        EXPECT_EQ(missing.out_text, std::string("No such directory: ") + dir + "\n");
        EXPECT_TRUE(missing.commands.empty());
    }
}

TEST(Driver, DependencyRulesOfTheCFiles) {
    FakeHost host;
    EXPECT_EQ(run_driver({"tavrin", "-MD", "-MP", "a.c", "b.s", "src/c.c"}, host), 0);
    // The rule goes to a .d file beside the object and names the object as its target. b.s gets
    // none, as only the preprocessor knows the headers.
    EXPECT_EQ(host.command_lines(),
              "bin/prendu -N -D__GBKIT__=100 --deps=a.d --deps-target=a.rel --deps-phony a.c "
              "a.cpp\nbin/molvex a.cpp\nbin/okrand -lo a.s\nbin/okrand -lo b.s\n"
              "bin/prendu -N -D__GBKIT__=100 --deps=src/c.d --deps-target=src/c.rel "
              "--deps-phony src/c.c src/c.cpp\nbin/molvex src/c.cpp\nbin/okrand -lo src/c.s\n" +
                  std::string(kLink) + kImage);

    // Under -c the target is the assembly; -MF and -MT name the rule's file and target.
    FakeHost compile;
    // -MF asks for the rule by itself, without -MD. There is no --deps-phony this time, because
    // that comes from -MP alone.
    EXPECT_EQ(run_driver({"tavrin", "-c", "a.c", "-MF", "deps/a.dep", "-MT", "obj/a.rel"}, compile),
              0);
    EXPECT_EQ(compile.commands.at(0),
              (std::vector<std::string>{"bin/prendu", "-N", "-D__GBKIT__=100", "--deps=deps/a.dep",
                                        "--deps-target=obj/a.rel", "a.c", "a.cpp"}));
    FakeHost objdir;
    objdir.directories = {"obj"};
    EXPECT_EQ(run_driver({"tavrin", "-s", "-MD", "--objdir=obj", "a.c"}, objdir), 0);
    // Argument 3 follows the tool, -N and the kit's -D. The rule file moves to obj together with
    // the object.
    EXPECT_EQ(objdir.commands.at(0).at(3), "--deps=obj/a.d");

    // One rule file for two C files, or a rule over a source: refused before anything runs.
    FakeHost two;
    EXPECT_EQ(run_driver({"tavrin", "-MF", "x.d", "a.c", "b.c"}, two), 1);
    EXPECT_EQ(two.out_text, "-MF names the rule of one C file: give one, or -MD alone for X.d "
                            "beside each object\n");
    FakeHost over;
    // The rule file is a made file like the others and takes part in the clash check; here it
    // would replace the very source it describes.
    EXPECT_EQ(run_driver({"tavrin", "-MF", "a.c", "a.c"}, over), 1);
    EXPECT_TRUE(over.commands.empty());
    EXPECT_TRUE(over.out_text.starts_with("Name clash: "));
}

TEST(Driver, OutputNameOfOneFileUnderCompileOrAssembleOnly) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* steps;
        const char* out;
    };
    // Only the name before the extension counts, so build/a.rel, x.s and x all work, and files
    // made on the way take the new name too. --out is passed only when the tool would choose
    // another name: -o a with a.s needs none. An assembly file under -c has no step left, which is
    // a success.
    const Case cases[] = {
        {{"tavrin", "-s", "src/a.c", "-o", "build/a.rel"},
         0,
         "bin/prendu -N -D__GBKIT__=100 src/a.c build/a.cpp\nbin/molvex build/a.cpp\n"
         "bin/okrand -lo build/a.s\n",
         ""},
        {{"tavrin", "-c", "-o", "x.s", "a.c"},
         0,
         "bin/prendu -N -D__GBKIT__=100 a.c x.cpp\nbin/molvex x.cpp\n",
         ""},
        {{"tavrin", "-s", "-o", "-t", "t.png"},
         0,
         "bin/png2tiles -a -o ./-t.s t.png\nbin/okrand -lo ./-t.s\n",
         ""},
        {{"tavrin", "-s", "-o", "x", "a.s"}, 0, "bin/okrand -lo --out=x.rel a.s\n", ""},
        {{"tavrin", "-s", "-o", "out/m.rel", "m.cpp"},
         0,
         "bin/molvex --out=out/m.s m.cpp\nbin/okrand -lo out/m.s\n",
         ""},
        {{"tavrin", "-c", "-o", "x", "m.cpp"}, 0, "bin/molvex --out=x.s m.cpp\n", ""},
        {{"tavrin", "-s", "-o", "a", "a.s"}, 0, "bin/okrand -lo a.s\n", ""},
        {{"tavrin", "-c", "-o", "x", "a.s"}, 0, "", ""},
        {{"tavrin", "-s", "-o", "x", "a.c", "b.c"},
         1,
         "",
         "-o with -c or -s names the output of one file: give one file, or --objdir=DIR\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        FakeHost host;
        EXPECT_EQ(run_driver(c.args, host), c.status);
        EXPECT_EQ(host.command_lines(), c.steps);
        // An empty text means that the output is not checked, not that none is expected: the
        // successful cases echo their steps.
        if (*c.out != '\0') {
            EXPECT_TRUE(host.out_text.starts_with(c.out)) << host.out_text;
        }
    }
}

} // namespace
} // namespace tavrin
