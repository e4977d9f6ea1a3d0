/*
 * Swells and shrinks the alert from DefaultScale while it fades and rises, all worked out from the
 * elapsed time. Only the scale loops go through Scaled, and they alone decide when Animate ends.
 */
#include "game/battle/views/RegenItemController.h"

#include <cmath>

#include "game/battle/views/AlertMotion.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::Battle {

using namespace AlertMotion;

void RegenItemController::VisitFields(Platform::FieldVisitor& fields) {
    BattleEffectItem::VisitFields(fields);
    fields("scaleMultiplier", scaleMultiplier)("scaleDuration", scaleDuration);
    fields("loopsCount", loopsCount);
}

bool RegenItemController::Reset(const EffectInfo* /*effectInfo*/) {
    SetScale(DefaultScale());
    return true;
}

bool RegenItemController::Animate(float elapsed) {
    // The fade and the rise keep their own time at every battle speed.
    SetAlpha(1.0f - Step(elapsed, duration, Platform::Ease::InQuad));
    Rise(elapsed, duration);
    const float half = Scaled(scaleDuration);
    const float loop = 2.0f * half;
    // Two default loops of 2.4 end at 4.8 before scaling; a loop of no length ends here too, ahead
    // of the fmod by it.
    if (!(loop > 0.0f) || elapsed >= loop * static_cast<float>(loopsCount)) {
        SetScale(DefaultScale());
        return false;
    }
    const float within = std::fmod(elapsed, loop);
    const float up = within < half ? Step(within, half, Platform::Ease::Linear)
                                   : 1.0f - Step(within - half, half, Platform::Ease::Linear);
    // up runs from 0 to 1 and back: with a multiplier of 1.2, an up of 0.5 gives 1.1 times the
    // default scale.
    SetScale(DefaultScale() * (1.0f + (scaleMultiplier - 1.0f) * up));
    return true;
}

}  // namespace Tarnwell::Game::Battle
