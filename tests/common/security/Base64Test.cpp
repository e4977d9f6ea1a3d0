#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <utility>
#include <vector>

#include "common/security/Base64.h"

using ZazeZode::Common::Base64;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(Base64, DecodesTheStandardAlphabetWithPadding) {
    struct Case {
        std::string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"", ""},
        {"QQ==", "A"},
        {"QUI=", "AB"},
        {"QUJD", "ABC"},
        {"AAAA", std::string(3, '\0')},
        {"////", "\xff\xff\xff"},
        {"++++", "\xfb\xef\xbe"},
        // Bits after the last byte are ignored, as OpenSSL's decoder does.
        {"QR==", "A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Decode(c.text), Bytes(c.bytes)) << c.text;
    }
}

TEST(Base64, RefusesAnythingNotStrictlyFormed) {
    for (const char* bad : {"Q===", "====", "QQ=A", "Q=QQ", "QUJ", "QUJDR", "QU JD", "QUJ\n",
                            "QUJ-", "QUJ_", "QQ==QUJD"}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}

TEST(Base64, EncodesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        // Past the six-byte steps: each step's word reads two bytes beyond its group.
        {"foobarfoobar!", "Zm9vYmFyZm9vYmFyIQ=="},
        {"\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\x01", "//79/Pv6+fgB"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(bytes)), text) << text;
    }
}

TEST(Base64, RoundTripsEveryByteAtEveryLength) {
    std::vector<std::uint8_t> everyByte;
    for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<std::uint8_t>(b));
    for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 13u, 14u, 15u, 255u, 256u}) {
        std::vector<std::uint8_t> prefix(everyByte.begin(), everyByte.begin() + n);
        EXPECT_EQ(Base64::Decode(Base64::Encode(prefix)), prefix) << n;
    }
}

TEST(Base64, EncodesAsTheCryptoLibraryAtEveryLength) {
    // Long enough for the wide steps, with every tail after them.
    std::vector<std::uint8_t> bytes(400);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 37 + (i >> 4));
    for (std::size_t n = 0; n <= bytes.size(); ++n) {
        std::string expected(4 * ((n + 2) / 3) + 1, '\0');
        expected.resize(static_cast<std::size_t>(EVP_EncodeBlock(
            reinterpret_cast<unsigned char*>(expected.data()), bytes.data(), static_cast<int>(n))));
        ASSERT_EQ(Base64::Encode(std::span(bytes.data(), n)), expected) << n;
    }
}

}  // namespace
