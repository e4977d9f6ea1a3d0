#pragma once

#include "game/battle/views/BattleEffectItem.h"

namespace Tarnwell::Game::Battle {

// Regeneration: the alert fades and rises at its own pace while it swells and shrinks.
class RegenItemController final : public BattleEffectItem {
    BUNKER_TYPE("Tarnwell.Game.Battle", RegenItemController, "Tarnwell.Runtime")

public:
    float scaleMultiplier = 1.2f;
    float scaleDuration = 1.2f;
    int loopsCount = 2;

    void VisitFields(Platform::FieldVisitor& fields) override;

protected:
    bool Reset(const EffectInfo* effectInfo) override;
    bool Animate(float elapsed) override;
};

}  // namespace Tarnwell::Game::Battle
