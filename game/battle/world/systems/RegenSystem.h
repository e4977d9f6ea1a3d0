#pragma once

#include <memory>

#include "game/battle/views/RegenAlertController.h"
#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// At the end of the active unit's action it regenerates its stat's share of its maximum health,
// once per ended action.
class RegenSystem final : public BaseSystem {
public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter units_;
    std::shared_ptr<RegenAlertController> alert_;
};

}  // namespace Tarnwell::Game::Battle
