#pragma once
// A seeded pseudo-random generator. The engine's output sequence is fixed by the C++
// standard and the mappings to ranges are our own, so one seed gives the same draws on
// every compiler and library.

#include <cstdint>
#include <random>

#include "common/random/IRandomGenerator.h"

namespace ZazeZode::Common {

class RandomGenerator : public IRandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed);
    // Seeded from the system's entropy source: not reproducible.
    static std::uint64_t NonReproducibleSeed();

    double NextDouble() override;
    std::int32_t Next(std::int32_t minimum, std::int32_t maximum) override;
    std::int32_t Next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace ZazeZode::Common
