/*
 * Adapts the general card list to choosing upgrade material: it removes the target and slotted
 * pieces when they have no spare unit, and forwards presses on the remaining cards as card
 * pointers. The current id and type must be set before CreateItems runs.
 */
#include "game/ui/peace/UpgradePeaceEquipmentsController.h"

#include <vector>

#include "game/ui/peace/AmountPart.h"
#include "game/ui/peace/UpgradeButtonPart.h"

namespace Tarnwell::Game::UI::Peace {

void UpgradePeaceEquipmentsController::CreateItems() {
    PeaceEquipmentsController::CreateItems();
    if (!manager_) return;
    std::string slottedId;
    if (auto used = manager_->UsedEquipments().find(CurrentType());
        used != manager_->UsedEquipments().end() && used->second) {
        slottedId = used->second->Id;
    }
    // A copy: cards taken out leave the pool's list.
    const std::vector<PeaceEquipmentItem*> cards = Cards();
    int takenOut = 0;
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    for (PeaceEquipmentItem* card : cards) {
        const std::string id = card->Id();
        if (id == currentEquipmentId_ || (!slottedId.empty() && id == slottedId)) {
            const auto stack = manager_->GetEquipment(CurrentType(), id);
            const int count = stack ? stack->Count : 0;
            // A stack that is not found counts as 0 and is taken out as well.
            if (count < 2) {
                ReleaseCard(*card);
                ++takenOut;
                continue;
            }
            // A target or slotted stack of 3 shows 2.
            if (AmountPart* amount = card->GetPart<AmountPart>()) amount->SetAmount(count - 1);
        }
        if (UpgradeButtonPart* choose = card->GetPart<UpgradeButtonPart>()) {
            // Held by the card's own disposables, so the subscription is tied to the card and not
            // to this list.
            card->Disp().Add(choose->OnChooseClick().Subscribe([this, weak, card](const auto&) {
                if (!weak.expired()) onChooseItem_.OnNext(card);
            }));
        }
    }
    // Each removed card is replaced by one placeholder.
    for (int i = 0; i < takenOut; ++i) TakePlaceholder();
}

}  // namespace Tarnwell::Game::UI::Peace
