#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

#include "common/security/Base64.h"
#include "common/security/EncryptStringUtils.h"
#include "common/security/Rijndael256.h"

using namespace ZazeZode::Common;

namespace {

EncryptStringUtils::Entropy Filled(std::uint8_t start) {
    EncryptStringUtils::Entropy bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(start + i);
    return bytes;
}

std::vector<std::uint8_t> Decoded(const std::string& base64) {
    auto bytes = Base64::Decode(base64);
    EXPECT_TRUE(bytes.has_value()) << base64;
    return bytes.value_or(std::vector<std::uint8_t>{});
}

}  // namespace

TEST(EncryptStringUtils, RoundTripsTextsWithFreshSaltAndVectorEachTime) {
    const std::vector<std::string> texts = {
        "",
        "a",
        std::string(31, 'x'),
        std::string(32, 'y'),
        std::string(33, 'z'),
        "{\"coins\":1200,\"name\":\"\xd0\x98\xd0\xb3\xd1\x80\xd0\xbe\xd0\xba\"}"};
    for (const std::string& text : texts) {
        auto first = EncryptStringUtils::Encrypt(text, "pass phrase");
        auto second = EncryptStringUtils::Encrypt(text, "pass phrase");
        ASSERT_TRUE(first.Success() && second.Success());
        EXPECT_NE(first.Result(), second.Result());
        for (const auto& encrypted : {first.Result(), second.Result()}) {
            auto decrypted = EncryptStringUtils::Decrypt(encrypted, "pass phrase");
            ASSERT_TRUE(decrypted.Success()) << decrypted.ToString();
            EXPECT_EQ(decrypted.Result(), text);
        }
    }
    EXPECT_EQ(Decoded(EncryptStringUtils::Encrypt("", "p").Result()).size(), 64u + 32u);
}

// The layout other ends rely on: salt, vector, then the text under a key from
// PBKDF2-HMAC-SHA1 with 1000 rounds over the pass phrase and that salt.
TEST(EncryptStringUtils, WritesSaltThenVectorThenCipherUnderTheDerivedKey) {
    const auto salt = Filled(1);
    const auto iv = Filled(101);
    const std::string text = "state text";
    const std::vector<std::uint8_t> whole =
        Decoded(EncryptStringUtils::Encrypt(text, "phrase", salt, iv));
    ASSERT_EQ(whole.size(), 96u);
    EXPECT_TRUE(std::equal(salt.begin(), salt.end(), whole.begin()));
    EXPECT_TRUE(std::equal(iv.begin(), iv.end(), whole.begin() + 32));

    std::vector<std::uint8_t> key(32);
    ASSERT_EQ(PKCS5_PBKDF2_HMAC("phrase", 6, salt.data(), 32, 1000, EVP_sha1(), 32, key.data()), 1);
    const Rijndael256 cipher(key);
    auto plain = cipher.DecryptCbc(iv, std::span(whole).subspan(64));
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(std::string(plain->begin(), plain->end()), text);

    EXPECT_EQ(EncryptStringUtils::Encrypt(text, "phrase", salt, iv),
              EncryptStringUtils::Encrypt(text, "phrase", salt, iv));
}

TEST(EncryptStringUtils, DecryptFailsForWrongPhraseDamageAndMalformedInput) {
    const std::string encrypted =
        EncryptStringUtils::Encrypt("hello", "right", Filled(1), Filled(101));
    std::vector<std::uint8_t> flippedVector = Decoded(encrypted);
    flippedVector[63] ^= 0x01;  // turns the last padding byte of the only block
    std::vector<std::uint8_t> extraByte = Decoded(encrypted);
    extraByte.push_back(0);
    std::vector<std::uint8_t> headerOnly = Decoded(encrypted);
    headerOnly.resize(64);

    struct Case {
        std::string name;
        std::string cipherText;
        std::string passPhrase;
    };
    const std::vector<Case> cases = {
        {"wrong phrase", encrypted, "wrong"},
        {"damaged vector", Base64::Encode(flippedVector), "right"},
        {"not whole blocks", Base64::Encode(extraByte), "right"},
        {"no cipher blocks", Base64::Encode(headerOnly), "right"},
        {"not base64", "%%%%", "right"},
        {"empty", "", "right"},
    };
    for (const Case& c : cases) {
        auto result = EncryptStringUtils::Decrypt(c.cipherText, c.passPhrase);
        EXPECT_FALSE(result.Success()) << c.name;
        EXPECT_EQ(result.ErrorCode(), 1) << c.name;
        EXPECT_TRUE(result.Result().empty()) << c.name;
        // The pass phrase never appears in what is reported.
        EXPECT_EQ(result.ErrorMessage().find(c.passPhrase), std::string::npos) << c.name;
    }
}

TEST(EncryptStringUtils, RandomEntropyIsThirtyTwoFreshBytes) {
    auto first = EncryptStringUtils::Generate256BitsOfRandomEntropy();
    auto second = EncryptStringUtils::Generate256BitsOfRandomEntropy();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), 32u);
    EXPECT_NE(*first, *second);
}
