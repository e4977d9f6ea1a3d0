#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/compression/ASCII85.h"

using namespace ZazeZode::Common;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace

TEST(ASCII85, EncodesKnownValuesWithDefaults) {
    struct Case {
        std::vector<std::uint8_t> input;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{}, "<~~>"},
        {{0, 0, 0, 0}, "<~z~>"},
        {{0}, "<~!!~>"},  // a partial zero group is never "z"
        {{0, 0, 0, 0, 0}, "<~z!!~>"},
        {Bytes("Man "), "<~9jqo^~>"},
        {Bytes("sure."), "<~F*2M7/c~>"},
        {{0xff, 0xff, 0xff, 0xff}, "<~s8W-!~>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ASCII85::Instance().Encode(c.input), c.expected) << c.expected;
    }
}

TEST(ASCII85, RoundTripsAnyLengthAndSkipsLineBreaksWhenDecoding) {
    std::mt19937 random(7);
    for (std::size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 31u, 32u, 300u}) {
        std::vector<std::uint8_t> input(length);
        for (auto& b : input) b = static_cast<std::uint8_t>(random());
        if (length > 8) std::fill(input.begin() + 4, input.begin() + 8, 0);
        const std::string encoded = ASCII85::Instance().Encode(input);
        auto decoded = ASCII85::Instance().Decode(encoded);
        ASSERT_TRUE(decoded.Success()) << decoded.ToString();
        EXPECT_EQ(decoded.Result(), input) << "length " << length;
    }
}

TEST(ASCII85, BreaksLinesAtLineLengthAndBeforeAMarkThatWouldOverflow) {
    ASCII85 encoder;
    encoder.SetLineLength(4);
    // The prefix counts two places; a mark that would overflow the line starts a new one.
    EXPECT_EQ(encoder.Encode(std::vector<std::uint8_t>{0}), "<~!!\n~>");
    EXPECT_EQ(encoder.Encode(Bytes("Man ")), "<~9j\nqo^\n~>");
    encoder.SetLineLength(0);
    EXPECT_EQ(encoder.Encode(std::vector<std::uint8_t>(40, 1)).find('\n'), std::string::npos);

    ASCII85 bare;
    bare.SetEnforceMarks(false);
    EXPECT_EQ(bare.Encode(Bytes("Man ")), "9jqo^");
}

TEST(ASCII85, DecodeFailsWithTheExactMessages) {
    struct Case {
        std::string input;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"<~!z~>", "The character 'z' is invalid inside an ASCII85 block."},
        {"<~!~>", "The last block of ASCII85 data cannot be a single byte."},
        {"abc", "ASCII85 encoded data should begin with '<~' and end with '~>'"},
        {"<~9jqo^", "ASCII85 encoded data should begin with '<~' and end with '~>'"},
        {"<~9j qo^~>", "Bad character ' ' found. ASCII85 only allows characters '!' to 'u'."},
        {"<~9jqov~>", "Bad character 'v' found. ASCII85 only allows characters '!' to 'u'."},
        // Marks that overlap: the prefix is taken, the lone ">" left is one digit.
        {"<~>", "The last block of ASCII85 data cannot be a single byte."},
    };
    for (const Case& c : cases) {
        auto result = ASCII85::Instance().Decode(c.input);
        EXPECT_FALSE(result.Success()) << c.input;
        EXPECT_EQ(result.ErrorCode(), 1) << c.input;
        EXPECT_EQ(result.ErrorMessage(), c.message) << c.input;
    }
}

TEST(ASCII85, DecodeSkipsControlWhitespaceAndAcceptsMissingMarksWhenNotEnforced) {
    auto decoded = ASCII85::Instance().Decode("<~9j\r\n\tqo\f^\b~>");
    ASSERT_TRUE(decoded.Success()) << decoded.ToString();
    EXPECT_EQ(decoded.Result(), Bytes("Man "));
    EXPECT_EQ(ASCII85::Instance().Decode("<~z~>").Result(), std::vector<std::uint8_t>(4, 0));
    EXPECT_TRUE(ASCII85::Instance().Decode("<~~>").Result().empty());

    ASCII85 lenient;
    lenient.SetEnforceMarks(false);
    EXPECT_EQ(lenient.Decode("9jqo^").Result(), Bytes("Man "));
    EXPECT_EQ(lenient.Decode("<~9jqo^~>").Result(), Bytes("Man "));
    EXPECT_EQ(lenient.Decode("F*2M7/c").Result(), Bytes("sure."));
}
