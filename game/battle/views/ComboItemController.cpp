/*
 * Drives the pulsing scale of a combo alert from elapsed time. Reset restores the default scale,
 * and each Animate call works out the current pulse and the point within it. The pulses, not the
 * rise, decide when the animation ends.
 */
#include "game/battle/views/ComboItemController.h"

#include <cmath>

#include "game/battle/views/AlertMotion.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::Battle {

using namespace AlertMotion;

void ComboItemController::VisitFields(Platform::FieldVisitor& fields) {
    BattleEffectItem::VisitFields(fields);
    fields("scaleDuration", scaleDuration)("scaleMultiplier", scaleMultiplier);
    fields("loopCount", loopCount);
}

bool ComboItemController::Reset(const EffectInfo* /*effectInfo*/) {
    SetScale(DefaultScale());
    return true;
}

bool ComboItemController::Animate(float elapsed) {
    Rise(elapsed, Scaled(duration));
    const float half = Scaled(scaleDuration);
    const float pulse = 2.0f * half;
    const int count = loopCount > 0 ? loopCount : 0;
    // With the default fields, before time scaling, a pulse lasts 0.3 seconds and four end at 1.2.
    // Testing here also keeps a zero pulse from reaching the division below.
    if (!(pulse > 0.0f) || elapsed >= pulse * static_cast<float>(count)) {
        // The last pulse falls back to its own base, 1.1 cubed or about 1.331 for four pulses, so
        // the alert holds that scale without a jump.
        const float end =
            count > 0 ? std::pow(scaleMultiplier, static_cast<float>(count - 1)) : 1.0f;
        SetScale(DefaultScale() * end);
        return false;
    }
    const int index = static_cast<int>(elapsed / pulse);
    // With a multiplier of 1.1, pulse 0 goes from 1.0 to 1.1 and back, and pulse 1 from 1.1 to
    // 1.21 and back.
    const float base = std::pow(scaleMultiplier, static_cast<float>(index));
    const float within = elapsed - pulse * static_cast<float>(index);
    const float up = within < half ? Step(within, half, Platform::Ease::OutQuad)
                                   : 1.0f - Step(within - half, half, Platform::Ease::InQuad);
    SetScale(DefaultScale() * (base * (1.0f + (scaleMultiplier - 1.0f) * up)));
    return true;
}

}  // namespace Tarnwell::Game::Battle
