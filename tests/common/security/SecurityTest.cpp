#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/random/RandomUtils.h"
#include "common/random/ScriptedRandomGenerator.h"
#include "common/security/Base64.h"
#include "common/security/Security.h"
#include "common/security/Utf8Text.h"

using namespace ZazeZode::Common;

namespace {

// Hands out the listed values and records every range it was asked for.
class ScriptedRandom : public IRandomRange {
public:
    explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
    int Range(int minInclusive, int maxExclusive) override {
        ranges.emplace_back(minInclusive, maxExclusive);
        return values_.at(next_++);
    }
    std::vector<std::pair<int, int>> ranges;

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

class SeededRandom : public IRandomRange {
public:
    int Range(int minInclusive, int maxExclusive) override {
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
    }

private:
    std::mt19937 engine_{42};
};

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace

TEST(Security, GenerateMD5GivesLowerCaseHexOfTheUtf8Bytes) {
    EXPECT_EQ(Security::GenerateMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Security::GenerateMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Security::GenerateMD5("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Security::GenerateMD5(Bytes("abc")), Security::GenerateMD5("abc"));
}

TEST(Security, ToReadablePadsToThirtyTwoDigits) {
    EXPECT_EQ(Security::ToReadable(std::vector<std::uint8_t>{0x00, 0x0f}),
              std::string(28, '0') + "000f");
    EXPECT_EQ(Security::ToReadable({}), std::string(32, '0'));
    // Longer input is not cut: 20 bytes give 40 digits.
    std::string forty;
    for (int i = 0; i < 20; ++i) forty += "ab";
    EXPECT_EQ(Security::ToReadable(std::vector<std::uint8_t>(20, 0xab)), forty);
}

TEST(Security, GetRandKeyDrawsSixDigitsFromTheGivenGenerator) {
    ScriptedRandom scripted({0, 15, 9, 10, 3, 12});
    EXPECT_EQ(Security::GetRandKey(scripted), "0f9a3c");
    const std::vector<std::pair<int, int>> expected(6, {0, 16});
    EXPECT_EQ(scripted.ranges, expected);

    SeededRandom seeded;
    for (int i = 0; i < 200; ++i) {
        const std::string key = Security::GetRandKey(seeded);
        ASSERT_EQ(key.size(), 6u);
        EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos) << key;
    }
}

TEST(Security, GetRandKeyWithoutAGeneratorDrawsFromTheSharedOne) {
    auto scripted =
        std::make_shared<ScriptedRandomGenerator>(std::vector<double>{0, 15, 9, 10, 3, 12});
    std::shared_ptr<IRandomGenerator> before = RandomUtils::SetRandom(scripted);
    EXPECT_EQ(Security::GetRandKey(), "0f9a3c");
    EXPECT_EQ(scripted->Draws(), std::vector<std::string>(6, "Next(0, 16)"));

    // A seed fixes the keys.
    RandomUtils::Seed(20);
    const std::string first = Security::GetRandKey();
    RandomUtils::Seed(20);
    EXPECT_EQ(Security::GetRandKey(), first);
    RandomUtils::SetRandom(std::move(before));
}

TEST(Security, Base64RoundTripsAnyTextNonLatinIncluded) {
    const std::vector<std::pair<std::string, std::string>> known = {
        {"", ""}, {"A", "QQ=="}, {"AB", "QUI="}, {"ABC", "QUJD"}, {"\xd1\x8f", "0Y8="}};
    for (const auto& [text, encoded] : known) {
        EXPECT_EQ(Security::ToBase64(text), encoded);
        auto decoded = Security::FromBase64(encoded);
        ASSERT_TRUE(decoded.Success()) << encoded;
        EXPECT_EQ(decoded.Result(), text);
    }
    const std::string mixed =
        "{\"name\":\"\xd0\x98\xd0\xb3\xd1\x80\xd0\xbe\xd0\xba \xf0\x9f\x98\x80\"}";
    EXPECT_EQ(Security::FromBase64(Security::ToBase64(mixed)).Result(), mixed);
    const std::string big(5 * 1024 * 1024 + 1, 'x');
    EXPECT_EQ(Security::FromBase64(Security::ToBase64(big)).Result(), big);
}

TEST(Security, FromBase64RejectsMalformedTextStrictly) {
    for (const std::string bad :
         {"QQ=", "QQ==QQ==", "Q Q=", "QQ\n==", "====", "Q===", "@@@@", "QUJD\n", "QU-D", "QU_D"}) {
        auto result = Security::FromBase64(bad);
        EXPECT_FALSE(result.Success()) << bad;
        EXPECT_EQ(result.ErrorCode(), 1) << bad;
    }
}

TEST(Security, DecodedBytesThatAreNotUtf8BecomeReplacementCharacters) {
    const std::string replacement = "\xef\xbf\xbd";
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{'A', 0xff, 'B'}, "A" + replacement + "B"},
        {{0xc0, 0x80}, replacement + replacement},                      // overlong
        {{0xed, 0xa0, 0x80}, replacement + replacement + replacement},  // surrogate
        {{0xe2, 0x82, 'A'}, replacement + "A"},                         // cut short
        {{0xf4, 0x90, 0x80, 0x80}, replacement + replacement + replacement + replacement},
        {{0xe2, 0x82, 0xac, 0xf0, 0x9f, 0x98, 0x80}, "\xe2\x82\xac\xf0\x9f\x98\x80"},
        {{0xf0, 0x9f, 0x98}, replacement},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Utf8Text(cases[i].bytes), cases[i].text) << "case " << i;
    }
    EXPECT_EQ(Security::FromBase64(Base64::Encode(std::vector<std::uint8_t>{'A', 0xff})).Result(),
              "A" + replacement);
}
