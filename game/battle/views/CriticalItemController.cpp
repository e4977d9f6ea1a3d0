/*
 * Works out the alert's scale afresh from elapsed time, after Reset has restored the default;
 * scaleDuration, not the duration of the rise, ends the animation.
 */
#include "game/battle/views/CriticalItemController.h"

#include <cmath>

#include "game/battle/views/AlertMotion.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::Battle {

using namespace AlertMotion;

void CriticalItemController::VisitFields(Platform::FieldVisitor& fields) {
    BattleEffectItem::VisitFields(fields);
    fields("scaleMultiplier", scaleMultiplier)("scaleDuration", scaleDuration);
}

bool CriticalItemController::Reset(const EffectInfo* /*effectInfo*/) {
    SetScale(DefaultScale());
    return true;
}

bool CriticalItemController::Animate(float elapsed) {
    Rise(elapsed, Scaled(duration));
    const float seconds = Scaled(scaleDuration);
    // The cast drops the fraction before the multiplication: a time scale of 1.5 gives 4, and 2.0
    // gives 8.
    const int vibrato = 4 * static_cast<int>(TimeScale());
    const float punch = Punch(elapsed, seconds, vibrato, 1.0f);
    // The punch is added to the default scale: with a multiplier of 1.5, a punch of 0.2 gives 1.3
    // times the normal size, and zero gives the normal size.
    SetScale(DefaultScale() + DefaultScale() * (scaleMultiplier * punch));
    return elapsed < seconds;
}

}  // namespace Tarnwell::Game::Battle
