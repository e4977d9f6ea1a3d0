/*
 * Shows one equipment slot as empty or filled and opens the item's details on a tap. Init stores
 * the item and switches between the two looks; Show subscribes to the button; ShowInfo uses
 * whatever item is stored at the time of the tap. Init can therefore be called again with another
 * item without a new subscription.
 */
#include "game/battle/screens/equipments/EquipmentSlot.h"

#include <utility>

#include "game/battle/screens/equipments/EquipmentScreenParams.h"
#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Equipments {

using ZazeZode::Game::ScreenKeys;

void EquipmentSlot::VisitFields(Platform::FieldVisitor& fields) {
    fields("Type", Type)("emptyState", emptyState);
    fields.Required("equipmentItem", equipmentItem).Required("infoButton", infoButton);
}

void EquipmentSlot::Inject(Platform::IObjectResolver& resolver) {
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

void EquipmentSlot::Init(std::shared_ptr<const Managers::Battle::EquipmentSaveData> equipment,
                         Data::Equipments::EquipmentsType type) {
    equipment_ = std::move(equipment);
    if (emptyState) emptyState->SetActive(!equipment_);
    if (EquipmentItem* card = equipmentItem.Get()) {
        card->GetNode().SetActive(equipment_ != nullptr);
        if (equipment_) card->Init(equipment_, type);
    }
}

void EquipmentSlot::Show() {
    ZazeZode::UI::UIButton* button = infoButton.Get();
    if (button == nullptr || !screenDisposables_) return;
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    // The subscription is held by the screen's disposables, not by the slot, so it can outlast the
    // slot. The weak reference lets the handler do nothing once the slot is destroyed, and does
    // not keep it alive.
    screenDisposables_->Disp().Add(button->OnClick().Subscribe([this, weak] {
        if (weak.lock()) ShowInfo();
    }));
}

void EquipmentSlot::ShowInfo() {
    // An empty slot still receives taps; they end here, so the details screen is not opened with a
    // null item.
    if (!equipment_) return;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = screenSystem_.lock();
    if (!screens) return;
    Platform::Forget(
        screens->ShowScreen(ScreenKeys::AlertOrder::EquipmentInfo, false,
                            std::make_shared<EquipmentScreenParams>(equipment_, Type)));
}

}  // namespace Tarnwell::Game::UI::Equipments
