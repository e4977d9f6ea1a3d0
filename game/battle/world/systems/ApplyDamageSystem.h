#pragma once

#include <memory>

#include "game/battle/views/CriticalAlertController.h"
#include "game/battle/world/BaseSystem.h"
#include "game/data/battle/stats/AdditionalStatsConfig.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// A hit: the attacker's damage, multiplied by the config's factor on a critical hit, is pending on
// the target, which remembers who hit it.
class ApplyDamageSystem final : public BaseSystem {
public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter attackers_;
    std::shared_ptr<const Data::Battle::AdditionalStatsConfig> config_;
    std::shared_ptr<CriticalAlertController> alert_;
};

}  // namespace Tarnwell::Game::Battle
