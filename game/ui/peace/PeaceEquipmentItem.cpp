#include "game/ui/peace/PeaceEquipmentItem.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Peace {

void PeaceEquipmentItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("parts", parts);
}

void PeaceEquipmentItem::Inject(Platform::IObjectResolver& resolver) {
    manager_ = resolver.ResolveOptional<Economy::PeaceEquipmentsManager>();
}

void PeaceEquipmentItem::Init(const Record& saveData, int maxCount) {
    if (!saveData) return;
    // A card filled again (the slot's card on each placement) drops what its parts heard
    // before, or the old subscriptions would pile up while the screen is shown.
    disp_.Clear();
    saveData_ = saveData;
    const ZazeZode::Game::PeaceEquipmentData* data =
        manager_ ? manager_->GetEquipmentData(saveData->DataId) : nullptr;
    if (const auto* info =
            data ? data->GetComponent<ZazeZode::Game::PeaceEquipmentInfo>() : nullptr) {
        type_ = info->Type;
    }
    for (const auto& ref : parts) {
        if (PeaceEquipmentPart* part = ref.Get()) part->Init(*saveData, disp_, maxCount);
    }
}

}  // namespace Tarnwell::Game::UI::Peace
