/*
 * Offers two chests for the level the battle manager holds and grants at most one per show. Show
 * resets the flags, fills both items and wires the buttons; each button's handler looks the level
 * up again and passes its chest and energies to TakeReward. That method grants the chest, then the
 * energies, and then replaces this screen with the chest screen. The taken_ and taking_ flags
 * carry the state between presses, and a failed grant puts the buttons back in play.
 */
#include "game/battle/views/ChestForBattleScreen.h"

#include <exception>
#include <string>
#include <utility>

#include "game/battle/model/BattleManager.h"
#include "game/battle/views/EndBattleScreenParams.h"
#include "game/data/battle/levels/BattleLevelsConfig.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/ChestTakeResult.h"
#include "game/ui/chest/ChestScreenParams.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Battle {

using ZazeZode::Adapters::Modules::Economy::IReward;
using ZazeZode::Adapters::Modules::Economy::ITakeResult;
using ZazeZode::Game::ScreenKeys;

namespace {

const std::string kTag = Platform::LogTag("ChestForBattleScreen");

}  // namespace

void ChestForBattleScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields.Required("takeFreeChestButton", takeFreeChestButton);
    fields.Required("takeAdsChestButton", takeAdsChestButton);
    fields.Required("freeChestItem", freeChestItem).Required("adsChestItem", adsChestItem);
}

void ChestForBattleScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreen::Inject(resolver);
    battleLevelsConfig_ = resolver.Resolve<Data::Battle::BattleLevelsConfig>();
    battleManager_ = resolver.Resolve<Managers::Battle::BattleManager>();
    rewardsManager_ = resolver.Resolve<ZazeZode::Adapters::Modules::Economy::IRewardsManager>();
}

void ChestForBattleScreen::OnAfterInstantiate(
    std::shared_ptr<const ZazeZode::UI::ScreenElement> element) {
    BaseScreen::OnAfterInstantiate(std::move(element));
    if (UI::AdsButton* ads = takeAdsChestButton.Get()) ads->Initialize(AdsSource, {}, 0.0f);
    if (ChestBattleRewardItem* item = freeChestItem.Get()) item->InitAfterInstantiate();
    if (ChestBattleRewardItem* item = adsChestItem.Get()) item->InitAfterInstantiate();
}

Platform::Task<> ChestForBattleScreen::Show(bool fast) {
    // Cleared at every show, or a chest taken in an earlier one would make TakeReward refuse each
    // press.
    taken_ = false;
    taking_ = false;
    // TakeReward deactivates the ad button, so it is set up afresh here as well as after
    // instantiation.
    if (UI::AdsButton* ads = takeAdsChestButton.Get()) ads->Initialize(AdsSource, {}, 0.0f);
    // The level just won: the count rises only when the end screen is left.
    if (const Data::Battle::MainLevelData* level = battleManager_->LevelData()) {
        if (ChestBattleRewardItem* item = freeChestItem.Get()) {
            item->Init(level->Reward, &level->EnergyRewards);
        }
        if (ChestBattleRewardItem* item = adsChestItem.Get()) {
            // The ad chest comes from the shared config, while its energies come from the level.
            item->Init(battleLevelsConfig_->AdsReward, &level->AdsEnergyRewards);
        }
    }
    if (ZazeZode::UI::UIButton* button = takeFreeChestButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &ChestForBattleScreen::TakeFreeReward);
    }
    if (UI::AdsButton* ads = takeAdsChestButton.Get()) {
        SubscribeWhileAlive(ads->OnSuccess(), &ChestForBattleScreen::TakeAdsReward);
    }
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await show;
}

Platform::Task<> ChestForBattleScreen::TakeFreeReward() {
    const Data::Battle::MainLevelData* level = battleManager_->LevelData();
    // With no level there is nothing to grant, and the press ends without touching the flags.
    if (level == nullptr) co_return;
    Platform::Task<> take = TakeReward(level->Reward, &level->EnergyRewards);
    co_await take;
}

Platform::Task<> ChestForBattleScreen::TakeAdsReward() {
    const Data::Battle::MainLevelData* level = battleManager_->LevelData();
    if (level == nullptr) co_return;
    Platform::Task<> take = TakeReward(battleLevelsConfig_->AdsReward, &level->AdsEnergyRewards);
    co_await take;
}

// The chest is held by value, so the coroutine frame keeps it alive across the waits.
// additionalRewards is borrowed and read after the first wait, so the list must live at least that
// long; null or empty means no energies.
Platform::Task<> ChestForBattleScreen::TakeReward(
    std::shared_ptr<ZazeZode::Game::ChestReward> reward,
    const EnergyRewardList* additionalRewards) {
    // One chest a show; a press while one is being granted waits for that one.
    if (taken_ || taking_ || !reward) co_return;
    // Set before the first co_await, so a press that arrives while this coroutine is suspended
    // meets the flag and returns.
    taking_ = true;
    UI::AdsButton* ads = takeAdsChestButton.Get();
    if (ads != nullptr) ads->Deactivate();
    // The chest is taken only once it is granted, and its energies only with it: a chest that
    // could not be granted leaves nothing given and the screen open to try again.
    std::shared_ptr<ITakeResult> result;
    // Stays empty when the manager returns null without throwing, so both kinds of failure share
    // one log line.
    std::string failure;
    try {
        auto opened = rewardsManager_->TakeReward(reward);
        result = co_await opened;
    } catch (const std::exception& error) {
        failure = std::string(": ") + error.what();
    }
    if (result == nullptr) {
        Platform::Log::Error(kTag + "The chest " + reward->ChestKey.ToString() +
                             " was not granted; it can be taken again" + failure);
        // Lifts the block and the ad button's deactivation, so either chest can be pressed again.
        taking_ = false;
        if (ads != nullptr) ads->Initialize(AdsSource, {}, 0.0f);
        co_return;
    }
    // Raised before taking_ drops and before the next wait, which leaves no gap for a second press
    // to pass the check.
    taken_ = true;
    taking_ = false;
    if (additionalRewards != nullptr && !additionalRewards->empty()) {
        // Copied because the list is moved into TakeRewards, while the original stays with the
        // level.
        std::vector<std::shared_ptr<IReward>> energies(additionalRewards->begin(),
                                                       additionalRewards->end());
        // The chest is given: whatever befalls its energies, the chest screen follows.
        try {
            auto granted = rewardsManager_->TakeRewards(std::move(energies));
            co_await granted;
        } catch (const std::exception& error) {
            Platform::Log::Error(kTag + "The chest's energies were not granted: " + error.what());
        }
    }
    std::vector<std::shared_ptr<ITakeResult>> results;
    // A result of another type leaves the list empty, and the chest screen still opens.
    if (const auto* chest = dynamic_cast<const ZazeZode::Game::ChestTakeResult*>(result.get())) {
        results = chest->Results;
    }
    // These params name the screen that follows and carry its own params, so the win reaches the
    // end-of-battle screen by way of the chest screen.
    auto params = std::make_shared<const Tarnwell::Game::UI::ChestScreenParams>(
        reward->ChestKey, std::move(results), ScreenKeys::MainOrder::EndBattle,
        std::make_shared<const EndBattleScreenParams>(Managers::Battle::BattleResult::Win));
    // Closing starts before the chest screen is requested; neither is awaited, so this task can
    // finish while both are under way.
    Platform::Forget(CloseCurrentScreen(false));
    if (std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = GetScreenSystem()) {
        Platform::Forget(screens->ShowScreen(ScreenKeys::MainOrder::Chest, true, params));
    }
}

}  // namespace Tarnwell::Game::Battle
