#pragma once

#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// Part: waits for the target's reaction to the hit: a dodge, or the end of its hit animation. It
// also ends when the target is ready already or there is nothing to wait for (no animation and
// no hit pending on it), so that no order of parts can hold the turn for ever.
class WaitDamageAnimationPartSystem final : public BaseSystem {
public:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter units_;
};

}  // namespace Tarnwell::Game::Battle
