/*
 * Keeps the list and the tabs on one selected type. A click travels from the tab's OnTypeSelected
 * to Select, which stores the type, switches the list and then updates the tabs.
 */
#include "game/ui/peace/EquipmentsTpyeButtonsController.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Peace {

void EquipmentsTpyeButtonsController::VisitFields(Platform::FieldVisitor& fields) {
    fields("typeButtons", typeButtons)
        .Required("peaceEquipmentsController", peaceEquipmentsController);
}

void EquipmentsTpyeButtonsController::Inject(Platform::IObjectResolver& resolver) {
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

Platform::Task<> EquipmentsTpyeButtonsController::Init() {
    // Called directly, past the same-type check in the handler, so the list and tabs are set even
    // though currentType_ may already be Turret.
    Select(Type::Turret);
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    for (const auto& ref : typeButtons) {
        PeaceTypeButton* tab = ref.Get();
        if (tab == nullptr) continue;
        tab->Listen();
        if (!screenDisposables_) continue;
        screenDisposables_->Disp().Add(tab->OnTypeSelected().Subscribe([this, weak](Type type) {
            // A click on the current tab is dropped, so the list is not set to the same type
            // again.
            if (!weak.expired() && type != currentType_) Select(type);
        }));
    }
    co_return;
}

void EquipmentsTpyeButtonsController::Select(Type type) {
    currentType_ = type;
    if (PeaceEquipmentsController* list = peaceEquipmentsController.Get()) {
        list->SetEquipmentType(type);
    }
    for (const auto& ref : typeButtons) {
        // All tabs are told, so the one left behind can change its look as well as the one picked.
        if (PeaceTypeButton* tab = ref.Get()) tab->UpdateView(type);
    }
}

}  // namespace Tarnwell::Game::UI::Peace
