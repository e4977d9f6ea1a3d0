#pragma once

#include <deque>
#include <memory>

#include "core/contracts/app/IManager.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/progression/IProgressionManager.h"
#include "game/board/model/progression/ProgressionState.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/economy/GameAnalyticsManager.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/offers/IOffersManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// The bunker's score and level. Score comes from feeding; when it reaches the level's
// threshold the level's rewards are granted and the bunker levels up, the rest of the score
// carrying over, possibly several levels in one addition with one level-up alert naming the
// first. Additions run one at a time: one that arrives while an earlier one awaits its
// rewards waits for it, and each tests the threshold again after every wait.
class ProgressionManager final : public ZazeZode::Core::IManager,
                                 public IProgressionManager,
                                 public std::enable_shared_from_this<ProgressionManager> {
    BUNKER_TYPE("Tarnwell.Game.Board", ProgressionManager, "Tarnwell.Game")

public:
    // The progression config, the state, the rewards, milestones, quests, screens, analytics,
    // offers and feature availability.
    explicit ProgressionManager(Platform::IObjectResolver& resolver);

    // Opens again the features that the rewards of the levels below the current one gave, so
    // they stay open whatever the availability state holds.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;

    int Score() const { return state_->Score(); }
    int Level() const override { return state_->Level(); }
    // Whether progression runs; the tutorial holds it for a while. Not saved.
    bool IsAvailable() const { return isAvailable_; }
    void ChangeAvailableState(bool isAvailable) { isAvailable_ = isAvailable; }

    // The row of the level, by position; none, logged, outside the ladder.
    const ZazeZode::Game::LevelProgressData* GetLevelData(int level) const;
    // No level follows this one.
    bool IsLastLevel(int level) const;
    // The score has reached the current level's threshold.
    bool CheckUpgradeLevel() const;

    // Starts an addition; it goes on after awaited rewards.
    void AddScore(int count) override;
    // Moves to the level, taking the old level's threshold (whole points) off the score, and
    // tells the quests, milestones, analytics and offers.
    void SetLevel(int level);
    void SetScore(int score);

    Platform::Observable<void> OnScoreChanged() const { return onScoreChanged_; }
    Platform::Observable<void> OnLevelChanged() const { return onLevelChanged_; }

private:
    // Runs the queued additions in order, until none is left.
    Platform::Task<> RunAdditions();
    // One addition: the score, then each level it completes. Ends quietly when the manager
    // went away during a wait.
    Platform::Task<> AddQueuedScore(int count, std::weak_ptr<ProgressionManager> alive);

    std::shared_ptr<const ZazeZode::Game::ProgressionConfig> progressionConfig_;
    std::shared_ptr<ProgressionState> state_;
    Platform::Lazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
    std::shared_ptr<Economy::MilestoneManager> milestoneManager_;
    Platform::Lazy<IFeatsMilestoneCheckerService> featsChecker_;
    Platform::Lazy<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<ZazeZode::Game::GameAnalyticsManager> analyticsManager_;
    Platform::Lazy<Economy::IOffersManager> offersManager_;
    std::shared_ptr<Economy::AvailabilityManager> availabilityManager_;
    Platform::Subject<void> onScoreChanged_;
    Platform::Subject<void> onLevelChanged_;
    bool isAvailable_ = true;
    std::deque<int> pendingAdditions_;
    bool adding_ = false;
};

}  // namespace Tarnwell::Game::Board
