#pragma once

#include <cstdint>

#include "game/battle/views/EffectInfo.h"

namespace Tarnwell::Game::Battle {

// The number of ticks of a poison just applied.
class PoisonTickInfo final : public EffectInfo {
public:
    explicit PoisonTickInfo(std::int32_t count) : Count(count) {}

    std::int32_t Count = 0;
};

}  // namespace Tarnwell::Game::Battle
