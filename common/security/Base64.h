#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks), table-driven. Decoding is
// strict: a length that is not a multiple of four, a character outside the alphabet,
// whitespace or misplaced padding is rejected instead of being skipped or guessed.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZazeZode::Common {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // The length Encode gives for this many bytes.
    static constexpr std::size_t EncodedLength(std::size_t bytes) { return (bytes + 2) / 3 * 4; }
    // Writes exactly EncodedLength(bytes.size()) characters at out.
    static void EncodeInto(std::span<const std::uint8_t> bytes, char* out);
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace ZazeZode::Common
