#pragma once

#include <memory>

#include "game/battle/views/DodgeAlertController.h"
#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// A hit: the target may dodge it, and is then ready at once; a dodged hit does nothing else.
class EscapeSystem final : public BaseSystem {
public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter attackers_;
    std::shared_ptr<DodgeAlertController> alert_;
};

}  // namespace Tarnwell::Game::Battle
