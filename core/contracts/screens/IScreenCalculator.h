#pragma once

#include <array>

namespace ZazeZode::Core {

// The screen's size in canvas units and its pixels per canvas unit.
class IScreenCalculator {
public:
    virtual ~IScreenCalculator() = default;

    // Width and height; becomes the engine's 2-vector once the object tree has one.
    virtual std::array<float, 2> GetScreenSize() const = 0;
    virtual float GetScale() const = 0;
};

}  // namespace ZazeZode::Core
