/*
 * Runs the wish slots: opening the feature creates and fills them, and fed items then move them
 * forward. A feed raises the count of one slot; at the target the rewards start, the slot draws a
 * new wish, and feats, listeners and analytics are told. Slot data lives in MilestoneState and
 * wish data in the config, joined by the slot's level and wish id. Both ways of drawing a wish
 * take their pool from GetAvailableMilestones and write it through GiveWish, so the rules for what
 * may be offered sit in one place.
 */
#include "game/economy/milestones/MilestoneManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/random/RandomUtils.h"
#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/RandomReward.h"
#include "game/economy/feats/checkers/CompleteMilestoneFeatChecker.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Common::Utils::AsyncResult;
using ZazeZode::Game::ItemChainData;
using ZazeZode::Game::MergeItemKey;
using ZazeZode::Game::MilestoneData;
using ZazeZode::Game::MilestonesLevelData;

// The rewards manager and the feats checker are lazy, so they are fetched on first use, not during
// construction.
MilestoneManager::MilestoneManager(Platform::IObjectResolver& resolver)
    : milestoneConfig_(resolver.Resolve<ZazeZode::Game::MilestoneConfig>()),
      stationsConfig_(resolver.Resolve<ZazeZode::Game::StationsConfig>()),
      itemChainsConfig_(resolver.Resolve<ZazeZode::Game::ItemChainsConfig>()),
      state_(resolver.Resolve<MilestoneState>()),
      progressionState_(resolver.Resolve<Board::ProgressionState>()),
      rewardsManager_(
          resolver.ResolveLazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager>()),
      featsChecker_(resolver.ResolveLazy<Board::IFeatsMilestoneCheckerService>()),
      itemStorageService_(resolver.Resolve<Board::IItemStorageService>()),
      availabilityManager_(resolver.Resolve<AvailabilityManager>()),
      analyticsManager_(resolver.Resolve<ZazeZode::Game::GameAnalyticsManager>()) {}

Platform::Task<AsyncResult<>> MilestoneManager::Init() {
    // The callback captures this, so the subscription is kept in a member and not dropped when
    // Init ends.
    openFeature_ = availabilityManager_->OnOpenFeature().Subscribe(
        [this](const ZazeZode::Game::OpenConditionKey& key) {
            // The stream carries the keys of other features too; only the milestones' own
            // condition makes slots.
            if (key.Equals(milestoneConfig_->OpenCondition)) CreateNewMilestones();
        });
    co_return AsyncResult<>();
}

bool MilestoneManager::IsActive() const {
    return availabilityManager_->IsFeatureOpen(milestoneConfig_->OpenCondition);
}

void MilestoneManager::CreateNewMilestones() {
    if (!IsActive()) return;
    const MilestonesLevelData* level = GetMilestonesData(progressionState_->Level());
    if (!level) {
        Platform::Log::Error(Platform::LogTag("MilestoneManager") + "No milestones for level " +
                             std::to_string(progressionState_->Level()));
        return;
    }
    // The slots must exist before wishes are drawn, since the draw only visits slots in the list.
    // With 2 slots and a WishCount of 3 one is added; a WishCount of 1 removes none.
    state_->CreateActiveMilestones(level->WishCount);
    RandomAvailableMilestones();
    onMilestoneChanged_.OnNext();
}

void MilestoneManager::TryMilestoneProgress(std::string_view itemDataId) {
    if (!IsActive()) return;
    const std::vector<MilestoneSaveData>& slots = state_->ActiveMilestones();
    for (std::size_t position = 0; position < slots.size(); ++position) {
        if (!slots[position].DataId) continue;
        const MilestoneData* data = GetMilestoneData(slots[position]);
        if (!data || !data->ItemKey.Equals(itemDataId)) continue;
        const int index = static_cast<int>(position);
        const int progress = slots[position].Progress + 1;
        state_->SetMilestoneProgress(index, progress);
        // With a target of 3 and 2 already counted, this feed makes 3 and completes the wish.
        if (progress >= data->TargetCount) {
            // The grant is started without waiting for its result, so the steps below do not
            // depend on it. The data pointer leads into the config, not the slot, and is read
            // before the slot changes.
            Platform::Forget(rewardsManager_->TakeRewards(data->Rewards));
            // The slot still holds the finished wish while the new one is drawn, so the same wish
            // cannot come straight back.
            UpdateMilestoneItem(index);
            featsChecker_->CheckFeat(std::make_shared<CompleteMilestoneFeatChecker>());
            onMilestoneChanged_.OnNext();
            // Counted before the analytics call, so the number sent includes this wish: the third
            // completion sends 3.
            state_->CompleteMilestone();
            analyticsManager_->SendMilestoneCompleted(progressionState_->Level(),
                                                      state_->CompletedCount());
        }
        onMilestoneProgress_.OnNext();
        // Two slots can wish the same item under different ids; one feed moves only the first.
        return;
    }
}

const MilestoneData* MilestoneManager::GetMilestoneData(const MilestoneSaveData& slot) const {
    if (!slot.DataId) return nullptr;
    // Looked up by the slot's own level, not the bunker's, so a wish kept from a lower level still
    // resolves after a level-up.
    return milestoneConfig_->GetMilestone(slot.Level, *slot.DataId);
}

const MilestonesLevelData* MilestoneManager::GetMilestonesData(int level) const {
    return milestoneConfig_->GetLevelData(level);
}

std::vector<std::string> MilestoneManager::GetAvailableMilestones() const {
    std::vector<std::string> ids;
    const int level = progressionState_->Level();
    const MilestonesLevelData* row = GetMilestonesData(level);
    const auto cached = milestoneConfig_->CachedMilestones().find(level);
    if (!row || cached == milestoneConfig_->CachedMilestones().end()) return ids;
    const std::vector<MilestoneSaveData>& slots = state_->ActiveMilestones();
    for (const MilestoneData& wish : row->Milestones) {
        // A repeated id stands for its first wish.
        const auto entry = cached->second.find(wish.Id);
        // Comparing addresses lets just one row pass for a repeated id. The ids returned are
        // therefore unique, which RandomAvailableMilestones needs because it erases a single entry
        // per draw.
        if (entry == cached->second.end() || entry->second != &wish) continue;
        // An empty slot equals no id. Levels are not compared, so an older wish with the same id
        // also blocks this one.
        const bool held =
            std::any_of(slots.begin(), slots.end(),
                        [&](const MilestoneSaveData& slot) { return slot.DataId == wish.Id; });
        if (!held && CheckAvailableSpawn(wish.ItemKey)) ids.push_back(wish.Id);
    }
    return ids;
}

void MilestoneManager::RandomAvailableMilestones() {
    // The pool is taken once, before any slot changes, so wishes held at the start are not in it.
    // With 3 slots to fill and 2 wishes left, the third slot stays as it was.
    std::vector<std::string> available = GetAvailableMilestones();
    const int level = progressionState_->Level();
    const std::size_t count = state_->ActiveMilestones().size();
    for (std::size_t position = 0; position < count && !available.empty(); ++position) {
        // At level 5, a slot with a level 4 wish is skipped, while one with a level 5 wish is
        // given another and its count restarts.
        const MilestoneSaveData& slot = state_->ActiveMilestones()[position];
        // A wish of a lower level stays with its progress.
        if (slot.DataId && slot.Level != 0 && slot.Level < level) continue;
        // The loop condition keeps the pool from being empty here, so the optional holds a value
        // when it is read below.
        std::optional<std::string> id = ZazeZode::Common::RandomUtils::GetRandomItem(available);
        // Removed so that no later slot in this pass draws the same wish.
        available.erase(std::find(available.begin(), available.end(), *id));
        GiveWish(static_cast<int>(position), std::move(*id), level);
    }
}

void MilestoneManager::UpdateMilestoneItem(int index) {
    const std::vector<std::string> available = GetAvailableMilestones();
    if (available.empty()) {
        // Without an id the slot is passed over by feeds, and RandomAvailableMilestones may fill
        // it again later.
        state_->SetMilestoneId(index, std::nullopt);
        state_->SetMilestoneProgress(index, 0);
        return;
    }
    GiveWish(index, *ZazeZode::Common::RandomUtils::GetRandomItem(available),
             progressionState_->Level());
}

bool MilestoneManager::CheckAvailableSpawn(const MergeItemKey& itemKey) const {
    const ItemChainData* chain = itemChainsConfig_->GetItemChain(itemKey);
    if (!chain || chain->Keys.empty()) return false;
    // Stations are tested for the chain's first grade, whichever grade the wish asks for.
    const MergeItemKey& firstGrade = chain->Keys.front();
    for (const ZazeZode::Game::StationData& station : stationsConfig_->Stations) {
        if (!StationYields(station, firstGrade)) continue;
        if (station.IsCreateOnStart || !station.OpenConditionComponent) return true;
        // The first station that yields the grade decides: if it is closed the answer is false,
        // even if a later station yields it too.
        return availabilityManager_->IsFeatureOpen(
            station.OpenConditionComponent->OpenConditionKey);
    }
    return true;
}

bool MilestoneManager::StationYields(const ZazeZode::Game::StationData& station,
                                     const MergeItemKey& firstGrade) const {
    // The highest grade of the station's chain spawns the most.
    const ItemChainData* chain = itemChainsConfig_->GetItemChain(station.ItemKey);
    if (!chain || chain->Keys.empty()) return false;
    const ZazeZode::Game::MergeItemData* data =
        itemStorageService_->GetItemData(chain->Keys.back().ToString());
    const auto* spawns =
        data ? data->GetComponent<ZazeZode::Game::InteractionRewardComponent>() : nullptr;
    if (!spawns || spawns->Rewards.empty()) return false;
    // Only the first reward is examined, and only if it is a random one; a grade listed in a later
    // reward does not count.
    const auto* random =
        dynamic_cast<const ZazeZode::Game::RandomReward*>(spawns->Rewards[0].get());
    if (!random) return false;
    return std::any_of(random->RandomRewards.begin(), random->RandomRewards.end(),
                       [&](const ZazeZode::Game::RandomRewardData& entry) {
                           const auto* item = dynamic_cast<const ZazeZode::Game::ItemReward*>(
                               entry.RandomReward.get());
                           return item && item->MergeItemKey.Equals(firstGrade);
                       });
}

// Id, count and level are written together: a stale count would carry over, and a stale level
// would look the id up in the wrong table.
void MilestoneManager::GiveWish(int index, std::string id, int level) {
    state_->SetMilestoneId(index, std::move(id));
    state_->SetMilestoneProgress(index, 0);
    state_->SetMilestoneLevel(index, level);
}

}  // namespace Tarnwell::Game::Economy
