#pragma once

#include "game/battle/views/BattleEffectItem.h"
#include "platform/canvas/CanvasImage.h"

namespace Tarnwell::Game::Battle {

// Life steal: the alert rises and shakes while its image fills.
class LifestealItemController final : public BattleEffectItem {
    BUNKER_TYPE("Tarnwell.Game.Battle", LifestealItemController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::CanvasImage> image;
    float fillDuration = 0.5f;
    float shakeStrength = 0.25f;

    void VisitFields(Platform::FieldVisitor& fields) override;

protected:
    bool Reset(const EffectInfo* effectInfo) override;
    bool Animate(float elapsed) override;
};

}  // namespace Tarnwell::Game::Battle
