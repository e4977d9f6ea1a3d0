/*
 * Computes a sideways offset from elapsed time and hands it to Rise, which combines it with the
 * upward motion. The sway loops, not the rise, decide when the animation ends.
 */
#include "game/battle/views/DodgeItemController.h"

#include <cmath>

#include "game/battle/views/AlertMotion.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::Battle {

using namespace AlertMotion;

void DodgeItemController::VisitFields(Platform::FieldVisitor& fields) {
    BattleEffectItem::VisitFields(fields);
    fields("moveXDistance", moveXDistance)("moveXDuration", moveXDuration);
    fields("loopsCount", loopsCount);
}

bool DodgeItemController::Animate(float elapsed) {
    const float half = Scaled(moveXDuration);
    const float loop = 2.0f * half;
    // With the default fields, before time scaling, a loop lasts 0.8 seconds and six end at 4.8. A
    // zero duration or loop count is never running, so the fmod below is not reached with a zero
    // divisor.
    const bool running = loop > 0.0f && elapsed < loop * static_cast<float>(loopsCount);
    float x = 0.0f;
    if (running) {
        const float within = std::fmod(elapsed, loop);
        // The first half goes from 0 to -0.3 and the second from -0.3 to 0.3; at 0.6 seconds the
        // offset is back at 0.
        x = within < half ? -moveXDistance * Step(within, half, Platform::Ease::Linear)
                          : -moveXDistance + 2.0f * moveXDistance *
                                                 Step(within - half, half, Platform::Ease::Linear);
    } else if (loopsCount > 0) {
        // Matches the point where the last loop ends, so the alert does not jump sideways on its
        // final frame.
        x = moveXDistance;
    }
    Rise(elapsed, Scaled(duration), Platform::Vector3(x, 0.0f, 0.0f));
    return running;
}

}  // namespace Tarnwell::Game::Battle
