/*
 * Fills the chain list and the item panel from the same item key, then lets the base screen play
 * its show. Without params both stay unfilled, yet the screen still opens and the close button
 * still works.
 */
#include "game/ui/chain/ChainInfoScreen.h"

#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Chain {

void ChainInfoScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("closeButton", closeButton).Required("infosController", infosController);
    fields("itemInfoPanel", itemInfoPanel);
}

Platform::Task<> ChainInfoScreen::Show(bool fast) {
    // Held in the coroutine frame, so the screen stays alive across the await below even if other
    // owners let go of it.
    auto keep = SharedScreen();
    if (const auto& params = Params()) {
        if (ChainInfoController* list = infosController.Get()) {
            list->Init();
            list->Show(params->itemKey);
        }
        if (ItemInfoPanel* panel = itemInfoPanel.Get()) panel->Init(params->itemKey);
    }
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &ChainInfoScreen::Close);
    }
    Platform::Task<> shown = BaseScreenOf::Show(fast);
    co_await std::move(shown);
}

Platform::Task<> ChainInfoScreen::Hide(bool fast) {
    auto keep = SharedScreen();
    if (ChainInfoController* list = infosController.Get()) list->Hide();
    Platform::Task<> hidden = BaseScreenOf::Hide(fast);
    co_await std::move(hidden);
}

void ChainInfoScreen::Close() {
    // A click handler has nothing to wait with, so the closing task runs on by itself.
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI::Chain
