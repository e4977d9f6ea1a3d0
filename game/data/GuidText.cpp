#include "game/data/GuidText.h"

#include <cstdint>
#include <random>

namespace ZazeZode::Game {

std::string GuidText::New() {
    // Rows are made on the loading workers too, so each thread keeps its own generator.
    thread_local std::mt19937_64 generator{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }()};
    std::uint64_t high = generator();
    std::uint64_t low = generator();
    high = (high & ~0xF000ull) | 0x4000ull;                // version 4
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);  // RFC 4122 variant
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    auto put = [&](std::uint64_t bits, int from, int count) {
        for (int i = 0; i < count; ++i)
            text.push_back(digits[(bits >> (from - 4 * (i + 1))) & 0xF]);
    };
    put(high, 64, 8);
    text.push_back('-');
    put(high, 32, 4);
    text.push_back('-');
    put(high, 16, 4);
    text.push_back('-');
    put(low, 64, 4);
    text.push_back('-');
    put(low, 48, 12);
    return text;
}

}  // namespace ZazeZode::Game
