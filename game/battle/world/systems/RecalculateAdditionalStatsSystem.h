#pragma once

#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// Once, in the first update: each side's anti-stats lower the opponent's matching stats (crit by
// anti-crit, and so on), without a lower bound. The stat objects are the fighters' own for this
// battle.
class RecalculateAdditionalStatsSystem final : public BaseSystem {
public:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter start_;
    Platform::Filter allies_;
    Platform::Filter enemies_;
};

}  // namespace Tarnwell::Game::Battle
