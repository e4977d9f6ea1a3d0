/*
 * Fills the reward view from the store config, connects both buttons to one close handler, and
 * then lets the base class play the showing. Inject must come first, because Show reads the
 * config.
 */
#include "game/ui/preregistration/PreRegistrationBonusScreen.h"

#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI {

void PreRegistrationBonusScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("okButton", okButton)("closeButton", closeButton);
    fields("rewardController", rewardController);
}

void PreRegistrationBonusScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    storeConfig_ = resolver.Resolve<ZazeZode::Game::StoreConfig>();
}

Platform::Task<> PreRegistrationBonusScreen::Show(bool fast) {
    auto keep = SharedScreen();
    RewardController* reward = rewardController.Get();
    // Without a configured item the screen still opens, and its reward view is left as it was.
    if (reward != nullptr && storeConfig_->PreRegistrationItem) {
        Platform::Forget(
            reward->InitByReward(storeConfig_->PreRegistrationItem->MainReward(), false));
    }
    // The buttons are connected before the base showing is awaited, so a press during it is heard.
    // Either button may be missing.
    if (auto* button = okButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &PreRegistrationBonusScreen::OnClose);
    }
    if (auto* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &PreRegistrationBonusScreen::OnClose);
    }
    Platform::Task<> show = BaseScreenOf::Show(fast);
    co_await std::move(show);
}

void PreRegistrationBonusScreen::OnClose() {
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI
