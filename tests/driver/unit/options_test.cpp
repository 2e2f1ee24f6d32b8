/*
 * Checks how file names are sorted into types by extension and how a command line becomes an
 * Options value, a result code and, for a bad long option, a message. Each test walks a table of
 * its own: it labels the row with SCOPED_TRACE, makes the call and compares what came back. The
 * option tests give parse_options a fresh Options for every row, so nothing one line sets can
 * reach the next. Many rows that are refused still have their fields compared, so the tables also
 * fix how much of a line has been taken in by the time it is refused.
 */
#include "file_types.h"
#include "names.h"
#include "options.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

// Unknown is the answer for any name without a usable extension, the empty name included, so the
// rows need no separate error result. In "game.v2.c" the last dot gives "c" and the type C; in
// "level.c.bak" it gives "bak", and the "c" before it counts for nothing.
TEST(FileTypes, ByExtensionInAnyCase) {
    struct Case {
        const char* name;
        FileType type;
    };
    // Near misses stand beside the good names: "x.cc" is Unknown although "x.CPP" is Cpp, and "x."
    // has a dot but no letters after it. A new extension needs a row here in lower case and one in
    // another case, since the match must ignore case.
    const Case cases[] = {
        {"main.c", FileType::C},
        {"MAIN.C", FileType::C},
        {"x.CPP", FileType::Cpp},
        {"util.s", FileType::Assembly},
        {"boot.Asm", FileType::Assembly},
        {"lib.rel", FileType::Object},
        {"mine.lib", FileType::Library},
        {"MINE.LIB", FileType::Library},
        {"cart.ihx", FileType::Hex},
        {"tiles.png", FileType::Image},
        {"Art.PNG", FileType::Image},
        {"theme.song", FileType::Song},
        {"Theme.SONG", FileType::Song},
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
        // The row's name goes into any failure message; without it a failed comparison would show
        // two types and not the name they came from.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(classify_file(c.name), c.type);
    }
}

// Covers grouped letters, the output name, "--" and the lines that are refused. The first argument
// is the program's name and is never read as a file: "tavrin" alone is a usage error, and so is a
// list with nothing in it.
TEST(Options, CommandLines) {
    struct Case {
        std::vector<std::string> args;
        ParseResult result;
        // These are counts, not flags: "-c -C" gives compile_only 2, while the group "-cs" gives 1
        // and 1. A refused line keeps what it had counted, so "-c" without a file is Usage with
        // compile_only 1.
        int compile_only, assemble_only;
        // The row for the longest name stores its c_str(), so that string has to be declared
        // before the table and live as long as it does.
        const char* output;
        // Compared only when the result is Ok; the empty lists in the other rows say nothing about
        // what had been gathered.
        std::vector<std::string> files;
    };
    // The output name may be as long as the host takes a name with ".ihx" after it.
    const std::string longest(kit::kPathLimit - 4, 'g');
    // In "out/.." the last component is "..": its second dot is not a leading one, so it is
    // dropped as an empty extension and "out/." remains, which names a directory and is refused. A
    // backslash counts as a separator, so "out.d\game" becomes "out.d/game" and the dot of "out.d"
    // starts no extension. The argument after -o is taken whatever it looks like: "-o -c a.c"
    // names the output "-c" and leaves compile_only at 0. With one letter more than the limit
    // allows, the output stays "cart".
    const Case cases[] = {
        {{"tavrin", "a.c"}, ParseResult::Ok, 0, 0, "cart", {"a.c"}},
        {{"tavrin", "-c", "-C", "a.c"}, ParseResult::Ok, 2, 0, "cart", {"a.c"}},
        {{"tavrin", "-cs", "a.c"}, ParseResult::Ok, 1, 1, "cart", {"a.c"}},
        {{"tavrin", "-", "a.c"}, ParseResult::Ok, 0, 0, "cart", {"a.c"}},
        {{"tavrin", "-o", "game.gb", "a.c"}, ParseResult::Ok, 0, 0, "game", {"a.c"}},
        // Only the last extension is dropped; a leading dot begins the name.
        {{"tavrin", "-o", "my.game.gb", "a.c"}, ParseResult::Ok, 0, 0, "my.game", {"a.c"}},
        {{"tavrin", "-o", "my.game", "a.c"}, ParseResult::Ok, 0, 0, "my", {"a.c"}},
        {{"tavrin", "-o", ".x", "a.c"}, ParseResult::Ok, 0, 0, ".x", {"a.c"}},
        {{"tavrin", "-o", ".x.gb", "a.c"}, ParseResult::Ok, 0, 0, ".x", {"a.c"}},
        {{"tavrin", "-O", "../out/game", "a.c"}, ParseResult::Ok, 0, 0, "../out/game", {"a.c"}},
        {{"tavrin", "-o", "out.d/game", "a.c"}, ParseResult::Ok, 0, 0, "out.d/game", {"a.c"}},
        {{"tavrin", "-o", "out.d\\game", "a.c"}, ParseResult::Ok, 0, 0, "out.d/game", {"a.c"}},
        {{"tavrin", "-co", "g.x", "-o", "h.y", "a.c"}, ParseResult::Ok, 1, 0, "h", {"a.c"}},
        // Letters after o are ignored; options go on after the name.
        {{"tavrin", "-oxyz", "g", "-s", "a.c"}, ParseResult::Ok, 0, 1, "g", {"a.c"}},
        {{"tavrin", "-o", "-c", "a.c"}, ParseResult::Ok, 0, 0, "-c", {"a.c"}},
        // Options after the files are options too; after "--" every argument is a file.
        {{"tavrin", "a.c", "-c"}, ParseResult::Ok, 1, 0, "cart", {"a.c"}},
        {{"tavrin", "", "-c"}, ParseResult::Ok, 1, 0, "cart", {""}},
        {{"tavrin", "a.c", "-o", "game.gb"}, ParseResult::Ok, 0, 0, "game", {"a.c"}},
        {{"tavrin", "--", "-c", "-o"}, ParseResult::Ok, 0, 0, "cart", {"-c", "-o"}},
        {{"tavrin", "-s", "--", "--", "b.c"}, ParseResult::Ok, 0, 1, "cart", {"--", "b.c"}},
        {{"tavrin", "-o", longest, "a.c"}, ParseResult::Ok, 0, 0, longest.c_str(), {"a.c"}},
        {{"tavrin"}, ParseResult::Usage, 0, 0, "cart", {}},
        {{}, ParseResult::Usage, 0, 0, "cart", {}},
        {{"tavrin", "-c"}, ParseResult::Usage, 1, 0, "cart", {}},
        {{"tavrin", "-x", "a.c"}, ParseResult::Usage, 0, 0, "cart", {}},
        {{"tavrin", "-o"}, ParseResult::Usage, 0, 0, "cart", {}},
        {{"tavrin", "-o", "game"}, ParseResult::Usage, 0, 0, "game", {}},
        // Names that leave no file name, or name a directory.
        {{"tavrin", "-o", "", "a.c"}, ParseResult::Usage, 0, 0, "", {}},
        {{"tavrin", "-o", "out/", "a.c"}, ParseResult::Usage, 0, 0, "out/", {}},
        {{"tavrin", "-o", ".", "a.c"}, ParseResult::Usage, 0, 0, ".", {}},
        {{"tavrin", "-o", "out/..", "a.c"}, ParseResult::Usage, 0, 0, "out/.", {}},
        {{"tavrin", "-o", longest + "g", "a.c"}, ParseResult::OutputTooLong, 0, 0, "cart", {}},
    };
    for (const Case& c : cases) {
        // The printed arguments are cut at 80 characters because two rows hold a name of about
        // kPathLimit characters, which would swamp the message.
        SCOPED_TRACE(::testing::PrintToString(c.args).substr(0, 80));
        Options options;
        // A wrong result ends the whole test here, since the fields of a line read the wrong way
        // would only add noise. The comparisons below use EXPECT_EQ, so one wrong field does not
        // hide the others.
        ASSERT_EQ(parse_options(c.args, options), c.result);
        EXPECT_EQ(options.compile_only, c.compile_only);
        EXPECT_EQ(options.assemble_only, c.assemble_only);
        EXPECT_EQ(options.output, c.output);
        // Refused lines are left out because reading may stop before the files: "-x a.c" fails at
        // the first argument.
        if (c.result == ParseResult::Ok) {
            EXPECT_EQ(options.files, c.files);
        }
    }
}

// -z asks the compiler for -O in either case, alone or in a group. -O alone before a file the
// driver builds or another option asks for it too; before any other name it is the output name.
TEST(Options, Optimise) {
    // Every row must parse as Ok, so there is no result field. The output name is kept beside the
    // flag because a lone -O means one or the other: "-O game a.c" sets the name and leaves the
    // flag false, "-O a.c" sets the flag and leaves "cart".
    struct Case {
        std::vector<std::string> args;
        bool optimise;
        const char* output;
    };
    // The rows differ in what follows -O. "A.C" and "t.png" are recognised as files, so the flag
    // is set and the name stays among the files. "-o" and "-j" are options, so again the flag is
    // set and they are read in their turn. "-" alone is no option here and becomes the output
    // name. In "-zO game" the z sets the flag by itself and the O still takes the name.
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
        // Catches a -O that sets the flag and also swallows the file after it as the output name.
        EXPECT_EQ(options.output, c.output);
    }
}

// Fixes the exact text handed on for -D, -U and -I: the letter in upper case, joined to its value,
// in the order of the command line whichever of the three it is.
TEST(Options, PreprocessorDefinitionsAndDirectories) {
    struct Case {
        std::vector<std::string> args;
        ParseResult result;
        // Compared for refused lines too, so a definition that is refused must leave nothing in
        // the list. "-I a.c" is the odd one: the directory is valid and is kept as "-Ia.c/", and
        // the line fails only because no file is left.
        std::vector<std::string> passed;
        std::size_t first_file;
    };
    // A directory gains a closing slash unless it has a separator at its end: "inc" becomes
    // "inc/", while "A/" and "b\" stay as they are. In "-cdX=" the c is an option of its own and d
    // takes the rest, "X=", so an empty value after the equals sign is allowed. A name is
    // required, so "-D=1" is refused, and -U takes a name alone, so "X=1" is refused there.
    const Case cases[] = {
        {{"tavrin", "-DDEBUG", "a.c"}, ParseResult::Ok, {"-DDEBUG"}, 2},
        {{"tavrin", "-D", "N=3", "-Iinc", "a.c"}, ParseResult::Ok, {"-DN=3", "-Iinc/"}, 4},
        // The rest of the group is the text; letters in either case; order kept.
        {{"tavrin", "-cdX=", "-iA/", "-I", "b\\", "-DY", "a.c"},
         ParseResult::Ok,
         {"-DX=", "-IA/", "-Ib\\", "-DY"},
         6},
        {{"tavrin", "-D", "-c", "a.c"}, ParseResult::Ok, {"-D-c"}, 3},
        // -U as -D is, among the others in their order, after the files too.
        {{"tavrin", "-UPC", "a.c", "-u", "DEBUG", "-DPC=2"},
         ParseResult::Ok,
         {"-UPC", "-UDEBUG", "-DPC=2"},
         5},
        {{"tavrin", "-U"}, ParseResult::Usage, {}, 0},
        {{"tavrin", "-U", "X=1", "a.c"}, ParseResult::Usage, {}, 0},
        {{"tavrin", "-U", "", "a.c"}, ParseResult::Usage, {}, 0},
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
            // Each accepted row has "a.c" as its one file, which shows that no value was left
            // behind among the files. The braces may hold only one string: a comma inside them
            // would split the macro's argument.
            EXPECT_EQ(options.files, std::vector<std::string>{"a.c"});
        }
    }
}

// The group "-cQ" shows that q works in either case and among other letters. The long options have
// to be spelled out, and --objdir takes its value only after "=", so "--objdir a.c" is refused and
// a.c is not used as the directory.
TEST(Options, QuietObjectDirectoryHelpAndVersion) {
    struct Case {
        std::vector<std::string> args;
        ParseResult result;
        bool quiet;
        // The directory has its backslashes turned into slashes and is otherwise kept as given:
        // "out\o.d/" becomes "out/o.d/", with its dot and its closing slash.
        const char* objdir;
    };
    // The argument that stops the reading first decides the result: "--version -x" is Version
    // because -x is never reached, and "-x --help" is Usage because -x comes first. After "--" the
    // word "--help" is a file name, so that line is Ok.
    const Case cases[] = {
        {{"tavrin", "-q", "a.c"}, ParseResult::Ok, true, ""},
        {{"tavrin", "a.c", "-cQ"}, ParseResult::Ok, true, ""},
        {{"tavrin", "--objdir=build", "a.c"}, ParseResult::Ok, false, "build"},
        {{"tavrin", "a.c", "--objdir=out\\o.d/"}, ParseResult::Ok, false, "out/o.d/"},
        {{"tavrin", "--objdir=", "a.c"}, ParseResult::Usage, false, ""},
        {{"tavrin", "--objdir", "a.c"}, ParseResult::Usage, false, ""},
        // Help and version need no files, and end the reading where they stand.
        {{"tavrin", "--help"}, ParseResult::Help, false, ""},
        {{"tavrin", "a.c", "--version", "-x"}, ParseResult::Version, false, ""},
        {{"tavrin", "-x", "--help"}, ParseResult::Usage, false, ""},
        {{"tavrin", "--", "--help"}, ParseResult::Ok, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        Options options;
        ASSERT_EQ(parse_options(c.args, options), c.result);
        EXPECT_EQ(options.quiet, c.quiet);
        EXPECT_EQ(options.objdir, c.objdir);
    }
}

// Naming the file with -MF asks for dependencies by itself, without -MD. Both -MF and -MT take
// their text from the rest of the argument or from the next one, as "-MFa.d" and "-MT $(OBJ)"
// show.
TEST(Options, DependencyRules) {
    struct Case {
        std::vector<std::string> args;
        ParseResult result;
        // The first is expected to be true even in the refused rows, such as "-M" and "-MX": the
        // request has been noted before the letters after M are judged.
        bool dependencies, phony;
        // A backslash becomes a slash here, "d\a.d" giving "d/a.d". The target is kept as given,
        // so a make variable such as "$(OBJ)" comes through unchanged.
        const char* file;
        const char* target;
    };
    const Case cases[] = {
        {{"tavrin", "a.c"}, ParseResult::Ok, false, false, "", ""},
        {{"tavrin", "-MD", "a.c"}, ParseResult::Ok, true, false, "", ""},
        {{"tavrin", "a.c", "-MMD", "-MP"}, ParseResult::Ok, true, true, "", ""},
        {{"tavrin", "-MF", "d\\a.d", "-MTa.rel", "a.c"},
         ParseResult::Ok,
         true,
         false,
         "d/a.d",
         "a.rel"},
        {{"tavrin", "-MFa.d", "-MT", "$(OBJ)", "a.c"},
         ParseResult::Ok,
         true,
         false,
         "a.d",
         "$(OBJ)"},
        {{"tavrin", "-MF"}, ParseResult::Usage, true, false, "", ""},
        {{"tavrin", "-MF", "", "a.c"}, ParseResult::Usage, true, false, "", ""},
        {{"tavrin", "-M", "a.c"}, ParseResult::Usage, true, false, "", ""},
        {{"tavrin", "-MX", "a.c"}, ParseResult::Usage, true, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        Options options;
        ASSERT_EQ(parse_options(c.args, options), c.result);
        EXPECT_EQ(options.dependencies, c.dependencies);
        EXPECT_EQ(options.phony_headers, c.phony);
        EXPECT_EQ(options.dependency_file, c.file);
        EXPECT_EQ(options.dependency_target, c.target);
    }
}

// A count runs from 1 to 256: 256 is taken, while 0 and 257 are refused. Leading zeros are
// allowed, so "007" is 7, unlike the numbers of --rom and --rom-version.
TEST(Options, JobCounts) {
    struct Case {
        std::vector<std::string> args;
        ParseResult result;
        // Stays at its default of 1 when the count is refused. In "-j 2" without a file the count
        // itself is good, so it is 2 although the line ends in Usage.
        std::size_t jobs;
        const char* refused; // the text a bad count names
        int compile_only;
    };
    // The long row of nines is more than 64 bits can hold, so it checks that a count too large is
    // refused and does not wrap round to a small one. "-j" with nothing after it and "-j" with an
    // empty argument both leave the refused text empty; only the result, Usage or BadJobs, tells
    // them apart.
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
        // Compared in the accepted rows as well, where it must be empty, so a good count may not
        // leave its text here.
        EXPECT_EQ(options.jobs_text, c.refused);
        EXPECT_EQ(options.compile_only, c.compile_only);
    }
}

// The cartridge's options: values checked here, kept for the choice and the image maker.
TEST(Options, CartridgeOptions) {
    using kit::banks::Controller;
    struct Case {
        std::vector<std::string> args;
        std::optional<Controller> controller;
        // An empty value means that the option was not given, which differs from a given zero:
        // "--ram=0" yields 0, and a line without --ram yields no value.
        std::optional<unsigned> rom_kb, ram_kb;
        bool battery;
        // An option given again drops its earlier entry and goes to the end. From "--title=A --sgb
        // --cgb=enhanced --title=B --sgb" the list comes out as --cgb=enhanced, --title=B, --sgb.
        std::vector<std::string> header;
    };
    // Sizes are not weighed against the controller at this point: "--rom=8192 --ram=128 --battery"
    // is accepted with no controller named. Of two --mbc options the last one holds. The value
    // begins after the first equals sign, so "--title=a=b" has the title "a=b". The title of 15
    // letters is the longest allowed; the table of bad options holds the one with 16.
    const Case cases[] = {
        {{"tavrin", "a.c"}, {}, {}, {}, false, {}},
        {{"tavrin", "--mbc=mbc3", "a.c"}, Controller::mbc3, {}, {}, false, {}},
        {{"tavrin", "--mbc=none", "--mbc=mbc5", "a.c"}, Controller::mbc5, {}, {}, false, {}},
        {{"tavrin", "--rom=32", "--ram=0", "a.c"}, {}, 32, 0, false, {}},
        {{"tavrin", "--rom=8192", "--ram=128", "--battery", "a.c"}, {}, 8192, 128, true, {}},
        {{"tavrin", "--ram=64", "a.c"}, {}, {}, 64, false, {}},
        // Among the letters' options, in any order; every header option as given, once.
        {{"tavrin", "-c", "--title=My Game!", "-o", "g", "--sgb", "a.c"},
         {},
         {},
         {},
         false,
         {"--title=My Game!", "--sgb"}},
        {{"tavrin", "--title=", "--cgb=only", "--licensee=01", "--rom-version=255", "a.c"},
         {},
         {},
         {},
         false,
         {"--title=", "--cgb=only", "--licensee=01", "--rom-version=255"}},
        {{"tavrin", "--title=A", "--sgb", "--cgb=enhanced", "--title=B", "--sgb", "a.c"},
         {},
         {},
         {},
         false,
         {"--cgb=enhanced", "--title=B", "--sgb"}},
        {{"tavrin", "--title=ABCDEFGHIJKLMNO", "--rom-version=0", "a.c"},
         {},
         {},
         {},
         false,
         {"--title=ABCDEFGHIJKLMNO", "--rom-version=0"}},
        {{"tavrin", "--title=a=b", "a.c"}, {}, {}, {}, false, {"--title=a=b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        Options options;
        ASSERT_EQ(parse_options(c.args, options), ParseResult::Ok);
        EXPECT_EQ(options.cartridge.controller, c.controller);
        EXPECT_EQ(options.cartridge.rom_kb, c.rom_kb);
        EXPECT_EQ(options.cartridge.ram_kb, c.ram_kb);
        EXPECT_EQ(options.cartridge.battery, c.battery);
        EXPECT_EQ(options.cartridge.header, c.header);
        // Every row has to end in its only file, because the last argument serves as the expected
        // list.
        EXPECT_EQ(options.files, std::vector<std::string>{c.args.back()});
    }
}

// There are three kinds of message: a bad value, a value that is missing and a value where none
// belongs. Texts are compared whole, down to the newline, so a change of wording has to be made
// here too.
TEST(Options, BadCartridgeOptions) {
    struct Case {
        std::string arg;
        const char* refusal; // empty: the usage text
    };
    // An option without "=" needs a value, while "--mbc=" has an empty one and is a bad value,
    // hence the two spaces in its message. "--sgb=" is refused although nothing follows the sign.
    // Numbers must be in plain form: "0064" is refused although 64 is a valid size. The title with
    // \xc3\xa9 is only five bytes long, so it fails for its characters and not its length, and the
    // message repeats the bytes unchanged. Names and values of long options are matched in exact
    // case, unlike the letters.
    const Case cases[] = {
        {"--mbc=mbc7", "Bad value for --mbc: mbc7 (give none, mbc3 or mbc5)\n"},
        {"--mbc=MBC5", "Bad value for --mbc: MBC5 (give none, mbc3 or mbc5)\n"},
        {"--mbc=", "Bad value for --mbc:  (give none, mbc3 or mbc5)\n"},
        {"--mbc", "Option --mbc needs a value: --mbc=... (give none, mbc3 or mbc5)\n"},
        {"--rom=48",
         "Bad value for --rom: 48 (give kilobytes: 32, 64, 128 and so on up to 8192)\n"},
        {"--rom=0064",
         "Bad value for --rom: 0064 (give kilobytes: 32, 64, 128 and so on up to 8192)\n"},
        {"--rom=16",
         "Bad value for --rom: 16 (give kilobytes: 32, 64, 128 and so on up to 8192)\n"},
        {"--rom=16384",
         "Bad value for --rom: 16384 (give kilobytes: 32, 64, 128 and so on up to 8192)\n"},
        {"--rom=99999999999999999999",
         "Bad value for --rom: 99999999999999999999 (give kilobytes: 32, 64, 128 and so on up "
         "to 8192)\n"},
        {"--rom=64K",
         "Bad value for --rom: 64K (give kilobytes: 32, 64, 128 and so on up to 8192)\n"},
        {"--ram=16", "Bad value for --ram: 16 (give kilobytes: 0, 8, 32, 64 or 128)\n"},
        {"--ram=256", "Bad value for --ram: 256 (give kilobytes: 0, 8, 32, 64 or 128)\n"},
        {"--ram=-8", "Bad value for --ram: -8 (give kilobytes: 0, 8, 32, 64 or 128)\n"},
        {"--battery=yes", "Option --battery takes no value: --battery=yes\n"},
        {"--sgb=", "Option --sgb takes no value: --sgb=\n"},
        {"--title=ABCDEFGHIJKLMNOP",
         "Bad value for --title: ABCDEFGHIJKLMNOP (give at most 15 printable ASCII "
         "characters)\n"},
        {"--title=caf\xc3\xa9",
         "Bad value for --title: caf\xc3\xa9 (give at most 15 printable ASCII characters)\n"},
        {"--title=a\tb",
         "Bad value for --title: a\tb (give at most 15 printable ASCII characters)\n"},
        {"--title", "Option --title needs a value: --title=... (give at most 15 printable ASCII "
                    "characters)\n"},
        {"--cgb=yes", "Bad value for --cgb: yes (give enhanced or only)\n"},
        {"--licensee=A", "Bad value for --licensee: A (give two printable ASCII characters)\n"},
        {"--licensee=ABC", "Bad value for --licensee: ABC (give two printable ASCII characters)\n"},
        {"--rom-version=256", "Bad value for --rom-version: 256 (give a number from 0 to 255)\n"},
        {"--rom-version=01", "Bad value for --rom-version: 01 (give a number from 0 to 255)\n"},
        {"--rom-version=x", "Bad value for --rom-version: x (give a number from 0 to 255)\n"},
        // Unknown long options are bad options like unknown letters.
        {"--rumble", ""},
        {"--Title=x", ""},
        {"--mbc3", ""},
        {"---", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        Options options;
        // The file after the option matters: a line without files is Usage in any case, and the
        // rows that expect the usage text would then pass for the wrong reason.
        const ParseResult result = parse_options({"tavrin", c.arg, "a.c"}, options);
        if (*c.refusal == '\0') {
            EXPECT_EQ(result, ParseResult::Usage);
        } else {
            EXPECT_EQ(result, ParseResult::BadOption);
            EXPECT_EQ(options.refusal, c.refusal);
        }
    }
}

// The image options: for every image of the command line, the last one given.
TEST(Options, ImageOptions) {
    struct Case {
        std::vector<std::string> args;
        bool colour;
        // No value means that --png-palette was not given; "--png-palette=0" must come out as 0
        // and not as nothing.
        std::optional<unsigned> first_palette;
        bool packed;
    };
    // Both spellings, colour and color, set the same flag. The row with the palette before
    // --png-colour is accepted, so the need for colour can be judged only once the whole line is
    // read.
    const Case cases[] = {
        {{"tavrin", "a.png"}, false, {}, false},
        {{"tavrin", "--png-colour", "a.png"}, true, {}, false},
        {{"tavrin", "a.png", "--png-color"}, true, {}, false},
        {{"tavrin", "--png-packed", "a.c", "b.png"}, false, {}, true},
        {{"tavrin", "--png-palette=0", "--png-colour", "a.png"}, true, 0, false},
        {{"tavrin", "--png-colour", "--png-palette=7", "--png-palette=3", "--png-packed", "a.png"},
         true,
         3,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        Options options;
        ASSERT_EQ(parse_options(c.args, options), ParseResult::Ok);
        EXPECT_EQ(options.images.colour, c.colour);
        EXPECT_EQ(options.images.first_palette, c.first_palette);
        EXPECT_EQ(options.images.packed, c.packed);
        // Image options must leave the cartridge's part of the options untouched, so that giving
        // one does not count as asking for a cartridge setting.
        EXPECT_FALSE(options.cartridge.any());
    }
}

TEST(Options, BadImageOptions) {
    struct Case {
        std::vector<std::string> args;
        // A null pointer marks a row that must be accepted. It stands among the bad ones to show
        // that the palette passes once colour is given, even with another option after it.
        const char* refusal; // empty: the usage text
    };
    // Shared by the rows that give a valid palette without colour. A bad or missing value has its
    // own message instead, as the row with "--png-palette" alone shows.
    const char* const palette_alone =
        "--png-palette numbers the palettes of colour images: give --png-colour too\n";
    const Case cases[] = {
        {{"--png-palette=8", "--png-colour"},
         "Bad value for --png-palette: 8 (give a number from 0 to 7)\n"},
        {{"--png-palette=01", "--png-colour"},
         "Bad value for --png-palette: 01 (give a number from 0 to 7)\n"},
        {{"--png-palette=0x1", "--png-colour"},
         "Bad value for --png-palette: 0x1 (give a number from 0 to 7)\n"},
        {{"--png-palette=", "--png-colour"},
         "Bad value for --png-palette:  (give a number from 0 to 7)\n"},
        {{"--png-palette"},
         "Option --png-palette needs a value: --png-palette=... (give a number from 0 to 7)\n"},
        {{"--png-colour=yes"}, "Option --png-colour takes no value: --png-colour=yes\n"},
        {{"--png-packed=1"}, "Option --png-packed takes no value: --png-packed=1\n"},
        {{"--png-palette=1"}, palette_alone},
        {{"--png-colour", "--png-palette=1", "--png-packed"}, nullptr},
        {{"--png-palette=2", "--png-packed"}, palette_alone},
        {{"--png"}, ""},
        {{"--png-colours"}, ""},
        {{"--png=-c"}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"tavrin"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The image goes last, after the options under test, so that a missing file cannot be the
        // cause of a refusal.
        args.push_back("a.png");
        SCOPED_TRACE(::testing::PrintToString(args));
        Options options;
        const ParseResult result = parse_options(args, options);
        // The null pointer has to be ruled out first, since the next test reads the first
        // character of the text.
        if (c.refusal == nullptr) {
            EXPECT_EQ(result, ParseResult::Ok);
        } else if (*c.refusal == '\0') {
            EXPECT_EQ(result, ParseResult::Usage);
        } else {
            EXPECT_EQ(result, ParseResult::BadOption);
            EXPECT_EQ(options.refusal, c.refusal);
        }
    }
}

} // namespace
} // namespace tavrin
