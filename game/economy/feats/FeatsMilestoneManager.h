#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/neighbours/IFeatsMilestoneManager.h"
#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/economy/GameAnalyticsManager.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/feats/FeatsMilestoneState.h"
#include "platform/async/Task.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The quests in tiers: the player works on the feats of one tier; each completed feat's
// reward is claimed on its own, and once every feat of the tier is received the tier's
// reward is granted and the next tier begins (the last tier stays, its reward taken). A claim
// of a reward that is still being granted is refused, so a double tap grants once.
class FeatsMilestoneManager final : public ZazeZode::Core::IManager,
                                    public Board::IFeatsMilestoneManager,
                                    public std::enable_shared_from_this<FeatsMilestoneManager> {
    BUNKER_TYPE("Tarnwell.Game.Economy", FeatsMilestoneManager, "Tarnwell.Game")

public:
    using IReward = ZazeZode::Adapters::Modules::Economy::IReward;

    // The feats config and state, the rewards, analytics, feature availability and screens.
    explicit FeatsMilestoneManager(Platform::IObjectResolver& resolver);

    // Repairs a saved tier whose feats are not its own, moves past a tier whose reward was
    // taken, and opens again the features that the rewards of the tiers below gave.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;

    int NumberTier() const override { return state_->NumberTier(); }
    const std::vector<FeatMilestoneSaveData>& Feats() const { return state_->Feats(); }
    // The current tier's row; none (logged) when the config has no such tier.
    const ZazeZode::Game::FeatsMilestoneTierData* TierData() const;
    std::shared_ptr<IReward> TierReward() const override;
    bool IsTakenTierReward() const { return state_->IsTakenTierReward(); }
    bool IsLastTier() const { return NumberTier() == config_->LastTierNumber(); }

    // The goal and reward of a saved feat in the current tier; none when the tier lacks it.
    const ZazeZode::Game::FeatMilestoneData* GetData(const FeatMilestoneSaveData& feat) const;
    void CompleteFeat(const FeatMilestoneSaveData& feat);
    // Grants a completed feat's reward, then, once every feat is received, the tier's. Runs
    // on; nothing happens while the reward cannot be taken.
    void TakeFeatReward(const FeatMilestoneSaveData& feat);
    // Grants the tier's reward once every feat is received and moves to the next tier. Runs
    // on; nothing happens while the reward cannot be taken or once it was taken.
    void ToNextTier();
    // Moves to the tier, kept within the config's tiers, with fresh feats, and announces it.
    void SetTier(int tier) override;
    // Every feat of the tier is received (also when the tier has none).
    bool CheckUpgradeTier() const;
    // The first tier opens its feats one at a time: each feat past as many as are received
    // waits, done or not, until those before it are claimed. Other tiers lock none.
    bool IsLocked(const FeatMilestoneSaveData& feat) const;

    Platform::Observable<void> OnTierChanged() const override {
        return onTierChanged_.AsObservable();
    }
    // A feat's or the tier's reward was granted.
    Platform::Observable<void> OnTakeReward() const { return onTakeReward_.AsObservable(); }

private:
    Platform::Task<> TakeFeatRewardAsync(std::string featId, std::size_t index);
    Platform::Task<> ToNextTierAsync();
    // The record at the list position, while it still is the feat of that id.
    const FeatMilestoneSaveData* FeatAt(std::size_t index, const std::string& featId) const;
    // Position of the feat's row in the current tier's row; -1 when not there.
    int IndexInTier(const ZazeZode::Game::FeatMilestoneData& data) const;
    void RepairSavedFeats();

    std::shared_ptr<const ZazeZode::Game::FeatsMilestoneConfig> config_;
    std::shared_ptr<FeatsMilestoneState> state_;
    Platform::Lazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
    std::shared_ptr<ZazeZode::Game::GameAnalyticsManager> analyticsManager_;
    std::shared_ptr<AvailabilityManager> availabilityManager_;
    Platform::Lazy<ZazeZode::Core::IScreenSystem> screenSystem_;
    Platform::Subject<void> onTierChanged_;
    Platform::Subject<void> onTakeReward_;
    // Feats whose reward is being granted, by id; and the same for the tier's reward.
    std::set<std::string> grantingFeats_;
    bool grantingTier_ = false;
};

}  // namespace Tarnwell::Game::Economy
