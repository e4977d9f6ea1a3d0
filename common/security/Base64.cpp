#include "common/security/Base64.h"

#include <array>
#include <cstring>

namespace ZazeZode::Common {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& value : table) value = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr std::array<std::int8_t, 256> Table = MakeTable();

// The two characters of every 12 bits, so that three bytes take two lookups.
constexpr std::array<std::array<char, 2>, 4096> MakePairs() {
    std::array<std::array<char, 2>, 4096> pairs{};
    for (int i = 0; i < 4096; ++i) pairs[i] = {Alphabet[i >> 6], Alphabet[i & 63]};
    return pairs;
}

constexpr std::array<std::array<char, 2>, 4096> Pairs = MakePairs();

int Value(char c) {
    return Table[static_cast<unsigned char>(c)];
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out(EncodedLength(bytes.size()), '\0');
    EncodeInto(bytes, out.data());
    return out;
}

void Base64::EncodeInto(std::span<const std::uint8_t> bytes, char* out) {
    const std::uint8_t* in = bytes.data();
    std::size_t left = bytes.size();
    // Six bytes per step, read as one word (eight readable bytes needed), eight characters out.
    for (; left >= 8; left -= 6, in += 6, out += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, in, sizeof word);
        word = __builtin_bswap64(word);
        std::memcpy(out, Pairs[(word >> 52) & 0xfff].data(), 2);
        std::memcpy(out + 2, Pairs[(word >> 40) & 0xfff].data(), 2);
        std::memcpy(out + 4, Pairs[(word >> 28) & 0xfff].data(), 2);
        std::memcpy(out + 6, Pairs[(word >> 16) & 0xfff].data(), 2);
    }
    for (; left >= 3; left -= 3, in += 3, out += 4) {
        const std::uint32_t v = (static_cast<std::uint32_t>(in[0]) << 16) |
                                (static_cast<std::uint32_t>(in[1]) << 8) | in[2];
        std::memcpy(out, Pairs[v >> 12].data(), 2);
        std::memcpy(out + 2, Pairs[v & 0xfff].data(), 2);
    }
    if (left == 0) return;
    const std::uint32_t v = (static_cast<std::uint32_t>(in[0]) << 16) |
                            (left == 2 ? static_cast<std::uint32_t>(in[1]) << 8 : 0u);
    out[0] = Alphabet[v >> 18];
    out[1] = Alphabet[(v >> 12) & 63];
    out[2] = left == 2 ? Alphabet[(v >> 6) & 63] : '=';
    out[3] = '=';
}

// Strict, where OpenSSL's decoder accepts whitespace; and faster on the large texts of saved
// states.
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
