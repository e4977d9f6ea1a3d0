#include "common/security/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace ZazeZode::Common {

namespace {

// OpenSSL counts in int; big inputs go through in whole groups of this many bytes.
constexpr std::size_t EncodeSlice = 3 * (1u << 20);
constexpr std::size_t DecodeSlice = 4 * (1u << 20);

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.resize((bytes.size() + 2) / 3 * 4);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < bytes.size(); offset += EncodeSlice) {
        const std::size_t slice = std::min(EncodeSlice, bytes.size() - offset);
        written += static_cast<std::size_t>(
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                            bytes.data() + offset, static_cast<int>(slice)));
    }
    out.resize(written);
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsAlphabet(text[i])) return std::nullopt;
    }
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += DecodeSlice) {
        const std::size_t slice = std::min(DecodeSlice, text.size() - offset);
        const int decoded = EVP_DecodeBlock(
            out.data() + written, reinterpret_cast<const unsigned char*>(text.data() + offset),
            static_cast<int>(slice));
        if (decoded < 0) return std::nullopt;
        written += static_cast<std::size_t>(decoded);
    }
    // OpenSSL decodes the padding as zero bytes; they are not part of the data.
    out.resize(written - padding);
    return out;
}

}  // namespace ZazeZode::Common
