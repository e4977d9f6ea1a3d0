#pragma once
// A text encrypted with a pass phrase into one self-contained Base64 text: a fresh 32-byte
// salt, a fresh 32-byte initialisation vector, then the text under Rijndael with a 256-bit
// block and key (CBC, PKCS#7), the key derived by PBKDF2-HMAC-SHA1 with 1000 rounds.
// Pass phrases come from the caller's settings; none is built in and none is logged.
// The format carries no authentication tag: tampering shows only as bad padding or
// garbled text, which is why it hides texts and does not vouch for them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/utils/AsyncResult.h"

namespace ZazeZode::Common {

class EncryptStringUtils {
public:
    // Bits of the cipher key and of the cipher block.
    static constexpr int Keysize = 256;
    static constexpr int DerivationIterations = 1000;
    static constexpr std::int64_t ErrorCode = 1;

    using Entropy = std::array<std::uint8_t, Keysize / 8>;

    // Fails only when the system's random source does.
    static Utils::AsyncResult<std::string> Encrypt(std::string_view plainText,
                                                   std::string_view passPhrase);
    // The same with the salt and vector given, for reproducible output.
    static std::string Encrypt(std::string_view plainText, std::string_view passPhrase,
                               const Entropy& salt, const Entropy& iv);
    // Fails for text that is not Base64 or too short, and for a wrong pass phrase or damaged
    // text when the padding does not check out.
    static Utils::AsyncResult<std::string> Decrypt(std::string_view cipherText,
                                                   std::string_view passPhrase);

    // 32 bytes from the cryptographic random generator; none if it fails.
    static std::optional<Entropy> Generate256BitsOfRandomEntropy();
};

}  // namespace ZazeZode::Common
