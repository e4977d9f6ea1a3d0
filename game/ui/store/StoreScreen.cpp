#include "game/ui/store/StoreScreen.h"

#include <utility>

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
        SubscribeWhileAlive(close->OnClick(), &StoreScreen::CloseAnimated);
    }
}

}  // namespace Tarnwell::Game::UI
