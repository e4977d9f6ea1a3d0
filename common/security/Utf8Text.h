#pragma once
// Decoded bytes as UTF-8 text: each ill-formed sequence becomes U+FFFD (one per maximal
// invalid subpart), so a damaged payload never yields text that is not UTF-8.

#include <cstdint>
#include <span>
#include <string>

namespace ZazeZode::Common {

std::string Utf8Text(std::span<const std::uint8_t> bytes);

// Checked eight bytes at a time over ASCII runs.
bool IsWellFormedUtf8(std::span<const std::uint8_t> bytes);

}  // namespace ZazeZode::Common
