/*
 * Compares two items by the score the equipments manager gives them and puts the signed
 * difference, next minus current, on a tinted badge. Without the manager, Init returns before it
 * touches the badge, which then keeps its former colour and text.
 */
#include "game/battle/screens/equipments/ChangeScoreController.h"

#include "common/format/AmountUtils.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI::Equipments {

void ChangeScoreController::VisitFields(Platform::FieldVisitor& fields) {
    fields("bg", bg)("biggerColor", biggerColor)("lowerColor", lowerColor);
    fields.Required("deltaValueText", deltaValueText);
}

void ChangeScoreController::Inject(Platform::IObjectResolver& resolver) {
    equipments_ = resolver.ResolveOptional<Managers::Battle::EquipmentsManager>();
}

void ChangeScoreController::Init(const Managers::Battle::EquipmentSaveData& current,
                                 const Managers::Battle::EquipmentSaveData& next) {
    if (!equipments_) return;
    const float currentScore = equipments_->GetEquipmentScore(current);
    const float nextScore = equipments_->GetEquipmentScore(next);
    if (Platform::CanvasImage* image = bg.Get()) {
        // With 120 for the current item and 100 for the next, this picks lowerColor and the label
        // formats -20.
        image->SetColor(currentScore > nextScore ? lowerColor : biggerColor);
    }
    if (Platform::TextLabel* label = deltaValueText.Get()) {
        label->SetText(ZazeZode::Common::AmountUtils::ToPrettyString(nextScore - currentScore));
    }
}

}  // namespace Tarnwell::Game::UI::Equipments
