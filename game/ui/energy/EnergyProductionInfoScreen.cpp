/*
 * Shows the production screen and closes it from its button; the sections hold all the other
 * logic.
 */
#include "game/ui/energy/EnergyProductionInfoScreen.h"

#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Energy {

void EnergyProductionInfoScreen::VisitFields(Platform::FieldVisitor& fields) {
    fields("closeButton", closeButton);
}

Platform::Task<> EnergyProductionInfoScreen::Show(bool /*fast*/) {
    auto keep = SharedScreen();
    Platform::Task<> shown = BaseScreen::Show(false);
    co_await std::move(shown);
    // Hooked up after the base show has finished, so the button does nothing during the animation,
    // unlike in DogInfoScreen.
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &EnergyProductionInfoScreen::Close);
    }
}

void EnergyProductionInfoScreen::Close() {
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI::Energy
