#pragma once

#include <memory>

#include "game/battle/views/ComboAlertController.h"
#include "game/battle/world/BaseSystem.h"
#include "game/data/battle/stats/AdditionalStatsConfig.h"
#include "game/data/battle/stats/ComboData.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// A hit: the combo roll. A success keeps a combo on the attacker with the chance lowered by the
// config's factor; the first failure ends the chain.
class ApplyComboSystem final : public BaseSystem {
public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter attackers_;
    std::shared_ptr<const Data::Battle::AdditionalStatsConfig> config_;
    const Data::Battle::ComboData* comboData_ = nullptr;
    std::shared_ptr<ComboAlertController> alert_;
};

}  // namespace Tarnwell::Game::Battle
