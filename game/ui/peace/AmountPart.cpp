/*
 * Writes a piece count into the card's label, taken from the saved record unless the caller passes
 * a count of its own.
 */
#include "game/ui/peace/AmountPart.h"

#include <string>

#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Peace {

void AmountPart::VisitFields(Platform::FieldVisitor& fields) {
    fields("amountText", amountText);
}

void AmountPart::Init(const Economy::PeaceEquipmentSaveData& saveData,
                      Platform::CompositeDisposable& /*disp*/, int maxCount) {
    // -1 means no override. Any other value wins: a record of 5 with maxCount 2 shows "x2", and
    // maxCount 0 shows "x0".
    SetAmount(maxCount == -1 ? saveData.Count : maxCount);
}

void AmountPart::SetAmount(int amount) {
    if (Platform::TextLabel* label = amountText.Get()) label->SetText("x" + std::to_string(amount));
}

}  // namespace Tarnwell::Game::UI::Peace
