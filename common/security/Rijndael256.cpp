#include "common/security/Rijndael256.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <stdexcept>

namespace ZazeZode::Common {

namespace {

constexpr int Columns = 8;
// Row r of the state moves left by this many columns; the offsets differ from AES's
// (1, 2, 3) for an eight-column block.
constexpr std::array<int, 4> RowShift = {0, 1, 3, 4};

constexpr std::uint8_t XTime(std::uint8_t a) {
    return static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
}

constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    while (b != 0) {
        if (b & 1) product ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return product;
}

constexpr std::uint8_t RotateLeft(std::uint8_t a, int n) {
    return static_cast<std::uint8_t>((a << n) | (a >> (8 - n)));
}

// The S-box from its definition: the inverse in GF(2^8) followed by the affine map.
constexpr std::array<std::uint8_t, 256> MakeSBox() {
    std::array<std::uint8_t, 256> box{};
    for (int x = 0; x < 256; ++x) {
        std::uint8_t inverse = 0;
        if (x != 0) {
            // x^254 = x^-1 in the field.
            std::uint8_t power = static_cast<std::uint8_t>(x);
            inverse = 1;
            for (int bit = 0; bit < 8; ++bit) {
                if ((254 >> bit) & 1) inverse = Multiply(inverse, power);
                power = Multiply(power, power);
            }
        }
        box[x] =
            static_cast<std::uint8_t>(inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^
                                      RotateLeft(inverse, 3) ^ RotateLeft(inverse, 4) ^ 0x63);
    }
    return box;
}

constexpr std::array<std::uint8_t, 256> SBox = MakeSBox();

constexpr std::array<std::uint8_t, 256> MakeInverseSBox() {
    std::array<std::uint8_t, 256> box{};
    for (int x = 0; x < 256; ++x) box[SBox[x]] = static_cast<std::uint8_t>(x);
    return box;
}

constexpr std::array<std::uint8_t, 256> InverseSBox = MakeInverseSBox();

static_assert(SBox[0x00] == 0x63 && SBox[0x01] == 0x7c && SBox[0x53] == 0xed);

using State = Rijndael256::Block;  // column-major: byte (row r, column c) at 4c + r

void AddRoundKey(State& state, const std::uint8_t* key) {
    for (std::size_t i = 0; i < state.size(); ++i) state[i] ^= key[i];
}

void SubBytes(State& state, const std::array<std::uint8_t, 256>& box) {
    for (std::uint8_t& b : state) b = box[b];
}

void ShiftRows(State& state, bool inverse) {
    for (int row = 1; row < 4; ++row) {
        std::array<std::uint8_t, Columns> line{};
        for (int c = 0; c < Columns; ++c) {
            const int from =
                inverse ? (c - RowShift[row] + Columns) % Columns : (c + RowShift[row]) % Columns;
            line[c] = state[4 * from + row];
        }
        for (int c = 0; c < Columns; ++c) state[4 * c + row] = line[c];
    }
}

void MixColumns(State& state, bool inverse) {
    const std::array<std::uint8_t, 4> factors =
        inverse ? std::array<std::uint8_t, 4>{0x0e, 0x0b, 0x0d, 0x09}
                : std::array<std::uint8_t, 4>{0x02, 0x03, 0x01, 0x01};
    for (int c = 0; c < Columns; ++c) {
        std::uint8_t* column = &state[4 * c];
        const std::array<std::uint8_t, 4> a = {column[0], column[1], column[2], column[3]};
        for (int row = 0; row < 4; ++row) {
            column[row] = Multiply(a[row], factors[0]) ^ Multiply(a[(row + 1) % 4], factors[1]) ^
                          Multiply(a[(row + 2) % 4], factors[2]) ^
                          Multiply(a[(row + 3) % 4], factors[3]);
        }
    }
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t> key) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) {
        throw std::invalid_argument("Rijndael256: the key must be 16, 24 or 32 bytes");
    }
    const std::size_t keyWords = key.size() / 4;
    const std::size_t words = roundKeys_.size() / 4;
    std::copy(key.begin(), key.end(), roundKeys_.begin());
    std::uint8_t roundConstant = 1;
    for (std::size_t i = keyWords; i < words; ++i) {
        std::array<std::uint8_t, 4> word = {roundKeys_[4 * i - 4], roundKeys_[4 * i - 3],
                                            roundKeys_[4 * i - 2], roundKeys_[4 * i - 1]};
        if (i % keyWords == 0) {
            word = {static_cast<std::uint8_t>(SBox[word[1]] ^ roundConstant), SBox[word[2]],
                    SBox[word[3]], SBox[word[0]]};
            roundConstant = XTime(roundConstant);
        } else if (keyWords > 6 && i % keyWords == 4) {
            for (std::uint8_t& b : word) b = SBox[b];
        }
        for (std::size_t j = 0; j < 4; ++j) {
            roundKeys_[4 * i + j] = roundKeys_[4 * (i - keyWords) + j] ^ word[j];
        }
    }
}

Rijndael256::~Rijndael256() {
    OPENSSL_cleanse(roundKeys_.data(), roundKeys_.size());
}

Rijndael256::Block Rijndael256::EncryptBlock(const Block& plain) const {
    State state = plain;
    AddRoundKey(state, roundKeys_.data());
    for (int round = 1; round <= Rounds; ++round) {
        SubBytes(state, SBox);
        ShiftRows(state, false);
        if (round != Rounds) MixColumns(state, false);
        AddRoundKey(state, roundKeys_.data() + BlockSize * round);
    }
    return state;
}

Rijndael256::Block Rijndael256::DecryptBlock(const Block& cipher) const {
    State state = cipher;
    AddRoundKey(state, roundKeys_.data() + BlockSize * Rounds);
    for (int round = Rounds - 1; round >= 0; --round) {
        ShiftRows(state, true);
        SubBytes(state, InverseSBox);
        AddRoundKey(state, roundKeys_.data() + BlockSize * round);
        if (round != 0) MixColumns(state, true);
    }
    return state;
}

std::vector<std::uint8_t> Rijndael256::EncryptCbc(const Block& iv,
                                                  std::span<const std::uint8_t> plain) const {
    const std::size_t padding = BlockSize - plain.size() % BlockSize;
    std::vector<std::uint8_t> out(plain.size() + padding);
    Block chain = iv;
    for (std::size_t offset = 0; offset < out.size(); offset += BlockSize) {
        Block block{};
        for (std::size_t i = 0; i < BlockSize; ++i) {
            const std::size_t at = offset + i;
            const std::uint8_t byte =
                at < plain.size() ? plain[at] : static_cast<std::uint8_t>(padding);
            block[i] = byte ^ chain[i];
        }
        chain = EncryptBlock(block);
        std::copy(chain.begin(), chain.end(), out.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Rijndael256::DecryptCbc(
    const Block& iv, std::span<const std::uint8_t> cipher) const {
    if (cipher.empty() || cipher.size() % BlockSize != 0) return std::nullopt;
    std::vector<std::uint8_t> out(cipher.size());
    Block chain = iv;
    for (std::size_t offset = 0; offset < cipher.size(); offset += BlockSize) {
        Block block{};
        std::copy_n(cipher.begin() + static_cast<std::ptrdiff_t>(offset), BlockSize, block.begin());
        const Block plain = DecryptBlock(block);
        for (std::size_t i = 0; i < BlockSize; ++i) out[offset + i] = plain[i] ^ chain[i];
        chain = block;
    }
    // Checks every padding byte without an early exit on the first bad one.
    const std::uint8_t padding = out.back();
    unsigned bad = padding == 0 || padding > BlockSize ? 1u : 0u;
    const std::size_t checked = bad ? 1 : padding;
    for (std::size_t i = 0; i < checked; ++i) bad |= out[out.size() - 1 - i] ^ padding;
    if (bad != 0) {
        OPENSSL_cleanse(out.data(), out.size());
        return std::nullopt;
    }
    out.resize(out.size() - padding);
    return out;
}

}  // namespace ZazeZode::Common
