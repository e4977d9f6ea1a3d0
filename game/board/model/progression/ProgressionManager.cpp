/*
 * Turns added score into levels, rewards and notifications. AddScore queues a count and starts a
 * single runner, which handles the counts in order and may suspend while rewards are granted. Each
 * count raises the score, then SetLevel is called once per threshold reached, taking that
 * threshold off and telling the other systems. Because the manager can be destroyed during a wait,
 * the coroutines carry a weak pointer and test it before touching members again.
 */
#include "game/board/model/progression/ProgressionManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

#include "common/masked/MaskedMath.h"
#include "game/board/model/neighbours/LevelUpParams.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/rewards/OpenConditionReward.h"
#include "game/economy/feats/checkers/UpgradeKrakenLevelFeatChecker.h"
#include "game/economy/offers/StorageTriggerInfo.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Board {

using ZazeZode::Common::MaskedMath::Truncate;
using ZazeZode::Common::Utils::AsyncResult;
using ZazeZode::Game::LevelProgressData;

namespace {

const std::string kTag = Platform::LogTag("ProgressionManager");

// The sum is formed in 64 bits and then clamped, so 2147483647 plus 1 stays 2147483647 instead of
// overflowing.
int SaturatingAdd(int left, std::int64_t right) {
    const std::int64_t sum = left + right;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

ProgressionManager::ProgressionManager(Platform::IObjectResolver& resolver)
    : progressionConfig_(resolver.Resolve<ZazeZode::Game::ProgressionConfig>()),
      state_(resolver.Resolve<ProgressionState>()),
      rewardsManager_(
          resolver.ResolveLazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager>()),
      milestoneManager_(resolver.Resolve<Economy::MilestoneManager>()),
      featsChecker_(resolver.ResolveLazy<IFeatsMilestoneCheckerService>()),
      screenSystem_(resolver.ResolveLazy<ZazeZode::Core::IScreenSystem>()),
      analyticsManager_(resolver.Resolve<ZazeZode::Game::GameAnalyticsManager>()),
      offersManager_(resolver.ResolveLazy<Economy::IOffersManager>()),
      availabilityManager_(resolver.Resolve<Economy::AvailabilityManager>()) {}

Platform::Task<AsyncResult<>> ProgressionManager::Init() {
    for (const LevelProgressData& row : progressionConfig_->ProgressLevels) {
        // Stopping here relies on the rows being in ascending level order: at level 3, rows 1 and
        // 2 are replayed and row 3 is not. Other kinds of reward are skipped, so nothing is
        // granted twice.
        if (row.KrakenLevel == Level()) break;
        for (const auto& reward : row.Rewards) {
            if (const auto* open =
                    dynamic_cast<const ZazeZode::Game::OpenConditionReward*>(reward.get())) {
                availabilityManager_->OpenFeature(open->OpenConditionKey);
            }
        }
    }
    co_return AsyncResult<>();
}

const LevelProgressData* ProgressionManager::GetLevelData(int level) const {
    return progressionConfig_->GetLevelData(level);
}

bool ProgressionManager::IsLastLevel(int level) const {
    return progressionConfig_->IsLastLevel(level);
}

bool ProgressionManager::CheckUpgradeLevel() const {
    const LevelProgressData* row = GetLevelData(Level());
    // A missing row counts as not reached, which also ends the level-up loop in AddQueuedScore.
    return row && row->ScoreToNextLevel <= static_cast<float>(Score());
}

void ProgressionManager::AddScore(int count) {
    // The count is queued before the flag is tested, so a call made while the runner is suspended,
    // or from one of its callbacks, is picked up by the running loop.
    pendingAdditions_.push_back(count);
    if (!adding_) Platform::Forget(RunAdditions());
}

Platform::Task<> ProgressionManager::RunAdditions() {
    const std::weak_ptr<ProgressionManager> alive = weak_from_this();
    adding_ = true;
    while (!pendingAdditions_.empty()) {
        const int count = pendingAdditions_.front();
        pendingAdditions_.pop_front();
        // Catching per addition keeps one failure from ending the loop, which would leave adding_
        // set and block every later addition.
        try {
            Platform::Task<> addition = AddQueuedScore(count, alive);
            co_await std::move(addition);
        } catch (const std::exception& error) {
            Platform::Log::Error(kTag + "AddScore " + std::to_string(count) + ": " + error.what());
        } catch (...) {
            Platform::Log::Error(kTag + "AddScore " + std::to_string(count) + " failed");
        }
        // The queue and adding_ died with the manager, so neither may be touched from here on.
        if (alive.expired()) co_return;
    }
    adding_ = false;
}

Platform::Task<> ProgressionManager::AddQueuedScore(int count,
                                                    std::weak_ptr<ProgressionManager> alive) {
    // At the top of the ladder the score only grows.
    if (CheckUpgradeLevel() && IsLastLevel(Level())) {
        state_->SetScore(SaturatingAdd(Score(), count));
        co_return;
    }
    state_->SetScore(SaturatingAdd(Score(), count));
    const int oldLevel = Level();
    // With score 250 and thresholds 100 and 120, the first pass leaves 150, the second leaves 30,
    // and the level has risen by two. The row used for the rewards exists because
    // CheckUpgradeLevel has just found it.
    while (CheckUpgradeLevel()) {
        try {
            co_await rewardsManager_->TakeRewards(GetLevelData(Level())->Rewards);
        } catch (const std::exception& error) {
            // The rewards manager's failure; the score stays added.
            Platform::Log::Error(kTag + "Rewards of level " + std::to_string(Level()) +
                                 " failed: " + error.what());
        }
        if (alive.expired()) co_return;
        // The last level's rewards are granted when its threshold is first reached. The score is
        // not reduced, so the next addition takes the early exit above and does not grant them
        // again.
        if (IsLastLevel(Level())) {
            onScoreChanged_.OnNext();
            co_return;
        }
        SetLevel(Level() + 1);
    }
    if (oldLevel < Level()) {
        Platform::Forget(
            screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::LevelUp, false,
                                      std::make_shared<const LevelUpParams>(oldLevel)));
    }
    onScoreChanged_.OnNext();
}

void ProgressionManager::SetLevel(int level) {
    // The old row and score must be read before the state moves to the new level, since Level()
    // then selects another row.
    const LevelProgressData* oldRow = GetLevelData(Level());
    const int oldScore = Score();
    state_->SetLevel(level);
    // The threshold in whole points; a score never goes below 0 (a level set lower by hand).
    const int threshold = oldRow ? Truncate<int>(oldRow->ScoreToNextLevel) : 0;
    // With threshold 100, a score of 130 leaves 30 and a score of 40 leaves 0. Widening before the
    // negation keeps it from overflowing.
    state_->SetScore(std::max(0, SaturatingAdd(oldScore, -std::int64_t{threshold})));
    // Level and score are both stored by now, so whatever these calls and events trigger reads the
    // new values.
    featsChecker_->CheckFeat(std::make_shared<Economy::UpgradeKrakenLevelFeatChecker>());
    milestoneManager_->CreateNewMilestones();
    onLevelChanged_.OnNext();
    onScoreChanged_.OnNext();
    analyticsManager_->SendBunkerLevel(level);
    offersManager_->TryActivateOffer(Economy::StorageTriggerInfo(level));
}

void ProgressionManager::SetScore(int score) {
    // Replaces the score without testing the threshold; levels it would complete wait for the next
    // AddScore.
    state_->SetScore(score);
    onScoreChanged_.OnNext();
}

}  // namespace Tarnwell::Game::Board
