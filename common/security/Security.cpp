#include "common/security/Security.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "common/random/RandomUtils.h"
#include "common/security/Base64.h"
#include "common/security/Utf8Text.h"

namespace ZazeZode::Common {

std::string Security::GenerateMD5(std::string_view text) {
    return GenerateMD5(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

const evp_md_st* Security::Md5() {
    // Kept for the whole run, as the library keeps what it fetched.
    static const EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return md5;
}

std::string Security::GenerateMD5(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    const EVP_MD* md5 = Md5();
    if (md5 == nullptr ||
        EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, md5, nullptr) != 1) {
        // Only a crypto library without MD5 gets here; no caller can go on without it.
        throw std::runtime_error("MD5 is not available");
    }
    return ToReadable(std::span(digest.data(), length));
}

std::string Security::ToReadable(std::span<const std::uint8_t> bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(std::max<std::size_t>(bytes.size() * 2, MD5Length));
    for (std::uint8_t b : bytes) {
        text.push_back(Digits[b >> 4]);
        text.push_back(Digits[b & 0x0f]);
    }
    if (text.size() < MD5Length) text.insert(0, MD5Length - text.size(), '0');
    return text;
}

namespace {

class SharedRandomRange final : public IRandomRange {
public:
    int Range(int minInclusive, int maxExclusive) override {
        return RandomUtils::Random().Next(minInclusive, maxExclusive);
    }
};

}  // namespace

std::string Security::GetRandKey() {
    SharedRandomRange shared;
    return GetRandKey(shared);
}

std::string Security::GetRandKey(IRandomRange& random) {
    std::string key;
    key.reserve(RandKeyLength);
    for (int i = 0; i < RandKeyLength; ++i) {
        const int index = random.Range(0, static_cast<int>(KeyAlphabet.size()));
        key += KeyAlphabet.at(static_cast<std::size_t>(index));
    }
    return key;
}

std::string Security::ToBase64(std::string_view text) {
    return Base64::Encode(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Utils::AsyncResult<std::string> Security::FromBase64(std::string_view text) {
    auto bytes = Base64::Decode(text);
    if (!bytes) {
        return Utils::AsyncResult<std::string>::Failure(1, "The input is not a valid Base64 text");
    }
    return Utils::AsyncResult<std::string>(Utf8Text(*bytes));
}

}  // namespace ZazeZode::Common
