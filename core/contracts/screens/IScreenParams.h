#pragma once

namespace ZazeZode::Core {

// Marker of a screen's parameter record: an immutable value, shared as a pointer to const.
// Abstract, so that design data holding one must name its class in "$type".
class IScreenParams {
public:
    virtual ~IScreenParams() = 0;
};

inline IScreenParams::~IScreenParams() = default;

}  // namespace ZazeZode::Core
