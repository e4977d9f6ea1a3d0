#pragma once

#include "game/battle/views/BattleEffectItem.h"

namespace Tarnwell::Game::Battle {

// A stun: the alert rises, grows and shrinks back, and shakes.
class StunItemController final : public BattleEffectItem {
    BUNKER_TYPE("Tarnwell.Game.Battle", StunItemController, "Tarnwell.Runtime")

public:
    int loopsCount = 2;
    float scaleMultiplier = 1.3f;
    float scaleDuration = 0.2f;

    void VisitFields(Platform::FieldVisitor& fields) override;

protected:
    bool Reset(const EffectInfo* effectInfo) override;
    bool Animate(float elapsed) override;
};

}  // namespace Tarnwell::Game::Battle
