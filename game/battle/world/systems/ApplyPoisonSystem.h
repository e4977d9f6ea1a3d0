#pragma once

#include <memory>

#include "game/battle/views/PoisonAlertController.h"
#include "game/battle/world/BaseSystem.h"
#include "game/data/battle/stats/AdditionalStatsConfig.h"
#include "game/data/battle/stats/PoisonData.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// A hit: an attacker with poison may poison the target, which then starts over with the config's
// ticks.
class ApplyPoisonSystem final : public BaseSystem {
public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter attackers_;
    std::shared_ptr<const Data::Battle::AdditionalStatsConfig> config_;
    const Data::Battle::PoisonData* poisonData_ = nullptr;
    std::shared_ptr<PoisonAlertController> alert_;
};

}  // namespace Tarnwell::Game::Battle
