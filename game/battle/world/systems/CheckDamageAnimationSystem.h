#pragma once

#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// When a hit animation completes the unit leaves it; a unit hit by an attack (not by poison) may
// then take the next turn.
class CheckDamageAnimationSystem final : public BaseSystem {
public:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter units_;
};

}  // namespace Tarnwell::Game::Battle
