#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/security/Utf8Text.h"

using namespace ZazeZode::Common;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(Utf8Text, WellFormedCheckMatchesTheRepairingDecoder) {
    struct Case {
        const char* what;
        std::string bytes;
        bool wellFormed;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"ASCII longer than a word", "0123456789abcdefghij", true},
        {"two, three and four bytes", "\xd0\x91 \xe2\x82\xac \xf0\x9f\x9a\x80", true},
        {"bad byte after an ASCII word", "01234567890\xff", false},
        {"lone continuation",
         "a\x80"
         "b",
         false},
        {"overlong slash", "\xc0\xaf", false},
        {"overlong three bytes", "\xe0\x80\xaf", false},
        {"surrogate", "\xed\xa0\x80", false},
        {"past U+10FFFF", "\xf4\x90\x80\x80", false},
        {"truncated at the end", "abc\xe2\x82", false},
        {"truncated before ASCII",
         "\xf0\x9f\x9a"
         "abcdefgh",
         false},
        {"highest code point", "\xf4\x8f\xbf\xbf", true},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes = Bytes(c.bytes);
        EXPECT_EQ(IsWellFormedUtf8(bytes), c.wellFormed) << c.what;
        // Well-formed text comes back unchanged; anything else is repaired.
        EXPECT_EQ(Utf8Text(bytes) == c.bytes, c.wellFormed) << c.what;
    }
}

}  // namespace
