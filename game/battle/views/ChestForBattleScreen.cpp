#include "game/battle/views/ChestForBattleScreen.h"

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
    if (ZazeZode::Game::AdsButton* ads = takeAdsChestButton.Get()) ads->Initialize(AdsSource);
    if (ChestBattleRewardItem* item = freeChestItem.Get()) item->InitAfterInstantiate();
    if (ChestBattleRewardItem* item = adsChestItem.Get()) item->InitAfterInstantiate();
}

Platform::Task<> ChestForBattleScreen::Show(bool fast) {
    taken_ = false;
    if (ZazeZode::Game::AdsButton* ads = takeAdsChestButton.Get()) ads->Initialize(AdsSource);
    // The level just won: the count rises only when the end screen is left.
    if (const Data::Battle::MainLevelData* level = battleManager_->LevelData()) {
        if (ChestBattleRewardItem* item = freeChestItem.Get()) {
            item->Init(level->Reward, &level->EnergyRewards);
        }
        if (ChestBattleRewardItem* item = adsChestItem.Get()) {
            item->Init(battleLevelsConfig_->AdsReward, &level->AdsEnergyRewards);
        }
    }
    if (ZazeZode::UI::UIButton* button = takeFreeChestButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &ChestForBattleScreen::TakeFreeReward);
    }
    if (ZazeZode::Game::AdsButton* ads = takeAdsChestButton.Get()) {
        SubscribeWhileAlive(ads->OnSuccess(), &ChestForBattleScreen::TakeAdsReward);
    }
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await show;
}

Platform::Task<> ChestForBattleScreen::TakeFreeReward() {
    const Data::Battle::MainLevelData* level = battleManager_->LevelData();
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

Platform::Task<> ChestForBattleScreen::TakeReward(
    std::shared_ptr<ZazeZode::Game::ChestReward> reward,
    const EnergyRewardList* additionalRewards) {
    // Granted once per show: the flag is set before the first await.
    if (taken_ || !reward) co_return;
    taken_ = true;
    if (ZazeZode::Game::AdsButton* ads = takeAdsChestButton.Get()) ads->Deactivate();
    if (additionalRewards != nullptr && !additionalRewards->empty()) {
        std::vector<std::shared_ptr<IReward>> energies(additionalRewards->begin(),
                                                       additionalRewards->end());
        auto granted = rewardsManager_->TakeRewards(std::move(energies));
        co_await granted;
    }
    auto opened = rewardsManager_->TakeReward(reward);
    std::shared_ptr<ITakeResult> result = co_await opened;
    std::vector<std::shared_ptr<ITakeResult>> results;
    if (const auto* chest = dynamic_cast<const ZazeZode::Game::ChestTakeResult*>(result.get())) {
        results = chest->Results;
    }
    auto params = std::make_shared<const Tarnwell::Game::UI::ChestScreenParams>(
        reward->ChestKey, std::move(results), ScreenKeys::MainOrder::EndBattle,
        std::make_shared<const EndBattleScreenParams>(Managers::Battle::BattleResult::Win));
    Platform::Forget(CloseCurrentScreen(false));
    if (std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = GetScreenSystem()) {
        Platform::Forget(screens->ShowScreen(ScreenKeys::MainOrder::Chest, true, params));
    }
}

}  // namespace Tarnwell::Game::Battle
