/*
 * Hands the chest and energy rewards from the screen's params to a single card and then shows the
 * screen. The card is prepared in stages: once after the screen is instantiated, then injected and
 * filled at each Show, before the base screen appears. The close button is connected last.
 */
#include "game/battle/screens/AdventureChestInfoScreen.h"

#include <utility>

#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"

namespace Tarnwell::Game::Battle {

void AdventureChestInfoScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf<ChestInfoScreenParams>::VisitFields(fields);
    fields.Required("closeButton", closeButton);
    fields.Required("chestBattleRewardItem", chestBattleRewardItem);
}

void AdventureChestInfoScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf<ChestInfoScreenParams>::Inject(resolver);
    // Kept because the card is injected later, in Show.
    resolver_ = &resolver;
}

void AdventureChestInfoScreen::OnAfterInstantiate(
    std::shared_ptr<const ZazeZode::UI::ScreenElement> element) {
    BaseScreenOf<ChestInfoScreenParams>::OnAfterInstantiate(std::move(element));
    if (ChestBattleRewardItem* item = chestBattleRewardItem.Get()) item->InitAfterInstantiate();
}

Platform::Task<> AdventureChestInfoScreen::Show(bool fast) {
    ChestBattleRewardItem* item = chestBattleRewardItem.Get();
    // Injection comes before Init, so the card has its services when it is filled.
    if (item != nullptr && resolver_ != nullptr) item->Inject(*resolver_);
    const std::shared_ptr<const ChestInfoScreenParams>& params = Params();
    if (item != nullptr) {
        // Without params the card still gets its Init, with null for both rewards, so it has to
        // accept null.
        item->Init(params ? params->ChestReward : nullptr,
                   params ? params->EnergyRewards : nullptr);
    }
    Platform::Task<> show = BaseScreenOf<ChestInfoScreenParams>::Show(fast);
    co_await show;
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &AdventureChestInfoScreen::Close);
    }
}

void AdventureChestInfoScreen::Close() {
    // Close returns at once; the closing task runs on by itself.
    Platform::Forget(CloseCurrentScreen(true));
}

}  // namespace Tarnwell::Game::Battle
