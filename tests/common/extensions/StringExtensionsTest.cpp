#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/extensions/StringExtensions.h"

using namespace ZazeZode::Common;

TEST(StringExtensions, NullOrEmpty) {
    const char* absent = nullptr;
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(absent));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(""));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(std::string(" ")));
}

TEST(StringExtensions, LetterCaseFollowsUnicode) {
    EXPECT_EQ(StringExtensions::ToUpperFirst("hello world"), "Hello world");
    EXPECT_EQ(StringExtensions::ToUpperFirst("привет"), "Привет");
    EXPECT_EQ(StringExtensions::ToUpperFirst(""), "");
    EXPECT_EQ(StringExtensions::ToUpperFirst("1st"), "1st");

    EXPECT_EQ(StringExtensions::SplitByUpper("HelloWorld"), "Hello World");
    EXPECT_EQ(StringExtensions::SplitByUpper("maxLevelCount"), "max Level Count");
    EXPECT_EQ(StringExtensions::SplitByUpper("ПриветМир"), "Привет Мир");
    EXPECT_EQ(StringExtensions::SplitByUpper("  ABc"), "A Bc");
    EXPECT_EQ(StringExtensions::SplitByUpper(""), "");
}

TEST(StringExtensions, WrapGroupsWordsByLine) {
    struct Case {
        std::string text;
        std::int32_t max;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"abc defgh ij", 10, "abc\ndefgh ij"},
        // A word longer than the line shares its line with the words after it.
        {"abcdefghijkl a", 10, "abcdefghijkl a"},
        {"  one   two  ", 20, "one two"},
        {"", 10, ""},
        {"abc def ghi", 10, "abc def\nghi"},
        {"абв где жзи", 10, "абв где\nжзи"},  // characters, not bytes
        {"a b", 0, "a\nb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtensions::Wrap(c.text, c.max), c.expected)
            << '"' << c.text << "\" width " << c.max;
    }
}

TEST(StringExtensions, CharCountStepsTheRunningCount) {
    std::int32_t count = 0;
    EXPECT_EQ(StringExtensions::CharCount("abc", 10, count), 0);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(StringExtensions::CharCount("defgh", 10, count), 1);
    EXPECT_EQ(count, 16);
}
