#pragma once

namespace ZazeZode::Core {

// The engine's frame times as the chronometer reads them, in seconds.
class IEngineTime {
public:
    virtual ~IEngineTime() = default;

    // The last frame, already scaled by the engine's time scale.
    virtual float DeltaTime() const = 0;
    virtual float UnscaledDeltaTime() const = 0;
    // The length of one physics step.
    virtual float FixedDeltaTime() const = 0;
};

}  // namespace ZazeZode::Core
