/*
 * Prepares its container with the screen's own disposable, then wires the close button and hands
 * over to the base show.
 */
#include "game/ui/feats/FeatsMilestoneScreen.h"

#include <utility>

#include "platform/async/Forget.h"

namespace Tarnwell::Game::UI {

void FeatsMilestoneScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields.Required("featsContainer", featsContainer);
    fields("closeButton", closeButton);
}

void FeatsMilestoneScreen::CloseScreen() {
    // The close task is detached because a click handler has nothing to await it.
    Platform::Forget(CloseCurrentScreen(true));
}

Platform::Task<> FeatsMilestoneScreen::Show(bool fast) {
    if (FeatsContainer* container = featsContainer.Get()) container->Init(Disp());
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &FeatsMilestoneScreen::CloseScreen);
    }
    // Starts only after Init, so the container is set up before the base show begins.
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await std::move(show);
}

}  // namespace Tarnwell::Game::UI
