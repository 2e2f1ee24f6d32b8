#include "driver.h"
#include "fake_host.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

using testing::FakeHost;

// An object file as the assembler writes it, with one module of these areas (sizes in hex).
std::string object(const std::vector<std::pair<std::string, unsigned>>& areas) {
    char size[16];
    std::string text = "XL\nH " + std::to_string(areas.size()) + " areas 0 global symbols\nM m\n";
    for (const auto& [name, bytes] : areas) {
        std::snprintf(size, sizeof size, "%X", bytes);
        text += "A " + name + " size " + size + " flags 0\n";
    }
    return text;
}

// The run-time as the kit has it: its start-up's absolute area and 0x1000 bytes for bank 0.
const std::string kRuntime = "XL\nH 2 areas 0 global symbols\nM crt0\n"
                             "A _HEADER size 1A1 flags C\nA _CODE size 400 flags 0\n"
                             "XL\nH 3 areas 0 global symbols\nM long\n"
                             "A _HOME size 0 flags 0\nA _CODE size B00 flags 0\n"
                             "A _DATA size 100 flags 0\n";

constexpr const char* kLink =
    "bin/felvor -imcy -b_CODE=0x200 -b_BSS=0xC000 cart.ihx lib/hovrel.rel @link.lst";
constexpr const char* kBankedLink =
    "bin/felvor -imcy -r511 -b_CODE=0x200 -b_BSS=0xC000 cart.ihx lib/hovrel.rel @link.lst";
constexpr const char* kImage = "bin/ruskan cart.gb cart.ihx";

struct Build {
    std::vector<std::string> options;
    std::vector<std::pair<std::string, unsigned>> a, b; // the areas of a.rel and b.rel
};

// Runs tavrin OPTIONS a.rel b.rel with the run-time above.
FakeHost build(const Build& c, int status) {
    FakeHost host;
    host.contents["lib/hovrel.rel"] = kRuntime;
    host.contents["a.rel"] = object(c.a);
    host.contents["b.rel"] = object(c.b);
    std::vector<std::string> args{"tavrin"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back("a.rel");
    args.push_back("b.rel");
    EXPECT_EQ(run_driver(args, host), status);
    return host;
}

TEST(Cartridge, TheProgramAndTheOptionsChooseIt) {
    struct Case {
        Build build;
        std::string link;
        std::string image;
    };
    // Bank 0 of a link without banks holds 0x7E00 bytes from the _CODE base; the run-time
    // holds 0x1000 of them.
    const Case cases[] = {
        // Nothing asks for banks: today's commands.
        {{{}, {{"_CODE", 0x100}, {"_DATA", 0x20}}, {{"_BSS", 0x800}}}, kLink, kImage},
        {{{}, {{"_CODE", 0x4000}, {"_DATA", 0x2000}}, {{"_INITIALIZER", 0xE00}, {"_HOME", 0}}},
         kLink,
         kImage},
        {{{}, {{"_SRAM", 0}, {"_CODE_X", 0x4000}, {"_CODE_0", 1}}, {}}, kLink, kImage},
        // A numbered bank, whatever its size; too much for bank 0 by one byte.
        {{{}, {{"_CODE", 0x10}}, {{"_DATA_3", 0}}},
         kBankedLink,
         "bin/ruskan --mbc=mbc5 cart.gb cart.ihx"},
        {{{}, {{"_CODE_511", 0x10}}, {}}, kBankedLink, "bin/ruskan --mbc=mbc5 cart.gb cart.ihx"},
        {{{}, {{"_CODE", 0x4000}, {"_DATA", 0x2000}}, {{"_INITIALIZER", 0xE01}}},
         kBankedLink,
         "bin/ruskan --mbc=mbc5 cart.gb cart.ihx"},
        // Cartridge RAM: the smallest size that holds the banks used, kept by a battery; no
        // banks for it.
        {{{}, {{"_SRAM", 1}}, {}},
         kLink,
         "bin/ruskan --mbc=mbc5 --ram=8 --battery cart.gb cart.ihx"},
        {{{}, {{"_SRAM", 1}}, {{"_SRAM_1", 1}}},
         kLink,
         "bin/ruskan --mbc=mbc5 --ram=32 --battery cart.gb cart.ihx"},
        {{{}, {{"_SRAM_3", 1}}, {}},
         kLink,
         "bin/ruskan --mbc=mbc5 --ram=32 --battery cart.gb cart.ihx"},
        {{{}, {{"_SRAM_4", 1}}, {}},
         kLink,
         "bin/ruskan --mbc=mbc5 --ram=64 --battery cart.gb cart.ihx"},
        {{{}, {{"_SRAM_9", 1}}, {{"_SRAM_2", 1}}},
         kLink,
         "bin/ruskan --mbc=mbc5 --ram=128 --battery cart.gb cart.ihx"},
        // The user's controller and sizes.
        {{{"--mbc=mbc3"}, {}, {}},
         "bin/felvor -imcy -r127 -b_CODE=0x200 -b_BSS=0xC000 cart.ihx lib/hovrel.rel @link.lst",
         "bin/ruskan --mbc=mbc3 cart.gb cart.ihx"},
        {{{"--mbc=mbc5"}, {}, {}}, kBankedLink, "bin/ruskan --mbc=mbc5 cart.gb cart.ihx"},
        {{{"--rom=64"}, {}, {}},
         "bin/felvor -imcy -r3 -b_CODE=0x200 -b_BSS=0xC000 cart.ihx lib/hovrel.rel @link.lst",
         "bin/ruskan --mbc=mbc5 --rom=64 cart.gb cart.ihx"},
        {{{"--rom=2048", "--mbc=mbc3"}, {{"_CODE_100", 1}}, {}},
         "bin/felvor -imcy -r127 -b_CODE=0x200 -b_BSS=0xC000 cart.ihx lib/hovrel.rel @link.lst",
         "bin/ruskan --mbc=mbc3 --rom=2048 cart.gb cart.ihx"},
        {{{"--mbc=mbc5", "--rom=32"}, {}, {}},
         "bin/felvor -imcy -r1 -b_CODE=0x200 -b_BSS=0xC000 cart.ihx lib/hovrel.rel @link.lst",
         "bin/ruskan --mbc=mbc5 --rom=32 cart.gb cart.ihx"},
        {{{"--ram=8"}, {}, {}}, kLink, "bin/ruskan --mbc=mbc5 --ram=8 cart.gb cart.ihx"},
        {{{"--ram=8", "--battery"}, {}, {}},
         kLink,
         "bin/ruskan --mbc=mbc5 --ram=8 --battery cart.gb cart.ihx"},
        {{{"--ram=128", "--mbc=mbc5"}, {{"_SRAM", 1}}, {}},
         kBankedLink,
         "bin/ruskan --mbc=mbc5 --ram=128 --battery cart.gb cart.ihx"},
        {{{"--mbc=mbc3"}, {{"_SRAM_3", 1}}, {}},
         "bin/felvor -imcy -r127 -b_CODE=0x200 -b_BSS=0xC000 cart.ihx lib/hovrel.rel @link.lst",
         "bin/ruskan --mbc=mbc3 --ram=32 --battery cart.gb cart.ihx"},
        // Options that ask for no banks reach the image maker alone.
        {{{"--rom=32"}, {}, {}}, kLink, "bin/ruskan --rom=32 cart.gb cart.ihx"},
        {{{"--mbc=none", "--ram=0", "--rom=32"}, {}, {}},
         kLink,
         "bin/ruskan --mbc=none --rom=32 --ram=0 cart.gb cart.ihx"},
        {{{"--ram=0"}, {{"_SRAM", 0}}, {}}, kLink, "bin/ruskan --ram=0 cart.gb cart.ihx"},
        // Header options: after the cartridge's, in the order given, the last of each.
        {{{"--title=MY GAME", "--sgb", "--cgb=enhanced", "--licensee=HB", "--rom-version=2"},
          {},
          {}},
         kLink,
         "bin/ruskan --title=MY GAME --sgb --cgb=enhanced --licensee=HB --rom-version=2 cart.gb "
         "cart.ihx"},
        {{{"--title=A", "--cgb=only", "--title=B"}, {{"_CODE_2", 1}}, {{"_SRAM", 1}}},
         kBankedLink,
         "bin/ruskan --mbc=mbc5 --ram=8 --battery --cgb=only --title=B cart.gb cart.ihx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.build.options) +
                     ::testing::PrintToString(c.build.a) + ::testing::PrintToString(c.build.b));
        const FakeHost host = build(c.build, 0);
        EXPECT_EQ(host.command_lines(), c.link + "\n" + c.image + "\n");
        EXPECT_EQ(host.out_text, "\n-----> " + c.link + "\n\n-----> " + c.image + "\n");
        EXPECT_EQ(host.list, "a.rel\nb.rel\n# End\n");
    }
}

TEST(Cartridge, ProgramsItCannotBeMadeFor) {
    struct Case {
        Build build;
        const char* refusal;
    };
    const Case cases[] = {
        {{{"--mbc=none"}, {{"_CODE", 1}}, {{"_CODE_3", 1}, {"_CODE_4", 1}}},
         "ROM banks need a memory bank controller: b.rel places code or data in bank 3, and "
         "--mbc=none has no banks\n"},
        {{{"--mbc=none"}, {{"_CODE", 0x4000}}, {{"_DATA", 0x2E01}}},
         "ROM banks need a memory bank controller: the program's code and data (32257 bytes) do "
         "not fit the 32 KB cartridge, and --mbc=none has no banks\n"},
        {{{"--mbc=none"}, {{"_SRAM_1", 2}}, {}},
         "Cartridge RAM needs a memory bank controller: a.rel keeps variables in cartridge RAM, "
         "and --mbc=none has no RAM\n"},
        {{{"--mbc=mbc3"}, {{"_SRAM_3", 1}}, {{"_SRAM_4", 1}}},
         "b.rel keeps variables in cartridge RAM bank 4, and mbc3 has 4 banks (0 to 3)\n"},
        {{{"--ram=8"}, {{"_SRAM", 1}}, {{"_SRAM_2", 1}, {"_SRAM_1", 1}}},
         "b.rel keeps variables in cartridge RAM bank 2, and --ram=8 holds bank 0 only\n"},
        {{{"--ram=32"}, {{"_SRAM_5", 1}}, {}},
         "a.rel keeps variables in cartridge RAM bank 5, and --ram=32 holds banks 0 to 3\n"},
        {{{"--ram=0"}, {{"_SRAM", 1}}, {}},
         "a.rel keeps variables in cartridge RAM bank 0, and --ram=0 holds none\n"},
        {{{"--battery"}, {{"_SRAM", 0}}, {}},
         "--battery needs cartridge RAM: give --ram=KB, or keep variables in cartridge RAM\n"},
        {{{"--battery", "--ram=0"}, {}, {}},
         "--battery needs cartridge RAM: give --ram=KB, or keep variables in cartridge RAM\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.build.options));
        const FakeHost host = build(c.build, 1);
        EXPECT_EQ(host.out_text, c.refusal);
        EXPECT_TRUE(host.commands.empty());
        // The list is given up without the linker.
        EXPECT_EQ(host.events, (std::vector<std::string>{"lock", "release"}));
    }
}

TEST(Cartridge, OptionsNoProgramCouldMeetStopTheRunFirst) {
    struct Case {
        std::vector<std::string> options;
        const char* refusal;
    };
    const Case cases[] = {
        {{"--mbc=none", "--rom=64"},
         "A ROM of 64 KB needs a memory bank controller: --mbc=none has 32 KB\n"},
        {{"--mbc=mbc3", "--rom=4096"},
         "A ROM of 4096 KB is more than mbc3 addresses (at most "
         "2048 KB)\n"},
        {{"--mbc=none", "--ram=8"},
         "Cartridge RAM needs a memory bank controller: --mbc=none has no RAM\n"},
        {{"--ram=64", "--mbc=mbc3"},
         "64 KB of cartridge RAM is more than mbc3 has (at most 32 KB)\n"},
        {{"--battery", "--mbc=none"}, "--battery needs cartridge RAM: --mbc=none has no RAM\n"},
        {{"--mbc=gb"}, "Bad value for --mbc: gb (give none, mbc3 or mbc5)\n"},
    };
    for (const Case& c : cases) {
        for (const char* stop : {"-c", "-s", "-j2"}) {
            SCOPED_TRACE(::testing::PrintToString(c.options) + stop);
            FakeHost host;
            std::vector<std::string> args{"tavrin", stop};
            args.insert(args.end(), c.options.begin(), c.options.end());
            args.push_back("a.c");
            args.push_back("b.s");
            EXPECT_EQ(run_driver(args, host), 1);
            EXPECT_EQ(host.out_text, c.refusal);
            EXPECT_TRUE(host.commands.empty());
            EXPECT_EQ(host.list_locks, 0);
        }
    }
}

TEST(Cartridge, WhatCannotBeReadIsNothingKnown) {
    // The run-time, a file the tools wrote and a file that cannot be read: each adds nothing,
    // and a module that names a bank still has its banks.
    FakeHost host;
    host.kit = "/opt/kit";
    host.contents["/opt/kit/lib/hovrel.rel"] = "main.c\nint main(void) { return 0; }\n";
    host.contents["a.rel"] = "XL\nH 1 a 0 s\nA _CODE_2 size 10 flags 0\nE\n";
    host.contents["c.rel"] = object({{"_CODE_2", 0x10}});
    EXPECT_EQ(run_driver({"tavrin", "a.rel", "b.s", "c.rel"}, host), 0);
    EXPECT_EQ(host.reads,
              (std::vector<std::string>{"/opt/kit/lib/hovrel.rel", "a.rel", "b.rel", "c.rel"}));
    EXPECT_EQ(host.command_lines(),
              "/opt/kit/bin/okrand -lo b.s\n"
              "/opt/kit/bin/felvor -imcy -r511 -b_CODE=0x200 -b_BSS=0xC000 cart.ihx "
              "/opt/kit/lib/hovrel.rel @link.lst\n"
              "/opt/kit/bin/ruskan --mbc=mbc5 cart.gb cart.ihx\n");

    // A foreign file, and one whose reading fails part of the way: today's link.
    FakeHost foreign;
    foreign.contents["a.rel"] = "XL\nH 1 a 0 s\nA _CODE_2 size 10 flags 0\nE\n";
    foreign.contents["b.rel"] = object({{"_CODE_3", 0x10}});
    foreign.read_errors.insert("b.rel");
    EXPECT_EQ(run_driver({"tavrin", "a.rel", "b.rel"}, foreign), 0);
    EXPECT_EQ(foreign.command_lines(),
              "bin/felvor -imcy -b_CODE=0x200 -b_BSS=0xC000 cart.ihx lib/hovrel.rel @link.lst\n"
              "bin/ruskan cart.gb cart.ihx\n");
}

TEST(Cartridge, TheLibraryMembersTheLinkTakesCount) {
    // The run-time and a user's library as libraries: an always member's areas count, and
    // each member's that defines a name that a module taken takes and none defines, through
    // members that take names of other members; a member no one needs adds nothing, not even
    // a bank it names.
    auto library = [](const std::vector<std::string>& members) {
        std::string text = ";gbkit library\n";
        for (std::size_t i = 0; i < members.size(); ++i)
            text +=
                (i == 0 ? ";always m" : ";module m") + std::to_string(i) + ".rel\n" + members[i];
        return text;
    };
    auto with_names = [](std::string text, const std::string& lines) { return text + lines; };
    const std::string runtime = library({kRuntime});
    const std::string big = object({{"_CODE", 0x4000}, {"_DATA", 0x2000}});
    struct Case {
        std::string a;                // a.rel
        std::vector<std::string> lib; // mine.lib's members, the first always linked
        const char* link;
    };
    const Case cases[] = {
        // One byte too much in the always member, and just enough.
        {big, {object({{"_INITIALIZER", 0xE00}})}, kLink},
        {big, {object({{"_INITIALIZER", 0xE01}})}, kBankedLink},
        // A member no one needs, however large; one that is needed.
        {big, {object({}), object({{"_CODE", 0x4000}})}, kLink},
        {with_names(big, "S _f Ref0000\n"),
         {object({}), with_names(object({{"_CODE", 0xE01}}), "S _f Def0000\n")},
         kBankedLink},
        // A name the program defines itself takes no member; a local one does not count.
        {with_names(big, "S _f Ref0000\nS _f Def0000\n"),
         {object({}), with_names(object({{"_CODE", 0xE01}}), "S _f Def0000\n")},
         kLink},
        {with_names(big, "S _f Ref0000\n"),
         {object({}), with_names(object({{"_CODE", 0xE01}}), "S _f Def0000 local\n")},
         kLink},
        // Needed through another member, listed after it or before.
        {with_names(big, "S _f Ref0000\n"),
         {object({}), with_names(object({{"_CODE", 0x10}}), "S _g Ref0000\nS _f Def0000\n"),
          with_names(object({{"_CODE", 0xDF1}}), "S _g Def0000\n")},
         kBankedLink},
        {with_names(big, "S _f Ref0000\n"),
         {object({}), with_names(object({{"_CODE", 0xDF1}}), "S _g Def0000\n"),
          with_names(object({{"_CODE", 0x10}}), "S _g Ref0000\nS _f Def0000\n")},
         kBankedLink},
        // A bank named by a member: only when it is taken.
        {object({{"_CODE", 0x10}}), {object({}), object({{"_CODE_4", 0x10}})}, kLink},
        {with_names(object({{"_CODE", 0x10}}), "S _f Ref0000\n"),
         {object({}), with_names(object({{"_CODE_4", 0x10}}), "S _f Def0000\n")},
         kBankedLink},
    };
    for (const Case& c : cases) {
        FakeHost host;
        host.contents["lib/hovrel.rel"] = runtime;
        host.contents["a.rel"] = c.a;
        host.contents["mine.lib"] = library(c.lib);
        EXPECT_EQ(run_driver({"tavrin", "a.rel", "mine.lib"}, host), 0);
        EXPECT_EQ(host.command_lines().substr(0, host.command_lines().find('\n')), c.link)
            << c.a << library(c.lib);
    }
}

TEST(Cartridge, ALinkThatFailsMakesNoImage) {
    FakeHost host;
    host.contents["a.rel"] = object({{"_CODE_600", 1}, {"_CODE_2", 1}});
    host.outcomes["bin/felvor"] = {StepOutcome::Kind::Exited, 1};
    EXPECT_EQ(run_driver({"tavrin", "--mbc=mbc3", "a.rel"}, host), 1);
    EXPECT_EQ(host.command_lines(),
              "bin/felvor -imcy -r127 -b_CODE=0x200 -b_BSS=0xC000 cart.ihx lib/hovrel.rel "
              "@link.lst\n");
    EXPECT_TRUE(host.out_text.ends_with("Error while linking\n"));
}

} // namespace
} // namespace tavrin
