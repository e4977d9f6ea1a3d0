#include "game/ui/peace/WorldPeaceEquipmentViewController.h"

#include <utility>

#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Peace {

void WorldPeaceEquipmentViewController::VisitFields(Platform::FieldVisitor& fields) {
    BasePeaceEquipmentViewController::VisitFields(fields);
    fields.Required("container", container).Required("view", view);
}

Platform::Task<> WorldPeaceEquipmentViewController::Init() {
    auto keep = shared_from_this();
    // A field set up again starts its views again: one set of subscriptions at a time.
    disp_.Clear();
    if (manager_) {
        // Listening before the first look, so that a piece placed while its picture loads is
        // not missed; the subscriptions die with the view.
        disp_.Add(manager_->OnSetEquipment().Subscribe(
            [this](const auto&) { Platform::Forget(UpdateView()); }));
        disp_.Add(manager_->OnRemoveEquipmentFromSlot().Subscribe(
            [this](ZazeZode::Game::PeaceEquipmentType removed) {
                if (removed == type) Platform::Forget(UpdateView());
            }));
    }
    Platform::Task<> update = UpdateView();
    co_await std::move(update);
}

Platform::Task<> WorldPeaceEquipmentViewController::SetView(Platform::AssetReference reference) {
    if (Main::SkeletonOrSpriteController* picture = view.Get()) {
        Platform::Task<> shown = picture->Init(std::move(reference));
        co_await std::move(shown);
    }
}

}  // namespace Tarnwell::Game::UI::Peace
