#pragma once

#include "game/battle/views/BattleEffectItem.h"

namespace Tarnwell::Game::Battle {

// A combo: the alert rises while it pulses, each pulse peaking above the last.
class ComboItemController final : public BattleEffectItem {
    BUNKER_TYPE("Tarnwell.Game.Battle", ComboItemController, "Tarnwell.Runtime")

public:
    float scaleDuration = 0.15f;
    float scaleMultiplier = 1.1f;
    int loopCount = 4;

    void VisitFields(Platform::FieldVisitor& fields) override;

protected:
    bool Reset(const EffectInfo* effectInfo) override;
    bool Animate(float elapsed) override;
};

}  // namespace Tarnwell::Game::Battle
