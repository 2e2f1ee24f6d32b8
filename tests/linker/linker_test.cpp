// Unit tests of the linker's internals: the expression evaluator, name completion, the name
// rule, address assignment and the bounded pool.
#include "felvor.h"
#include "linker.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <tuple>

namespace felvor {
namespace {

struct LinkResult {
    int status = 0;
    std::string out, err;
    MemoryHost host;
    // Looking up a name that is not there adds it with empty content, so a test that a file was
    // not written has to use host.files.count instead.
    const std::string& file(const std::string& name) { return host.files[name]; }
};

// Objects go into the same in-memory map that receives the outputs, so a test can also put an
// earlier output file there and see whether the run replaces it. The result keeps the host, and
// with it all files, after the run.
LinkResult link(const std::vector<std::string>& args,
                const std::map<std::string, std::string>& files,
                std::size_t pool_limit = Arena::default_limit) {
    LinkResult result;
    result.host.files = files;
    StringSink out(result.out), err(result.err);
    result.status = run_linker(args, result.host, out, err, pool_limit);
    return result;
}

// A linker state with no files, for calling the internals directly.
struct Bench {
    // The order of the members matters: they are initialised as declared, and the linker is built
    // from the host and the two sinks, which are built from the strings.
    MemoryHost host;
    std::string out, err;
    StringSink out_sink{out}, err_sink{err};
    Linker linker{host, out_sink, err_sink, 1 << 20};

    // Feeds object lines to the linker as if read from a file in the given pass. ASSERT_TRUE needs
    // a function returning void and leaves only this helper, so after a refused line the test
    // itself still goes on.
    void lines(std::initializer_list<std::string_view> object, int pass = 1) {
        linker.pass = pass;
        for (std::string_view line : object) ASSERT_TRUE(dispatch_line(linker, line)) << line;
    }
    // Only the value comes back. Where the cursor stopped is not checked, so text that the
    // evaluator leaves unread shows up only if it gave a message.
    std::uint16_t evaluate(std::string_view text) {
        LineCursor cursor{text};
        return evaluate_expression(linker, cursor);
    }
};

TEST(Expression, ValuesAndMessages) {
    struct Case {
        const char* text;
        std::uint16_t value;
        const char* messages;
    };
    // Results are cut to 16 bits: 0xFFFF*0xFFFF is 0xFFFE0001, which leaves 1, and 65535+1 leaves
    // 0. A leading zero alone does not mean octal, so 012 is 12. For precedence, 6^3&5 is (6^3)&5
    // = 5, where the other grouping would give 7, and 1<<4+1 is 1<<5 = 32. The messages column is
    // the whole error output, so an empty string demands silence.
    const Case cases[] = {
        {"0x100+2*8", 0x110, ""},
        {"(0x100", 0x100, "Missing delimiter"},
        {"1<2", 1, "Invalid expression"},
        {">0x1234", 0x12, ""},
        {"<0x1234", 0x34, ""},
        {"-1", 0xFFFF, ""},
        {"~0", 0xFFFF, ""},
        {"012", 12, ""},
        {"0q17", 15, ""},
        {"0o17", 15, ""},
        {"0@17", 15, ""},
        {"0b101", 5, ""},
        {"0d99", 99, ""},
        {"0hFF", 255, ""},
        {"10-2-3", 5, ""},
        {"2+3*4", 14, ""},
        {"-2+5", 3, ""},    // unary minus takes one primary
        {"6^3&5", 5, ""},   // ^ binds tighter than &
        {"1|6&3", 3, ""},   // & tighter than |
        {"1<<4+1", 32, ""}, // + tighter than <<
        {"1<<16", 0, ""},
        {"0x8000>>15", 1, ""},
        {"0xFFFF*0xFFFF", 1, ""},
        {"65535+1", 0, ""},
        {"7/0", 0, "Division by zero\n"},
        {"7%0", 0, "Division by zero\n"},
        {"17%5", 2, ""},
        {"'A'", 65, ""},
        {"'\\n'", 10, ""},
        {"'\\101'", 65, ""},
        {"'\\q", 'q', ""},
        {"'", 255, ""},
        {"\"AB", 'B' * 256 + 'A', ""}, // low byte first
        {"#5", 5, ""},
        {" ( 2 + 3 ) * 2", 10, ""},
        {"nothere+1", 1, "Undefined symbol  nothere\n"},
        {"", 0, ""},
        {"?", 0, ""},
    };
    for (const Case& c : cases) {
        // A fresh linker for each case keeps messages and symbols of one expression out of the
        // next comparison.
        Bench bench;
        EXPECT_EQ(bench.evaluate(c.text), c.value) << c.text;
        EXPECT_EQ(bench.err, c.messages) << c.text;
    }
}

TEST(Expression, SymbolsAndByteOrder) {
    Bench bench;
    // No addresses have been assigned yet, so start is worth just its offset 4. The XH line also
    // sets the byte order to high first, which turns the quoted pair AB into 0x4142 instead of the
    // 0x4241 it gives in the table above.
    bench.lines({"XH", "H 1 areas 1 global", "A _CODE size 10 flags 0", "S start Def0004"});
    EXPECT_EQ(bench.evaluate("start+1"), 5);
    EXPECT_EQ(bench.evaluate("START"), 4); // names fold case without -c
    EXPECT_EQ(bench.evaluate("\"AB"), 'A' * 256 + 'B');
}

TEST(Expression, DeepNestingEndsWithAMessage) {
    Bench bench;
    // Parentheses and unary minus nest in different ways, so each gets its own run of 100000.
    // Nesting without a limit could use up the call stack; the evaluator has to stop with a
    // message instead. The value it returns then is left open.
    std::string text(100000, '(');
    bench.evaluate(text);
    EXPECT_NE(bench.err.find("Invalid expression"), std::string::npos);
    Bench minus;
    minus.evaluate(std::string(100000, '-') + "1");
    EXPECT_NE(minus.err.find("Invalid expression"), std::string::npos);
}

TEST(NameCompletion, LastComponentOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"x", "x.rel"},
        {"x.o", "x.rel"},
        {"x.", "x.rel"},
        {"a.b.c", "a.b.rel"}, // the last dot of the last component, as every program cuts
        {"level.v2.rel", "level.v2.rel"},
        {".hidden", ".hidden.rel"},
        {"x.REL", "x.REL"},
        {"../obj/x.rel", "../obj/x.rel"},
        {"../obj/x", "../obj/x.rel"},
        {"dir.d/x.o", "dir.d/x.rel"},
        {"lib\\x.o", "lib/x.rel"},
        {"LIB.REL", "LIB.REL"}, // only the case differs: kept as given
        {"/abs/x.Rel", "/abs/x.Rel"},
    };
    for (auto [given, completed] : cases) {
        Bench bench;
        EXPECT_EQ(complete_name(bench.linker, given, "rel"), completed) << given;
    }
    Bench bench;
    EXPECT_EQ(complete_name(bench.linker, "out.hex", "ihx"), "out.ihx");
    // The limit counts the extension: 4091 characters and the four of .rel make 4095, which still
    // fits. One more gives 4096, and the answer is an empty name, a message and the failed flag.
    EXPECT_EQ(complete_name(bench.linker, std::string(4091, 'n'), "rel"),
              std::string(4091, 'n') + ".rel");
    EXPECT_EQ(complete_name(bench.linker, std::string(4092, 'n'), "rel"), "");
    EXPECT_NE(bench.err.find("longer than 4095 characters"), std::string::npos);
    EXPECT_TRUE(bench.linker.failed);
}

// Two modules, each defining one name at offset 0 of its 1-byte _CODE piece.
std::map<std::string, std::string> two_definitions(const std::string& first,
                                                   const std::string& second) {
    // The S line follows the A line, so the symbol belongs to that _CODE piece. Both offsets are
    // 0, but the pieces are laid end to end: the second symbol lands one byte after the first.
    auto module = [](const std::string& module_name, const std::string& symbol) {
        return "XL\nH 1 areas 1 global\nM " + module_name + "\nA _CODE size 1 flags 0\nS " +
               symbol + " Def0000\n";
    };
    return {{"a.rel", module("a", first)}, {"b.rel", module("b", second)}};
}

TEST(Names, CaseFoldsOnlyWithoutC) {
    // Without -c, Foo and foo are one symbol defined twice: always reported, and the link fails.
    auto folded = link({"-m", "-b_code=0x300", "out", "a", "b"}, two_definitions("_Foo", "_foo"));
    EXPECT_EQ(folded.status, 1);
    EXPECT_EQ(folded.err, "Multiple definition of _foo\n"
                          "b: error: multiple definition of _foo in module b; first defined "
                          "in module a of a\n"
                          "Link failed with 1 error(s)\n");
    EXPECT_NE(folded.file("out.map").find("_CODE              0300"), std::string::npos);

    // With -c they stay two symbols, and the area name is compared exactly too.
    auto exact = link({"-mc", "-b_code=0x300", "out", "a", "b"}, two_definitions("_Foo", "_foo"));
    EXPECT_EQ(exact.status, 0) << exact.err;
    EXPECT_EQ(exact.err, "No definition of area _code\n");
    EXPECT_NE(exact.file("out.map").find("0000  _Foo             |   0001  _foo"),
              std::string::npos)
        << exact.file("out.map");
}

TEST(Names, EveryNameTheCompilerKeepsStaysDistinct) {
    // 16 characters of C name and the leading '_': they differ only in the 17th character.
    const std::string p = "_abcdefghijklmnoP", q = "_abcdefghijklmnoQ";
    auto result = link({"-mc", "-b_CODE=0x200", "out", "a", "b"}, two_definitions(p, q));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The map shows them whole: a name longer than the column widens it.
    EXPECT_NE(result.file("out.map").find("0200  " + p + " |   0201  " + q + "\n"),
              std::string::npos)
        << result.file("out.map");

    // As long as the assembler lets a name be, and no longer.
    const std::string long_a = std::string(99, 'n') + "a", long_b = std::string(99, 'n') + "b";
    EXPECT_EQ(link({"-c", "out", "a", "b"}, two_definitions(long_a, long_b)).status, 0);
    // These names share their first 100 characters and differ only in the 101st, so they count as
    // one symbol defined twice. The message shows just eight characters of the name.
    auto cut = link({"-c", "out", "a", "b"}, two_definitions(long_a + "x", long_a + "y"));
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.err.find("Multiple definition of nnnnnnnn\n"), 0u) << cut.err;
}

TEST(Addresses, ConcatenatedOverlaidAndRunningAddress) {
    // The XL line makes the sizes hexadecimal: each module brings 10 bytes of _CODE and 16 of
    // _DATA. The flags given apply to _CODE alone; 0 has its pieces concatenated and 4 has them
    // overlaid.
    auto module = [](const char* name, const char* flags) {
        return std::string("XL\nH 2 areas 1 global\nM ") + name + "\nA _CODE size A flags " +
               flags + "\nS " + name + " Def0000\nA _DATA size 10 flags 0\n";
    };
    // The second piece starts at 0x200 + 0xA = 0x20A and the area ends at 0x214. _DATA has no
    // base, so it starts there, and its two pieces together take 0x20 bytes.
    auto concatenated = link({"-m", "-b_CODE=0x200", "out", "a", "b"},
                             {{"a.rel", module("a", "0")}, {"b.rel", module("b", "0")}});
    const std::string& map = concatenated.file("out.map");
    EXPECT_NE(map.find("_CODE              0200   0014 =     20. bytes (REL,CON)\n"
                       "       0200  a                |   020A  b               \n"),
              std::string::npos)
        << map;
    EXPECT_NE(map.find("_DATA              0214   0020"), std::string::npos) << map;

    // Overlaid pieces share the start 0200, and the area stays at 10 bytes instead of growing to
    // 20.
    auto overlaid = link({"-m", "-b_CODE=0x200", "out", "a", "b"},
                         {{"a.rel", module("a", "4")}, {"b.rel", module("b", "4")}});
    const std::string& omap = overlaid.file("out.map");
    EXPECT_NE(omap.find("_CODE              0200   000A =     10. bytes (REL,OVR)\n"
                        "       0200  a                |   0200  b               \n"),
              std::string::npos)
        << omap;
}

TEST(Addresses, BasesFromTheDriver) {
    const std::string object = "XL\nH 3 areas 0 global\nM m\nA _CODE size 123 flags 0\n"
                               "A _DATA size 10 flags 0\nA _BSS size 2 flags 0\n";
    // _DATA gets no -b on purpose: it has to follow _CODE at 0x200 + 0x123 = 0x323, while _BSS
    // leaves the running address for its own base.
    auto result = link({"-m", "-b_CODE=0x200", "-b_BSS=0xC000", "out", "a"}, {{"a.rel", object}});
    const std::string& map = result.file("out.map");
    EXPECT_NE(map.find("_CODE              0200   0123"), std::string::npos);
    EXPECT_NE(map.find("_DATA              0323   0010"), std::string::npos);
    EXPECT_NE(map.find("_BSS               C000   0002"), std::string::npos);
}

TEST(Reader, RadixCarriesAcrossFilesAndStartsDecimal) {
    // The first file has no radix line: decimal. The second has none either and keeps the
    // hexadecimal radix that the first file's last radix line left.
    auto result =
        link({"-m", "out", "a", "b"}, {{"a.rel", "H 1 a 0 g\nM a\nA _CODE size 10 flags 0\nXL\n"},
                                       {"b.rel", "H 1 a 0 g\nM b\nA _CODE size 10 flags 0\n"}});
    // The same digits, 10, mean 10 bytes in the first file and 16 in the second, which makes the
    // 26 bytes, or 001A, expected here.
    EXPECT_NE(result.file("out.map").find("_CODE              0000   001A =     26. bytes"),
              std::string::npos)
        << result.file("out.map");
}

TEST(Reader, AreaNumbersFollowTheByteOrder) {
    std::string areas = "H 257 a 0 g\nM m\n";
    // With one byte in each area, area n starts at address n, so the address in the output record
    // tells which area was chosen. The R line ends in 00 01, which is area 1 with the high byte
    // first and area 256 with the low byte first.
    for (int i = 0; i < 257; ++i) areas += "A a" + std::to_string(i) + " size 1 flags 0\n";
    auto high =
        link({"-i", "out", "a"}, {{"a.rel", "XH\n" + areas + "T 00 00 00\nR 00 00 00 01\n"}});
    EXPECT_EQ(high.file("out.ihx"), ":0100010000FE\n:00000001FF\n"); // area 1 at 0001
    auto low =
        link({"-i", "out", "a"}, {{"a.rel", "XL\n" + areas + "T 00 00 00\nR 00 00 00 01\n"}});
    EXPECT_EQ(low.file("out.ihx"), ":0101000000FE\n:00000001FF\n"); // area 256 at 0100
}

TEST(Globals, UserValueOfAReferencedSymbol) {
    // The 03 in the R line counts from the start of the T line, its two address bytes included, so
    // it points at the byte after CD. The value 0x10 from -g goes in there low byte first, giving
    // CD 10 00.
    const std::string object = "XL\nH 1 a 1 g\nM m\nA _CODE size 3 flags 0\nS _x Ref0000\n"
                               "T 00 00 CD 00 00\nR 00 00 00 00 02 03 00 00\n";
    auto result = link({"-i", "-g_x=0x10", "out", "a"}, {{"a.rel", object}});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, ""); // defined by -g: no undefined-global warning
    EXPECT_EQ(result.file("out.ihx"), ":03000000CD100020\n:00000001FF\n");
}

TEST(Pool, ExhaustionIsReportedAndFatal) {
    std::string object = "XL\nH 1 areas 2000 global\nA _CODE size 0 flags 0\n";
    for (int i = 0; i < 2000; ++i) object += "S s" + std::to_string(i) + " Def0000\n";
    // A pool of 64 KiB cannot hold 2000 symbols, so the run ends while reading them. The output
    // stops at pass 1, and the one message is not followed by others.
    auto result = link({"-i", "out", "a"}, {{"a.rel", object}}, 64 << 10);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Out of space!\n");
    EXPECT_EQ(result.out, "Linking...\nPass 1...\n");
}

TEST(Pool, MapWithoutWorkingSpaceGoesOn) {
    Bench bench;
    bench.lines({"XL", "H 1 areas 2 global", "M m", "A _CODE size 4 flags 0", "S a Def0000",
                 "S b Def0002"});
    assign_addresses(bench.linker);
    report_undefined_globals(bench.linker, bench.err_sink, true);
    // Spend the pool, then list the symbols.
    while (bench.linker.pool.make<char>(4096) != nullptr) {
    }
    while (bench.linker.pool.make<char>(1) != nullptr) {
    }
    std::string map;
    StringSink map_sink(map);
    write_map(bench.linker, map_sink);
    EXPECT_NE(map.find("_CODE              0000   0004 =      4. bytes (REL,CON)\n"
                       "Insufficient space to build Map Segment.\n"),
              std::string::npos)
        << map;
    EXPECT_NE(map.find("Files Linked"), std::string::npos);
}

// A disk that fills up: every file created loses what is written to it.
class FullDiskHost : public MemoryHost {
public:
    // write returns nothing, so a loss can be noticed only through the false from close. Reading
    // is left to MemoryHost, so the object file itself still loads as usual.
    std::unique_ptr<TextSink> create(const std::string&) override {
        struct LosingSink : TextSink {
            void write(std::string_view) override {}
            bool close() override { return false; }
        };
        return std::make_unique<LosingSink>();
    }
};

TEST(Output, LostWritesFailTheLink) {
    FullDiskHost host;
    host.files["a.rel"] = "XL\nH 1 a 0 g\nA _CODE size 1 flags 0\nT 00 00 01\nR 00 00 00 00\n";
    std::string out, err;
    StringSink out_sink(out), err_sink(err);
    // Both outputs are reported: the failure of the first does not keep the second from being
    // tried. The link then returns 1 and never says Done.
    EXPECT_EQ(run_linker({"-im", "cart", "a"}, host, out_sink, err_sink), 1);
    EXPECT_EQ(err, "cart.ihx: cannot write.\ncart.map: cannot write.\n");
    EXPECT_EQ(out.find("Done"), std::string::npos);
}

TEST(SymbolFile, SortedByAddressWithAreasAndLetterCase) {
    // The absolute area's symbols come before any A line; each module's areas follow.
    const std::string a = "XL\nH 2 areas 4 global\nM a\nS _stack Def DE00\n"
                          "A _CODE size 6 flags 0\nS _zeta Def0000\nS _Main Def0004\n"
                          "A _BSS size 4 flags 0\nS _buf Def0002\n";
    const std::string b = "XL\nH 1 areas 2 global\nM b\nA _CODE size 2 flags 0\n"
                          "S _main Def0001\nS _Main Ref0000\n";
    // Module a has 6 bytes of _CODE, so the piece of b starts at 0x206 and its _main, at offset 1,
    // is at 0207. _stack belongs to no relocatable area and keeps DE00 as given. The reference to
    // _Main in b adds no second line.
    auto result = link({"-imcy", "-b_CODE=0x200", "-b_BSS=0xC000", "cart", "a", "b"},
                       {{"a.rel", a}, {"b.rel", b}});
    ASSERT_EQ(result.status, 0) << result.err;
    // The area comes before a symbol at its address; a name with blanks (the absolute area's)
    // is left out; _Main and _main stay apart.
    EXPECT_EQ(result.file("cart.sym"), "; symbols linked by felvor V01.50\n"
                                       "00:0200 _CODE\n"
                                       "00:0200 _zeta\n"
                                       "00:0204 _Main\n"
                                       "00:0207 _main\n"
                                       "00:C000 _BSS\n"
                                       "00:C002 _buf\n"
                                       "00:DE00 _stack\n");
    // Without -c the first spelling is the one kept; a -g value is a symbol like any other.
    auto folded = link({"-y", "-g_STACK=0xDFFF", "out", "a"}, {{"a.rel", a}});
    ASSERT_EQ(folded.status, 0) << folded.err;
    // The value given with -g wins over the DE00 of the object file, while the name stays as the
    // object spells it. The message about the redefinition does not fail the link.
    EXPECT_NE(folded.file("out.sym").find("00:DFFF _stack\n"), std::string::npos)
        << folded.file("out.sym");
    EXPECT_EQ(folded.err, "Redefinition of symbol _STACK\n");
    // No -y, no symbol file.
    EXPECT_EQ(link({"-im", "cart", "a"}, {{"a.rel", a}}).host.files.count("cart.sym"), 0u);
}

TEST(SymbolFile, LinkThatCannotBeRightLeavesTheEarlierFile) {
    const std::string object = "XL\nH 1 areas 1 global\nM a\nA _CODE size 1 flags 0\n"
                               "S _missing Ref0000\n";
    // The host already holds a cart.sym before the run, so the check can tell a file left alone
    // from one written again or emptied. The reference to _missing is defined nowhere, and that
    // makes the status 1.
    auto result = link({"-imy", "cart", "a"}, {{"a.rel", object}, {"cart.sym", "earlier\n"}});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.file("cart.sym"), "earlier\n");
}

TEST(Arena, ZeroFilledAlignedAndBounded) {
    Arena arena(1 << 20);
    auto* words = arena.make<std::uint64_t>(1000);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(words) % alignof(std::uint64_t), 0u);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(words[i], 0u);
    // Two MiB are more than the arena's limit of one MiB, so the request is refused with a null
    // pointer.
    EXPECT_EQ(arena.make<char>(std::size_t{2} << 20), nullptr);
    EXPECT_EQ(arena.make<std::uint64_t>(SIZE_MAX / 4), nullptr); // no overflow in the size
    // The two refusals above must not spoil the arena: a small request after them still succeeds.
    EXPECT_NE(arena.make<char>(100), nullptr);
}

TEST(Robustness, MalformedObjectsNeverFailSilently) {
    // Each object must link (status 0) or stop with a message; none may crash.
    const char* objects[] = {
        "",
        "H",
        "H 65535 areas 65535 global\nA x\n",
        "XL\nH 1\nA\nT\nR\nP\nS\n",
        "XL\nH 1 a 1 g\nA _CODE size FFFF flags FF\nS s Def FFFF\nT FFFF FFFF FFFF\n"
        "R 0 0 0 0 FF FF 0 0\n",
        "XH\nH 1 a 0 g\nA C size 10 flags 0\nT 00 00 01 02\nR 00 00 00 00 01 0F 00 00\n",
        "XL\nH 1 a 0 g\nA C size 10 flags 0\nT 00 00 01 02\nR 00 00 00 00 09 03 00 00\n",
        "XL\nH 1 a 0 g\nA C size 10 flags 0\nT 00 00 01 02 03\nP 00 00 00 00 00 0E 00 00\n",
        "QL\nH 1 a 0 g\nA C size 10 flags 0\nT 0 0 777 777\nR 0 0 0 0 0 2 0 0\n",
        "\r\r\n\n;\nX",
        // A call's field far past the items of its T line.
        "XL\nH 1 a 1 g\nM m\nS _f Ref0000\nA _CODE_1 size 3 flags 0\nT 00 00 CD 00 00\n"
        "R 00 00 00 00 82 30 00 00\n",
    };
    for (const char* object : objects) {
        for (const char* options : {"-ims", "-imsr"})
            if (link({options, "out", "a"}, {{"a.rel", object}}).status > 1)
                ADD_FAILURE() << object;
        auto result = link({"-ims", "out", "a"}, {{"a.rel", object}});
        if (result.status != 0)
            EXPECT_FALSE(result.err.empty()) << object;
        else
            EXPECT_EQ(result.out, "Linking...\nPass 1...\nPass 2...\nDone\n") << object;
    }
}

// --- Banked links (-r).

// One module of hexadecimal object text: its areas (name and size), the symbols defined at
// offset 0 of the first area, the symbols it refers to, and lines that follow.
std::string module(const std::string& name,
                   const std::vector<std::pair<std::string, unsigned>>& areas,
                   const std::vector<std::string>& defined,
                   const std::vector<std::string>& referenced = {}, const std::string& rest = "") {
    std::string text = "XL\nH " + std::to_string(areas.size()) + " areas " +
                       std::to_string(defined.size() + referenced.size()) + " global symbols\nM " +
                       name + "\n";
    for (std::size_t i = 0; i < areas.size(); ++i) {
        text += format_text("A %s size %X flags 0\n", areas[i].first.c_str(), areas[i].second);
        if (i == 0)
            for (const std::string& symbol : defined) text += "S " + symbol + " Def0000\n";
    }
    for (const std::string& symbol : referenced) text += "S " + symbol + " Ref0000\n";
    return text + rest;
}

// The run-time's variable of the mapped bank, which the stubs of calls across banks write.
const std::string rom_bank_state = "XL\nH 0 areas 1 global symbols\nM state\nS .rom_bank DefFF88\n";

// The symbol file's lines as name -> "BB:AAAA".
std::map<std::string, std::string> symbol_places(const std::string& file) {
    std::map<std::string, std::string> places;
    std::istringstream lines(file);
    std::string place, name;
    std::getline(lines, place); // the heading
    while (lines >> place >> name) places[name] = place;
    return places;
}

// A link with the run-time's _BSSEND: the globals from _BSS up to it must end at or below the
// sprite table's copy (DD00), and the map gives the heap the rest. Other links are as before.
TEST(Globals, CheckedAgainstTheSpriteTableInALinkWithTheRunTime) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        unsigned bss, initialized;
        bool end_area;
        int status;
        const char* report; // in the map (status 0) or on standard error (status 1); "" none
    };
    const std::vector<std::string> bases = {"-m", "-b_CODE=0x200", "-b_BSS=0xC000"};
    const Case cases[] = {
        {"room", bases, 0x2B4, 1, true, 0, "\nHeap: 6730 bytes from C2B6 to DD00\n"},
        {"even end", bases, 0x2B4, 0, true, 0, "\nHeap: 6732 bytes from C2B4 to DD00\n"},
        {"decimal map",
         {"-md", "-b_CODE=0x200", "-b_BSS=0xC000"},
         0x2B4,
         0,
         true,
         0,
         "\nHeap: 6732 bytes from C2B4 to DD00\n"},
        {"banked",
         {"-mr", "-b_CODE=0x200", "-b_BSS=0xC000"},
         0x2B4,
         0,
         true,
         0,
         "\nHeap: 6732 bytes from C2B4 to DD00\n"},
        {"no room left", bases, 0x1C00, 0x100, true, 0, "\nHeap: 0 bytes from DD00 to DD00\n"},
        {"one byte over", bases, 0x1C00, 0x101, true, 1,
         "\n?Ostlak-W-Globals too big: _BSS (7168 bytes), _INITIALIZED (257 bytes) from C000 end "
         "at DD01, 1 byte past DD00, where the sprite table's copy and the stack lie\n"},
        {"only _BSS over", bases, 0x1E00, 0, true, 1,
         "\n?Ostlak-W-Globals too big: _BSS (7680 bytes) from C000 end at DE00, 256 bytes past "
         "DD00, where the sprite table's copy and the stack lie\n"},
        {"past FFFF", bases, 0x3000, 0x2000, true, 1,
         "\n?Ostlak-W-Globals too big: _BSS (12288 bytes), _INITIALIZED (8192 bytes) from C000 "
         "end at 11000, 13056 bytes past DD00, where the sprite table's copy and the stack lie\n"},
        {"no _BSSEND", bases, 0x3000, 0, false, 0, ""},
        {"globals not in work RAM", {"-m", "-b_CODE=0x200"}, 0x8000, 0, true, 0, ""},
        {"globals above the sprite table",
         {"-m", "-b_CODE=0x200", "-b_BSS=0xFF80"},
         0x10,
         0,
         true,
         0,
         ""},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, unsigned>> areas = {
            {"_CODE", 1}, {"_BSS", c.bss}, {"_INITIALIZED", c.initialized}};
        if (c.end_area) areas.emplace_back("_BSSEND", 0);
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"out", "rt", "user"});
        // The user's globals in a module of their own: the areas join across modules.
        auto result =
            link(args, {{"rt.rel", module("rt", areas, {})},
                        {"user.rel", module("user", {{"_BSS", 0}, {"_INITIALIZED", 0}}, {})}});
        EXPECT_EQ(result.status, c.status) << c.name << result.err;
        const std::string& map = result.file("out.map");
        if (c.status == 0) {
            EXPECT_EQ(map.find("Heap:") != std::string::npos, *c.report != '\0') << c.name << map;
            EXPECT_NE(map.find(c.report), std::string::npos) << c.name << map;
        } else {
            EXPECT_NE(result.err.find(c.report), std::string::npos) << c.name << result.err;
            EXPECT_EQ(map.find("Heap:"), std::string::npos) << c.name << map;
        }
        if (c.status == 0) {
            EXPECT_EQ(result.err.find("Globals"), std::string::npos) << c.name;
        }
    }
}

TEST(Banks, OptionTakesTheLastBank) {
    struct Case {
        std::vector<std::string> args;
        bool banked;
        unsigned last;
        const char* err;
    };
    const Case cases[] = {
        {{"out", "a"}, false, 511, ""},
        {{"-r", "out", "a"}, true, 511, ""},
        {{"-r127", "out", "a"}, true, 127, ""},
        {{"-imcyr3", "out", "a"}, true, 3, ""},
        {{"-R 9", "out", "a"}, true, 9, ""},
        {{"-r511", "out", "a"}, true, 511, ""},
        {{"-r1", "out", "a"}, true, 1, ""},
        {{"-r0", "out", "a"}, true, 511, "-r0: the last bank must be a number from 1 to 511.\n"},
        {{"-r99999999999", "out", "a"},
         true,
         511,
         "-r99999999999: the last bank must be a number from 1 to 511.\n"},
        {{"-rim", "out", "a"}, true, 511, "-rim: the last bank must be a number from 1 to 511.\n"},
    };
    for (const Case& c : cases) {
        Bench bench;
        const bool ok = parse_command_line(bench.linker, c.args);
        EXPECT_EQ(ok, c.err[0] == '\0') << c.args[0];
        EXPECT_EQ(bench.linker.settings.banked, c.banked) << c.args[0];
        if (ok) {
            EXPECT_EQ(bench.linker.settings.last_bank, c.last) << c.args[0];
        }
        EXPECT_EQ(bench.err, c.err) << c.args[0];
    }
}

// Each placeable module goes whole into the lowest bank with room for its code and data,
// behind the bank's explicit content; home modules and empty ones stay in bank 0.
TEST(Banks, PlacementTakesTheLowestBankWithRoom) {
    const std::map<std::string, std::string> files = {
        {"x.rel", module("x", {{"_CODE_1", 0x3000}}, {"_x"})},
        {"a.rel", module("a", {{"_CODE", 0x800}, {"_DATA", 0x800}}, {"_a"})},
        {"b.rel", module("b", {{"_CODE", 0x2000}}, {"_b"})},
        {"c.rel", module("c", {{"_DATA", 0x800}, {"_CODE", 0x10}}, {"_c"})},
        {"home.rel", module("home", {{"_CODE", 0x100}, {"_HOME", 0}}, {"_home"})},
        {"empty.rel", module("empty", {{"_CODE", 0}}, {"_empty"})},
        {"y.rel", module("y", {{"_DATA_2", 0x100}}, {"_y"})},
    };
    auto result =
        link({"-yr", "-b_CODE=0x200", "out", "x", "a", "b", "c", "home", "empty", "y"}, files);
    ASSERT_EQ(result.status, 0) << result.err;
    auto places = symbol_places(result.file("out.sym"));
    EXPECT_EQ(places["_x"], "01:4000");
    EXPECT_EQ(places["_a"], "01:7000"); // code behind the explicit code
    EXPECT_EQ(places["_DATA_1"], "01:7800");
    EXPECT_EQ(places["_b"], "02:4000"); // bank 1 is full
    EXPECT_EQ(places["_y"], "02:6010"); // explicit data after all of bank 2's code
    EXPECT_EQ(places["_c"], "02:6110"); // then the placed data
    EXPECT_EQ(places["_home"], "00:0200");
    EXPECT_EQ(places["_empty"], "00:0300");
    EXPECT_EQ(places["_BANKCALLS"], "00:0300");
}

// Which fields reach a function of bank 2 through its trampoline: calls from another bank and
// every address that is taken; calls within the bank and references to data go straight.
TEST(Banks, WhichReferencesGoThroughATrampoline) {
    struct Case {
        const char* from; // the area of the field
        unsigned mode;
        const char* target;
        const char* expected; // the field's word: an address, a trampoline's or a bank
    };
    const Case cases[] = {
        {"_CODE_2", 0x82, "_fn", "_fn"},     {"_CODE_3", 0x82, "_fn", "_fn.far"},
        {"_CODE", 0x82, "_fn", "_fn.far"},   {"_CODE_2", 0x02, "_fn", "_fn.far"},
        {"_DATA_2", 0x02, "_fn", "_fn.far"}, {"_CODE_2", 0x82, "_dat", "_dat"},
        {"_CODE_3", 0x02, "_dat", "_dat"},   {"_CODE_3", 0x82, "_low", "_low"},
        {"_CODE_3", 0x92, "_fn", "2"},       {"_CODE_3", 0x92, "_dat", "2"},
        {"_CODE_3", 0x92, "_low", "0"},      {"_CODE", 0x92, "_ram", "0"},
        {"_CODE", 0x92, "_save", "5"},       {"_CODE_3", 0x82, "_dat", "error"},
        {"_CODE_3", 0x8F, "_fn", "error"}, // a relative jump has no trampoline
    };
    for (const Case& c : cases) {
        const std::string field = format_text("T 00 00 00 00\nR 00 00 00 00 %X 02 01 00\n", c.mode);
        const std::map<std::string, std::string> files = {
            {"home.rel", module("home", {{"_CODE", 1}, {"_HOME", 0}, {"_BSS", 2}},
                                {".bank_call", "_low"}, {}, "T 00 00 C9\nR 00 00 00 00\n")},
            {"ram.rel", module("ram", {{"_BSS", 2}}, {"_ram"})},
            {"save.rel", module("save", {{"_SRAM_5", 2}}, {"_save"})},
            {"t.rel", module("t", {{"_CODE_2", 1}}, {"_fn"})},
            {"d.rel", module("d", {{"_DATA_2", 1}}, {"_dat"})},
            {"f.rel", module("f", {{c.from, 2}, {"_HOME", 0}}, {"_field"}, {c.target}, field)},
        };
        auto result = link(
            {"-iyr", "-b_CODE=0x200", "-b_BSS=0xC000", "out", "home", "ram", "save", "t", "d", "f"},
            files);
        if (std::string_view(c.expected) == "error") {
            EXPECT_EQ(result.status, 1) << c.from << " " << c.target;
            EXPECT_NE(result.err.find("Call across banks error for symbol  " +
                                      std::string(c.target) + "\n"),
                      std::string::npos)
                << result.err;
            continue;
        }
        ASSERT_EQ(result.status, 0) << c.from << " " << c.target << result.err;
        auto places = symbol_places(result.file("out.sym"));
        std::string word = c.expected;
        if (places.count(word) != 0)
            word = places[word].substr(places[word].size() - 4);
        else
            word = format_text("%04X", static_cast<unsigned>(std::stoul(word)));
        // The field's record: its address, then the word low byte first.
        const std::string bytes = word.substr(2, 2) + word.substr(0, 2);
        EXPECT_NE(result.file("out.ihx").find("00" + bytes), std::string::npos)
            << c.from << " " << std::hex << c.mode << " " << c.target << "\n"
            << result.file("out.ihx") << result.file("out.sym");
        EXPECT_EQ(places.count(std::string(c.target) + ".far") != 0,
                  std::string_view(c.expected).ends_with(".far"))
            << c.from << " " << c.target;
    }
}

// The assembler names a global of its own module by its area and offset: such a word is a
// function's address all the same when a global is defined there, and a local label's when
// none is.
TEST(Banks, AFunctionNamedByItsAreaGetsItsTrampoline) {
    const std::string own =
        "XL\nH 3 areas 2 global symbols\nM own\n"
        "A _CODE_2 size 8 flags 0\nS _fn Def0000\nS _get Def0001\n"
        "A _DATA_2 size 4 flags 0\nA _CODE_3 size 3 flags 0\n"
        "T 00 00 C9 21 00 00 21 04 00 C9\nR 00 00 00 00 00 04 00 00 00 07 00 00\n"
        "T 00 00 00 00 01 00\nR 00 00 01 00 00 02 00 00 00 04 00 00\n"
        "T 00 00 CD 00 00\nR 00 00 02 00 80 03 00 00\n";
    auto result = link({"-iyr", "-b_CODE=0x200", "out", "home", "state", "own"},
                       {{"home.rel", module("home", {{"_CODE", 1}, {"_HOME", 0}}, {".bank_call"},
                                            {}, "T 00 00 C9\nR 00 00 00 00\n")},
                        {"state.rel", rom_bank_state},
                        {"own.rel", own}});
    ASSERT_EQ(result.status, 0) << result.err;
    auto places = symbol_places(result.file("out.sym"));
    EXPECT_EQ(places["_fn.far"], "00:0201");
    EXPECT_EQ(places["_get.far"], "00:020A"); // its address is in _DATA_2
    EXPECT_EQ(result.file("out.ihx"),
              ":01020000C934\n"
              // bank 2: _fn, LD HL,#_fn.far, LD HL,#local (the label at 4 is no global's)
              ":08800000C9210102210440C95D\n"
              ":0480080001020A0265\n" // .dw _fn.far, _get.far
              ":03C00000C3130265\n"   // bank 3: CALL _fn, made a jump to its stub
              ":09020100110200210040C30002BB\n:09020A00110200210140C30002B1\n"
              // _fn.far.0001: bank 2 mapped, CALL _fn, bank 3 mapped, JP 4003
              ":0E0213004F3E02E088EA002079CD00403E0315\n:08022100E088EA0020C303405D\n"
              ":00000001FF\n");
    EXPECT_EQ(places["_fn.far.0001"], "00:0213");
}

// The bytes of an Intel hex file by physical address, through its extended address records.
std::map<std::uint32_t, unsigned> image_bytes(const std::string& hex) {
    std::map<std::uint32_t, unsigned> bytes;
    std::istringstream lines(hex);
    std::string line;
    std::uint32_t upper = 0;
    auto at = [&](std::size_t i) { return std::stoul(line.substr(1 + 2 * i, 2), nullptr, 16); };
    while (std::getline(lines, line)) {
        const unsigned count = at(0), type = at(3);
        const std::uint32_t address = at(1) * 256 + at(2);
        if (type == 4) upper = (at(4) * 256 + at(5)) << 16;
        if (type == 0)
            for (unsigned i = 0; i < count; ++i) bytes[upper + address + i] = at(4 + i);
    }
    return bytes;
}

// A CALL from one switchable bank into another jumps to a stub of its own in bank 0, which
// maps the function's bank, calls it, maps the caller's bank again and jumps back after the
// call; calls from bank 0, jumps and a call whose opcode the line does not hold go through
// the trampoline; a call within the bank stays.
TEST(Banks, ACallAcrossBanksGetsAStubOfItsOwn) {
    struct Case {
        const char* from;  // the caller's area
        const char* text;  // its line: NOP, then the call (a LD A,#bank(_fn) before it)
        unsigned opcode;   // the call's opcode in the image
        const char* field; // what the field holds: the stub, the trampoline or _fn
        const char* stub;  // the stub's bytes
    };
    const Case cases[] = {
        {"_CODE_3", "T 00 00 00 CD 00 00\nR 00 00 00 00 82 04 01 00\n", 0xC3, "_fn.far.0001",
         "4F 3E 02 E0 88 EA 00 20 79 CD 00 40 3E 03 E0 88 EA 00 20 C3 04 40 "},
        {"_CODE_3", "T 00 00 00 DC 00 00\nR 00 00 00 00 82 04 01 00\n", 0xDA, "_fn.far.0001",
         "4F 3E 02 E0 88 EA 00 20 79 CD 00 40 3E 03 E0 88 EA 00 20 C3 04 40 "},
        {"_CODE_3", "T 00 00 00 C4 00 00\nR 00 00 00 00 82 04 01 00\n", 0xC2, "_fn.far.0001",
         "4F 3E 02 E0 88 EA 00 20 79 CD 00 40 3E 03 E0 88 EA 00 20 C3 04 40 "},
        // The byte of bank(_fn) drops an item of the line: the call is at 4002, not 4003.
        {"_CODE_3", "T 00 00 3E 00 00 CD 00 00\nR 00 00 00 00 9B 03 01 00 82 06 01 00\n", 0xC3,
         "_fn.far.0001", "4F 3E 02 E0 88 EA 00 20 79 CD 00 40 3E 03 E0 88 EA 00 20 C3 05 40 "},
        // Bank 0x101 to bank 2: both ways the high byte too, 3000 before 2000.
        {"_CODE_257", "T 00 00 00 CD 00 00\nR 00 00 00 00 82 04 01 00\n", 0xC3, "_fn.far.0001",
         "4F 3E 02 E0 88 3E 00 E0 89 EA 00 30 3E 02 EA 00 20 79 CD 00 40 "
         "3E 01 E0 88 3E 01 E0 89 EA 00 30 3E 01 EA 00 20 C3 04 40 "},
        {"_CODE", "T 00 00 00 CD 00 00\nR 00 00 00 00 82 04 01 00\n", 0xCD, "_fn.far", ""},
        {"_CODE_3", "T 00 00 00 C3 00 00\nR 00 00 00 00 82 04 01 00\n", 0xC3, "_fn.far", ""},
        {"_CODE_3", "T 00 00 00 CD\nR 00 00 00 00\nT 02 00 00 00\nR 00 00 00 00 82 02 01 00\n",
         0xCD, "_fn.far", ""},
        {"_CODE_2", "T 00 00 00 CD 00 00\nR 00 00 00 00 82 04 01 00\n", 0xCD, "_fn", ""},
    };
    for (const Case& c : cases) {
        const std::string from = c.from;
        std::vector<std::pair<std::string, unsigned>> areas = {{from, 4}};
        if (from == "_CODE") areas.push_back({"_HOME", 0});
        const std::map<std::string, std::string> files = {
            {"home.rel", module("home", {{"_CODE", 1}, {"_HOME", 0}}, {".bank_call"}, {},
                                "T 00 00 C9\nR 00 00 00 00\n")},
            {"state.rel", rom_bank_state},
            {"t.rel", module("t", {{"_CODE_2", 1}}, {"_fn"}, {}, "T 00 00 C9\nR 00 00 00 00\n")},
            {"f.rel", module("f", areas, {"_field"}, {"_fn"}, c.text)},
        };
        auto result = link({"-iyr", "-b_CODE=0x200", "out", "home", "state", "t", "f"}, files);
        ASSERT_EQ(result.status, 0) << c.from << " " << c.text << result.err;
        auto places = symbol_places(result.file("out.sym"));
        auto bytes = image_bytes(result.file("out.ihx"));
        auto physical = [&](const std::string& place) {
            const auto colon = place.find(':');
            const unsigned bank = std::stoul(place.substr(0, colon), nullptr, 16);
            return kit::banks::rom_offset(
                bank, static_cast<std::uint16_t>(std::stoul(place.substr(colon + 1), nullptr, 16)));
        };
        // The call follows a NOP, or LD A,#bank(_fn).
        const std::uint32_t call = physical(places["_field"]) +
                                   (std::string_view(c.text).starts_with("T 00 00 3E") ? 2 : 1);
        ASSERT_EQ(places.count(c.field), 1u) << c.from << " " << c.text << result.file("out.sym");
        const unsigned word =
            std::stoul(places[c.field].substr(places[c.field].find(':') + 1), nullptr, 16);
        EXPECT_EQ(bytes[call], c.opcode) << c.from << " " << c.text;
        EXPECT_EQ(bytes[call + 1] + bytes[call + 2] * 256, word) << c.from << " " << c.text;
        std::string stub;
        const bool has_stub = places.count("_fn.far.0001") != 0;
        EXPECT_EQ(has_stub, c.stub[0] != '\0') << c.from << " " << c.text;
        for (std::uint32_t at = has_stub ? physical(places["_fn.far.0001"]) : 0;
             has_stub && bytes.count(at) != 0; ++at)
            stub += format_text("%02X ", bytes[at]);
        EXPECT_EQ(stub, c.stub) << c.from << " " << c.text;
    }
}

// A variable of the mapped bank outside the high page is written with LD (nn),A: 24 bytes.
TEST(Banks, AStubWritesAVariableOutsideTheHighPageInFull) {
    const std::map<std::string, std::string> files = {
        {"home.rel", module("home", {{"_CODE", 1}, {"_HOME", 0}}, {".bank_call"}, {},
                            "T 00 00 C9\nR 00 00 00 00\n")},
        {"state.rel", "XL\nH 0 areas 1 global symbols\nM state\nS .rom_bank DefC100\n"},
        {"t.rel", module("t", {{"_CODE_2", 1}}, {"_fn"}, {}, "T 00 00 C9\nR 00 00 00 00\n")},
        {"f.rel", module("f", {{"_CODE_3", 3}}, {"_field"}, {"_fn"},
                         "T 00 00 CD 00 00\nR 00 00 00 00 82 03 01 00\n")},
    };
    auto result = link({"-iyr", "-b_CODE=0x200", "out", "home", "state", "t", "f"}, files);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(symbol_places(result.file("out.sym"))["_fn.far.0001"], "00:0201");
    auto bytes = image_bytes(result.file("out.ihx"));
    std::string stub;
    for (std::uint32_t at = 0x201; bytes.count(at) != 0; ++at)
        stub += format_text("%02X ", bytes[at]);
    EXPECT_EQ(stub, "4F 3E 02 EA 00 C1 EA 00 20 79 CD 00 40 3E 03 EA 00 C1 EA 00 20 C3 03 40 ");
}

// Bank 0 keeps the stubs that fit, the first calls' in link order; the other calls go through
// the function's trampoline, with a warning. What does not fit even so overflows bank 0, and
// the report names _BANKCALLS.
TEST(Banks, StubsThatBankZeroCannotHoldGiveWayToTheTrampoline) {
    auto files = [](unsigned home_size) {
        std::map<std::string, std::string> files = {
            {"home.rel", module("home", {{"_CODE", home_size}, {"_HOME", 0}}, {".bank_call"})},
            {"state.rel", rom_bank_state},
            {"t.rel", module("t", {{"_CODE_2", 1}}, {"_fn"}, {}, "T 00 00 C9\nR 00 00 00 00\n")},
        };
        std::string calls;
        for (unsigned i = 0; i < 20; ++i)
            calls += format_text("T %02X 00 CD 00 00\nR 00 00 00 00 82 03 01 00\n", 3 * i);
        files["f.rel"] = module("f", {{"_CODE_3", 60}}, {"_caller"}, {"_fn"}, calls);
        return files;
    };
    // 0100 bytes left: 11 stubs of 22 bytes and the trampoline of 9.
    auto some = link({"-iyr", "-b_CODE=0x100", "out", "home", "state", "t", "f"}, files(0x3E00));
    ASSERT_EQ(some.status, 0) << some.err;
    EXPECT_NE(some.err.find("?Ostlak-W-Bank 0 has room for the stubs of 11 of the 20 calls across "
                            "banks; the others go through trampolines\n"),
              std::string::npos)
        << some.err;
    auto places = symbol_places(some.file("out.sym"));
    EXPECT_EQ(places["_fn.far"], "00:3F00");
    EXPECT_EQ(places["_fn.far.0001"], "00:3F09");
    EXPECT_EQ(places["_fn.far.0011"], "00:3FE5");
    EXPECT_EQ(places.count("_fn.far.0012"), 0u);
    auto bytes = image_bytes(some.file("out.ihx"));
    const std::uint32_t caller = 3 * 0x4000;
    EXPECT_EQ(bytes[caller + 30], 0xC3u); // the 11th call jumps to its stub
    EXPECT_EQ(bytes[caller + 31] + bytes[caller + 32] * 256, 0x3FE5u);
    EXPECT_EQ(bytes[caller + 33], 0xCDu); // the 12th calls the trampoline
    EXPECT_EQ(bytes[caller + 34] + bytes[caller + 35] * 256, 0x3F00u);

    // 4 bytes left: no stub, and the trampoline runs past 3FFF.
    auto none = link({"-iyr", "-b_CODE=0x100", "out", "home", "state", "t", "f"}, files(0x3EFC));
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("?Ostlak-W-Bank 0 overflows: _CODE (16124 bytes), _BANKCALLS (9 "
                            "bytes) from 0100 end at 04005, past 3FFF\n"),
              std::string::npos)
        << none.err;
}

// A trampoline's name keeps its suffix at the longest name; a name that is taken already is
// an error, and the function is not disturbed.
TEST(Banks, TrampolineNamesThatDoNotFitOrAreTaken) {
    const std::string long_name = "_" + std::string(99, 'n');
    const std::string call = "T 00 00 CD 00 00\nR 00 00 00 00 82 03 01 00\n";
    auto files = [&](const std::string& target, const std::string& extra) {
        return std::map<std::string, std::string>{
            {"home.rel",
             module("home", {{"_CODE", 3}, {"_HOME", 0}}, {".bank_call"}, {target}, call)},
            {"far.rel", module("far", {{"_CODE_1", 1}}, {target})},
            {"extra.rel", extra}};
    };
    auto cut = link({"-iycr", "out", "home", "far", "extra"}, files(long_name, ""));
    ASSERT_EQ(cut.status, 0) << cut.err;
    EXPECT_NE(cut.file("out.sym").find(" " + long_name.substr(0, 96) + ".far\n"),
              std::string::npos);
    EXPECT_NE(cut.file("out.sym").find("01:4000 " + long_name + "\n"), std::string::npos);

    auto taken = link({"-iycr", "out", "home", "far", "extra"},
                      files("_f", module("extra", {{"_CODE", 1}, {"_HOME", 0}}, {"_f.far"})));
    EXPECT_EQ(taken.status, 1);
    EXPECT_NE(taken.err.find("Multiple definition of _f.far\n"), std::string::npos) << taken.err;
}

// A program of 8 MB in 4000 modules, each calling the next: the link places them all and
// makes one stub for each call that crosses into the next bank.
TEST(Banks, ManyModulesLinkInLinearTime) {
    constexpr int count = 4000;
    std::map<std::string, std::string> files;
    std::vector<std::string> args = {"-iyr", "-b_CODE=0x200", "out"};
    files["home.rel"] = module("home", {{"_CODE", 1}, {"_HOME", 0}}, {".bank_call"}, {},
                               "T 00 00 C9\nR 00 00 00 00\n");
    files["state.rel"] = rom_bank_state;
    args.push_back("home");
    args.push_back("state");
    for (int i = 0; i < count; ++i) {
        const std::string name = "m" + std::to_string(i);
        files[name + ".rel"] = module(name, {{"_CODE", 0x800}}, {"_f" + std::to_string(i)},
                                      {"_f" + std::to_string((i + 1) % count)},
                                      "T 00 00 CD 00 00\nR 00 00 00 00 82 03 01 00\n");
        args.push_back(name);
    }
    auto result = link(args, files);
    ASSERT_EQ(result.status, 0) << result.err.substr(0, 500);
    auto places = symbol_places(result.file("out.sym"));
    EXPECT_EQ(places["_f0"], "01:4000");
    EXPECT_EQ(places["_f3999"], "1F4:7800"); // eight modules a bank
    // Each call into the next bank has its stub; no function needs a trampoline.
    EXPECT_EQ(places.count("_f8.far.0001"), 1u);
    EXPECT_EQ(places.count("_f8.far"), 0u);
    EXPECT_EQ(places.count("_f7.far.0001"), 0u);
    EXPECT_EQ(places.count("_f0.far.0001"), 1u); // called from the last bank
    // Bank 500 starts at 500 * 16 KB: an extended address record names its 64 KB.
    EXPECT_NE(result.file("out.ihx").find(":02000004007D7D\n"), std::string::npos);
}

// --- Libraries.

// A library of members, each a name, whether always linked, and its object text.
std::string library(const std::vector<std::tuple<std::string, bool, std::string>>& members) {
    std::string text = ";gbkit library\n";
    for (const auto& [name, always, object] : members)
        text += kit::library::member_line(name, always) + object;
    return text;
}

// A module of one byte of _CODE that defines `defined` and calls each of `called`.
std::string caller(const std::string& name, const std::vector<std::string>& defined,
                   const std::vector<std::string>& called = {}) {
    return module(name, {{"_CODE", 1}}, defined, called, "T 00 00 C9\nR 00 00 00 00\n");
}

// The names after "Files Linked", one line each.
std::string files_linked(const std::string& map) {
    const std::size_t at = map.find("Files Linked");
    return at == std::string::npos ? "" : map.substr(at, map.find('\f', at) - at);
}

TEST(Library, TakesOnlyTheMembersNeededUntilNoneIs) {
    const std::string lib = library({
        {"c.rel", false, caller("c", {"_fc"})},
        {"a.rel", false, caller("a", {"_fa"}, {"_fb"})},
        {"b.rel", false, caller("b", {"_fb"})},
        {"dup.rel", false, caller("dup", {"_fa", "_main"})},
        {"start.rel", true, caller("start", {"_start"})},
    });
    auto result = link({"-imc", "out", "main", "my.lib"},
                       {{"main.rel", caller("main", {"_main"}, {"_fa"})}, {"my.lib", lib}});
    ASSERT_EQ(result.status, 0) << result.err;
    // The always member where the library stands, then each member in the order needed: a
    // member whose names are all defined already (dup) is not taken, c is needed by nobody.
    EXPECT_EQ(files_linked(result.file("out.map")),
              "Files Linked      [ module(s) ]\n\n"
              "main              [     main ]\n"
              "my.lib            [    start,        a,        b ]\n"
              "\nLibrary Members Linked   [ needed for ]\n\n"
              "my.lib            start.rel         [ always ]\n"
              "my.lib            a.rel             [ _fa ]\n"
              "my.lib            b.rel             [ _fb ]\n\n");
    // Pass 2 reads the members in pass 1's order: main 0, start 1, a 2, b 3.
    EXPECT_EQ(result.file("out.ihx"),
              ":01000000C936\n:01000100C935\n:01000200C934\n:01000300C933\n:00000001FF\n");
    EXPECT_NE(result.file("out.map").find("  0002  _fa"), std::string::npos);
    EXPECT_NE(result.file("out.map").find("  0003  _fb"), std::string::npos);
    // Without a library nothing of the map changes.
    auto plain = link({"-imc", "out", "main", "lib"},
                      {{"main.rel", caller("main", {"_main"})}, {"lib.rel", caller("x", {"_x"})}});
    EXPECT_EQ(files_linked(plain.file("out.map")),
              "Files Linked      [ module(s) ]\n\nmain              [     main ]\n"
              "lib               [        x ]\n\n");
}

TEST(Library, AnyNameOfTheLinkAndEveryFileName) {
    // A library named without .lib, as the run-time is, is read by its head line; one named
    // .lib keeps its name; a member reached from another library's member is taken too.
    auto result = link({"-imc", "out", "main", "first.lib", "runtime"},
                       {{"main.rel", caller("main", {"_main"}, {"_f"})},
                        {"first.lib", library({{"f.rel", false, caller("f", {"_f"}, {"_g"})}})},
                        {"runtime.rel", library({{"g.rel", false, caller("g", {"_g"})}})}});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.file("out.map").find("runtime           g.rel             [ _g ]"),
              std::string::npos);
    // A name no member defines stays undefined, as without libraries.
    auto missing = link({"-imc", "out", "main", "first.lib"},
                        {{"main.rel", caller("main", {"_main"}, {"_h"})},
                         {"first.lib", library({{"f.rel", false, caller("f", {"_f"})}})}});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("_h referenced by module"), std::string::npos) << missing.err;
    EXPECT_EQ(files_linked(missing.file("out.map")).find("f.rel"), std::string::npos);
}

TEST(Library, BadLibrariesStopWithTheirMessage) {
    const struct {
        std::string text;
        int status;
        std::string message;
    } cases[] = {
        {";gbkit library\nXL\n", 1, "my.lib: line 2 is in no member.\n"},
        {";gbkit library\n;module \n", 1, "my.lib: line 2 names no member.\n"},
        // A member's lines are an object's: its faults are reported with the member's name.
        {";gbkit library\n;module f.rel\n" + caller("f", {"_f"}) + std::string(200, 'T') + "\n", 1,
         "my.lib(f.rel): line 8 is longer than 127 characters and was cut\n"},
        {";gbkit library\n;module f.rel\nT 00 00 01\n", 0, ""},
        {";gbkit library\n", 1, "_f referenced by module"},
    };
    for (const auto& c : cases) {
        auto result = link({"-imc", "out", "main", "my.lib"},
                           {{"main.rel", caller("main", {"_main"}, {"_f"})}, {"my.lib", c.text}});
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.text << result.err;
        if (c.status == 0) continue; // _f stays undefined: status 1 whatever else
        EXPECT_EQ(result.status, c.status) << c.text;
    }
    // A library that cannot be opened, or is also the output, as for objects.
    EXPECT_NE(link({"-imc", "out", "main", "gone.lib"}, {{"main.rel", caller("main", {"_main"})}})
                  .err.find("gone.lib: cannot open."),
              std::string::npos);
}

// --- Local names: an S line's definition marked "local" is its module's own.

// A module of one _CODE area of `size` bytes: its symbol lines, then text and relocation.
std::string object(const std::string& name, unsigned size, const std::vector<std::string>& lines,
                   const std::string& rest = "") {
    std::string text =
        format_text("XL\nH 1 areas %zX global symbols\nM %s\nA _CODE size %X flags 0\n",
                    lines.size(), name.c_str(), size);
    for (const std::string& line : lines) text += line + "\n";
    return text + rest;
}

// Two modules each with their own _helper, and a third that calls _helper: each module's
// field gets its own helper, and the third's reference finds only a global.
TEST(LocalNames, NeverResolveAnotherModulesReference) {
    // CALL _helper (by its own slot), RET; _helper: RET.
    const std::string own_call = "T 00 00 CD 00 00 C9 C9\nR 00 00 00 00 82 03 00 00\n";
    const std::string a = object("a", 5, {"S _helper Def0004 local"}, own_call);
    const std::string b = object("b", 5, {"S _helper Def0004 local"}, own_call);
    const std::string stranger = object("stranger", 3, {"S _helper Ref0000"},
                                        "T 00 00 CD 00 00\nR 00 00 00 00 82 03 00 00\n");
    auto alone = link({"-imcy", "-b_CODE=0x200", "out", "a", "b", "stranger"},
                      {{"a.rel", a}, {"b.rel", b}, {"stranger.rel", stranger}});
    EXPECT_EQ(alone.status, 1);
    EXPECT_NE(alone.err.find("Undefined Global  _helper referenced by module stranger"),
              std::string::npos)
        << alone.err;
    EXPECT_EQ(alone.err.find("Multiple definition"), std::string::npos) << alone.err;

    // A global of the same name answers the stranger; neither local clashes with it.
    const std::string global =
        object("global", 1, {"S _helper Def0000"}, "T 00 00 C9\nR 00 00 00 00\n");
    auto result =
        link({"-imcy", "-b_CODE=0x200", "out", "a", "b", "stranger", "global"},
             {{"a.rel", a}, {"b.rel", b}, {"stranger.rel", stranger}, {"global.rel", global}});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.file("out.ihx"), ":05020000CD0402C9C994\n" // a calls 0204
                                      ":05020500CD0902C9C98A\n" // b calls 0209
                                      ":03020A00CD0D0215\n"     // stranger calls the global
                                      ":01020D00C927\n"
                                      ":00000001FF\n");
    // The symbol file lists each with its module; the map's globals hold only the global.
    EXPECT_EQ(result.file("out.sym"), "; symbols linked by felvor V01.50\n"
                                      "00:0200 _CODE\n"
                                      "00:0204 a._helper\n"
                                      "00:0209 b._helper\n"
                                      "00:020D _helper\n");
    const std::string& map = result.file("out.map");
    EXPECT_EQ(map.find("_helper"), map.rfind("_helper")) << map;
}

// The marker is the word "local" after the value, and only on a definition; any other text
// there is passed over as before.
TEST(LocalNames, TheMarkerWord) {
    const struct {
        const char* line;
        bool local;
    } cases[] = {
        {"S _x Def0000 local", true},     {"S _x Def0000\tlocal", true},
        {"S _x Def0000 local ; c", true}, {"S _x Def0000  local;", true},
        {"S _x Def0000 locals", false},   {"S _x Def0000 ; local", false},
        {"S _x Def0000 Local", false},    {"S _x Def0000", false},
        {"S _x Def0000 global", false},
    };
    for (const auto& c : cases) {
        // A second module defines _x globally: a clash unless the first one's is local.
        auto result =
            link({"-imcy", "out", "a", "b"}, {{"a.rel", object("a", 1, {c.line})},
                                              {"b.rel", object("b", 1, {"S _x Def0000"})}});
        EXPECT_EQ(result.status, c.local ? 0 : 1) << c.line << result.err;
        EXPECT_EQ(result.file("out.sym").find("a._x") != std::string::npos, c.local) << c.line;
    }
    // A reference is a reference whatever follows it.
    auto reference =
        link({"-imcy", "out", "a", "b"}, {{"a.rel", object("a", 1, {"S _x Ref0000 local"})},
                                          {"b.rel", object("b", 1, {"S _x Def0000"})}});
    EXPECT_EQ(reference.status, 0) << reference.err;
}

// A library member is taken for the names it exports, never for its local ones.
TEST(LocalNames, PullNoLibraryMember) {
    const std::string lib = library({
        {"hidden.rel", false, object("hidden", 1, {"S _f Def0000 local"})},
        {"shown.rel", false, object("shown", 1, {"S _f Def0000"})},
    });
    auto result = link({"-imc", "out", "main", "my.lib"},
                       {{"main.rel", caller("main", {"_main"}, {"_f"})}, {"my.lib", lib}});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.file("out.map").find("my.lib            shown.rel         [ _f ]"),
              std::string::npos)
        << result.file("out.map");
    EXPECT_EQ(result.file("out.map").find("hidden"), std::string::npos);
    auto only_local =
        link({"-imc", "out", "main", "my.lib"},
             {{"main.rel", caller("main", {"_main"}, {"_f"})},
              {"my.lib",
               library({{"hidden.rel", false, object("hidden", 1, {"S _f Def0000 local"})}})}});
    EXPECT_EQ(only_local.status, 1);
    EXPECT_NE(only_local.err.find("undefined symbol _f, referenced by module main"),
              std::string::npos)
        << only_local.err;
}

// Two banked modules' local functions of one name, each taken by address in its own module:
// each gets a trampoline of its own module, and each field its own function's.
TEST(LocalNames, BankedFunctionsGetTrampolinesOfTheirModule) {
    // _take: LD HL,#_fn (by its own slot); RET. _fn: RET.
    auto banked = [](const std::string& name, unsigned bank) {
        return format_text("XL\nH 1 areas 2 global symbols\nM %s\nA _CODE_%u size 5 flags 0\n"
                           "S _take_%s Def0000\nS _fn Def0004 local\n"
                           "T 00 00 21 00 00 C9 C9\nR 00 00 00 00 02 03 01 00\n",
                           name.c_str(), bank, name.c_str());
    };
    const std::map<std::string, std::string> files = {
        {"home.rel", module("home", {{"_CODE", 1}, {"_HOME", 0}}, {".bank_call"}, {},
                            "T 00 00 C9\nR 00 00 00 00\n")},
        {"a.rel", banked("a", 2)},
        {"b.rel", banked("b", 3)},
    };
    auto result = link({"-iyr", "-b_CODE=0x200", "-b_BSS=0xC000", "out", "home", "a", "b"}, files);
    ASSERT_EQ(result.status, 0) << result.err;
    auto places = symbol_places(result.file("out.sym"));
    EXPECT_EQ(places["a._fn"], "02:4004");
    EXPECT_EQ(places["b._fn"], "03:4004");
    EXPECT_EQ(places["a._fn.far"], "00:0201") << result.file("out.sym");
    EXPECT_EQ(places["b._fn.far"], "00:020A") << result.file("out.sym");
    EXPECT_EQ(places.count("_fn.far"), 0u);
    auto bytes = image_bytes(result.file("out.ihx"));
    // Each LD HL,# holds its own module's trampoline, which loads its own function.
    EXPECT_EQ(bytes[0x8001] | bytes[0x8002] << 8, 0x0201u);
    EXPECT_EQ(bytes[0xC001] | bytes[0xC002] << 8, 0x020Au);
    EXPECT_EQ(bytes[0x0201], 0x11u); // LD DE,#2
    EXPECT_EQ(bytes[0x0202], 0x02u);
    EXPECT_EQ(bytes[0x0205] | bytes[0x0206] << 8, 0x4004u);
    EXPECT_EQ(bytes[0x020B], 0x03u);
}

} // namespace
} // namespace felvor
