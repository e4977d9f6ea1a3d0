#pragma once
// After a win: the level's chest for free or the ad chest for a rewarded ad, each with its
// energies. Taking one grants it, opens the chest screen and, after it, the end-of-battle
// screen with the win. One chest is taken per show: a second press, or the free chest and
// then the ad, grants nothing more. A chest is taken when it is granted: one that fails to be
// granted gives nothing, its energies included, and can be taken again.

#include <memory>
#include <vector>

#include "core/contracts/economy/IRewardsManager.h"
#include "game/battle/screens/ChestBattleRewardItem.h"
#include "game/ui/ads/AdsButton.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::Data::Battle {
class BattleLevelsConfig;
}
namespace Tarnwell::Game::Managers::Battle {
class BattleManager;
}

namespace Tarnwell::Game::Battle {

class ChestForBattleScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.Battle", ChestForBattleScreen, "Tarnwell.Runtime")

public:
    static constexpr const char* AdsSource = "ads_chest_for_battle";

    Platform::ComponentRef<ZazeZode::UI::UIButton> takeFreeChestButton;
    Platform::ComponentRef<UI::AdsButton> takeAdsChestButton;
    Platform::ComponentRef<ChestBattleRewardItem> freeChestItem;
    Platform::ComponentRef<ChestBattleRewardItem> adsChestItem;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void OnAfterInstantiate(std::shared_ptr<const ZazeZode::UI::ScreenElement> element) override;
    Platform::Task<> Show(bool fast) override;

    Platform::Task<> TakeFreeReward();
    Platform::Task<> TakeAdsReward();
    Platform::Task<> TakeReward(std::shared_ptr<ZazeZode::Game::ChestReward> reward,
                                const EnergyRewardList* additionalRewards);

    // A chest has been taken since the last show.
    bool IsTaken() const { return taken_; }

private:
    std::shared_ptr<const Data::Battle::BattleLevelsConfig> battleLevelsConfig_;
    std::shared_ptr<Managers::Battle::BattleManager> battleManager_;
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
    bool taken_ = false;
    // A chest is being granted.
    bool taking_ = false;
};

}  // namespace Tarnwell::Game::Battle
