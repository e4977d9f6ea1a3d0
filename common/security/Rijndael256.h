#pragma once
// The Rijndael block cipher with a 256-bit block (eight columns, 14 rounds), which OpenSSL
// does not offer: AES is the 128-bit-block member of the family only. Keys of 128, 192 or
// 256 bits; CBC with PKCS#7 padding on top. Plain byte-wise rounds: fast enough for
// save-sized texts, not meant for bulk data. Round keys are wiped when the object dies.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ZazeZode::Common {

class Rijndael256 {
public:
    static constexpr std::size_t BlockSize = 32;
    using Block = std::array<std::uint8_t, BlockSize>;

    // key: 16, 24 or 32 bytes; any other length is a programming error and throws.
    explicit Rijndael256(std::span<const std::uint8_t> key);
    ~Rijndael256();
    Rijndael256(const Rijndael256&) = delete;
    Rijndael256& operator=(const Rijndael256&) = delete;

    Block EncryptBlock(const Block& plain) const;
    Block DecryptBlock(const Block& cipher) const;

    // Always adds 1 to 32 bytes of padding, so the result is a non-empty multiple of 32.
    std::vector<std::uint8_t> EncryptCbc(const Block& iv,
                                         std::span<const std::uint8_t> plain) const;
    // None when the length is not a non-empty multiple of 32 or the padding is not valid
    // (the usual sign of a wrong key).
    std::optional<std::vector<std::uint8_t>> DecryptCbc(const Block& iv,
                                                        std::span<const std::uint8_t> cipher) const;

private:
    static constexpr int Rounds = 14;
    std::array<std::uint8_t, BlockSize*(Rounds + 1)> roundKeys_{};
};

}  // namespace ZazeZode::Common
