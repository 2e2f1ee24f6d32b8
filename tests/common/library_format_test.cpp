/*
 * Checks how library text is split into members and how a member's name and header line are
 * formed. read_library returns an error string beside the members, and an empty error means
 * success. A member's text is given as offsets into the input, so the tests cut it out of the same
 * string they passed in.
 */
#include "library_format.h"

#include <gtest/gtest.h>

namespace {

using kit::library::Member;
using kit::library::read_library;

TEST(LibraryFormat, SplitsMembersWithAnyLineEnds) {
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        const std::string text = ";gbkit library" + end + end + ";always crt0.rel" + end + "XL" +
                                 end + ";module b.rel" + end + "XL" + end + "H 1 areas" + end;
        const auto contents = read_library(text);
        ASSERT_EQ(contents.error, "") << end.size();
        ASSERT_EQ(contents.members.size(), 2u);
        const Member& crt0 = contents.members[0];
        const Member& b = contents.members[1];
        EXPECT_EQ(crt0.name, "crt0.rel");
        EXPECT_TRUE(crt0.always);
        EXPECT_FALSE(b.always);
        // The blank line counts, and \r\n counts once: 3 is the ;always line counted from 1, and
        // also the number of lines before that member's text.
        EXPECT_EQ(crt0.first_line, 3u);
        EXPECT_EQ(b.first_line, 5u);
        EXPECT_EQ(text.substr(crt0.begin, crt0.end - crt0.begin), "XL" + end);
        EXPECT_EQ(text.substr(b.begin, b.end - b.begin), "XL" + end + "H 1 areas" + end);
    }
}

TEST(LibraryFormat, RefusesWhatIsNoLibrary) {
    // The last case states its length, 26, because a view made from the bare literal would end at
    // the zero byte and leave the acceptable name "a".
    const struct {
        std::string_view text;
        std::string_view error;
    } cases[] = {
        {"", "not a library (its first line is not \";gbkit library\")"},
        {"XL\nH 1 areas 0 global symbols\n",
         "not a library (its first line is not \";gbkit library\")"},
        {";gbkit library \n", "not a library (its first line is not \";gbkit library\")"},
        {";gbkit library\nXL\n", "line 2 is in no member"},
        {";gbkit library\n;module \nXL\n", "line 2 names no member"},
        {";gbkit library\n;module a.rel\n;always \n", "line 3 names no member"},
        {std::string_view(";gbkit library\n;module a\0b\n", 26), "line 2 names no member"},
    };
    for (const auto& c : cases) EXPECT_EQ(read_library(c.text).error, c.error) << c.text;
    // A library of no members is a library.
    EXPECT_EQ(read_library(";gbkit library\n\n").error, "");
    EXPECT_TRUE(read_library(";gbkit library").members.empty());
}

TEST(LibraryFormat, NamesAMemberByItsFile) {
    EXPECT_EQ(kit::library::member_name("out/a.rel"), "a.rel");
    // A backslash parts directories as a slash does, whatever system the test runs on.
    EXPECT_EQ(kit::library::member_name("c:\\x\\b.rel"), "b.rel");
    EXPECT_EQ(kit::library::member_name("plain"), "plain");
    EXPECT_EQ(kit::library::member_line("a.rel", true), ";always a.rel\n");
    EXPECT_EQ(kit::library::member_line("a.rel", false), ";module a.rel\n");
}

} // namespace
