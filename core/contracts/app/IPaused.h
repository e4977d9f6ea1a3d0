#pragma once

namespace ZazeZode::Core {

// Told once per change of the application's pause state (pause or loss of focus).
class IPaused {
public:
    virtual ~IPaused() = default;
    virtual void OnPause(bool paused) = 0;
};

}  // namespace ZazeZode::Core
