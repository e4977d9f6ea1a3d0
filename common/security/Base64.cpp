#include "common/security/Base64.h"

#include <immintrin.h>

#include <array>
#include <cstring>

#include "platform/types/CpuFeatures.h"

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

// 24 bytes a step into 32 characters: each 32-bit lane takes three bytes, its four 6-bit
// values are moved into bytes by two multiplies, and each value is mapped to its character by
// adding the offset of its range of the alphabet. Reads 28 bytes a step; returns how many
// bytes it took, a multiple of 24.
__attribute__((target("avx2"))) std::size_t EncodeWide(const std::uint8_t* in, std::size_t size,
                                                       char* out) {
    const __m256i spread = _mm256_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10, 1, 0,
                                            2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
    const __m256i offsets =
        _mm256_setr_epi8(65, 71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0, 65, 71, -4,
                         -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0);
    std::size_t done = 0;
    for (; size - done >= 28; done += 24, out += 32) {
        const __m256i bytes = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done + 12)), 1);
        const __m256i lanes = _mm256_shuffle_epi8(bytes, spread);
        const __m256i high = _mm256_mulhi_epu16(
            _mm256_and_si256(lanes, _mm256_set1_epi32(0x0fc0fc00)), _mm256_set1_epi32(0x04000040));
        const __m256i low = _mm256_mullo_epi16(
            _mm256_and_si256(lanes, _mm256_set1_epi32(0x003f03f0)), _mm256_set1_epi32(0x01000010));
        const __m256i values = _mm256_or_si256(high, low);
        // 0-25 'A', 26-51 'a', 52-61 digits, 62 '+', 63 '/': the range picks the offset.
        __m256i range = _mm256_subs_epu8(values, _mm256_set1_epi8(51));
        range = _mm256_sub_epi8(range, _mm256_cmpgt_epi8(values, _mm256_set1_epi8(25)));
        const __m256i text = _mm256_add_epi8(values, _mm256_shuffle_epi8(offsets, range));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), text);
    }
    return done;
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
    if (Platform::HasAvx2() && left >= 28) {
        const std::size_t done = EncodeWide(in, left, out);
        in += done;
        left -= done;
        out += done / 3 * 4;
    }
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
