#pragma once

#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// A projectile within 0.3 of its target's hit point, in the x-y plane, hits: the shooter's hit
// lands in this update and the projectile goes.
class ProjectileDamageSystem final : public BaseSystem {
public:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter projectiles_;
};

}  // namespace Tarnwell::Game::Battle
