#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/security/Rijndael256.h"

using namespace ZazeZode::Common;

namespace {

std::vector<std::uint8_t> FromHex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

Rijndael256::Block ToBlock(const std::vector<std::uint8_t>& bytes) {
    Rijndael256::Block block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

std::vector<std::uint8_t> Sequence(std::size_t length, std::uint8_t start = 0) {
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(start + i * 7);
    return bytes;
}

}  // namespace

// Gladman's published vectors for the 256-bit block (the same plain text under keys of each
// length), the reference values for Rijndael beyond AES.
TEST(Rijndael256, MatchesThePublishedVectorsForTheWideBlock) {
    struct Case {
        std::string key;
        std::string cipher;
    };
    const std::string plain = "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8";
    const std::vector<Case> cases = {
        {"2b7e151628aed2a6abf7158809cf4f3c",
         "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
        {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da5",
         "5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2"},
        {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
         "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
    };
    for (const Case& c : cases) {
        const Rijndael256 cipher(FromHex(c.key));
        const Rijndael256::Block encrypted = cipher.EncryptBlock(ToBlock(FromHex(plain)));
        EXPECT_EQ(std::vector<std::uint8_t>(encrypted.begin(), encrypted.end()), FromHex(c.cipher))
            << "key " << c.key;
        EXPECT_EQ(cipher.DecryptBlock(encrypted), ToBlock(FromHex(plain))) << "key " << c.key;
    }
}

TEST(Rijndael256, RejectsKeysOfOtherLengths) {
    for (std::size_t length : {0u, 15u, 20u, 33u}) {
        EXPECT_THROW(Rijndael256(Sequence(length)), std::invalid_argument) << length;
    }
}

TEST(Rijndael256, CbcChainsBlocksFromTheVectorAndPadsWithPkcs7) {
    const Rijndael256 cipher(Sequence(32, 3));
    const Rijndael256::Block iv = ToBlock(Sequence(32, 100));
    for (std::size_t length : {0u, 1u, 31u, 32u, 33u, 64u, 100u}) {
        const std::vector<std::uint8_t> plain = Sequence(length, 9);
        const std::vector<std::uint8_t> encrypted = cipher.EncryptCbc(iv, plain);
        const std::size_t padding = 32 - length % 32;
        ASSERT_EQ(encrypted.size(), length + padding) << length;

        // Block by block: each plain block (padded) is XORed with the previous cipher block.
        std::vector<std::uint8_t> padded = plain;
        padded.insert(padded.end(), padding, static_cast<std::uint8_t>(padding));
        Rijndael256::Block chain = iv;
        for (std::size_t offset = 0; offset < padded.size(); offset += 32) {
            Rijndael256::Block block{};
            for (std::size_t i = 0; i < 32; ++i) block[i] = padded[offset + i] ^ chain[i];
            chain = cipher.EncryptBlock(block);
            EXPECT_TRUE(std::equal(chain.begin(), chain.end(), encrypted.begin() + offset))
                << "length " << length << " block " << offset / 32;
        }

        auto decrypted = cipher.DecryptCbc(iv, encrypted);
        ASSERT_TRUE(decrypted.has_value()) << length;
        EXPECT_EQ(*decrypted, plain);
    }
}

TEST(Rijndael256, DecryptCbcRefusesBadLengthsAndBadPadding) {
    const Rijndael256 cipher(Sequence(32, 3));
    const Rijndael256::Block iv = ToBlock(Sequence(32, 100));
    EXPECT_FALSE(cipher.DecryptCbc(iv, {}).has_value());
    EXPECT_FALSE(cipher.DecryptCbc(iv, Sequence(31)).has_value());
    EXPECT_FALSE(cipher.DecryptCbc(iv, Sequence(33)).has_value());

    // Plain blocks that decrypt to a chosen last block: 0 padding, padding over 32, and a
    // padding run with one wrong byte.
    const std::vector<std::vector<std::uint8_t>> lastBlocks = [] {
        std::vector<std::uint8_t> zero(32, 5);
        zero[31] = 0;
        std::vector<std::uint8_t> tooLong(32, 33);
        std::vector<std::uint8_t> broken(32, 4);
        broken[29] = 3;
        return std::vector<std::vector<std::uint8_t>>{zero, tooLong, broken};
    }();
    for (const auto& last : lastBlocks) {
        Rijndael256::Block block{};
        for (std::size_t i = 0; i < 32; ++i) block[i] = last[i] ^ iv[i];
        const Rijndael256::Block encrypted = cipher.EncryptBlock(block);
        EXPECT_FALSE(
            cipher.DecryptCbc(iv, std::vector<std::uint8_t>(encrypted.begin(), encrypted.end()))
                .has_value());
    }
}
