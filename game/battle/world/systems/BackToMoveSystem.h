#pragma once

#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// Part: the unit walks back to its start position at 10 units a second; within 0.5 of it, it is
// put exactly there.
class BackToMoveSystem final : public BaseSystem {
public:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter units_;
};

}  // namespace Tarnwell::Game::Battle
