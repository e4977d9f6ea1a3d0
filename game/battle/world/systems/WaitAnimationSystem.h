#pragma once

#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// Part: waits until the view has completed the part's animation.
class WaitAnimationSystem final : public BaseSystem {
public:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter units_;
};

}  // namespace Tarnwell::Game::Battle
