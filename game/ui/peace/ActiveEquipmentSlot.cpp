/*
 * Shows the equipment piece in use for one slot's type. Init draws the current piece, then follows
 * the manager's set and remove events, and ShowPiece checks each piece against the manager's own
 * record before drawing it.
 */
#include "game/ui/peace/ActiveEquipmentSlot.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Peace {

using Record = PeaceEquipmentItem::Record;

void ActiveEquipmentSlot::VisitFields(Platform::FieldVisitor& fields) {
    fields("type", type).Required("item", item);
}

void ActiveEquipmentSlot::Inject(Platform::IObjectResolver& resolver) {
    manager_ = resolver.ResolveOptional<Economy::PeaceEquipmentsManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

Platform::Task<> ActiveEquipmentSlot::Init() {
    if (!manager_) co_return;
    const auto used = manager_->UsedEquipments().find(type);
    ShowPiece(used != manager_->UsedEquipments().end() ? used->second : nullptr);
    // Without the screen's bag the slot shows the current piece but follows no later change.
    if (!screenDisposables_) co_return;
    // The subscriptions belong to the screen and can outlast the slot, so the handlers test this
    // before they touch it.
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    screenDisposables_->Disp().Add(
        manager_->OnSetEquipment().Subscribe([this, weak](const Record& piece) {
            if (!weak.expired()) ShowPiece(piece);
        }));
    screenDisposables_->Disp().Add(manager_->OnRemoveEquipmentFromSlot().Subscribe(
        [this, weak](ZazeZode::Game::PeaceEquipmentType emptied) {
            if (!weak.expired() && emptied == type) ShowPiece(nullptr);
        }));
}

void ActiveEquipmentSlot::ShowPiece(const Record& piece) {
    PeaceEquipmentItem* card = item.Get();
    if (card == nullptr) return;
    Record slotted;
    if (manager_) {
        const auto used = manager_->UsedEquipments().find(type);
        if (used != manager_->UsedEquipments().end()) slotted = used->second;
    }
    if (piece && slotted) {
        // The set event is not filtered by type, so a piece other than the one in use here leaves
        // the card as it is.
        if (slotted->Id != piece->Id) return;
        card->Init(piece, -1);
        card->GetNode().SetActive(true);
        return;
    }
    // Reached when either the given piece or the manager's record for this type is missing.
    card->GetNode().SetActive(false);
}

}  // namespace Tarnwell::Game::UI::Peace
