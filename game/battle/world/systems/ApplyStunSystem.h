#pragma once

#include <memory>

#include "game/battle/views/StunAlertController.h"
#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// A hit: an attacker with stun may stun the target, whose next turn is skipped.
class ApplyStunSystem final : public BaseSystem {
public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter attackers_;
    std::shared_ptr<StunAlertController> alert_;
};

}  // namespace Tarnwell::Game::Battle
