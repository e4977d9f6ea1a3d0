#pragma once

#include "game/battle/views/BattleEffectAlertController.h"
#include "game/battle/views/PoisonTickInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

// Shown when poison is applied to a unit; a payload without the tick count shows nothing.
class PoisonAlertController : public BattleEffectAlertController {
    BUNKER_TYPE("Tarnwell.Game.Battle", PoisonAlertController, "Tarnwell.Runtime")

public:
    void ShowAlert(const EffectInfo* effectInfo, Platform::Transform* unitParent) override {
        if (dynamic_cast<const PoisonTickInfo*>(effectInfo) == nullptr) return;
        BattleEffectAlertController::ShowAlert(effectInfo, unitParent);
    }
};

}  // namespace Tarnwell::Game::Battle
