/*
 * Plays one life steal alert as a function of the elapsed time: Reset empties the image, then
 * Animate sets fill, shake and rise for the given moment until the shake is over.
 */
#include "game/battle/views/LifestealItemController.h"

#include <cmath>

#include "game/battle/views/AlertMotion.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::Battle {

using namespace AlertMotion;

void LifestealItemController::VisitFields(Platform::FieldVisitor& fields) {
    BattleEffectItem::VisitFields(fields);
    fields("image", image)("fillDuration", fillDuration)("shakeStrength", shakeStrength);
}

bool LifestealItemController::Reset(const EffectInfo* /*effectInfo*/) {
    if (Platform::CanvasImage* picture = image.Get()) picture->SetFillAmount(0.0f);
    return true;
}

bool LifestealItemController::Animate(float elapsed) {
    const float fill = Scaled(fillDuration);
    // The shake outlasts the fill by 0.2 before scaling: a fill of 0.5 goes with a shake of 0.7.
    const float shakeSeconds = Scaled(fillDuration + 0.2f);
    if (Platform::CanvasImage* picture = image.Get()) {
        picture->SetFillAmount(Step(elapsed, fill));
    }
    const Platform::Vector3 shake =
        Shake(elapsed, shakeSeconds, Platform::Vector3(shakeStrength, shakeStrength, 0.0f), 10,
              90.0f, Seed());
    Rise(elapsed, Scaled(duration), shake);
    // The end of the shake ends the alert, whatever duration Rise was given.
    return elapsed < shakeSeconds;
}

}  // namespace Tarnwell::Game::Battle
