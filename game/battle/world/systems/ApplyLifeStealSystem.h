#pragma once

#include <memory>

#include "game/battle/views/LifestealAlertController.h"
#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// A hit: an attacker with life steal heals its stat's share of its own maximum health, whatever
// the hit's damage (a negative share takes health).
class ApplyLifeStealSystem final : public BaseSystem {
public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter attackers_;
    std::shared_ptr<LifestealAlertController> alert_;
};

}  // namespace Tarnwell::Game::Battle
