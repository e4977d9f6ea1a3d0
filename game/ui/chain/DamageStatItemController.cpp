/*
 * Writes a damage component's value into the row's label, or hides the row when the component is
 * of another class.
 */
#include "game/ui/chain/DamageStatItemController.h"

#include "common/format/AmountUtils.h"
#include "game/data/merge/components/DamageComponent.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Chain {

void DamageStatItemController::VisitFields(Platform::FieldVisitor& fields) {
    fields("valueText", valueText);
}

void DamageStatItemController::Init(const ZazeZode::Game::IStatsComponent& component) {
    const auto* damage = dynamic_cast<const ZazeZode::Game::DamageComponent*>(&component);
    if (damage == nullptr) {
        // The caller switches the row on just before Init, so a mismatch has to switch it off
        // again here.
        HideRow();
        return;
    }
    if (Platform::TextLabel* label = valueText.Get()) {
        label->SetText(ZazeZode::Common::AmountUtils::ToPrettyString(damage->Value));
    }
}

}  // namespace Tarnwell::Game::UI::Chain
