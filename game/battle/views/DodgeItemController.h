#pragma once

#include "game/battle/views/BattleEffectItem.h"

namespace Tarnwell::Game::Battle {

// A dodge: the alert rises while it sways from side to side.
class DodgeItemController final : public BattleEffectItem {
    BUNKER_TYPE("Tarnwell.Game.Battle", DodgeItemController, "Tarnwell.Runtime")

public:
    float moveXDistance = 0.3f;
    float moveXDuration = 0.4f;
    int loopsCount = 6;

    void VisitFields(Platform::FieldVisitor& fields) override;

protected:
    bool Animate(float elapsed) override;
};

}  // namespace Tarnwell::Game::Battle
