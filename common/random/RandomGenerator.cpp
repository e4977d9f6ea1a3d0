#include "common/random/RandomGenerator.h"

#include <limits>

namespace ZazeZode::Common {

RandomGenerator::RandomGenerator(std::uint64_t seed) : engine_(seed) {}

std::uint64_t RandomGenerator::NonReproducibleSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

double RandomGenerator::NextDouble() {
    // The top 53 bits fill a double's mantissa exactly, so 1.0 is never reached.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

std::int32_t RandomGenerator::Next(std::int32_t minimum, std::int32_t maximum) {
    if (maximum <= minimum) return minimum;
    const std::uint64_t range =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maximum) - minimum);
    // Rejecting the incomplete last block keeps every value equally likely.
    const std::uint64_t all = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = all - all % range;
    std::uint64_t draw = engine_();
    while (draw >= limit) draw = engine_();
    return static_cast<std::int32_t>(minimum + static_cast<std::int64_t>(draw % range));
}

std::int32_t RandomGenerator::Next() {
    return static_cast<std::int32_t>(engine_() >> 33);
}

}  // namespace ZazeZode::Common
