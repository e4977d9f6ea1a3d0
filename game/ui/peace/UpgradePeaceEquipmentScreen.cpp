/*
 * Opens the upgrade view for the piece named in the screen's params. The card pool is prepared
 * when the screen is instantiated; each Show then closes a leftover count selector, loads the
 * piece, connects the controls and runs the base show.
 */
#include "game/ui/peace/UpgradePeaceEquipmentScreen.h"

#include <utility>

#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Peace {

void UpgradePeaceEquipmentScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields.Required("upgradeController", upgradeController).Required("closeButton", closeButton);
}

void UpgradePeaceEquipmentScreen::OnAfterInstantiate(
    std::shared_ptr<const ZazeZode::UI::ScreenElement> element) {
    BaseScreenOf::OnAfterInstantiate(std::move(element));
    if (UpgradeController* upgrade = upgradeController.Get()) upgrade->InitPool();
}

Platform::Task<> UpgradePeaceEquipmentScreen::Show(bool fast) {
    UpgradeController* upgrade = upgradeController.Get();
    // Without params or a controller the screen still opens, with only the close button connected.
    if (upgrade != nullptr && Params()) {
        // A count selector left open by the last show gives the view back.
        if (SelectCountController* selector = upgrade->selectCountController.Get()) {
            selector->Cancel();
        }
        // Init goes first, so the list already holds this piece's materials when presses start to
        // be heard.
        upgrade->Init(Params()->Type, Params()->EquipmentId);
        upgrade->InitSubscribe();
    }
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &UpgradePeaceEquipmentScreen::Close);
    }
    Platform::Task<> show = BaseScreenOf::Show(fast);
    co_await std::move(show);
}

void UpgradePeaceEquipmentScreen::Close() {
    // The closing task is started without waiting for it, as a click handler cannot await.
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI::Peace
