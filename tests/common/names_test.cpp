/*
 * Fixes how file names are cut into stem and extension, and checks the helpers that replace or
 * compare extensions. The table gives both halves for each name, so one row tests the two
 * functions together.
 */
#include "names.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* stem;
    const char* extension;
};

// Every program cuts names by this table, so the driver, compiler, assembler and linker agree.
TEST(Names, StemAndExtensionFollowOneRule) {
    // A dot counts only in the last path component and not as its first character. In "..c" the
    // second dot therefore cuts, leaving "." as the stem.
    const Case cases[] = {
        {"hello.c", "hello", "c"},
        {"level.v2.c", "level.v2", "c"},
        {"my.game.gb", "my.game", "gb"},
        {"noext", "noext", ""},
        {".hidden", ".hidden", ""},
        {".hidden.c", ".hidden", "c"},
        {"..c", ".", "c"},
        {"dir.d/prog", "dir.d/prog", ""},
        {"../src/prog.c", "../src/prog", "c"},
        {"out/.x", "out/.x", ""},
        {"trailing.", "trailing", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kit::stem(c.name), c.stem) << c.name;
        EXPECT_EQ(kit::extension(c.name), c.extension) << c.name;
    }
}

TEST(Names, WithExtensionReplacesOrAdds) {
    EXPECT_EQ(kit::with_extension("level.v2.c", "s"), "level.v2.s");
    // The leading dot starts no extension, so the new one is added.
    EXPECT_EQ(kit::with_extension(".hidden", "rel"), ".hidden.rel");
    EXPECT_EQ(kit::with_extension("a.d/b", "ihx"), "a.d/b.ihx");
}

TEST(Names, ExtensionsCompareInAnyCase) {
    EXPECT_TRUE(kit::has_extension("MAIN.C", "c"));
    EXPECT_TRUE(kit::has_extension("x.Rel", "rel"));
    EXPECT_FALSE(kit::has_extension("x.cc", "c"));
    EXPECT_FALSE(kit::has_extension(".c", "c"));
}

TEST(Names, BackslashIsASeparator) {
    EXPECT_EQ(kit::host_path("src\\main.c"), "src/main.c");
    // Once converted, the dot in "a.d" belongs to a directory and cuts nothing.
    EXPECT_EQ(kit::stem(kit::host_path("a.d\\prog")), "a.d/prog");
}

} // namespace
