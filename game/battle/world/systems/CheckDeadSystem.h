#pragma once

#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// Counts each dead unit off its side once and marks it for removal.
class CheckDeadSystem final : public BaseSystem {
public:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter dead_;
    Platform::Filter battles_;
};

}  // namespace Tarnwell::Game::Battle
