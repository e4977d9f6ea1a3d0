/*
 * Shows a static screen whose OK button closes it.
 */
#include "game/ui/energy/DogInfoScreen.h"

#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Energy {

void DogInfoScreen::VisitFields(Platform::FieldVisitor& fields) {
    fields("okButton", okButton);
}

Platform::Task<> DogInfoScreen::Show(bool fast) {
    auto keep = SharedScreen();
    if (ZazeZode::UI::UIButton* button = okButton.Get()) {
        // Hooked up before the base show is awaited, so a press can close the screen while that is
        // still running.
        SubscribeWhileAlive(button->OnClick(), &DogInfoScreen::Close);
    }
    Platform::Task<> shown = BaseScreen::Show(fast);
    co_await std::move(shown);
}

void DogInfoScreen::Close() {
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI::Energy
