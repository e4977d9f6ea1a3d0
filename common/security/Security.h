#pragma once
// The small pieces of text cryptography every signed request and coded save uses: MD5 as
// 32 lower-case hex digits, six-character random request keys, Base64 over UTF-8 text.
// Keys and secrets are never held here: callers pass them.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/security/IRandomRange.h"
#include "common/utils/AsyncResult.h"

struct evp_md_st;

namespace ZazeZode::Common {

class Security {
public:
    static constexpr int MD5Length = 32;
    static constexpr int RandKeyLength = 6;
    static constexpr std::array<std::string_view, 16> KeyAlphabet = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b", "c", "d", "e", "f"};

    // The digest of the text's UTF-8 bytes, in the readable form.
    static std::string GenerateMD5(std::string_view text);
    static std::string GenerateMD5(std::span<const std::uint8_t> bytes);
    // The crypto library's MD5, looked up once: looking it up by name again for each digest
    // costs more than digesting a saved state. Null without MD5.
    static const evp_md_st* Md5();
    // Two lower-case hex digits per byte, left-padded with "0" to at least 32 characters.
    static std::string ToReadable(std::span<const std::uint8_t> bytes);
    // Six characters, each drawn uniformly from KeyAlphabet with the game's shared generator
    // (RandomUtils), so the program's seed fixes them.
    static std::string GetRandKey();
    // The same with the given generator.
    static std::string GetRandKey(IRandomRange& random);

    static std::string ToBase64(std::string_view text);
    // Malformed Base64 fails with error code 1; the decoded bytes are read as UTF-8.
    static Utils::AsyncResult<std::string> FromBase64(std::string_view text);
};

}  // namespace ZazeZode::Common
