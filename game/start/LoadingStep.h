#pragma once

#include <cstdint>

namespace Tarnwell {

// How far start-up has come; published by the game's AppController, each value once, in order.
enum class LoadingStep : std::int32_t {
    None = 0,
    CoreInjections = 1,
    CoreManagers = 2,
    CoreControllers = 3,
    GameScene = 4,
    GameControllers = 5,
    End = 6,
};

// The number of values above; keep it following the last one.
inline constexpr int LoadingStepCount = static_cast<int>(LoadingStep::End) + 1;

}  // namespace Tarnwell
