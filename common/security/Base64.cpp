#include "common/security/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace ZazeZode::Common {

namespace {

// OpenSSL counts in int; big inputs go through in whole groups of this many bytes.
constexpr std::size_t EncodeSlice = 3 * (1u << 20);

constexpr std::array<std::int8_t, 256> MakeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& value : table) value = -1;
    constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr std::array<std::int8_t, 256> Table = MakeTable();

int Value(char c) {
    return Table[static_cast<unsigned char>(c)];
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

// Table-driven rather than OpenSSL's decoder, which accepts whitespace and is slower on
// the large texts of saved states.
std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::vector<std::uint8_t>();
    std::size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

    std::vector<std::uint8_t> out(text.size() / 4 * 3 - padding);
    const std::size_t fullQuads = text.size() / 4 - (padding ? 1 : 0);
    const char* in = text.data();
    std::uint8_t* to = out.data();
    for (std::size_t q = 0; q < fullQuads; ++q, in += 4, to += 3) {
        const int a = Value(in[0]), b = Value(in[1]), c = Value(in[2]), d = Value(in[3]);
        if ((a | b | c | d) < 0) return std::nullopt;
        const std::uint32_t v =
            (static_cast<std::uint32_t>(a) << 18) | (static_cast<std::uint32_t>(b) << 12) |
            (static_cast<std::uint32_t>(c) << 6) | static_cast<std::uint32_t>(d);
        to[0] = static_cast<std::uint8_t>(v >> 16);
        to[1] = static_cast<std::uint8_t>(v >> 8);
        to[2] = static_cast<std::uint8_t>(v);
    }
    if (padding) {
        const int a = Value(in[0]), b = Value(in[1]);
        const int c = padding == 1 ? Value(in[2]) : 0;
        if ((a | b | c) < 0) return std::nullopt;
        const std::uint32_t v = (static_cast<std::uint32_t>(a) << 18) |
                                (static_cast<std::uint32_t>(b) << 12) |
                                (static_cast<std::uint32_t>(c) << 6);
        to[0] = static_cast<std::uint8_t>(v >> 16);
        if (padding == 1) to[1] = static_cast<std::uint8_t>(v >> 8);
    }
    return out;
}

}  // namespace ZazeZode::Common
