#pragma once

#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// In the first update: the unit with the greatest speed above 0 gets the first turn; with equal
// speeds, or none above 0, the unit met first keeps it.
class StartBattleSystem final : public BaseSystem {
public:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter start_;
    Platform::Filter units_;
};

}  // namespace Tarnwell::Game::Battle
