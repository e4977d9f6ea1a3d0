#pragma once
// The draws every random rule of the game is built on. The shared generator of RandomUtils
// implements it; tests pass a ScriptedRandomGenerator to fix and check the draw order.

#include <cstdint>

namespace ZazeZode::Common {

class IRandomGenerator {
public:
    virtual ~IRandomGenerator() = default;

    // In [0, 1).
    virtual double NextDouble() = 0;
    // In [minimum, maximum); minimum itself when the range is empty.
    virtual std::int32_t Next(std::int32_t minimum, std::int32_t maximum) = 0;
    // Any non-negative 32-bit integer.
    virtual std::int32_t Next() = 0;
};

}  // namespace ZazeZode::Common
