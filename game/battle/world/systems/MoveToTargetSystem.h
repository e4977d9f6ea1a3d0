#pragma once

#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// Part: the unit walks up to its target at 10 units a second and stops within 0.7 of it. A step
// never passes the spot it heads for, so a long frame cannot make it swing about it.
class MoveToTargetSystem final : public BaseSystem {
public:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter units_;
};

}  // namespace Tarnwell::Game::Battle
