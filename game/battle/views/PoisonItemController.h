#pragma once

#include <cstdint>

#include "game/battle/views/BattleEffectItem.h"
#include "platform/engine/NodeRef.h"

namespace Tarnwell::Game::Battle {

// Poison: first the poison mark blinks as it rises (at its own pace), then the tick mark
// wobbles once per tick of the poison, with a pause after each.
class PoisonItemController final : public BattleEffectItem {
    BUNKER_TYPE("Tarnwell.Game.Battle", PoisonItemController, "Tarnwell.Runtime")

public:
    Platform::NodeRef mainObject;
    Platform::NodeRef tickObject;
    float fadeDuration = 0.2f;
    int loopsCount = 3;
    float rotateDuration = 0.25f;
    float backRotateDuration = 0.05f;
    std::int32_t tickInterval = 3;

    void VisitFields(Platform::FieldVisitor& fields) override;

protected:
    bool Reset(const EffectInfo* effectInfo) override;
    bool Animate(float elapsed) override;

private:
    std::int32_t count_ = 0;
    bool ticking_ = false;
};

}  // namespace Tarnwell::Game::Battle
