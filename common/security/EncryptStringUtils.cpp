#include "common/security/EncryptStringUtils.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "common/security/Base64.h"
#include "common/security/Rijndael256.h"
#include "common/security/Utf8Text.h"

namespace ZazeZode::Common {

namespace {

using Entropy = EncryptStringUtils::Entropy;
constexpr std::size_t EntropySize = sizeof(Entropy);

// Wiped when it goes, so the derived key does not linger in freed memory.
struct DerivedKey {
    Entropy bytes{};
    ~DerivedKey() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

void DeriveKey(std::string_view passPhrase, std::span<const std::uint8_t> salt, DerivedKey& key) {
    if (PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                          static_cast<int>(salt.size()), EncryptStringUtils::DerivationIterations,
                          EVP_sha1(), static_cast<int>(key.bytes.size()), key.bytes.data()) != 1) {
        throw std::runtime_error("PBKDF2 with HMAC-SHA1 is not available");
    }
}

}  // namespace

Utils::AsyncResult<std::string> EncryptStringUtils::Encrypt(std::string_view plainText,
                                                            std::string_view passPhrase) {
    const std::optional<Entropy> salt = Generate256BitsOfRandomEntropy();
    const std::optional<Entropy> iv = Generate256BitsOfRandomEntropy();
    if (!salt || !iv) {
        return Utils::AsyncResult<std::string>::Failure(ErrorCode,
                                                        "The random generator is not available");
    }
    return Utils::AsyncResult<std::string>(Encrypt(plainText, passPhrase, *salt, *iv));
}

std::string EncryptStringUtils::Encrypt(std::string_view plainText, std::string_view passPhrase,
                                        const Entropy& salt, const Entropy& iv) {
    DerivedKey key;
    DeriveKey(passPhrase, salt, key);
    const Rijndael256 cipher(key.bytes);
    const std::vector<std::uint8_t> encrypted = cipher.EncryptCbc(
        iv, std::span(reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size()));

    std::vector<std::uint8_t> whole;
    whole.reserve(2 * EntropySize + encrypted.size());
    whole.insert(whole.end(), salt.begin(), salt.end());
    whole.insert(whole.end(), iv.begin(), iv.end());
    whole.insert(whole.end(), encrypted.begin(), encrypted.end());
    return Base64::Encode(whole);
}

Utils::AsyncResult<std::string> EncryptStringUtils::Decrypt(std::string_view cipherText,
                                                            std::string_view passPhrase) {
    using Result = Utils::AsyncResult<std::string>;
    const std::optional<std::vector<std::uint8_t>> whole = Base64::Decode(cipherText);
    if (!whole) return Result::Failure(ErrorCode, "The cipher text is not valid Base64");
    if (whole->size() < 2 * EntropySize + Rijndael256::BlockSize ||
        (whole->size() - 2 * EntropySize) % Rijndael256::BlockSize != 0) {
        return Result::Failure(ErrorCode, "The cipher text is too short or not whole blocks");
    }
    const std::span<const std::uint8_t> bytes(*whole);
    Entropy iv{};
    std::copy_n(bytes.begin() + EntropySize, EntropySize, iv.begin());

    DerivedKey key;
    DeriveKey(passPhrase, bytes.first(EntropySize), key);
    const Rijndael256 cipher(key.bytes);
    std::optional<std::vector<std::uint8_t>> plain =
        cipher.DecryptCbc(iv, bytes.subspan(2 * EntropySize));
    if (!plain) return Result::Failure(ErrorCode, "Padding is invalid and cannot be removed");
    std::string text = Utf8Text(*plain);
    OPENSSL_cleanse(plain->data(), plain->size());
    return Result(std::move(text));
}

std::optional<Entropy> EncryptStringUtils::Generate256BitsOfRandomEntropy() {
    Entropy bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return std::nullopt;
    return bytes;
}

}  // namespace ZazeZode::Common
