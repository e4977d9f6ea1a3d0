#pragma once

namespace ZazeZode::Core {

// Marker of a screen's parameter record: an immutable value, shared as a pointer to const.
class IScreenParams {
public:
    virtual ~IScreenParams() = default;
};

}  // namespace ZazeZode::Core
