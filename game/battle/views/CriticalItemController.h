#pragma once

#include "game/battle/views/BattleEffectItem.h"

namespace Tarnwell::Game::Battle {

// A critical hit: the alert rises under a punch of its scale.
class CriticalItemController final : public BattleEffectItem {
    BUNKER_TYPE("Tarnwell.Game.Battle", CriticalItemController, "Tarnwell.Runtime")

public:
    float scaleMultiplier = 1.5f;
    float scaleDuration = 0.4f;

    void VisitFields(Platform::FieldVisitor& fields) override;

protected:
    bool Reset(const EffectInfo* effectInfo) override;
    bool Animate(float elapsed) override;
};

}  // namespace Tarnwell::Game::Battle
