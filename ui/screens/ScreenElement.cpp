#include "ui/screens/ScreenElement.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <random>

namespace ZazeZode::UI {

namespace {

// A random (version 4) GUID text, as a newly authored element gets.
std::string NewGuid() {
    std::random_device device;
    std::array<std::uint32_t, 4> words{device(), device(), device(), device()};
    words[1] = (words[1] & 0xFFFF0FFFU) | 0x00004000U;
    words[2] = (words[2] & 0x3FFFFFFFU) | 0x80000000U;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16,
                       words[1] & 0xFFFFU, words[2] >> 16, words[2] & 0xFFFFU, words[3]);
}

}  // namespace

ScreenElement::ScreenElement() : Key(NewGuid()) {}

}  // namespace ZazeZode::UI
