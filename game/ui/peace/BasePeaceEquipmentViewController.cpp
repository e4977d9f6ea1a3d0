/*
 * Shows or hides a slot's container according to the manager's used equipment, then hands the
 * piece's field picture to the subclass through SetView. Init runs one such refresh, and a later
 * change shows only after another UpdateView call.
 */
#include "game/ui/peace/BasePeaceEquipmentViewController.h"

#include <utility>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Peace {

void BasePeaceEquipmentViewController::VisitFields(Platform::FieldVisitor& fields) {
    fields("type", type);
}

void BasePeaceEquipmentViewController::Inject(Platform::IObjectResolver& resolver) {
    manager_ = resolver.ResolveOptional<Economy::PeaceEquipmentsManager>();
}

Platform::Task<> BasePeaceEquipmentViewController::Init() {
    Platform::Task<> update = UpdateView();
    co_await std::move(update);
}

Platform::Task<> BasePeaceEquipmentViewController::UpdateView() {
    // SetView may suspend this coroutine, so the reference keeps the component alive until it
    // ends.
    auto keep = shared_from_this();
    if (!manager_) co_return;
    const auto used = manager_->UsedEquipments().find(type);
    // An entry with a null piece counts as an empty slot, just like a missing entry.
    const bool slotted = used != manager_->UsedEquipments().end() && used->second;
    if (Platform::Node* container = Container()) container->SetActive(slotted);
    if (!slotted) co_return;
    const ZazeZode::Game::PeaceEquipmentData* data =
        manager_->GetEquipmentData(used->second->DataId);
    const auto* info = data ? data->GetComponent<ZazeZode::Game::PeaceEquipmentInfo>() : nullptr;
    // A slotted piece without data or info leaves the container shown and SetView uncalled.
    if (info == nullptr) co_return;
    Platform::Task<> shown = SetView(info->AssetFromField);
    co_await std::move(shown);
}

}  // namespace Tarnwell::Game::UI::Peace
