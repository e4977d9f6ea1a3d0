/*
 * Shows the two chest rewards of the current level and connects an info button to each. The main
 * chest belongs to the level, while the ad chest is one shared entry of the levels config; the
 * energies of both come from the level. Init binds these pairs into the click handlers, and
 * OnInfoClick passes the pressed pair on as the params of the chest info screen.
 */
#include "game/battle/screens/AdventureLevelChestsContainer.h"

#include "game/battle/model/BattleManager.h"
#include "game/battle/views/ScreenDisposablesOf.h"
#include "game/data/battle/levels/BattleLevelsConfig.h"
#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::Battle {

void AdventureLevelChestsContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("rewardController", rewardController);
    fields.Required("adsRewardController", adsRewardController);
    fields("mainRewardInfoButton", mainRewardInfoButton)("adsRewardInfoButton",
                                                         adsRewardInfoButton);
}

void AdventureLevelChestsContainer::Inject(Platform::IObjectResolver& resolver) {
    battleManager_ = resolver.Resolve<Managers::Battle::BattleManager>();
    battleLevelsConfig_ = resolver.Resolve<Data::Battle::BattleLevelsConfig>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    screenDisposables_ = ScreenDisposablesOf(*this, resolver);
}

Platform::Task<> AdventureLevelChestsContainer::Init() {
    const Data::Battle::MainLevelData* level = battleManager_->LevelData();
    // Without a level nothing is filled in and no button is connected.
    if (level == nullptr) co_return;
    if (ZazeZode::Game::RewardController* view = rewardController.Get()) {
        // Forget lets both views load side by side; Init ends without waiting for their icons.
        Platform::Forget(view->InitByReward(level->Reward, false));
    }
    if (ZazeZode::Game::RewardController* view = adsRewardController.Get()) {
        Platform::Forget(view->InitByReward(battleLevelsConfig_->AdsReward, false));
    }
    if (!screenDisposables_) co_return;
    std::weak_ptr<Platform::Component> self = weak_from_this();
    // The outer lambda captures by reference, which is fine while it is called only inside Init.
    // The stored handler copies what it needs: a weak reference to this component, shared
    // ownership of the chest and a plain pointer to the energies.
    auto subscribe = [&](ZazeZode::UI::UIButton* button,
                         std::shared_ptr<ZazeZode::Game::ChestReward> chest,
                         const EnergyRewardList* energies) {
        if (button == nullptr) return;
        screenDisposables_->Disp().Add(button->OnClick().Subscribe([self, chest, energies] {
            if (auto alive = self.lock()) {
                static_cast<AdventureLevelChestsContainer*>(alive.get())
                    ->OnInfoClick(chest, energies);
            }
        }));
    };
    // The energy lists stay inside the level data, so that data has to live as long as these
    // subscriptions.
    subscribe(mainRewardInfoButton.Get(), level->Reward, &level->EnergyRewards);
    subscribe(adsRewardInfoButton.Get(), battleLevelsConfig_->AdsReward, &level->AdsEnergyRewards);
}

void AdventureLevelChestsContainer::OnInfoClick(std::shared_ptr<ZazeZode::Game::ChestReward> chest,
                                                const EnergyRewardList* energyRewards) {
    if (!screenSystem_) return;
    Platform::Forget(screenSystem_->ShowScreen(
        ZazeZode::Game::ScreenKeys::AlertOrder::BattleChestInfo, false,
        std::make_shared<const ChestInfoScreenParams>(std::move(chest), energyRewards)));
}

}  // namespace Tarnwell::Game::Battle
