#pragma once

#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// Projectiles fly at their speed towards their target's hit point; one whose target is gone is
// removed.
class ProjectileMoveSystem final : public BaseSystem {
public:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter projectiles_;
};

}  // namespace Tarnwell::Game::Battle
