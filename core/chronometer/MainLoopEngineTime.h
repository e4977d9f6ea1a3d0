#pragma once
// The engine's frame times read from the current main loop, which the engine host advances
// before each frame; the physics step is a fixed length. Zero while no loop is current.

#include "core/chronometer/IEngineTime.h"

namespace ZazeZode::Core {

class MainLoopEngineTime final : public IEngineTime {
public:
    // The host's default physics step.
    static constexpr float DefaultFixedStep = 0.02f;

    explicit MainLoopEngineTime(float fixedStep = DefaultFixedStep) : fixedStep_(fixedStep) {}

    float DeltaTime() const override;
    float UnscaledDeltaTime() const override;
    float FixedDeltaTime() const override { return fixedStep_; }

private:
    float fixedStep_;
};

}  // namespace ZazeZode::Core
