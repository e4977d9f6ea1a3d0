#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/progression/ProgressionState.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/milestones/MilestoneConfig.h"
#include "game/data/stations/StationsConfig.h"
#include "game/economy/GameAnalyticsManager.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/milestones/MilestoneState.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The bunker's wishes: a few slots, each asking for items of one kind to be fed. Feeding one
// counts for the first slot that wishes it; at the wish's target its rewards are granted and
// the slot gets a new wish. The slot count and the pool of wishes follow the bunker level;
// a wish is only offered when the player can get its item. Dormant until the feature opens.
class MilestoneManager final : public ZazeZode::Core::IManager {
    BUNKER_TYPE("Tarnwell.Game.Economy", MilestoneManager, "Tarnwell.Game")

public:
    // The milestone, station and chain configs, the state, the bunker's progression, the
    // rewards, quests, item registry, feature availability and analytics.
    explicit MilestoneManager(Platform::IObjectResolver& resolver);

    // Makes the slots once the feature opens.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;

    const std::vector<MilestoneSaveData>& ActiveMilestones() const {
        return state_->ActiveMilestones();
    }
    bool IsActive() const;

    // Grows the slots to the current level's count, fills those that may take a wish and
    // announces it; nothing while dormant.
    void CreateNewMilestones();
    // A fed item of the kind: counts for the first slot that wishes it.
    void TryMilestoneProgress(std::string_view itemDataId);

    // The slot's wish, or none (a slot without wish; a wish lost from the design data,
    // logged).
    const ZazeZode::Game::MilestoneData* GetMilestoneData(const MilestoneSaveData& slot) const;
    // The first row of the level, or none.
    const ZazeZode::Game::MilestonesLevelData* GetMilestonesData(int level) const;
    // The ids of the current level's wishes, in table order, whose item the player can get
    // and that no slot holds.
    std::vector<std::string> GetAvailableMilestones() const;
    // Gives each slot without a wish, or with one of the current level or above, a different
    // wish of the current level, counted from 0, while any are left.
    void RandomAvailableMilestones();
    // A new wish of the current level for the slot at the list position, counted from 0;
    // none when every wish is held or out of reach.
    void UpdateMilestoneItem(int index);
    // Whether the player can get the item now: the first station whose spawns hold its
    // chain's first grade is created at start or open; true when no station yields it.
    bool CheckAvailableSpawn(const ZazeZode::Game::MergeItemKey& itemKey) const;

    // The set of wishes changed.
    Platform::Observable<void> OnMilestoneChanged() const { return onMilestoneChanged_; }
    // A count changed.
    Platform::Observable<void> OnMilestoneProgress() const { return onMilestoneProgress_; }

private:
    bool StationYields(const ZazeZode::Game::StationData& station,
                       const ZazeZode::Game::MergeItemKey& firstGrade) const;
    void GiveWish(int index, std::string id, int level);

    std::shared_ptr<const ZazeZode::Game::MilestoneConfig> milestoneConfig_;
    std::shared_ptr<const ZazeZode::Game::StationsConfig> stationsConfig_;
    std::shared_ptr<const ZazeZode::Game::ItemChainsConfig> itemChainsConfig_;
    std::shared_ptr<MilestoneState> state_;
    std::shared_ptr<Board::ProgressionState> progressionState_;
    Platform::Lazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
    Platform::Lazy<Board::IFeatsMilestoneCheckerService> featsChecker_;
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::shared_ptr<AvailabilityManager> availabilityManager_;
    std::shared_ptr<ZazeZode::Game::GameAnalyticsManager> analyticsManager_;
    Platform::Subject<void> onMilestoneChanged_;
    Platform::Subject<void> onMilestoneProgress_;
    Platform::Disposable openFeature_;
};

}  // namespace Tarnwell::Game::Economy
