/*
 * Passes the view's creation on to the pages controller and closes the screen when its close
 * button is pressed.
 */
#include "game/ui/stations/StationsScreen.h"

#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Stations {

void StationsScreen::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("pagesController", pagesController)("closeButton", closeButton);
}

void StationsScreen::OnAfterInstantiate(
    std::shared_ptr<const ZazeZode::UI::ScreenElement> element) {
    // The pages are set up before the base class handles the same event.
    if (PagesController* pages = pagesController.Get()) pages->OnAfterInstantiate();
    BaseScreen::OnAfterInstantiate(std::move(element));
}

Platform::Task<> StationsScreen::Show(bool fast) {
    auto keep = SharedScreen();
    if (ZazeZode::UI::UIButton* close = closeButton.Get()) {
        // Subscribed before the base show is awaited, so a press during the opening already
        // counts.
        SubscribeWhileAlive(close->OnClick(), &StationsScreen::Close);
    }
    co_await BaseScreen::Show(fast);
}

void StationsScreen::Close() {
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI::Stations
