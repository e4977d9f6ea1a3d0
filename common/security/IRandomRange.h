#pragma once
// The one operation random keys need of the game's shared generator: an integer in
// [minInclusive, maxExclusive). The shared generator is adapted to it; tests script it.

namespace ZazeZode::Common {

class IRandomRange {
public:
    virtual ~IRandomRange() = default;
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

}  // namespace ZazeZode::Common
