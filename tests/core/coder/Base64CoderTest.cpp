#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/security/Security.h"
#include "core/coder/Base64Coder.h"
#include "core/files/IFilesModuleConfig.h"

using namespace ZazeZode::Core;
using ZazeZode::Common::Security;

namespace {

constexpr const char* BuiltIn = "0123456789abcdefghijklmnopqrstu!";
constexpr const char* ProjectSalt = "project-salt";

// The files module's settings as the coder sees them.
class SaltConfig final : public IFilesModuleConfig {
public:
    explicit SaltConfig(std::string salt) : salt_(std::move(salt)) {}
    const std::string& Salt() const override { return salt_; }

private:
    std::string salt_;
};

std::unique_ptr<Base64Coder> MakeCoder(std::string salt = ProjectSalt,
                                       std::string builtIn = BuiltIn) {
    return std::make_unique<Base64Coder>(std::make_shared<SaltConfig>(std::move(salt)),
                                         std::move(builtIn));
}

class Base64CoderTest : public ::testing::Test {
protected:
    std::string EncodeOk(const std::string& text) {
        auto encoded = coder_->Encode(text);
        EXPECT_TRUE(encoded.Success()) << encoded.ToString();
        return encoded.Result();
    }

    std::unique_ptr<Base64Coder> coder_ = MakeCoder();
};

TEST_F(Base64CoderTest, EncodedFormIsTheSaltedDigestFollowedByBase64) {
    const std::string text = R"({"level":3})";
    const std::string encoded = EncodeOk(text);
    const std::string base64 = Security::ToBase64(text);
    EXPECT_EQ(encoded, Security::GenerateMD5(base64 + BuiltIn + ProjectSalt) + base64);
    EXPECT_TRUE(coder_->IsEncoded(encoded));
}

TEST_F(Base64CoderTest, EncodingSeveralAtOnceGivesWhatEachAloneGives) {
    // More states than one task's lanes, of lengths that end their digests at different
    // blocks, with an empty one among them refused as alone.
    std::vector<std::string> texts;
    for (std::size_t length : {11u, 0u, 5000u, 47u, 48u, 12000u, 1u, 300u, 9000u, 2u}) {
        texts.push_back(std::string(length, static_cast<char>('a' + length % 26)));
    }
    const std::vector<std::string_view> states(texts.begin(), texts.end());
    const auto encoded = coder_->EncodeMany(states);
    ASSERT_EQ(encoded.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto alone = coder_->Encode(texts[i]);
        ASSERT_EQ(encoded[i].Success(), alone.Success()) << i;
        if (alone.Success()) {
            EXPECT_EQ(encoded[i].Result(), alone.Result()) << i;
            EXPECT_EQ(coder_->EncodedLength(texts[i].size()), alone.Result().size()) << i;
        } else {
            EXPECT_EQ(encoded[i].ToString(), alone.ToString());
        }
    }
}

TEST_F(Base64CoderTest, StoredStatesKeepTheirForm) {
    // A state as saves have always stored it: what is written now and what is read back.
    const std::string text = R"({"gold":100,"name":"Бункер","list":[1,2,3]})";
    const std::string stored =
        "3c4b2d8a113843daad851957d6fdae39"
        "eyJnb2xkIjoxMDAsIm5hbWUiOiLQkdGD0L3QutC10YAiLCJsaXN0IjpbMSwyLDNdfQ==";
    EXPECT_EQ(EncodeOk(text), stored);
    auto decoded = coder_->Decode(stored);
    ASSERT_TRUE(decoded.Success()) << decoded.ToString();
    EXPECT_EQ(decoded.Result(), text);
}

TEST_F(Base64CoderTest, RoundTripsAnyNonEmptyText) {
    for (const std::string& text :
         {std::string("x"), std::string(R"({"name":"Бункер 🚀","list":[1,2]})"),
          std::string("line one\nline two\r\n\ttab"), std::string(100000, 'q')}) {
        auto decoded = coder_->Decode(EncodeOk(text));
        ASSERT_TRUE(decoded.Success()) << decoded.ToString();
        EXPECT_EQ(decoded.Result(), text);
    }
}

TEST_F(Base64CoderTest, EncodingAnEmptyTextFailsWithoutABarePrefix) {
    auto encoded = coder_->Encode("");
    EXPECT_FALSE(encoded.Success());
    EXPECT_EQ(encoded.ErrorCode(), 1);
    EXPECT_EQ(encoded.ErrorMessage(), "[Base64Coder] Encode empty state exceptions!");
    EXPECT_TRUE(encoded.Result().empty());
}

TEST_F(Base64CoderTest, DecodeRefusesEveryAlteredText) {
    const std::string good = EncodeOk(R"({"gold":100,"gems":5})");
    auto flip = [](std::string text, std::size_t at) {
        text[at] = text[at] == 'A' ? 'B' : 'A';
        return text;
    };
    std::string upper = good;
    for (std::size_t i = 0; i < 32; ++i) upper[i] = static_cast<char>(std::toupper(upper[i]));
    const std::string validate = "[Base64Coder] Validate byte exceptions!";
    struct Case {
        const char* what;
        std::string input;
        std::string message;
    };
    const Case cases[] = {
        {"empty", "", "[Base64Coder] Decode empty state exceptions!"},
        {"shorter than a prefix", good.substr(0, 31), "[Base64Coder] Decode byte exceptions!"},
        {"a byte of the Base64 part flipped", flip(good, 40), validate},
        {"a byte of the prefix flipped", flip(good, 3), validate},
        {"the prefix in upper case", upper, validate},
        {"truncated", good.substr(0, good.size() - 4), validate},
        {"text appended", good + "AAAA", validate},
    };
    for (const Case& c : cases) {
        auto decoded = coder_->Decode(c.input);
        EXPECT_FALSE(decoded.Success()) << c.what;
        EXPECT_EQ(decoded.ErrorCode(), 1) << c.what;
        EXPECT_EQ(decoded.ErrorMessage(), c.message) << c.what;
        EXPECT_TRUE(decoded.Result().empty()) << c.what;
    }
    EXPECT_TRUE(coder_->IsEncoded(upper)) << "either case passes the shape check";
}

TEST_F(Base64CoderTest, EitherWrongSaltMakesStoredStatesUnreadable) {
    const std::string good = EncodeOk("state");
    for (auto& other :
         {MakeCoder("other-salt"), MakeCoder(ProjectSalt, std::string(32, 'z')), MakeCoder("")}) {
        auto decoded = other->Decode(good);
        EXPECT_FALSE(decoded.Success());
        EXPECT_EQ(decoded.ErrorMessage(), "[Base64Coder] Validate byte exceptions!");
    }
}

TEST_F(Base64CoderTest, BarePrefixOfTheEmptyPartDecodesToEmptyText) {
    const std::string prefix = Security::GenerateMD5(std::string(BuiltIn) + ProjectSalt);
    auto decoded = coder_->Decode(prefix);
    ASSERT_TRUE(decoded.Success()) << decoded.ToString();
    EXPECT_EQ(decoded.Result(), "");
    EXPECT_FALSE(coder_->IsEncoded(prefix)) << "32 characters are not longer than a prefix";
}

TEST_F(Base64CoderTest, MatchingPrefixOverNonBase64FailsInsteadOfGuessing) {
    const std::string body = "not*base64";
    auto decoded = coder_->Decode(Security::GenerateMD5(body + BuiltIn + ProjectSalt) + body);
    EXPECT_FALSE(decoded.Success());
    EXPECT_EQ(decoded.ErrorCode(), 1);
}

TEST_F(Base64CoderTest, IsEncodedChecksLengthAndHexPrefix) {
    const std::string hex32(32, 'a');
    EXPECT_FALSE(coder_->IsEncoded(""));
    EXPECT_FALSE(coder_->IsEncoded(hex32));
    EXPECT_TRUE(coder_->IsEncoded(hex32 + "x"));
    EXPECT_TRUE(coder_->IsEncoded(std::string(32, 'F') + "x"));
    EXPECT_FALSE(coder_->IsEncoded(std::string(31, 'a') + "g" + "x"));
}

TEST_F(Base64CoderTest, ValidateHashIsCaseSensitive) {
    const std::string hash = Security::GenerateMD5(std::string("abc") + BuiltIn + ProjectSalt);
    EXPECT_TRUE(coder_->ValidateHash("abc", hash));
    std::string upper = hash;
    for (char& c : upper) c = static_cast<char>(std::toupper(c));
    EXPECT_FALSE(coder_->ValidateHash("abc", upper));
}

}  // namespace
