#pragma once

#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// Decides the battle once a side has no unit left: a side without allies loses, also when no
// enemy is left either.
class CheckEndBattleSystem final : public BaseSystem {
public:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter battles_;
};

}  // namespace Tarnwell::Game::Battle
