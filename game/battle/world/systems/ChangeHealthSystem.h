#pragma once

#include <memory>

#include "game/battle/views/ChangeHealthAlertController.h"
#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// Applies each pending change of health, clamped to 0 and the maximum, and starts the hit or the
// death animation it causes. A dying or dead unit takes no change.
class ChangeHealthSystem final : public BaseSystem {
public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter units_;
    std::shared_ptr<ChangeHealthAlertController> alert_;
};

}  // namespace Tarnwell::Game::Battle
