/*
 * Poses the stun alert from elapsed time alone: each Animate call works out shake, rise and scale
 * afresh, so this code keeps no progress between frames. Reset puts the default scale back before
 * a new run.
 */
#include "game/battle/views/StunItemController.h"

#include <cmath>

#include "game/battle/views/AlertMotion.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::Battle {

using namespace AlertMotion;

void StunItemController::VisitFields(Platform::FieldVisitor& fields) {
    BattleEffectItem::VisitFields(fields);
    fields("loopsCount", loopsCount)("scaleMultiplier", scaleMultiplier);
    fields("scaleDuration", scaleDuration);
}

bool StunItemController::Reset(const EffectInfo* /*effectInfo*/) {
    SetScale(DefaultScale());
    return true;
}

bool StunItemController::Animate(float elapsed) {
    const float shakeSeconds = Scaled(duration);
    const Platform::Vector3 shake =
        Shake(elapsed, shakeSeconds, Platform::Vector3(0.3f, 0.3f, 0.0f), 10, 90.0f, Seed());
    Rise(elapsed, Scaled(duration), shake);
    const float step = Scaled(scaleDuration);
    float up = 0.0f;
    // Each loop is one half of a pulse: even indexes grow, odd ones shrink. With step 0.2 and
    // loopsCount 2, elapsed 0.3 gives index 1, a shrink. Past the loops an odd count stays
    // enlarged, an even one rests at the default scale.
    if (step > 0.0f && elapsed < step * static_cast<float>(loopsCount)) {
        const int index = static_cast<int>(elapsed / step);
        const float t = Step(elapsed - step * static_cast<float>(index), step);
        up = index % 2 == 0 ? t : 1.0f - t;
    } else if (loopsCount % 2 == 1) {
        up = 1.0f;
    }
    SetScale(DefaultScale() * (1.0f + (scaleMultiplier - 1.0f) * up));
    return elapsed < shakeSeconds;
}

}  // namespace Tarnwell::Game::Battle
