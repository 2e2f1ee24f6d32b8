#include "link_command.h"

#include <gtest/gtest.h>

namespace {

// The driver writes the output name as ./NAME unless the linker takes it as it stands, so
// both must agree on every first character.
TEST(LinkCommand, WhichArgumentsNameFiles) {
    for (char c : std::string_view("aZ09$._/\\")) EXPECT_TRUE(kit::link::names_file(c)) << c;
    for (char c : std::string_view("#-@+~ ;\"'(")) EXPECT_FALSE(kit::link::names_file(c)) << c;
    EXPECT_FALSE(kit::link::names_file('\0'));
    EXPECT_FALSE(kit::link::names_file('\xE9'));
}

TEST(LinkCommand, ListCommentsAndLineEnds) {
    EXPECT_TRUE(kit::link::is_list_comment("# End"));
    EXPECT_TRUE(kit::link::is_list_comment("#answer.rel"));
    EXPECT_FALSE(kit::link::is_list_comment("./#answer.rel"));
    EXPECT_FALSE(kit::link::is_list_comment(""));
    EXPECT_NE(kit::link::kListLineEnds.find('\n'), std::string_view::npos);
    EXPECT_NE(kit::link::kListLineEnds.find('\r'), std::string_view::npos);
}

} // namespace
