/*
 * Runs UpdateView once at start and again for each value of the manager's set-equipment stream,
 * with the subscription held by the screen's disposables. SetView passes the picture on to the
 * view component and waits for it.
 */
#include "game/ui/peace/UiPeaceEquipmentViewController.h"

#include <utility>

#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Peace {

void UiPeaceEquipmentViewController::VisitFields(Platform::FieldVisitor& fields) {
    BasePeaceEquipmentViewController::VisitFields(fields);
    fields.Required("container", container).Required("view", view);
}

void UiPeaceEquipmentViewController::Inject(Platform::IObjectResolver& resolver) {
    BasePeaceEquipmentViewController::Inject(resolver);
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

Platform::Task<> UiPeaceEquipmentViewController::Init() {
    // Holds the component alive across the await, since its members are read afterwards.
    auto keep = shared_from_this();
    Platform::Task<> update = UpdateView();
    co_await std::move(update);
    // Without a manager or disposables the first update is the only one.
    if (!manager_ || !screenDisposables_) co_return;
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    screenDisposables_->Disp().Add(manager_->OnSetEquipment().Subscribe([this, weak](const auto&) {
        // The weak pointer is checked before anything is reached through the captured this.
        if (!weak.expired()) Platform::Forget(UpdateView());
    }));
}

Platform::Task<> UiPeaceEquipmentViewController::SetView(Platform::AssetReference reference) {
    if (Main::SkeletonOrImageController* picture = view.Get()) {
        Platform::Task<> shown = picture->Init(std::move(reference));
        co_await std::move(shown);
    }
}

}  // namespace Tarnwell::Game::UI::Peace
