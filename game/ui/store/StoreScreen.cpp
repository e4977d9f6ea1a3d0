/*
 * Shows the store with its currency counters and handles leaving it. The counters start without
 * being waited for, while the close button is wired only after the base show has finished.
 */
#include "game/ui/store/StoreScreen.h"

#include <memory>
#include <utility>

#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"

namespace Tarnwell::Game::UI {

void StoreScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields("closeButton", closeButton)("currencies", currencies);
}

Platform::Task<> StoreScreen::Show(bool fast) {
    if (CurrenciesContainer* counters = currencies.Get()) Platform::Forget(counters->Init());
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await std::move(show);
    if (ZazeZode::UI::UIButton* close = closeButton.Get()) {
        SubscribeWhileAlive(close->OnClick(), &StoreScreen::Leave);
    }
}

Platform::Task<> StoreScreen::Leave() {
    // The local pointer keeps the screen system alive across both waits. The close is awaited
    // first, so the main screen is requested only once the store has closed.
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = GetScreenSystem();
    if (!screens) co_return;
    // The main order holds one screen: the store makes way for the main screen.
    Platform::Task<> close = screens->CloseScreen(ScreenKey(), true);
    co_await std::move(close);
    Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> main =
        screens->ShowScreen(ZazeZode::Game::ScreenKeys::MainOrder::Main, true);
    co_await std::move(main);
}

}  // namespace Tarnwell::Game::UI
