/*
 * Keeps the equipment slots in step with the equipment manager. Init subscribes to newly worn
 * items and then draws every slot from the manager's current state; later each event redraws just
 * the slot of its type through InitSlot. Inject must come first, because without a manager Init
 * does nothing.
 */
#include "game/battle/screens/equipments/EquipmentsSlotsController.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Equipments {

void EquipmentsSlotsController::VisitFields(Platform::FieldVisitor& fields) {
    fields("equipmentSlots", equipmentSlots);
}

void EquipmentsSlotsController::Inject(Platform::IObjectResolver& resolver) {
    equipments_ = resolver.ResolveOptional<Managers::Battle::EquipmentsManager>();
    resolver_ = resolver.ResolveOptional<Platform::IObjectResolver>();
}

Platform::Task<> EquipmentsSlotsController::Init() {
    if (!equipments_) co_return;
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    onSetEquipment_ = equipments_->OnSetEquipment().Subscribe(
        [this, weak](const Managers::Battle::EquipmentInfo& info) {
            // The handler may run after the widget has gone, so this is touched only if the lock
            // succeeds.
            if (weak.lock()) InitSlot(info);
        });
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    for (const Platform::ComponentRef<EquipmentSlot>& ref : equipmentSlots) {
        EquipmentSlot* slot = ref.Get();
        if (slot == nullptr) continue;
        // The slot's hierarchy gets its services before Init and Show use it.
        if (resolver) Platform::InjectHierarchy(slot->GetNode(), *resolver);
        slot->Init(equipments_->GetEquipment(slot->Type), slot->Type);
        slot->Show();
    }
}

void EquipmentsSlotsController::InitSlot(const Managers::Battle::EquipmentInfo& info) {
    for (const Platform::ComponentRef<EquipmentSlot>& ref : equipmentSlots) {
        EquipmentSlot* slot = ref.Get();
        // Stops at the first slot of the type, so each slot needs a type of its own; an item with
        // no matching slot is ignored.
        if (slot != nullptr && slot->Type == info.type) {
            slot->Init(info.equipment, info.type);
            return;
        }
    }
}

}  // namespace Tarnwell::Game::UI::Equipments
