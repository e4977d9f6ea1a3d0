#include "common/device/GuidUtils.h"

#include <array>
#include <cstdint>
#include <random>

namespace ZazeZode::Common {

std::string GuidUtils::Generate() {
    // One system source per thread: opening it costs more than the draws (rows of the design
    // data make identifiers by the hundred while loading).
    thread_local std::random_device source;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = source();
        for (std::size_t k = 0; k < 4; ++k)
            bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (const std::uint8_t b : bytes) {
        text.push_back(Hex[b >> 4]);
        text.push_back(Hex[b & 0x0f]);
    }
    return text;
}

}  // namespace ZazeZode::Common
