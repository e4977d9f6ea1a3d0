#pragma once

#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// Steps through the parts of the attack being made; a new part starts in the update this system
// sets it, and the part systems later in the same update run it.
class ActionProcessSystem final : public BaseSystem {
public:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter units_;
};

}  // namespace Tarnwell::Game::Battle
