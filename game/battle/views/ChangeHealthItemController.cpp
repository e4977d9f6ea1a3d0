/*
 * Turns a health change into a coloured, floating number. Reset accepts the payload and fills in
 * the label and background; Animate then works out the fade and the rise from the elapsed time it
 * is given, storing no progress here.
 */
#include "game/battle/views/ChangeHealthItemController.h"

#include <cmath>

#include "common/format/AmountUtils.h"
#include "game/battle/views/AlertMotion.h"
#include "game/battle/views/ChangeHealthEffectInfo.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::Battle {

void ChangeHealthItemController::VisitFields(Platform::FieldVisitor& fields) {
    BattleEffectItem::VisitFields(fields);
    fields.Required("amountText", amountText)("bg", bg);
    fields("damageColor", damageColor)("healColor", healColor);
}

std::string ChangeHealthItemController::AmountText(float changeHealth) {
    // The default rounding mode rounds halves to even.
    const double rounded = std::nearbyint(static_cast<double>(changeHealth));
    // A change of -0.4 rounds to negative zero, which compares equal to 0.0 and is swapped for
    // plain zero, so no minus sign reaches the text.
    return ZazeZode::Common::AmountUtils::ToPrettyString(rounded == 0.0 ? 0.0 : rounded);
}

bool ChangeHealthItemController::Reset(const EffectInfo* effectInfo) {
    const auto* change = dynamic_cast<const ChangeHealthEffectInfo*>(effectInfo);
    if (change == nullptr) return false;
    if (Platform::CanvasImage* image = bg.Get()) {
        // A change of exactly zero takes the damage colour.
        image->SetColor(change->ChangeHealth > 0.0f ? healColor : damageColor);
    }
    if (Platform::TextLabel* label = amountText.Get())
        label->SetText(AmountText(change->ChangeHealth));
    return true;
}

bool ChangeHealthItemController::Animate(float elapsed) {
    const float seconds = Scaled(duration);
    // InQuad makes the fade start slowly: halfway through, a quarter is gone and alpha is 0.75.
    SetAlpha(1.0f - AlertMotion::Step(elapsed, seconds, Platform::Ease::InQuad));
    Rise(elapsed, seconds);
    return elapsed < seconds;
}

}  // namespace Tarnwell::Game::Battle
