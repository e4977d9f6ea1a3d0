#pragma once

#include <memory>

#include "game/battle/world/BaseSystem.h"
#include "game/data/battle/units/UnitsConfig.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// Once the active unit's action is over and a unit is ready, the ready unit waits the pause
// before its turn and the active unit stops being active.
class ChangeActiveSystem final : public BaseSystem {
public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter active_;
    Platform::Filter ready_;
    float delayBeforeActions_ = 0.5f;
    std::shared_ptr<const Data::Battle::UnitsConfig> unitsConfig_;
};

}  // namespace Tarnwell::Game::Battle
